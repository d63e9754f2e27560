#!/usr/bin/env python3
"""Writes the floor figures of the friendly special visitors: the billionaire, the hair master, the investor, the
film character and the celebrity. Each is a rig of its own on the person rig's bones and slots
(assets/skeletons/visitors/NAME.xml), dressed as its portrait (make_portraits.VISITORS) with its colours baked into
its drawings (assets/art/visitors/NAME/*.svg), and carrying the walk and idle loops every guest has plus its own act:
the billionaire's coin throw "saqian", the hair master's dance "tiaowu", a cheer "kaixin" for all.

Run from anywhere: python3 tools/art/make_vip_people.py (needs rsvg-convert, as make_people.py does, which is imported
and not run). The shared body drawings it names (the shadow, the blank) are make_people.py's own."""
import pathlib, sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import make_people as mp  # noqa: E402
import make_portraits as pt  # noqa: E402
from make_people import INK, GOLD, WHITE, CREAM, C, E, L, P, R, G, O, dark, light, sparkle, star  # noqa: E402

RIGS = mp.ASSETS / 'skeletons' / 'visitors'
ART = mp.ART / 'visitors'

# kind: the rig's name
FIGURES = {200: 'billionaire', 500: 'hair_master', 600: 'investor', 700: 'film_character', 800: 'celebrity'}


def coin(x=0, y=0, r=11):
    return C(x, y, r, GOLD, 3.5) + C(x, y, r * .55, light(GOLD, .35), 0) + L(f'M{x - r * .5:.1f} {y - r * .3:.1f} Q{x} {y - r * .7:.1f} {x + r * .5:.1f} {y - r * .3:.1f}', WHITE, 2.5, .7)


def money_bag():
    """A fat purse of coins held in the hand, coins peeping out of its neck."""
    return (P('M-18 10 Q-24 44 0 46 Q24 44 18 10 Q10 2 0 4 Q-10 2 -18 10 Z', '#D9A273') + R(-10, 0, 20, 8, 4, dark('#D9A273', .25), 3)
            + coin(-6, -4, 7) + coin(7, -6, 7) + star(0, 28, 7, GOLD, 2.5) + L('M-12 18 Q-14 30 -8 38', WHITE, 3, .5))


def flying_coins():
    """Three coins tossed from the open hand."""
    return coin(-10, 8, 9) + coin(12, -6, 8) + coin(-2, -20, 7) + sparkle(18, 14, 6, WHITE)


def comb():
    return (R(-5, -26, 10, 22, 4, '#A786D1', 3) + P('M-6 -4 L6 -4 L6 30 L-6 30 Z', '#C9D3DE', 3)
            + ''.join(L(f'M6 {y} L12 {y}', INK, 2.5) for y in range(0, 30, 6)))


def microphone():
    return R(-4, -4, 8, 30, 4, '#3A3340', 3) + C(0, -10, 9, '#C9D3DE', 3.5) + L('M-5 -14 L5 -6 M-5 -6 L5 -14', dark('#C9D3DE', .3), 2)


def card():
    return R(-14, -20, 28, 40, 5, WHITE, 3.5) + P('M0 -8 Q-10 -16 -8 -2 Q-6 6 0 10 Q6 6 8 -2 Q10 -16 0 -8 Z', '#F0507F', 2.5)


def clapper():
    return (R(-18, -4, 36, 26, 4, '#3A3340', 3.5) + P('M-18 -4 L-18 -16 L18 -22 L18 -10 Z', WHITE, 3)
            + L('M-8 -14 L-4 -6 M4 -16 L8 -8', INK, 3) + L('M-10 8 L10 8 M-10 14 L4 14', WHITE, 2.5, .6))


# What each figure holds in its near hand when it stands (slot "tool"), and what it shows during its act.
PROPS = {200: money_bag, 500: comb, 600: None, 700: clapper, 800: card}


def look_parts(kind):
    """The skin lines of a visitor, every drawing recoloured with the portrait's colours."""
    hair, top, arms, legs, shoes, fa, ha, ba, colours = pt.VISITORS[kind]
    name = FIGURES[kind]
    pre = f'visitors/{name}/'
    rc = lambda svg: pt.recolour(svg, colours)
    body = mp.part(pre + 'body', rc(mp.torso(top, colours['shirt'])))
    arm = mp.part(pre + 'arm', rc(mp.arm(arms, colours['shirt'])))
    leg = mp.part(pre + 'leg', rc(mp.leg(legs, colours['pants'])))
    shoe = mp.part(pre + 'shoe', rc(mp.shoe(shoes)))
    faces = [('face', mp.part(pre + 'face', rc(mp.face()))), ('face_happy', mp.part(pre + 'face_happy', rc(mp.face(True)))),
             ('face_calm', mp.part(pre + 'face_calm', rc(mp.face(blink=True))))]
    back, front = mp.hair_shapes()[hair]
    hb = mp.part(pre + 'hair_back', rc(back)) if back else mp.BLANK
    hf = mp.part(pre + 'hair_front', rc(front)) if front else mp.BLANK
    acc = lambda k, draw: mp.part(pre + k, rc(draw(k))) if k else mp.BLANK
    lines = [mp.parts['people/shadow'].xml('shadow', 'shadow'), arm.xml('arm_back', 'arm_back'), arm.xml('arm_front', 'arm_front'),
             leg.xml('leg_back', 'leg_back'), leg.xml('leg_front', 'leg_front'), shoe.xml('shoe_back', 'shoe'), shoe.xml('shoe_front', 'shoe'),
             body.xml('body', 'body'), acc(ba, mp.body_acc).xml('body_acc', 'body_acc'), acc(fa, mp.face_acc).xml('face_acc', 'face_acc'),
             acc(ha, mp.head_acc).xml('head_acc', 'head_acc'), hb.xml('hair_back', 'hair_back'), hf.xml('hair_front', 'hair_front'),
             mp.BLANK.xml('newhair_back', 'newhair_back'), mp.BLANK.xml('newhair_front', 'newhair_front')]
    lines += [p.xml('face', n) for n, p in faces]
    if PROPS[kind]: lines.append(mp.part(pre + 'prop', PROPS[kind]()).xml('tool', 'prop'))
    if kind == 200: lines.append(mp.part(pre + 'coins', flying_coins()).xml('tool', 'coins'))
    return lines


def holding(c, kind):
    """The prop stays in the hand through a loop."""
    if PROPS[kind]: c.show('tool', (0, 'prop'))
    return c


def saqian():
    """The billionaire scatters coins: the purse hand swings up and out, the coins leave it, a pleased laugh."""
    c = mp.Clip('saqian', 1.0, 'throwing coins, once: the purse swung up, coins tossed out, a laugh')
    c.rot('arm_back', (0, 0), (.3, 70), (.45, 150), (.7, 130), (1.0, 0)).rot('arm_front', (0, 0), (.45, -30), (1.0, 0))
    c.rot('body', (0, 0), (.3, 4), (.45, -6), (1.0, 0)).rot('head', (0, 0), (.45, -8), (.7, 6), (1.0, 0))
    c.move('hip', (0, 0, 0), (.3, 0, -4), (.5, 0, 6), (1.0, 0, 0))
    c.show('tool', (0, 'prop'), (.45, 'coins'), (.8, 'prop')).show('face', (0, 'face'), (.4, 'face_happy'), (1.0, 'face'))
    c.event('throw', .45)
    return c


def tiaowu():
    """The hair master's dance, the stylists' own steps, comb in hand."""
    d = next(c for c in mp.stylist_clips() if c.name == 'tiaowu')
    d.note = 'a little dance, comb in hand: sway, arms up in turn, a spin and a bow, once (looped while he celebrates)'
    return d.show('tool', (0, 'prop'))


def clips(kind):
    cs = [holding(mp.idle('daiji', 'standing idle'), kind), holding(mp.walk('zoulu', 'walking, with a bob and swinging arms and legs'), kind),
          holding(mp.idle('daiji_xin', 'standing idle, pleased', True), kind),
          holding(mp.walk('zoulu_xin', 'walking, pleased', True, 6), kind)]
    k = mp.Clip('kaixin', 1, 'a happy hop with both arms up')
    k.move('hip', (0, 0, 0), (.25, 0, 14), (.5, 0, 0), (.75, 0, 14), (1, 0, 0))
    k.rot('arm_front', (0, 0), (.25, -118), (.5, -100), (.75, -118), (1, 0)).rot('arm_back', (0, 0), (.25, 118), (.5, 100), (.75, 118), (1, 0))
    k.rot('head', (0, 0), (.25, 6), (.5, -4), (.75, 6), (1, 0)).show('face', (0, 'face_happy')).event('cheer', .25)
    cs.append(holding(k, kind))
    if kind == 200: cs.append(saqian())
    if kind == 500: cs.append(tiaowu())
    return cs


NOTES = {200: 'The billionaire: grey hair, monocle, camel coat and bow tie, a purse of coins in hand.',
         500: 'The hair master: a silver pompadour and white beard, a lilac robe and scarf, a comb in hand.',
         600: 'The investor: dark side parting, glasses, a navy suit and tie.',
         700: 'The film character: a dark quiff, shades, a red jacket and blue scarf, a clapper board in hand.',
         800: 'The celebrity: long golden hair with a star pin, heart glasses, a pink gown and pearls, a card in hand.'}


def main():
    mp.BLANK = mp.part('people/blank', '', (-1, -1, 2, 2))
    mp.base_parts()  # the shared shadow
    RIGS.mkdir(parents=True, exist_ok=True)
    for kind, name in FIGURES.items():
        path = RIGS / f'{name}.xml'
        mp.write_rig(path, NOTES[kind], [('default', look_parts(kind))], clips(kind))
        path.write_text(path.read_text().replace('Written by make_people.py', 'Written by make_vip_people.py'))
    # drawings no rig names any more, in these figures' own folders only (art/visitors/ holds others' too)
    for name in FIGURES.values():
        for f in (ART / name).rglob('*.svg'):
            if str(f.relative_to(mp.ART))[:-4] not in mp.written: f.unlink()


if __name__ == '__main__':
    main()
