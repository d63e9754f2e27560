#!/usr/bin/env python3
"""Writes the special visitors' floor figures: the rigs skeletons/visitors/thief.xml and gangster.xml on the person
rig's bones, and their drawings under art/visitors/. Each wears the look of its portrait (make_portraits.VISITORS),
with the colours baked into its own drawings.

Run from anywhere: python3 tools/art/make_visitor_people.py (needs rsvg-convert, as make_people.py does).
Another visitor kind adds a `KIND_clips()` and a line in FIGURES below; its drawings go under art/visitors/KIND/."""
import pathlib, re, sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import make_people as mp  # noqa: E402
from make_people import C, E, G, L, O, P, R, Clip, loop3, star  # noqa: E402
from make_portraits import VISITORS  # noqa: E402

RIGS = mp.ASSETS / 'skeletons' / 'visitors'


def recolour(svg, colours):
    return re.sub(r'fill="(#[0-9A-Fa-f]{6})" data-slot="(\w+)"',
                  lambda m: f'fill="{colours[m.group(2)]}"' if m.group(2) in colours else m.group(0), svg)


def look_skin(kind, group):
    """The portrait's look as drawings of this kind's own, one per slot."""
    hair, top, arms, legs, shoes, fa, ha, ba, colours = VISITORS[group]
    k = lambda body: recolour(body, colours)
    pre = f'visitors/{kind}/'
    part = lambda name, body, box=None: mp.Part(pre + name, k(body), box)
    body = part('body', mp.torso(top, colours['shirt']))
    arm = part('arm', mp.arm({'sleeve': 'sleeve', 'short': 'short', 'bare': 'bare'}[arms], colours['shirt']))
    leg = part('leg', mp.leg('long' if legs == 'long' else 'shorts', colours['pants']))
    shoe = part('shoe', mp.shoe(shoes))
    back, front = mp.hair_shapes()[hair]
    hb = part('hair_back', back) if back else BLANK
    hf = part('hair_front', front)
    lines = [mp.parts['people/shadow'].xml('shadow', 'shadow'), arm.xml('arm_back', 'arm_back'), arm.xml('arm_front', 'arm_front'),
             leg.xml('leg_back', 'leg_back'), leg.xml('leg_front', 'leg_front'), shoe.xml('shoe_back', 'shoe'), shoe.xml('shoe_front', 'shoe'),
             body.xml('body', 'body'), hb.xml('hair_back', 'hair_back'), hf.xml('hair_front', 'hair_front'),
             BLANK.xml('newhair_back', 'newhair_back'), BLANK.xml('newhair_front', 'newhair_front')]
    lines.append((part('face_acc', mp.face_acc(fa)) if fa else BLANK).xml('face_acc', 'face_acc'))
    lines.append((part('head_acc', mp.head_acc(ha)) if ha else BLANK).xml('head_acc', 'head_acc'))
    lines.append((part('body_acc', mp.body_acc(ba)) if ba else BLANK).xml('body_acc', 'body_acc'))
    lines += [part('face', mp.face()).xml('face', 'face'), part('face_happy', mp.face(True)).xml('face', 'face_happy'),
              part('face_calm', mp.face(blink=True)).xml('face', 'face_calm'), part('face_ouch', ouch_face()).xml('face', 'face_ouch'),
              part('face_sly', sly_face()).xml('face', 'face_sly')]
    lines += [BANG.xml('bang', 'bang'), BLANK.xml('tool', 'tool')]
    return lines


def sly_face():
    """Narrowed eyes and a crooked grin: up to no good."""
    f = mp.face()
    eyes = ''.join(mp.E(x, 5, 5.5, 7.5, mp.INK, 0) + C(x + 2, 2, 2.2, mp.WHITE, 0) for x in (-11, 23))
    lids = ''.join(P(f'M{x - 9} 0 Q{x} -6 {x + 9} 0 L{x + 9} 3 Q{x} -1 {x - 9} 3 Z', mp.SKIN_A, 3, 'skin') for x in (-11, 23))
    return f.replace(mp.L('M2 21 Q7 26 12 21', mp.INK, 3), mp.L('M-2 22 Q8 28 16 18', mp.INK, 3.5)).replace(eyes, eyes + lids)


def ouch_face():
    """Screwed-up eyes and an open mouth: just hit."""
    f = mp.face()
    eyes = ''.join(mp.E(x, 5, 5.5, 7.5, mp.INK, 0) + C(x + 2, 2, 2.2, mp.WHITE, 0) for x in (-11, 23))
    xs = ''.join(L(f'M{x - 7} -1 L{x + 6} 5 L{x - 7} 11', mp.INK, 4) for x in (-11, 23))
    return f.replace(eyes, xs).replace(mp.L('M2 21 Q7 26 12 21', mp.INK, 3), mp.E(7, 24, 7, 8, '#A0404A', 3))


def bang_drawing():
    """The flash of a hit, over the head."""
    burst = 'M0 -30 L8 -12 L28 -16 L14 0 L26 16 L6 10 L0 30 L-6 10 L-26 16 L-14 0 L-28 -16 L-8 -12 Z'
    return P(burst, mp.GOLD, 4) + star(0, 0, 8, mp.WHITE, 0)


def loot_drawing():
    """A silver coin in the thief's fingers."""
    return C(0, 0, 13, '#E4E8EE', 4) + C(0, 0, 7, mp.STEEL, 2.5) + mp.L('M-6 -6 Q-2 -10 4 -9', mp.WHITE, 3, .7)


BONES_EXTRA = '\n  <bone name="bang" parent="head" x="30" y="40"/>'
SLOTS_EXTRA = [('bang', 'bang')]


def hit(name='beida'):
    """Being hit, once: the head snaps back, the body squashes, a flash over the head, then back to the guard."""
    c = Clip(name, .5, 'being hit, once: the head snaps back, eyes screwed up, a flash over the head')
    c.rot('head', (0, 0), (.08, 14), (.3, 10), (.5, 0)).rot('body', (0, 0), (.08, 8), (.5, 0))
    c.scale('body', (0, 1, 1), (.08, 1.06, .9), (.3, .98, 1.02), (.5, 1, 1)).move('hip', (0, 0, 0), (.08, -6, -4), (.5, 0, 0))
    c.rot('arm_front', (0, 0), (.08, -50), (.5, 0)).rot('arm_back', (0, 0), (.08, 50), (.5, 0))
    c.show('face', (0, 'face_ouch'), (.45, 'face')).show('bang', (0, 'bang'), (.35, ''))
    c.scale('bang', (0, .4, .4), (.1, 1.2, 1.2), (.35, .8, .8))
    return c


def flee(name='taopao'):
    """Running away, looping: long strides, flailing arms, a bouncing hip."""
    c = Clip(name, .4, 'running away, looping: long strides, flailing arms and a scared face')
    c.move('hip', (0, 0, 0), (.1, 0, 8), (.2, 0, 0), (.3, 0, 8), (.4, 0, 0))
    c.rot('leg_front', *loop3(.4, 38, -38)).rot('leg_back', *loop3(.4, -38, 38))
    c.rot('arm_front', *loop3(.4, -70, -20)).rot('arm_back', *loop3(.4, 70, 20)).rot('body', (0, -6))
    c.show('face', (0, 'face_ouch'))
    return c


def no_bang(c): return c.show('bang', (0, ''))


def thief_clips():
    i = mp.idle('daiji', 'standing idle, glancing left and right')
    i.bones['head'] = {'rotate': ((0, 0), (.4, 8), (.8, 0), (1.2, -8), (1.6, 0))}
    i.move('hip', (0, 0, -4)).show('face', (0, 'face_sly'))
    w = Clip('zoulu', 1.0, 'sneaking, looping: crouched, on tiptoe, paws up, a slow high step')
    w.move('hip', (0, 0, -8), (.25, 0, -3), (.5, 0, -8), (.75, 0, -3), (1, 0, -8))
    w.rot('leg_front', *loop3(1, 16, -16)).rot('leg_back', *loop3(1, -16, 16))
    w.rot('arm_front', *loop3(1, -62, -50)).rot('arm_back', *loop3(1, 62, 50)).rot('body', (0, -5))
    w.rot('head', (0, 0), (.5, 6), (1, 0)).show('face', (0, 'face_sly'))
    t = Clip('touqian', 1.2, 'stealing, once: crouches, reaches to the floor, snatches the coin and tucks it away')
    t.move('hip', (0, 0, 0), (.3, 0, -16), (.7, 0, -16), (1.0, 0, -4), (1.2, 0, 0))
    t.rot('body', (0, 0), (.3, -12), (.7, -12), (1.2, 0)).rot('arm_back', (0, 0), (.3, -30), (.55, -40), (.8, 40), (1.2, 0))
    t.rot('arm_front', (0, 0), (.3, -60), (1.2, 0)).rot('head', (0, 0), (.3, -8), (.8, 6), (1.2, 0))
    t.show('tool', (0, ''), (.5, 'loot'), (1.0, '')).show('face', (0, 'face_sly'), (.6, 'face_happy'), (1.1, 'face_sly'))
    return [no_bang(i), no_bang(w), no_bang(t), hit(), flee()]


def gangster_clips():
    i = Clip('daiji', 1.2, 'fighting stance, looping: fists up, bouncing on his toes')
    i.move('hip', (0, 0, 0), (.3, 0, 4), (.6, 0, 0), (.9, 0, 4), (1.2, 0, 0))
    i.rot('arm_front', *loop3(1.2, -96, -86)).rot('arm_back', *loop3(1.2, 96, 86)).rot('head', *loop3(1.2, 0, -3))
    i.show('face', (0, 'face_sly'))
    w = Clip('zoulu', 1.0, 'swaggering, looping: a rolling walk, shoulders swaying, fists ready')
    w.move('hip', (0, 0, 0), (.25, 0, 5), (.5, 0, 0), (.75, 0, 5), (1, 0, 0))
    w.rot('leg_front', *loop3(1, 22, -22)).rot('leg_back', *loop3(1, -22, 22))
    w.rot('body', (0, 5), (.5, -5), (1, 5)).rot('arm_front', *loop3(1, -40, 10)).rot('arm_back', *loop3(1, 40, -10))
    w.rot('head', (0, -3), (.5, 3), (1, -3)).show('face', (0, 'face_sly'))
    return [no_bang(i), no_bang(w), hit(), flee()]


FIGURES = [('thief', 400, 'The thief: sneaks from coin to coin (zoulu), steals (touqian), is hit (beida), flees (taopao).', thief_clips),
           ('gangster', 300, 'The gangster: fists up (daiji), swaggers (zoulu), is hit (beida), flees (taopao).', gangster_clips)]


def main():
    global BLANK, BANG
    mp.BLANK = BLANK = mp.part('people/blank', '', (-1, -1, 2, 2))
    mp.base_parts()
    BANG = mp.Part('visitors/bang', bang_drawing())
    loot = mp.Part('visitors/loot', loot_drawing())
    RIGS.mkdir(parents=True, exist_ok=True)
    for kind, group, note, clips in FIGURES:
        lines = look_skin(kind, group)
        if kind == 'thief': lines.append(loot.xml('tool', 'loot'))
        path = RIGS / f'{kind}.xml'
        mp.write_rig(path, note, [('default', lines)], clips(), BONES_EXTRA, SLOTS_EXTRA)
        path.write_text(path.read_text().replace('Written by make_people.py', 'Written by make_visitor_people.py'))


if __name__ == '__main__':
    main()
