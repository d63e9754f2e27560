#!/usr/bin/env python3
"""Draws the lucky wheel's pictures into assets/art/ui/wheel/: the disc of six sectors, its rim of bulbs and its
hub, the pointer, the six prize icons, the reward page's two cell frames, a portrait of each of the ten cats (made
from the same parts as the cats walking on the floor, in make_yard_art.py) and the paw badge of the cat shelf.
Run it from anywhere: python3 tools/art/make_wheel_art.py"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_yard_art as yard  # noqa: E402  (the cats' own drawings)

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'assets', 'art', 'ui', 'wheel')
INK, BROWN, CREAM, SAND, TAN = '#5A3A3C', '#7C5246', '#FFF6E6', '#FBE7CB', '#D9A273'
CORAL, PINK, GOLD, GREEN, MINT, BLUE, PLUM, GREY, WHITE = ('#F2877C', '#FBC4C0', '#FFC94D', '#7CC66A', '#8FD3C1',
                                                           '#679ACA', '#A786D1', '#C9D3DE', '#FFFFFF')
GEM, GEM_LIGHT = '#8ED8F0', '#C8EEFA'

# The cat id of each table row drawn with the animation number the floor gives it (CatSpineCharacter::LevelIdx).
CAT_ANIM = [5, 3, 4, 2, 7, 6, 1, 8, 9, 10]


def svg(name, x, y, w, h, body):
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, name + '.svg'), 'w') as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{x:g} {y:g} {w:g} {h:g}" width="{w:g}" '
                f'height="{h:g}" data-pivot="0.5,0.5">\n{body}</svg>\n')


def at(cx, cy, r, deg):
    """The point `r` from (cx, cy) at `deg` degrees clockwise of straight up."""
    a = math.radians(deg)
    return cx + r * math.sin(a), cy - r * math.cos(a)


def sparkle(x, y, s, fill=WHITE, stroke=True):
    st = f' stroke="{INK}" stroke-width="3" stroke-linejoin="round"' if stroke else ''
    return (f'<path d="M{x:.1f} {y - s:.1f} Q{x:.1f} {y:.1f} {x + s:.1f} {y:.1f} Q{x:.1f} {y:.1f} {x:.1f} {y + s:.1f} '
            f'Q{x:.1f} {y:.1f} {x - s:.1f} {y:.1f} Q{x:.1f} {y:.1f} {x:.1f} {y - s:.1f} Z" fill="{fill}"{st}/>\n')


def shine(d, w=6, op=0.7):
    return f'<path d="{d}" fill="none" stroke="{WHITE}" stroke-width="{w}" stroke-linecap="round" stroke-opacity="{op}"/>\n'


# ---------------------------------------------------------------- the wheel

R = 380
SECTORS = [CREAM, MINT, PINK, '#C9B6EA', GOLD, CORAL]  # silver, gems, big silver, big gems, capsules, cat


def disc():
    c = R
    body = f'<circle cx="{c}" cy="{c}" r="{R - 4}" fill="{BROWN}" stroke="{INK}" stroke-width="8"/>\n'
    inner = R - 34
    for i, fill in enumerate(SECTORS):
        a0, a1 = 60 * i - 30, 60 * i + 30
        x0, y0 = at(c, c, inner, a0)
        x1, y1 = at(c, c, inner, a1)
        body += (f'<path d="M{c} {c} L{x0:.1f} {y0:.1f} A{inner} {inner} 0 0 1 {x1:.1f} {y1:.1f} Z" fill="{fill}" '
                 f'stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>\n')
        # a soft lighter band along the rim of each sector
        xa, ya = at(c, c, inner - 26, a0 + 6)
        xb, yb = at(c, c, inner - 26, a1 - 6)
        body += (f'<path d="M{xa:.1f} {ya:.1f} A{inner - 26} {inner - 26} 0 0 1 {xb:.1f} {yb:.1f}" fill="none" '
                 f'stroke="{WHITE}" stroke-width="10" stroke-linecap="round" stroke-opacity="0.45"/>\n')
    # studs on the dividers
    for i in range(6):
        x, y = at(c, c, inner - 8, 60 * i + 30)
        body += f'<circle cx="{x:.1f}" cy="{y:.1f}" r="9" fill="{GOLD}" stroke="{INK}" stroke-width="4"/>\n'
    svg('disc', 0, 0, 2 * R, 2 * R, body)


def rim():
    """The still ring round the disc with its bulbs; the disc turns inside it."""
    c = R + 30
    body = (f'<circle cx="{c}" cy="{c + 10}" r="{R + 24}" fill="{INK}" fill-opacity="0.18"/>\n'
            f'<circle cx="{c}" cy="{c}" r="{R + 22}" fill="none" stroke="{INK}" stroke-width="42"/>\n'
            f'<circle cx="{c}" cy="{c}" r="{R + 22}" fill="none" stroke="{CORAL}" stroke-width="30"/>\n'
            f'<circle cx="{c}" cy="{c}" r="{R + 14}" fill="none" stroke="{WHITE}" stroke-width="6" stroke-opacity="0.35"/>\n')
    for i in range(18):
        x, y = at(c, c, R + 22, i * 20 + 10)
        lit = GOLD if i % 2 == 0 else CREAM
        body += f'<circle cx="{x:.1f}" cy="{y:.1f}" r="11" fill="{lit}" stroke="{INK}" stroke-width="4"/>\n'
        body += f'<circle cx="{x - 3:.1f}" cy="{y - 3:.1f}" r="3.5" fill="{WHITE}"/>\n'
    svg('rim', 0, 0, 2 * c, 2 * c, body)


def hub():
    c = 90
    body = (f'<circle cx="{c}" cy="{c + 6}" r="78" fill="{INK}" fill-opacity="0.2"/>\n'
            f'<circle cx="{c}" cy="{c}" r="76" fill="{GOLD}" stroke="{INK}" stroke-width="7"/>\n'
            f'<circle cx="{c}" cy="{c}" r="56" fill="#FFDB7A" stroke="{INK}" stroke-width="4"/>\n')
    pts = []
    for k in range(10):
        r = 40 if k % 2 == 0 else 17
        x, y = at(c, c, r, k * 36)
        pts.append(f'{x:.1f},{y:.1f}')
    body += f'<polygon points="{" ".join(pts)}" fill="{CORAL}" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>\n'
    body += shine(f'M{c - 50} {c - 22} Q{c - 40} {c - 48} {c - 14} {c - 56}')
    svg('hub', 0, 0, 2 * c, 2 * c, body)


def pointer():
    w, h = 130, 170
    body = (f'<path d="M{w / 2} {h - 8} L14 46 Q10 12 {w / 2} 10 Q{w - 10} 12 {w - 14} 46 Z" fill="{CORAL}" '
            f'stroke="{INK}" stroke-width="7" stroke-linejoin="round"/>\n'
            f'<circle cx="{w / 2}" cy="48" r="20" fill="{CREAM}" stroke="{INK}" stroke-width="5"/>\n'
            + shine('M30 40 Q34 22 52 18'))
    svg('pointer', 0, 0, w, h, body)


# ---------------------------------------------------------------- prizes

def coin(x, y, r=26):
    return (f'<circle cx="{x}" cy="{y}" r="{r}" fill="{GREY}" stroke="{INK}" stroke-width="5"/>\n'
            f'<circle cx="{x}" cy="{y}" r="{r * 0.66:.1f}" fill="#E4E9F0" stroke="{INK}" stroke-width="3" '
            f'stroke-opacity="0.5"/>\n'
            + shine(f'M{x - r * .55:.1f} {y - r * .2:.1f} Q{x - r * .45:.1f} {y - r * .6:.1f} {x - r * .1:.1f} '
                    f'{y - r * .7:.1f}', 4))


def coin_side(x, y, w=54):
    return (f'<rect x="{x - w / 2}" y="{y - 9}" width="{w}" height="18" rx="9" fill="{GREY}" stroke="{INK}" '
            f'stroke-width="5"/>\n')


def gem(x, y, s=1.0):
    def p(px, py):
        return f'{x + (px - 50) * s:.1f} {y + (py - 50) * s:.1f}'
    return (f'<path d="M{p(28, 18)} L{p(72, 18)} L{p(92, 40)} L{p(50, 88)} L{p(8, 40)} Z" fill="{GEM}" stroke="{INK}" '
            f'stroke-width="5" stroke-linejoin="round"/>\n'
            f'<path d="M{p(8, 40)} L{p(92, 40)} M{p(28, 18)} L{p(38, 40)} L{p(50, 88)} L{p(62, 40)} L{p(72, 18)}" '
            f'fill="none" stroke="{INK}" stroke-width="3" stroke-linejoin="round" stroke-opacity="0.5"/>\n'
            f'<path d="M{p(38, 40)} L{p(50, 88)} L{p(62, 40)} Z" fill="{GEM_LIGHT}"/>\n')


def capsule(x, y, rot):
    return (f'<g transform="translate({x} {y}) rotate({rot})">'
            f'<rect x="-19" y="-44" width="38" height="88" rx="19" fill="{WHITE}" stroke="{INK}" stroke-width="5"/>'
            f'<path d="M-19 0 L19 0 L19 -25 A19 19 0 0 0 -19 -25 Z" fill="{PLUM}" stroke="{INK}" stroke-width="5" '
            f'stroke-linejoin="round"/>'
            f'<path d="M-9 -28 Q-8 -36 -2 -38" fill="none" stroke="{WHITE}" stroke-width="5" stroke-linecap="round" '
            f'stroke-opacity="0.8"/></g>\n')


def prizes():
    s = 160
    body = coin_side(64, 122) + coin_side(64, 108) + coin_side(64, 94) + coin(100, 92) + coin(62, 66) + sparkle(126, 40, 12)
    svg('prize_silver', 0, 0, s, s, body)
    # a fat money sack tied at the neck, with a coin on its front and more spilling out
    bag = (f'<path d="M80 58 C38 62 24 104 34 126 C42 146 118 146 126 126 C136 104 122 62 80 58 Z" fill="{TAN}" '
           f'stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>\n'
           f'<path d="M66 60 C58 46 54 34 62 30 C70 36 74 40 80 40 C86 40 90 36 98 30 C106 34 102 46 94 60 Z" '
           f'fill="{TAN}" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>\n'
           f'<path d="M62 60 Q80 68 98 60" fill="none" stroke="{CORAL}" stroke-width="10" stroke-linecap="round"/>\n'
           f'<path d="M62 60 Q80 68 98 60" fill="none" stroke="{INK}" stroke-width="3" stroke-linecap="round" '
           f'stroke-opacity="0.5"/>\n'
           + shine('M46 100 Q48 82 62 74', 6, 0.5) + coin(82, 104, 20) + coin(124, 136, 16) + coin(34, 138, 14)
           + sparkle(134, 60, 12) + sparkle(24, 84, 9))
    svg('prize_silver_big', 0, 0, s, s, bag)
    svg('prize_gems', 0, 0, s, s, gem(80, 84, 1.15) + sparkle(130, 40, 12) + sparkle(30, 120, 8))
    svg('prize_gems_big', 0, 0, s, s,
        gem(50, 100, 0.8) + gem(110, 100, 0.8) + gem(80, 66, 1.0) + sparkle(136, 36, 12) + sparkle(22, 50, 9))
    svg('prize_capsules', 0, 0, s, s, capsule(44, 86, -22) + capsule(116, 86, 22) + capsule(80, 78, 0) + sparkle(136, 30, 10))
    # a mystery cat: a head in a gift-wrapped circle
    c = yard.CATS[1]
    head = f'<g transform="translate(76 92) scale(1.9)">{yard.cat_head(c)}</g>\n'
    body = (f'<circle cx="80" cy="84" r="70" fill="{PINK}" stroke="{INK}" stroke-width="6"/>\n' + head
            + sparkle(136, 26, 12, GOLD) + sparkle(24, 36, 9, GOLD))
    svg('prize_cat', 0, 0, s, s, body)


# ---------------------------------------------------------------- the reward page

def cells():
    w, h = 176, 210
    for name, fill, trim, extra in (('cell', CREAM, SAND, ''), ('cell_cat', '#FFE9A8', GOLD, 'stars')):
        body = (f'<rect x="6" y="6" width="{w - 12}" height="{h - 12}" rx="28" fill="{fill}" stroke="{INK}" stroke-width="6"/>\n'
                f'<rect x="18" y="18" width="{w - 36}" height="{h - 70}" rx="20" fill="{WHITE}" fill-opacity="0.7" '
                f'stroke="{trim}" stroke-width="5"/>\n'
                + shine('M26 34 Q30 24 44 22', 5))
        if extra:
            body += sparkle(w - 26, 26, 12, GOLD) + sparkle(26, h - 66, 9, GOLD)
        svg(name, 0, 0, w, h, body)
    # the page's burst of light behind the prizes
    c, body = 300, ''
    for k in range(16):
        x0, y0 = at(c, c, 290, k * 22.5 - 5)
        x1, y1 = at(c, c, 290, k * 22.5 + 5)
        body += f'<path d="M{c} {c} L{x0:.1f} {y0:.1f} L{x1:.1f} {y1:.1f} Z" fill="{GOLD}" fill-opacity="0.35"/>\n'
    body += f'<circle cx="{c}" cy="{c}" r="120" fill="{GOLD}" fill-opacity="0.25"/>\n'
    svg('burst', 0, 0, 2 * c, 2 * c, body)


# ---------------------------------------------------------------- the cats

def cat_portrait(idx):
    n = CAT_ANIM[idx]
    c = yard.CATS[n]
    size, long_ = c[6], c[7]
    bw = 40 * long_
    def part(x, y, drawing):
        return f'<g transform="translate({x:g} {y:g})">{drawing}</g>'
    # The rig's bones (make_yard_art.write_cats) laid out as the cat stands: feet at 0, facing right.
    legs = {'leg_back1': -bw * .62, 'leg_back2': -bw * .42, 'leg_front1': bw * .42, 'leg_front2': bw * .62}
    head_x = bw * .82
    body = part(0, 0, yard.shadow(46 * long_, 10))
    body += part(-bw * .85, -30, yard.cat_tail(c))
    body += part(legs['leg_back1'], -20, yard.cat_leg(c, False)) + part(legs['leg_back2'], -20, yard.cat_leg(c, False))
    body += part(0, -26, yard.cat_body(c))
    body += part(legs['leg_front1'], -20, yard.cat_leg(c, True)) + part(legs['leg_front2'], -20, yard.cat_leg(c, True))
    collar = yard.cat_collar(c)
    if collar:
        body += part(head_x - 6, -26, collar)
    body += part(head_x, -44, yard.cat_head(c))
    left, right, top, bottom = -bw * .85 - 46, head_x + 40, -92, 14
    w, h = (right - left) * size, (bottom - top) * size
    # The shape of the shelf's tiles (5 : 4) for every cat, each cat filling it.
    vw = max(w, h * 1.25) + 16
    vh = vw / 1.25
    cx, cy = (left + right) / 2 * size, (top + bottom) / 2 * size
    group = f'<g transform="scale({size:g})">{body}</g>'
    svg(f'cat_{idx}', cx - vw / 2, cy - vh / 2, vw, vh, group.replace('><', '>\n<') + '\n')


def paw():
    body = (f'<circle cx="50" cy="50" r="46" fill="{PINK}" stroke="{INK}" stroke-width="5"/>\n'
            f'<ellipse cx="50" cy="62" rx="18" ry="14" fill="{CORAL}" stroke="{INK}" stroke-width="4"/>\n')
    for x, y in ((30, 40), (44, 30), (58, 30), (72, 40)):
        body += f'<circle cx="{x}" cy="{y}" r="7" fill="{CORAL}" stroke="{INK}" stroke-width="3.5"/>\n'
    svg('paw', 0, 0, 100, 100, body)


def main():
    disc()
    rim()
    hub()
    pointer()
    prizes()
    cells()
    for i in range(len(CAT_ANIM)):
        cat_portrait(i)
    paw()


if __name__ == '__main__':
    main()
