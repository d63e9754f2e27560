#!/usr/bin/env python3
"""Writes the customer portraits (art/people/portraits/customer_GROUP.svg), the album's silhouette of a kind not met
yet (art/ui/custom/ui_keren_weijiesuo.svg) and the album's small pieces (art/ui/custom/*.svg).

Each portrait is the head and shoulders of the floor figure of that kind: the same hair, face, top and accessories
that make_people.py draws for the rig, in the kind's own colours, on a round card. The special visitors have no
floor look in make_people.py yet; their looks are listed here in the same form.

Run from anywhere: python3 tools/art/make_portraits.py (standard library only; make_people.py is imported, not run)."""
import pathlib, re, sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import make_people as mp  # noqa: E402
from make_people import (INK, CREAM, PAPER, BROWN, CORAL, BLUE, MINT, GOLD, PLUM, GREEN, PINK, WHITE, STEEL,  # noqa: E402
                         SKIN_A, SKIN_B, SKIN_C, SKIN_D, C, E, R, P, L, G, O, dark, light, sparkle, star)

ART = mp.ART
SIZE = 300  # art px of a portrait

# The special visitors, in the form of make_people.CUSTOMERS:
# group: (own hair, top, arms, legs, shoes, face, head, body accessory, colours)
VISITORS = {
    200: ('bald', 'coat', 'sleeve', 'long', 'boot', 'monocle', None, 'bowtie', dict(skin=SKIN_A, hair='#C9D3DE', shirt='#D9A273', pants='#7C5246', shoes='#4A3A40')),
    300: ('buzz', 'jacket', 'sleeve', 'long', 'boot', 'shades', None, 'straps', dict(skin=SKIN_B, hair='#2E2428', shirt='#3A3340', pants='#5B5F6E', shoes='#2E2428')),
    400: ('tidy', 'stripes', 'short', 'long', 'sneaker', None, 'beanie', 'bag', dict(skin=SKIN_A, hair='#4A3433', shirt='#3A3340', pants='#3A3340', shoes='#3A3340')),
    500: ('pompadour', 'robe', 'sleeve', 'long', 'sneaker', 'beard', None, 'scarf', dict(skin=SKIN_B, hair='#C9D3DE', shirt='#A786D1', pants='#5B5F6E', shoes='#7C5246')),
    600: ('sidepart', 'coat', 'sleeve', 'long', 'boot', 'glasses', None, 'tie', dict(skin=SKIN_C, hair='#2E2428', shirt='#34408A', pants='#34408A', shoes='#2E2428')),
    700: ('quiff', 'jacket', 'sleeve', 'long', 'boot', 'shades', None, 'scarf', dict(skin=SKIN_A, hair='#3E3038', shirt='#E0404A', pants='#3A3340', shoes='#2E2428')),
    800: ('long', 'gown', 'bare', 'long', 'heel', 'hearts', 'hairpin', 'pearls', dict(skin=SKIN_B, hair='#F3C35B', shirt='#F08FB0', pants=SKIN_B, shoes=GOLD)),
}
# The card behind each kind: one of the palette's soft tints, by table order.
TINTS = ['#CDEBDD', '#FBC4C0', '#D9E4F5', '#FBE7CB', '#E3D7F2']


def recolour(svg, colours):
    """The drawing with every colour slot filled from the look."""
    def sub(m):
        slot = m.group(2)
        return f'fill="{colours[slot]}"' if slot in colours else m.group(0)
    return re.sub(r'fill="(#[0-9A-Fa-f]{6})" data-slot="(\w+)"', sub, svg)


def bust(look):
    """Head and shoulders in body space (SVG y down, body origin at the waist, head centre at (0, -88))."""
    hair, top, arms, _legs, _shoes, fa, ha, ba, colours = look
    back, front = mp.hair_shapes()[hair]
    arm = mp.arm({'sleeve': 'sleeve', 'short': 'short', 'bare': 'bare'}[arms], colours['shirt'])
    body = (G(0, -88, back) + G(20, -44, arm, 1, -14) + G(-18, -44, arm, 1, 14) + mp.torso(top, colours['shirt'])
            + (mp.body_acc(ba) if ba else '') + G(0, -88, mp.face(True) + (mp.face_acc(fa) if fa else '') + front
                                                   + (mp.head_acc(ha) if ha else '')))
    return recolour(body, colours)


def backdrop(tint):
    """The portrait's card: a rounded square in the kind's tint with a lighter halo behind the head."""
    h = SIZE / 2
    return (R(-h + 3, -h + 3, SIZE - 6, SIZE - 6, 44, tint, 0) + C(0, -30, 112, light(tint, .45), 0)
            + O(.7, sparkle(-104, -100, 13) + sparkle(106, -74, 9)))


def portrait(name, look, tint):
    """Head and shoulders, cut off by the card's lower edge; tall hats make the figure a little smaller."""
    figure = bust(look)
    top = mp.measure(figure, 300)[1]  # the highest point, body space
    ext = -(top + 88)  # from the head's centre up
    k = max(1.45, min(2.05, 124 / ext))
    head_y = max(-16, -146 + ext * k)
    write(name, backdrop(tint) + G(0, round(head_y + 88 * k, 1), figure, round(k, 3)))


def write(name, body, w=SIZE, h=SIZE):
    path = ART / f'{name}.svg'
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{-w / 2:g} {-h / 2:g} {w} {h}" width="{w}" height="{h}">\n'
                    + body.replace('><', '>\n<') + '\n</svg>\n')


def silhouette():
    """A friendly grey figure with a question mark: a kind still to be met, framed as the portraits are."""
    grey, deep = '#B9C4D2', '#97A3B4'
    head = C(-92, 0, 18, grey, 6) + E(0, -14, 96, 86, grey, 6)
    shoulders = P('M-128 160 Q-130 96 -64 84 Q0 72 64 84 Q130 96 128 160 Z', grey, 6) + L('M-40 92 Q0 110 40 92', deep, 6)
    q = L('M-30 -54 Q-30 -92 4 -92 Q38 -92 38 -60 Q38 -36 10 -26 Q2 -22 2 0', WHITE, 20) + C(2, 30, 12, WHITE, 0)
    body = backdrop('#DCE3EB') + shoulders + head + L('M-58 -74 Q-30 -96 6 -96', WHITE, 8, .45) + q
    write('ui/custom/ui_keren_weijiesuo', body)


def pieces():
    """The album's slot and name plate, the card's portrait frame and the announcement's burst."""
    write('ui/custom/slot', R(-121, -154, 242, 308, 32, PAPER, 5) + R(-107, -140, 214, 214, 26, CREAM, 0)
          + L('M-100 -141 Q-56 -150 36 -146', WHITE, 6, .6), 250, 316)
    write('ui/custom/name_plate', R(-120, -30, 240, 60, 30, BROWN, 5) + L('M-96 -18 Q-20 -24 60 -20', WHITE, 4, .35), 250, 70)
    write('ui/custom/portrait_frame', R(-174, -174, 348, 348, 40, '#CDEBDD', 6) + C(0, -10, 140, light('#CDEBDD', .4), 0)
          + O(.7, sparkle(-130, -120, 16) + sparkle(128, -100, 10)), 360, 360)
    write('ui/custom/burst', ''.join(P(f'M0 0 L{110 * __import__("math").cos(a):.1f} {110 * __import__("math").sin(a):.1f} '
                                       f'L{110 * __import__("math").cos(a + .26):.1f} {110 * __import__("math").sin(a + .26):.1f} Z', '#FFE9B8', 0)
                                     for a in [i * .5236 for i in range(12)]) + C(0, 0, 60, '#FFF3D0', 0), 240, 240)


def hud_glyph():
    """The HUD's customer button: a guest's card with a little heart."""
    body = (R(-38, -40, 66, 82, 12, '#E3D7F2', 5) + R(-28, -30, 46, 42, 8, CREAM, 0)
            + P('M-30 34 Q-30 12 -5 12 Q20 12 20 34 Z', PLUM, 4) + C(-5, -8, 15, SKIN_A, 4)
            + P('M-21 -10 Q-22 -28 -5 -28 Q12 -28 11 -10 Q4 -20 -8 -18 Q-16 -17 -21 -10 Z', BROWN, 3.5)
            + P('M30 -6 Q18 -18 26 -26 Q31 -30 36 -24 Q41 -30 46 -26 Q54 -18 42 -6 L36 0 Z', CORAL, 4)
            + L('M-30 -34 Q-14 -38 6 -36', WHITE, 4, .5))
    write('ui/custom/icon_custom', body, 100, 100)


def main():
    looks = dict(mp.CUSTOMERS)
    looks.update(VISITORS)
    for i, (group, look) in enumerate(looks.items()):
        portrait(f'people/portraits/customer_{group}', look, TINTS[i % len(TINTS)])
    silhouette()
    pieces()
    hud_glyph()


if __name__ == '__main__':
    main()
