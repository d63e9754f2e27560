#!/usr/bin/env python3
"""Writes the salon floor's small life: the ten cats (drawings under art/cats/, the rig skeletons/yard/cat.xml),
the garbage pieces and their puff, the seasonal decorations (art/decorations/, also their window icons), the
firework and its rig, the spinning ornament, the tip bubble and the decoration windows' marks.

Run from anywhere: python3 tools/art/make_yard_art.py (standard library only)."""
import math, pathlib

ASSETS = pathlib.Path(__file__).resolve().parents[2] / 'assets'
ART, RIGS = ASSETS / 'art', ASSETS / 'skeletons' / 'yard'
INK, CREAM, PAPER, BROWN = '#5A3A3C', '#FFF6E6', '#FBE7CB', '#7C5246'
CORAL, BLUE, MINT, GOLD, PLUM, GREEN, PINK, WOOD, STEEL, WHITE = ('#F2877C', '#679ACA', '#8FD3C1', '#FFC94D', '#A786D1',
                                                                   '#7CC66A', '#FBC4C0', '#D9A273', '#C9D3DE', '#FFFFFF')
RED = '#E0404A'


def paint(f, s=4):
    st = f' stroke="{INK}" stroke-width="{s}" stroke-linejoin="round" stroke-linecap="round"' if s else ''
    return f'fill="{f}"{st}'


def R(x, y, w, h, r, f, s=4): return f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" rx="{r:g}" {paint(f, s)}/>'
def E(x, y, a, b, f, s=4): return f'<ellipse cx="{x:g}" cy="{y:g}" rx="{a:g}" ry="{b:g}" {paint(f, s)}/>'
def C(x, y, r, f, s=4): return E(x, y, r, r, f, s)
def P(d, f, s=4): return f'<path d="{d}" {paint(f, s)}/>'
def L(d, c=INK, w=4, op=None):
    o = f' stroke-opacity="{op}"' if op else ''
    return f'<path d="{d}" fill="none" stroke="{c}" stroke-width="{w}" stroke-linecap="round" stroke-linejoin="round"{o}/>'
def O(a, body): return f'<g opacity="{a}">{body}</g>'
def G(x, y, body, k=1, rot=0): return f'<g transform="translate({x:g} {y:g}) rotate({rot:g}) scale({k:g})">{body}</g>'
def shine(d): return L(d, WHITE, 5, .6)
def shadow(w, h=None): return O(.18, E(0, 0, w, h or w * .28, INK, 0))
def star(x, y, r, f, s=3, n=5):
    pts = ' '.join(f'{x + (r if i % 2 == 0 else r * .45) * math.sin(i * math.pi / n):.1f},'
                   f'{y - (r if i % 2 == 0 else r * .45) * math.cos(i * math.pi / n):.1f}' for i in range(2 * n))
    return f'<polygon points="{pts}" {paint(f, s)}/>'
def sparkle(x, y, r, f=WHITE):
    return P(f'M{x} {y - r} Q{x} {y} {x + r} {y} Q{x} {y} {x} {y + r} Q{x} {y} {x - r} {y} Q{x} {y} {x} {y - r} Z', f, 0)


def svg(name, box, body, pivot=None):
    """Writes art/NAME.svg with the view box (x, y, w, h) in y-down drawing space."""
    x, y, w, h = box
    piv = f' data-pivot="{pivot[0]:g},{pivot[1]:g}"' if pivot else ''
    path = ART / f'{name}.svg'
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{x:g} {y:g} {w:g} {h:g}" width="{w:g}" height="{h:g}"{piv}>\n'
                    + body.replace('><', '>\n<') + '\n</svg>\n')


def standing(name, w, h, body, below=6):
    """A floor sprite drawn around its feet at (0, 0), pivot at the middle of its base."""
    svg(name, (-w / 2, -h, w, h + below), body, (0.5, below / (h + below)))


# ---------------------------------------------------------------- cats

# anim number: (name, fur, belly, dark marks, eye, pattern, size, body length, extra)
CATS = {
    5: ('mochi', '#FFF1DC', WHITE, '#F2C6A0', '#5A3A3C', 'plain', 1.0, 1.0, 'blush'),
    3: ('biscuit', '#D9A273', CREAM, '#A8703F', '#5A3A3C', 'socks', 1.0, 1.05, 'collar_blue'),
    4: ('pepper', '#8E8E9A', '#C9CCD6', '#55555F', '#7CC66A', 'speckle', 0.9, 1.0, ''),
    2: ('duchess', WHITE, WHITE, '#E6E0EA', '#679ACA', 'fluffy', 1.05, 1.0, 'bow'),
    7: ('noodle', '#F3C98B', CREAM, '#D9A060', '#5A3A3C', 'plain', 0.95, 1.45, ''),
    6: ('sergeant', '#9C8B7A', '#E6DCCB', '#5E4E42', '#FFC94D', 'tabby', 1.1, 1.05, 'collar_red'),
    1: ('clementine', '#F39A4A', '#FFE2C0', '#C8632A', '#7CC66A', 'tabby', 1.0, 1.0, ''),
    8: ('bartholomew', '#B08058', '#EAD2B4', '#6E4A30', '#7CC66A', 'tabby', 1.3, 1.1, ''),
    9: ('pixel', '#3A3340', '#3A3340', '#2A2430', '#FFC94D', 'whisker', 0.9, 1.0, ''),
    10: ('luna', '#C9D3DE', '#EEF2F7', '#9AA6B6', '#A786D1', 'moon', 1.0, 1.0, 'bell'),
}


def cat_body(c, sleeping=False):
    name, fur, belly, mark, eye, pat, size, long_, extra = c
    bw = 40 * long_
    out = ''
    if pat == 'fluffy':
        out += P(f'M{-bw - 6} 0 ' + ''.join(f'Q{-bw + i * bw / 3 - 4} -34 {-bw + (i + 1) * bw / 3 * 1.0} -24 ' for i in range(6)) + f'L{bw + 8} 6 Q0 34 {-bw - 6} 0 Z', fur)
    out += E(0, 0, bw, 23, fur)
    out += E(4, 9, bw * .62, 11, belly, 0)
    if pat == 'tabby':
        out += ''.join(L(f'M{x} -21 Q{x + 5} -10 {x} -2', mark, 5) for x in [-bw * .6 + i * bw * .3 for i in range(5)])
    if pat == 'speckle':
        out += ''.join(C(x, y, 3.2, mark, 0) for x, y in ((-22, -10), (-8, -15), (8, -9), (20, -14), (-14, 2), (28, -3)))
    if pat == 'socks':
        out += E(-bw * .55, -8, 12, 9, mark, 0)
    out += shine(f'M{-bw * .6} -12 Q{-bw * .2} -21 {bw * .2} -19')
    return out


def cat_head(c):
    name, fur, belly, mark, eye, pat, size, long_, extra = c
    out = ''
    for s in (-1, 1):
        out += P(f'M{s * 6} -16 L{s * 19} -30 L{s * 21} -8 Z', fur)
        out += P(f'M{s * 9} -16 L{s * 17} -25 L{s * 18} -11 Z', PINK, 0)
    if pat == 'fluffy':
        out += ''.join(C(x, 12, 7, fur, 3) for x in (-15, -5, 5, 15))
    out += E(0, 0, 24, 20, fur)
    if pat == 'tabby':
        out += L('M-6 -19 L-4 -11', mark, 4) + L('M0 -20 L0 -12', mark, 4) + L('M6 -19 L4 -11', mark, 4)
    if pat == 'moon':
        out += P('M-4 -16 A7 7 0 1 0 6 -8 A5.5 5.5 0 1 1 -4 -16 Z', GOLD, 2)
    if pat == 'speckle':
        out += C(-12, -8, 3, mark, 0) + C(10, -12, 2.6, mark, 0)
    ey = eye
    for x in (-2, 12):
        out += E(x, -1, 4.2, 5.4, ey, 2.5) + C(x + 1.2, -3, 1.5, WHITE, 0)
    out += P('M17 6 L21 6 L19 9 Z', PINK, 2)
    out += L('M19 9 Q16 13 13 11', INK, 2.5) + L('M19 9 Q21 13 24 11', INK, 2.5)
    wc = WHITE if pat == 'whisker' else INK
    out += L('M22 7 L34 4', wc, 2) + L('M22 10 L34 11', INK if pat == 'whisker' else INK, 2)
    if 'blush' in extra: out += E(-10, 8, 5, 3, CORAL, 0) + E(24, 9, 3, 2.4, CORAL, 0)
    if extra == 'bow': out += G(-12, -20, P('M0 0 L-10 -7 L-10 7 Z', CORAL, 3) + P('M0 0 L10 -7 L10 7 Z', CORAL, 3) + C(0, 0, 3.5, PINK, 2.5))
    return out


def cat_tail(c):
    name, fur, belly, mark, eye, pat, size, long_, extra = c
    wide = 10 if pat == 'fluffy' or name == 'bartholomew' else 7
    out = L('M0 0 Q-22 -4 -24 -26 Q-25 -40 -14 -44', INK, wide * 2 + 4) + L('M0 0 Q-22 -4 -24 -26 Q-25 -40 -14 -44', fur, wide * 2 - 4)
    if pat == 'tabby':
        out += L('M-19 -12 L-27 -10', mark, 4) + L('M-25 -28 L-32 -30', mark, 4)
    if pat in ('socks',):
        out += C(-14, -44, wide - 1, WHITE, 3)
    return out


def cat_leg(c, front):
    name, fur, belly, mark, eye, pat, size, long_, extra = c
    paw = WHITE if pat == 'socks' else fur
    return R(-6, 0, 12, 20, 6, fur) + E(0, 19, 8, 5, paw)


def cat_collar(c):
    extra = c[8]
    if extra.startswith('collar'):
        col = BLUE if extra.endswith('blue') else RED
        return R(-16, -4, 32, 8, 4, col, 3) + C(0, 8, 4.5, GOLD, 3)
    if extra == 'bell':
        return R(-16, -4, 32, 8, 4, PLUM, 3) + C(0, 8, 5, GOLD, 3) + L('M-2 8 L2 8', INK, 2)
    return ''


def cat_sleep(c):
    name, fur, belly, mark, eye, pat, size, long_, extra = c
    bw = 44 * long_
    out = shadow(bw + 6, 8)
    tail = f'M{bw - 8} -6 Q{bw + 10} -4 {bw - 4} -20 Q{bw - 18} -30 {-bw * .3} -8'
    out += L(tail, INK, 18) + L(tail, fur, 10)
    if pat == 'fluffy':
        out += P(f'M{-bw - 4} -2 Q{-bw} -44 0 -44 Q{bw} -44 {bw + 4} -2 Z', fur)
    out += P(f'M{-bw} 0 Q{-bw} -40 0 -40 Q{bw} -40 {bw} 0 Z', fur)
    if pat == 'tabby':
        out += ''.join(L(f'M{x} -37 Q{x + 4} -26 {x} -16', mark, 5) for x in (-12, 2, 16, 30))
    if pat == 'speckle':
        out += ''.join(C(x, y, 3, mark, 0) for x, y in ((-4, -30), (14, -24), (28, -32)))
    # the head tucked at the front, eyes shut
    hx = -bw + 20
    for s in (-1, 1):
        out += P(f'M{hx + s * 6} -30 L{hx + s * 17} -46 L{hx + s * 20} -24 Z', fur)
    out += E(hx, -20, 22, 17, fur)
    if pat == 'moon': out += P(f'M{hx - 4} -33 A6 6 0 1 0 {hx + 5} -26 A4.5 4.5 0 1 1 {hx - 4} -33 Z', GOLD, 2)
    out += L(f'M{hx - 12} -20 Q{hx - 8} -16 {hx - 4} -20', INK, 3) + L(f'M{hx + 4} -20 Q{hx + 8} -16 {hx + 12} -20', INK, 3)
    out += P(f'M{hx - 2} -13 L{hx + 2} -13 L{hx} -10 Z', PINK, 2)
    if extra == 'bow': out += G(hx - 12, -36, P('M0 0 L-9 -6 L-9 6 Z', CORAL, 3) + P('M0 0 L9 -6 L9 6 Z', CORAL, 3))
    out += L(f'M{bw - 30} -52 l6 0 l-6 7 l6 0', BLUE, 3) + L(f'M{bw - 16} -66 l8 0 l-8 9 l8 0', BLUE, 3)
    out += shine(f'M{-bw * .2} -34 Q{bw * .2} -40 {bw * .5} -30')
    return out


def write_cats():
    parts = {}
    def att(slot, name, sprite, box, x=0, y=0):
        bx, by, w, h = box
        cx, cy = x + bx + w / 2, y - (by + h / 2)
        return f'    <attachment slot="{slot}" name="{name}" sprite="{sprite}" x="{cx:g}" y="{cy:g}" width="{w:g}" height="{h:g}"/>'
    skins = []
    for n, c in CATS.items():
        pre = f'cats/cat{n}_'
        long_ = c[7]
        bw = 40 * long_
        bb = (-bw - 14, -36, 2 * bw + 30, 64)
        svg(pre + 'body', bb, cat_body(c))
        hb = (-30, -40, 70, 64)
        svg(pre + 'head', hb, cat_head(c))
        tb = (-44, -60, 52, 68)
        svg(pre + 'tail', tb, cat_tail(c))
        lb = (-11, -4, 22, 32)
        svg(pre + 'leg', lb, cat_leg(c, True))
        cb = (-20, -8, 40, 22)
        svg(pre + 'collar', cb, cat_collar(c) or C(0, 0, 0.5, fur_none(), 0))
        sb = (-44 * long_ - 12, -80, 88 * long_ + 34, 92)
        svg(pre + 'sleep', sb, cat_sleep(c))
        lines = [att('shadow', 'shadow', 'cats/shadow', (-50, -12, 100, 24)),
                 att('tail', 'tail', pre + 'tail', tb),
                 att('leg_back1', 'leg', pre + 'leg', lb), att('leg_back2', 'leg', pre + 'leg', lb),
                 att('body', 'body', pre + 'body', bb), att('body', 'sleep', pre + 'sleep', sb, 0, -26),
                 att('leg_front1', 'leg', pre + 'leg', lb), att('leg_front2', 'leg', pre + 'leg', lb),
                 att('collar', 'collar', pre + 'collar', cb), att('head', 'head', pre + 'head', hb)]
        skins.append((f'cat_{n}', lines, c))
    svg('cats/shadow', (-50, -12, 100, 24), shadow(46, 10))
    # bones: root at the feet; body 26 up; legs hang from the body; head at the front; tail at the back
    def bones(long_):
        bw = 40 * long_
        return (f'  <bone name="root"/>\n  <bone name="body" parent="root" y="26"/>\n'
                f'  <bone name="head" parent="body" x="{bw * .82:g}" y="18"/>\n  <bone name="tail" parent="body" x="{-bw * .85:g}" y="4"/>\n'
                f'  <bone name="collar" parent="head" x="-6" y="-18"/>\n'
                + ''.join(f'  <bone name="{n}" parent="body" x="{x:g}" y="-6"/>\n' for n, x in
                          (('leg_back1', -bw * .62), ('leg_back2', -bw * .42), ('leg_front1', bw * .42), ('leg_front2', bw * .62))))
    slots = ['shadow:root', 'tail:tail', 'leg_back1:leg_back1', 'leg_back2:leg_back2', 'body:body', 'leg_front1:leg_front1',
             'leg_front2:leg_front2', 'collar:collar', 'head:head']
    # One rig: the bones of the standard cat; a long or big cat changes the bones' spacing and size through its clips.
    body = ['<?xml version="1.0" encoding="utf-8"?>',
            '<!-- The cats: skin cat_N is the cat of animation number N; clips daijN (idle), zouluN (walk) and wozheN '
            '(asleep, curled up). Written by make_yard_art.py: change that and run it. -->',
            '<skeleton scale="0.01">', bones(1.0).rstrip('\n')]
    for s in slots:
        n, b = s.split(':')
        body.append(f'  <slot name="{n}" bone="{b}" attachment="{n if n not in ("leg_back1", "leg_back2", "leg_front1", "leg_front2") else "leg"}"/>')
    for name, lines, c in skins:
        body += [f'  <skin name="{name}">'] + lines + ['  </skin>']
    for n, c in CATS.items():
        k, long_ = c[6], c[7]
        bw = 40 * long_
        sx = k
        # the legs' spread follows the body's length; everything scales with the cat's size
        spread = ''.join(f'<bone name="{b}"><translate><key time="0" x="{(f * (long_ - 1)) * 40:g}" y="0"/></translate></bone>'
                         for b, f in (('leg_back1', -.62), ('leg_back2', -.42), ('leg_front1', .42), ('leg_front2', .62)))
        spread += f'<bone name="head"><translate><key time="0" x="{.82 * 40 * (long_ - 1):g}" y="0"/></translate></bone>'
        spread += f'<bone name="tail"><translate><key time="0" x="{-.85 * 40 * (long_ - 1):g}" y="0"/></translate></bone>'
        size = f'<bone name="root"><scale><key time="0" x="{sx:g}" y="{sx:g}"/></scale></bone>'
        show = lambda names: ''.join(f'<slot name="{s}"><attachment><key time="0" name="{a}"/></attachment></slot>' for s, a in names)
        awake = show([('body', 'body'), ('head', 'head'), ('tail', 'tail'), ('collar', 'collar')] + [(l, 'leg') for l in ('leg_back1', 'leg_back2', 'leg_front1', 'leg_front2')])
        idle = (f'  <clip name="daij{n}" duration="2">{size}{spread}{awake}'
                '<bone name="body"><scale><key time="0" x="1" y="1" curve="bezier:0.42,0,0.58,1"/><key time="1" x="1.02" y="1.04" curve="bezier:0.42,0,0.58,1"/><key time="2" x="1" y="1"/></scale></bone>'
                '<bone name="tail"><rotate><key time="0" value="0" curve="bezier:0.42,0,0.58,1"/><key time="1" value="-14" curve="bezier:0.42,0,0.58,1"/><key time="2" value="0"/></rotate></bone>'
                '<bone name="head"><rotate><key time="0" value="0"/><key time="1.2" value="4"/><key time="2" value="0"/></rotate></bone></clip>')
        legs = ''.join(f'<bone name="{b}"><rotate><key time="0" value="{a:g}"/><key time="0.25" value="{-a:g}"/><key time="0.5" value="{a:g}"/></rotate>'
                       f'<translate><key time="0" x="{(f * (long_ - 1)) * 40:g}" y="0"/></translate></bone>'
                       for b, a, f in (('leg_back1', 24, -.62), ('leg_back2', -24, -.42), ('leg_front1', -24, .42), ('leg_front2', 24, .62)))
        walk = (f'  <clip name="zoulu{n}" duration="0.5">{size}{awake}{legs}'
                f'<bone name="head"><translate><key time="0" x="{.82 * 40 * (long_ - 1):g}" y="0"/></translate></bone>'
                f'<bone name="body"><translate><key time="0" x="0" y="0"/><key time="0.125" x="0" y="3"/><key time="0.25" x="0" y="0"/><key time="0.375" x="0" y="3"/><key time="0.5" x="0" y="0"/></translate></bone>'
                f'<bone name="tail"><translate><key time="0" x="{-.85 * 40 * (long_ - 1):g}" y="0"/></translate><rotate><key time="0" value="6"/><key time="0.25" value="-6"/><key time="0.5" value="6"/></rotate></bone></clip>')
        hide = show([('body', 'sleep'), ('head', ''), ('tail', ''), ('collar', '')] + [(l, '') for l in ('leg_back1', 'leg_back2', 'leg_front1', 'leg_front2')])
        sleep = (f'  <clip name="wozhe{n}" duration="3">{size}{hide}'
                 '<bone name="body"><scale><key time="0" x="1" y="1" curve="bezier:0.42,0,0.58,1"/><key time="1.5" x="1.03" y="1.06" curve="bezier:0.42,0,0.58,1"/><key time="3" x="1" y="1"/></scale></bone></clip>')
        body += [idle, walk, sleep]
    body += ['</skeleton>', '']
    RIGS.mkdir(parents=True, exist_ok=True)
    (RIGS / 'cat.xml').write_text('\n'.join(body))


def fur_none(): return INK


# ---------------------------------------------------------------- garbage

def write_garbage():
    base = lambda w: shadow(w, 7)
    standing('scene/yard/garbage_peel', 70, 44, base(30) + P('M-26 -4 Q-30 -22 -14 -28 Q-6 -16 0 -8 Q8 -26 24 -22 Q28 -8 18 -2 Q0 2 -26 -4 Z', GOLD)
             + P('M-4 -8 Q-2 -30 4 -34 Q10 -30 6 -8 Z', '#F3D36B') + L('M4 -34 L6 -38', BROWN, 4) + shine('M-20 -12 Q-16 -20 -10 -22'))
    standing('scene/yard/garbage_paper', 64, 44, base(28) + P('M-24 -4 L-20 -28 L-6 -36 L10 -30 L24 -34 L26 -10 L14 -2 Z', WHITE)
             + L('M-14 -24 L0 -14 L12 -26', STEEL, 3) + L('M-6 -32 L-4 -12', STEEL, 3) + L('M8 -8 L20 -20', STEEL, 3))
    standing('scene/yard/garbage_cup', 58, 58, base(24) + P('M-16 -50 L16 -50 L12 -4 L-12 -4 Z', CORAL) + R(-19, -56, 38, 8, 4, WHITE)
             + R(-14, -34, 28, 12, 3, CREAM, 3) + L('M6 -56 L12 -72', STEEL, 5) + shine('M-10 -44 L-8 -12'), 4)
    standing('scene/yard/garbage_can', 62, 40, base(28) + G(0, -14, R(-26, -12, 52, 24, 10, MINT) + E(24, 0, 7, 12, STEEL) + L('M-16 -12 L-16 12', WHITE, 3, .6)
             + L('M-6 -12 L-6 12', INK, 3, .3)) + E(-18, -2, 10, 3, '#B9E3F0', 2))
    standing('scene/yard/garbage_bag', 64, 62, base(28) + P('M-24 -6 Q-30 -40 -8 -48 L-4 -56 L6 -56 L8 -48 Q30 -40 24 -6 Q0 2 -24 -6 Z', '#6B6470')
             + L('M-8 -56 L-12 -62', INK, 4) + L('M8 -56 L12 -62', INK, 4) + shine('M-14 -38 Q-10 -44 -4 -44'))
    # the puff of a piece swept away: dust clouds and sparkles thrown out and fading
    svg('scene/yard/puff_cloud', (-24, -24, 48, 48), C(0, 0, 18, CREAM, 4) + C(-6, -4, 6, WHITE, 0))
    svg('scene/yard/puff_star', (-14, -14, 28, 28), star(0, 0, 11, GOLD, 3))
    lines, clips, slots = [], [], []
    for i in range(6):
        a = i * math.pi / 3
        slots.append((f'c{i}', f'c{i}', 'cloud' if i % 2 == 0 else 'star'))
    bones = ''.join(f'\n  <bone name="c{i}" parent="root" y="20"/>' for i in range(6))
    keys = ''
    for i in range(6):
        a = i * math.pi / 3 + .3
        dx, dy = 60 * math.cos(a), 40 * math.sin(a) + 20
        keys += (f'<bone name="c{i}"><translate><key time="0" x="0" y="0" curve="bezier:0.2,0.8,0.4,1"/><key time="0.5" x="{dx:.0f}" y="{dy:.0f}"/></translate>'
                 f'<scale><key time="0" x="0.4" y="0.4"/><key time="0.25" x="1.1" y="1.1"/><key time="0.5" x="0.6" y="0.6"/></scale></bone>'
                 f'<slot name="c{i}"><color><key time="0" color="#ffffffff"/><key time="0.3" color="#ffffffff"/><key time="0.5" color="#ffffff00"/></color></slot>')
    body = ['<?xml version="1.0" encoding="utf-8"?>', '<!-- A piece of garbage swept away: a puff. Written by make_yard_art.py. -->',
            '<skeleton scale="0.01">', '  <bone name="root"/>' + bones]
    body += [f'  <slot name="{n}" bone="{b}" attachment="{a}"/>' for n, b, a in slots]
    body += ['  <skin name="default">'] + [f'    <attachment slot="c{i}" name="{"cloud" if i % 2 == 0 else "star"}" sprite="scene/yard/puff_{"cloud" if i % 2 == 0 else "star"}" width="{48 if i % 2 == 0 else 28}" height="{48 if i % 2 == 0 else 28}"/>' for i in range(6)] + ['  </skin>']
    body += [f'  <clip name="play" duration="0.5">{keys}</clip>', '</skeleton>', '']
    (RIGS / 'puff.xml').write_text('\n'.join(body))


# ---------------------------------------------------------------- decorations

def lantern(x, y, k=1):
    return G(x, y, L('M0 -30 L0 -18', INK, 3) + R(-8, -20, 16, 6, 2, GOLD, 3) + E(0, 0, 18, 16, RED) + L('M-8 -14 Q-12 0 -8 14', '#B02A34', 3)
             + L('M8 -14 Q12 0 8 14', '#B02A34', 3) + R(-8, 13, 16, 6, 2, GOLD, 3) + L('M0 19 L0 32', GOLD, 4) + shine('M-10 -6 Q-8 -12 -2 -13'), k)


def write_decorations():
    D = 'decorations/'
    # lanterns: a string of three over the door
    standing(D + 'deco_lanterns', 260, 120, L('M-120 -110 Q0 -70 120 -110', BROWN, 5) + lantern(-70, -62) + lantern(0, -50, 1.2) + lantern(70, -62), 4)
    # snow friend
    snow = (shadow(44, 10) + C(0, -34, 36, WHITE) + C(0, -92, 26, WHITE) + L('M-30 -40 L-58 -66', BROWN, 5) + L('M30 -40 L58 -64', BROWN, 5)
            + C(-9, -96, 3.5, INK, 0) + C(9, -96, 3.5, INK, 0) + P('M0 -90 L16 -86 L0 -84 Z', '#FF9A40', 2.5) + R(-26, -72, 52, 10, 5, RED, 3)
            + R(12, -72, 10, 30, 4, RED, 3) + P('M-22 -112 L22 -112 L16 -140 L-16 -140 Z', BLUE) + R(-28, -116, 56, 8, 4, BLUE, 3)
            + C(0, -44, 3.5, INK, 0) + C(0, -28, 3.5, INK, 0) + shine('M-22 -50 Q-18 -62 -8 -66'))
    standing(D + 'deco_snow_friend', 130, 150, snow)
    # twinkle lights along a mirror top
    bulbs = ''.join(G(-110 + i * 31, -40 + 10 * math.sin(i * 1.2), L('M0 -8 L0 0', INK, 3) + E(0, 8, 7, 10, c, 3) + C(-2, 5, 2, WHITE, 0))
                    for i, c in enumerate([GOLD, CORAL, MINT, BLUE, PLUM, GOLD, CORAL, MINT]))
    standing(D + 'deco_twinkle', 240, 70, L('M-118 -50 Q-60 -26 0 -44 Q60 -60 118 -40', GREEN, 4) + bulbs, 4)
    # pine with gifts
    pine = (shadow(60, 12) + R(-10, -26, 20, 26, 3, BROWN) + P('M0 -170 L44 -100 L24 -100 L60 -50 L34 -50 L70 -20 L-70 -20 L-34 -50 L-60 -50 L-24 -100 L-44 -100 Z', '#4FA85A')
            + star(0, -172, 16, GOLD) + ''.join(C(x, y, 6, c, 3) for x, y, c in ((-20, -70, RED), (22, -84, GOLD), (-34, -36, BLUE), (30, -40, PLUM), (4, -120, CORAL)))
            + L('M-40 -52 Q0 -36 42 -56', GOLD, 3) + R(34, -30, 34, 30, 4, CORAL) + L('M51 -30 L51 0', GOLD, 4) + R(-64, -24, 28, 24, 4, MINT) + L('M-50 -24 L-50 0', WHITE, 4))
    standing(D + 'deco_pine', 160, 190, pine)
    gifts = (shadow(70, 12) + R(-66, -50, 56, 50, 6, RED) + L('M-38 -50 L-38 0', GOLD, 6) + L('M-66 -26 L-10 -26', GOLD, 6)
             + P('M-38 -50 Q-52 -66 -44 -68 Q-38 -66 -38 -50 Q-38 -66 -32 -68 Q-24 -66 -38 -50 Z', GOLD, 3)
             + R(-4, -70, 60, 70, 6, BLUE) + L('M26 -70 L26 0', WHITE, 6) + P('M26 -70 Q12 -86 20 -88 Q26 -86 26 -70 Q26 -86 32 -88 Q40 -86 26 -70 Z', WHITE, 3)
             + R(-26, -22, 34, 22, 4, MINT) + L('M-9 -22 L-9 0', PLUM, 4)
             + G(40, -78, P('M-14 0 L-10 -14 L-4 -6 L4 -6 L10 -14 L14 0 Z', '#F39A4A', 3)) + shine('M-56 -42 L-56 -12'))
    standing(D + 'deco_gifts', 150, 110, gifts)
    cranes = ''.join(G(x, y, L(f'M0 {-40 - y / 3:g} L0 -6', STEEL, 2) + P('M-16 0 L0 -6 L16 0 L2 4 L0 12 L-2 4 Z', c, 3) + P('M14 0 L20 -8 L18 2 Z', c, 2.5))
                     for x, y, c in ((-80, -60, PINK), (-40, -40, GOLD), (0, -66, MINT), (40, -44, CORAL), (80, -62, PLUM)))
    standing(D + 'deco_cranes', 200, 130, L('M-100 -120 L100 -120', BROWN, 5) + cranes, 4)
    arch = ''
    for i in range(13):
        a = math.pi * i / 12
        x, y = -100 * math.cos(a), -20 - 150 * math.sin(a)
        arch += C(x, y, 18, [CORAL, GOLD, MINT, BLUE, PLUM][i % 5]) + C(x - 6, y - 6, 4, WHITE, 0)
    standing(D + 'deco_balloons', 250, 200, shadow(20, 6) + arch)
    wreath = ''.join(C(40 * math.cos(i * math.pi / 6), -56 + 40 * math.sin(i * math.pi / 6), 17, '#4FA85A' if i % 2 else GREEN) for i in range(12))
    wreath += ''.join(C(40 * math.cos(i * math.pi / 3 + .5), -56 + 40 * math.sin(i * math.pi / 3 + .5), 5, RED, 2.5) for i in range(6))
    wreath += P('M0 -14 L-22 -2 L-18 10 L0 -8 L18 10 L22 -2 Z', RED) + C(0, -12, 7, RED)
    standing(D + 'deco_wreath', 120, 120, wreath, 4)
    # the six stylist looks: a star badge on a ribbon, one colour each
    for i, c in enumerate([RED, GOLD, PLUM, BLUE, MINT, CORAL], 1):
        svg(D + f'deco_look_{i}', (-70, -70, 140, 140), C(0, 0, 62, CREAM) + C(0, 0, 50, c) + P('M-30 30 L-44 66 L-24 58 L-14 72 L-6 40 Z', c)
            + P('M30 30 L44 66 L24 58 L14 72 L6 40 Z', c) + C(0, 0, 50, c) + star(0, -2, 32, GOLD) + L('M-20 -24 Q-10 -34 4 -36', WHITE, 5, .7)
            + ''.join(C(x, y, 3, WHITE, 0) for x, y in ((-30, 20), (32, -20), (26, 26))))


# ---------------------------------------------------------------- firework, ornament, the tip bubble, window marks

def write_firework():
    standing('scene/yard/firework_box', 90, 80, shadow(40, 9) + R(-36, -56, 72, 56, 8, RED) + L('M-36 -40 L36 -40', GOLD, 6) + L('M-36 -18 L36 -18', GOLD, 6)
             + ''.join(R(x - 6, -74, 12, 22, 3, c) for x, c in ((-20, BLUE), (0, GOLD), (20, MINT))) + L('M0 -74 Q6 -82 2 -90', BROWN, 3) + shine('M-28 -50 L-28 -26'))
    svg('scene/yard/night_sky', (0, 0, 64, 64), R(0, 0, 64, 64, 0, '#34408A', 0))
    svg('scene/yard/rocket', (-12, -34, 24, 60), P('M0 -30 L8 -16 L8 10 L-8 10 L-8 -16 Z', GOLD, 3) + L('M0 10 L0 24', '#FF9A40', 5))
    for name, col in (('spark_gold', GOLD), ('spark_pink', CORAL), ('spark_mint', MINT), ('spark_blue', '#9BC3EF')):
        svg(f'scene/yard/{name}', (-16, -16, 32, 32), star(0, 0, 13, col, 2.5) + sparkle(0, 0, 5))
    svg('scene/yard/burst_ring', (-100, -100, 200, 200), ''.join(L(f'M{30 * math.cos(i * math.pi / 8):.1f} {30 * math.sin(i * math.pi / 8):.1f} L{90 * math.cos(i * math.pi / 8):.1f} {90 * math.sin(i * math.pi / 8):.1f}', [GOLD, CORAL, WHITE, MINT][i % 4], 6) for i in range(16)))
    sparks, keys, slots = [], '', []
    bones = '\n  <bone name="rocket" parent="root"/>\n  <bone name="burst" parent="root" y="520"/>'
    names = ['spark_gold', 'spark_pink', 'spark_mint', 'spark_blue']
    for i in range(24):
        bones += f'\n  <bone name="s{i}" parent="burst"/>'
        slots.append(f'  <slot name="s{i}" bone="s{i}"/>')
    for burst, (t0, bx, by) in enumerate(((0.9, 0, 0), (1.6, -160, -60), (2.2, 150, -30))):
        pass
    body = ['<?xml version="1.0" encoding="utf-8"?>',
            '<!-- The firework over the road: fangyanhua sends a rocket up and bursts it three times in colour. '
            'Written by make_yard_art.py. -->', '<skeleton scale="0.01">', '  <bone name="root"/>' + bones,
            '  <slot name="rocket" bone="rocket"/>', '  <slot name="ring" bone="burst"/>'] + slots
    body += ['  <skin name="default">', '    <attachment slot="rocket" name="rocket" sprite="scene/yard/rocket" width="24" height="60"/>',
             '    <attachment slot="ring" name="ring" sprite="scene/yard/burst_ring" width="200" height="200"/>']
    body += [f'    <attachment slot="s{i}" name="spark" sprite="scene/yard/{names[i % 4]}" width="32" height="32"/>' for i in range(24)]
    body += ['  </skin>']
    clip = ('<bone name="rocket"><translate><key time="0" x="0" y="60" curve="bezier:0.3,0.6,0.6,1"/><key time="0.9" x="0" y="500"/></translate></bone>'
            '<slot name="rocket"><attachment><key time="0" name="rocket"/><key time="0.9" name=""/></attachment></slot>'
            '<slot name="ring"><attachment><key time="0" name=""/><key time="0.9" name="ring"/><key time="2.9" name=""/></attachment>'
            '<color><key time="0.9" color="#ffffffff"/><key time="1.4" color="#ffffff00"/><key time="1.6" color="#ffffffff"/><key time="2.1" color="#ffffff00"/><key time="2.2" color="#ffffffff"/><key time="2.8" color="#ffffff00"/></color></slot>'
            '<bone name="burst"><translate><key time="0.9" x="0" y="0" curve="stepped"/><key time="1.6" x="-170" y="-70" curve="stepped"/><key time="2.2" x="160" y="-30"/></translate>'
            '<scale><key time="0.9" x="0.3" y="0.3"/><key time="1.3" x="1.4" y="1.4" curve="stepped"/><key time="1.6" x="0.3" y="0.3"/><key time="2" x="1.2" y="1.2" curve="stepped"/><key time="2.2" x="0.3" y="0.3"/><key time="2.7" x="1.5" y="1.5"/></scale></bone>')
    for i in range(24):
        a = i * 2 * math.pi / 24
        dx, dy = 150 * math.cos(a), 150 * math.sin(a)
        clip += (f'<bone name="s{i}"><translate><key time="0.9" x="0" y="0" curve="bezier:0.2,0.8,0.4,1"/><key time="1.5" x="{dx:.0f}" y="{dy - 30:.0f}" curve="stepped"/>'
                 f'<key time="1.6" x="0" y="0" curve="bezier:0.2,0.8,0.4,1"/><key time="2.1" x="{dx * .8:.0f}" y="{dy * .8 - 30:.0f}" curve="stepped"/>'
                 f'<key time="2.2" x="0" y="0" curve="bezier:0.2,0.8,0.4,1"/><key time="2.9" x="{dx * 1.1:.0f}" y="{dy * 1.1 - 40:.0f}"/></translate></bone>'
                 f'<slot name="s{i}"><attachment><key time="0" name=""/><key time="0.9" name="spark"/><key time="2.9" name=""/></attachment>'
                 f'<color><key time="0.9" color="#ffffffff"/><key time="1.5" color="#ffffff00"/><key time="1.6" color="#ffffffff"/><key time="2.1" color="#ffffff00"/><key time="2.2" color="#ffffffff"/><key time="2.9" color="#ffffff00"/></color></slot>')
    body += [f'  <clip name="fangyanhua" duration="3">{clip}</clip>', '</skeleton>', '']
    (RIGS / 'firework.xml').write_text('\n'.join(body))
    svg('ui/tip_box/hint', (-60, -40, 120, 80), R(-56, -34, 112, 56, 24, WHITE) + P('M-10 20 L0 36 L10 20 Z', WHITE, 4) + R(-8, 16, 16, 8, 0, WHITE, 0)
        + star(-30, -6, 12, GOLD) + star(0, -8, 14, CORAL) + star(30, -6, 12, MINT))


def write_cat_tree():
    standing('scene/yard/cat_tree', 110, 180, shadow(48, 10) + R(-46, -14, 92, 14, 7, WOOD) + R(-10, -150, 20, 140, 6, '#E6CFA8')
             + ''.join(L(f'M-10 {y} L10 {y - 6}', BROWN, 3, .5) for y in range(-140, -20, 16))
             + R(-44, -92, 60, 14, 7, WOOD) + R(-14, -160, 60, 14, 7, WOOD) + E(16, -176, 30, 14, CORAL) + E(16, -178, 20, 7, '#F6A89E', 0)
             + L('M-38 -78 L-38 -48', GOLD, 3) + C(-38, -44, 7, GOLD, 3) + shine('M-6 -140 L-6 -30'))


def write_ornament():
    standing('scene/yard/ornament_stand', 80, 100, shadow(34, 8) + R(-10, -80, 20, 80, 6, WOOD) + R(-32, -12, 64, 14, 7, BROWN))
    svg('scene/yard/ornament_cube', (-44, -44, 88, 88), P('M0 -40 L36 -20 L36 20 L0 40 L-36 20 L-36 -20 Z', PLUM) + P('M0 -40 L36 -20 L0 0 L-36 -20 Z', '#C9B6E8', 3)
        + P('M0 0 L36 -20 L36 20 L0 40 Z', '#8A6AB8', 3) + L('M-28 -22 L-4 -34', WHITE, 5, .7))
    svg('scene/yard/ornament_orb', (-18, -18, 36, 36), C(0, 0, 13, GOLD) + C(-4, -4, 4, WHITE, 0))


def write_ui():
    U = 'ui/tip_box/'
    svg(U + 'bubble', (-80, -90, 160, 180), P('M-70 -60 Q-70 -80 -50 -80 L50 -80 Q70 -80 70 -60 L70 30 Q70 50 50 50 L18 50 L0 80 L-18 50 L-50 50 Q-70 50 -70 30 Z', WHITE, 6)
        + E(0, -38, 30, 8, GOLD, 4) + P('M-30 -38 L-30 -8 Q-30 6 0 6 Q30 6 30 -8 L30 -38 Z', GOLD, 4) + L('M-20 -30 L-20 -6', WHITE, 5, .6)
        + C(-10, -48, 9, '#E5E9EF', 4) + C(8, -52, 9, '#E5E9EF', 4))
    svg(U + 'jar', (-110, -120, 220, 240), E(0, 100, 90, 14, INK, 0).replace('fill="#5A3A3C"', 'fill="#5A3A3C" fill-opacity="0.2"')
        + P('M-70 -60 Q-90 -40 -86 20 Q-80 96 0 100 Q80 96 86 20 Q90 -40 70 -60 Z', '#D8F0F4', 6)
        + ''.join(E(x, y, 24, 9, c, 4) + L(f'M{x - 18} {y - 2} L{x - 6} {y - 6}', WHITE, 3, .6) for x, y, c in ((-30, 80, GOLD), (26, 82, GOLD), (0, 64, '#E5E9EF'), (-36, 48, GOLD), (30, 50, '#E5E9EF'), (-4, 34, GOLD), (-30, 18, GOLD), (28, 18, GOLD)))
        + R(-76, -86, 152, 30, 12, CORAL, 6) + R(-60, -112, 120, 30, 14, '#F6A89E', 6) + L('M-62 -40 Q-70 20 -50 70', WHITE, 8, .7)
        + star(62, -100, 16, GOLD) + sparkle(-80, -10, 12))
    svg(U + 'double', (-40, -40, 80, 80), C(0, 0, 34, GOLD, 5) + P('M-14 -16 L4 -16 L4 16 M-14 0 L4 0', GOLD, 0) + L('M-16 -14 Q-2 -24 8 -14 Q14 -4 -16 16 L12 16', INK, 6))
    N = 'ui/new_year/'
    svg(N + 'mark_on', (-40, -40, 80, 80), C(0, 0, 32, GREEN, 5) + L('M-16 2 L-4 14 L18 -12', WHITE, 9))
    svg(N + 'mark_off', (-40, -40, 80, 80), C(0, 0, 32, '#E5E9EF', 5))
    svg(N + 'more_open', (-40, -30, 80, 60), P('M-26 -10 L0 14 L26 -10', 'none', 0) + L('M-26 14 L0 -10 L26 14', INK, 9))
    svg(N + 'more_close', (-40, -30, 80, 60), L('M-26 -10 L0 14 L26 -10', INK, 9))
    svg(N + 'card', (0, 0, 120, 120), R(4, 4, 112, 112, 26, CREAM, 5) + L('M22 18 L98 18', WHITE, 5, .8), None)
    svg(N + 'frost', (0, 0, 96, 96), ''.join(G(x, y, ''.join(L(f'M0 0 L{12 * math.cos(i * math.pi / 3):.1f} {12 * math.sin(i * math.pi / 3):.1f}', WHITE, 3) for i in range(6))) for x, y in ((20, 20), (72, 30), (40, 72))))


def main():
    write_cats()
    write_garbage()
    write_decorations()
    write_firework()
    write_ornament()
    write_cat_tree()
    write_ui()


if __name__ == '__main__':
    main()
