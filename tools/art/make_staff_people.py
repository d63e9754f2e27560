#!/usr/bin/env python3
"""Writes the salon staff: the rig skeletons/people/staff.xml (one skin a kind: cashier, cleaner, waiter, guard,
postman, maintenance, publicist, apprentice, director, each with its uniform and prop) with the clips their jobs
play, and their portraits under art/people/staff/ (emp_<kind>, and qiantai, the receptionist's head).

Run from anywhere: python3 tools/art/make_staff_people.py (after make_people.py, whose drawings it shares)."""
import pathlib, sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import make_people as mp  # noqa: E402
from make_people import (C, E, G, L, O, P, R, INK, CREAM, WHITE, GOLD, STEEL, CORAL, BLUE, MINT, PLUM, GREEN,  # noqa: E402
                         PINK, WOOD, BROWN, SKIN_A, SKIN_B, SKIN_C, Clip)

PRE = 'people/staff/'

# kind: (group, top kind, top colour, trousers, shoes, hair style, hair colour, skin, face acc, head acc, body acc, prop)
STAFF = {
    'cashier': (100, 'shirt', '#F2877C', '#5A3A3C', 'heel', 'bob', '#3E3038', SKIN_A, None, None, 'apron', 'register'),
    'cleaner': (200, 'tee', '#8FD3C1', '#679ACA', 'sneaker', 'ponytail', '#C8683F', SKIN_B, None, 'headband', 'apron', 'broom'),
    'waiter': (300, 'shirt', WHITE, '#3A3340', 'sneaker', 'sidepart', '#4A3433', SKIN_A, None, None, 'bowtie', 'tray'),
    'guard': (400, 'jacket', '#3C4A7A', '#2C3660', 'boot', 'buzz', '#2E2428', SKIN_C, None, 'guardcap', None, 'baton'),
    'postman': (800, 'jacket', '#7CC66A', '#8A6A4E', 'boot', 'tidy', '#8A5A44', SKIN_A, None, 'postcap', 'bag', 'letter'),
    'maintenance': (700, 'tee', '#FFC94D', '#679ACA', 'boot', 'shaggy', '#7C5246', SKIN_B, None, 'hardhat', 'straps', 'toolbox'),
    'publicist': (600, 'stripes', '#A786D1', '#5B5F6E', 'sneaker', 'curls', '#F08FB0', SKIN_A, 'shades', None, None, 'megaphone'),
    'apprentice': (500, 'tee', '#FBC4C0', '#5C6F9E', 'sneaker', 'pixie', '#F3C35B', SKIN_A, None, None, 'apron', 'scissors'),
    'director': (1000, 'coat', '#3A3340', '#3A3340', 'boot', 'quiff', '#4B4660', SKIN_A, 'glasses', None, 'tie', 'clipboard'),
}


def hat(kind):
    if kind == 'guardcap':
        return (P('M-50 -30 Q-52 -78 0 -78 Q52 -78 50 -30 Z', '#2C3660') + R(-54, -38, 108, 14, 6, '#3C4A7A')
                + P('M-44 -26 Q0 -34 46 -26 Q30 -12 -40 -14 Z', '#1E2444', 3) + mp.star(0, -58, 10, GOLD, 2.5))
    if kind == 'postcap':
        return (P('M-50 -30 Q-52 -74 0 -74 Q52 -74 50 -30 Z', '#679ACA') + P('M20 -34 Q50 -40 76 -30 Q60 -20 20 -24 Z', '#4E7FB0')
                + R(-12, -66, 24, 16, 4, GOLD, 3) + L('M-6 -62 L0 -57 L6 -62', INK, 2.5))
    if kind == 'hardhat':
        return (P('M-54 -26 Q-54 -86 0 -86 Q54 -86 54 -26 Z', '#FFC94D') + R(-62, -32, 124, 12, 6, '#F2A93B')
                + R(-8, -86, 16, 56, 6, '#F2A93B', 3) + L('M-30 -66 Q-16 -78 0 -80', WHITE, 5, .5))
    return mp.head_acc(kind)


def prop(kind):
    """Held in the near hand: the tool bone's origin is the hand, the arm hangs along +y."""
    if kind == 'register':
        return (R(-30, -8, 60, 34, 6, '#C9D3DE') + R(-22, -2, 44, 12, 3, '#5A3A3C', 3) + R(-16, 1, 18, 6, 2, '#8FD3C1', 0)
                + ''.join(C(-16 + 10 * i, 20, 3, CREAM, 2) for i in range(4)) + R(-34, 24, 68, 12, 4, GOLD)
                + L('M-22 -4 L22 -4', WHITE, 3, .6))
    if kind == 'broom':
        return (R(-4, -60, 8, 110, 4, WOOD, 3) + P('M-22 48 L22 48 L30 84 Q0 92 -30 84 Z', GOLD)
                + L('M-16 56 L-20 84 M-6 56 L-8 86 M6 56 L8 86 M16 56 L20 84', '#C8963A', 2.5) + R(-24, 42, 48, 10, 4, CORAL, 3))
    if kind == 'tray':
        return (E(0, -2, 40, 8, STEEL) + R(-10, -30, 20, 26, 5, WHITE, 3) + P('M10 -24 Q22 -22 10 -12', 'none', 3)
                + L('M-4 -40 Q-8 -48 -2 -54 M4 -40 Q0 -48 6 -54', STEEL, 2.5) + L('M-30 -4 L20 -4', WHITE, 3, .6))
    if kind == 'baton':
        return R(-5, -8, 10, 62, 5, '#3A3340', 3) + R(-9, 6, 18, 8, 3, '#5A5060', 2.5) + L('M-1 20 L-1 48', WHITE, 2.5, .4)
    if kind == 'letter':
        return R(-16, -6, 32, 22, 3, CREAM, 3) + L('M-16 -6 L0 6 L16 -6', INK, 2.5) + C(0, 8, 3.5, CORAL, 0)
    if kind == 'toolbox':
        return (R(-32, 4, 64, 36, 6, CORAL) + P('M-14 6 L-14 -6 Q0 -14 14 -6 L14 6', 'none', 4)
                + R(-34, 14, 68, 6, 2, '#D8605A', 2.5) + R(-6, 12, 12, 10, 2, GOLD, 2.5) + L('M-26 10 L-8 10', WHITE, 3, .5))
    if kind == 'megaphone':
        return (G(0, 0, P('M-8 -6 L-8 10 L40 34 L40 -30 Z', CORAL) + E(40, 2, 7, 32, '#FFD9A0') + R(-18, -6, 12, 16, 4, CREAM, 3)
                  + R(-4, 8, 8, 16, 3, INK, 0), 1, 0) + L('M2 -4 L30 -20', WHITE, 3, .6)
                + L('M52 -20 Q60 2 52 24 M60 -30 Q72 2 60 34', GOLD, 3.5))
    if kind == 'scissors':
        return mp.scissors(True) + G(18, 8, R(-4, -20, 8, 40, 3, PINK, 2.5) + ''.join(L(f'M4 {y} L10 {y}', INK, 2) for y in range(-16, 20, 6)))
    if kind == 'clipboard':
        return R(-20, -10, 40, 50, 5, WOOD) + R(-14, -4, 28, 40, 3, WHITE, 2.5) + R(-8, -14, 16, 8, 3, STEEL, 2.5) + ''.join(L(f'M-8 {y} L8 {y}', BLUE, 2.5) for y in (6, 14, 22))
    raise KeyError(kind)


def recolour(s, slot, c):
    import re
    return re.sub(f'fill="[^"]*" data-slot="{slot}"', f'fill="{c}" data-slot="{slot}"', s)


def skin_lines(kind):
    group, top, col, pants, shoes, style, haircol, skin, fa, ha, ba, pr = STAFF[kind]
    sk = lambda s: recolour(s, 'skin', skin)
    pre = PRE + kind + '_'
    body = mp.part(pre + 'body', recolour(mp.torso(top, col), 'shirt', col) if top != 'chef' else mp.torso(top, col))
    armp = mp.part(pre + 'arm', sk(recolour(mp.arm('sleeve' if kind not in ('cleaner', 'maintenance', 'apprentice') else 'short', col), 'shirt', col)))
    legp = mp.part(pre + 'leg', recolour(mp.leg('long', pants), 'pants', pants))
    shoep = mp.part(pre + 'shoe', recolour(mp.shoe(shoes), 'shoes', '#4A3A40' if shoes != 'heel' else CORAL))
    faces = [(n, mp.part(pre + n, sk(mp.face(*a)))) for n, a in (('face', ()), ('face_happy', (True,)), ('face_calm', (False, True)))]
    back, front = mp.hair_shapes()[style]
    tint = lambda s: recolour(s, 'hair', haircol)
    hb = mp.part(pre + 'hair_back', tint(back)) if back else mp.BLANK
    hf = mp.part(pre + 'hair_front', tint(front)) if front else mp.BLANK
    toolp = mp.part(pre + 'prop', prop(pr))
    acc = lambda k, f: mp.part(PRE + 'acc_' + k, f(k)) if k else mp.BLANK
    lines = [mp.parts['people/shadow'].xml('shadow', 'shadow'), armp.xml('arm_back', 'arm_back'), armp.xml('arm_front', 'arm_front'),
             legp.xml('leg_back', 'leg_back'), legp.xml('leg_front', 'leg_front'), shoep.xml('shoe_back', 'shoe'), shoep.xml('shoe_front', 'shoe'),
             body.xml('body', 'body'), acc(ba, mp.body_acc).xml('body_acc', 'body_acc'), acc(fa, mp.face_acc).xml('face_acc', 'face_acc'),
             acc(ha, hat).xml('head_acc', 'head_acc'), hb.xml('hair_back', 'hair_back'), hf.xml('hair_front', 'hair_front'),
             mp.BLANK.xml('newhair_back', 'newhair_back'), mp.BLANK.xml('newhair_front', 'newhair_front'), toolp.xml('tool', 'prop')]
    lines += [p.xml('face', n) for n, p in faces]
    return lines, (back, front, hf, faces, ha, fa, ba, body, col, haircol, skin)


def job_clips():
    cs = [mp.idle('daiji', 'standing idle'), mp.walk('zoulu', 'walking, with a bob and swinging arms and legs'),
          mp.sit_down('zuoxia', 'sitting down on the rest seat, once'), mp.seated('zuozhe', 'seated at rest, looping')]
    c = Clip('shouqian', 1.0, 'the cashier bends to pick up a coin and rings it up, once')
    c.rot('body', (0, 0), (.3, -18), (.6, -18), (1, 0)).rot('arm_front', (0, 0), (.3, -40), (.6, -40), (1, 0))
    c.move('hip', (0, 0, 0), (.3, 0, -8), (.6, 0, -8), (1, 0, 0)).show('face', (0, 'face'), (.6, 'face_happy'), (1, 'face'))
    cs.append(c)
    s = Clip('saodi', 1.2, 'sweeping: the broom swings left and right three times, once')
    s.rot('arm_back', (0, 0), (.2, 40), (.4, -10), (.6, 40), (.8, -10), (1.0, 40), (1.2, 0)).rot('body', (0, 0), (.2, 6), (.4, -6), (.6, 6), (.8, -6), (1.0, 6), (1.2, 0))
    cs.append(s)
    d = Clip('da', .6, 'the guard strikes with his baton, once')
    d.rot('arm_back', (0, 0), (.15, 150), (.3, -30), (.6, 0)).rot('body', (0, 0), (.15, -6), (.3, 10), (.6, 0)).move('hip', (0, 0, 0), (.3, 8, 0), (.6, 0, 0))
    cs.append(d)
    x = Clip('xiuli', 1.5, 'the maintenance man works on a machine: tool up and down, once')
    x.rot('arm_back', *[(i * .25, 100 if i % 2 else 70) for i in range(6)] + [(1.5, 0)]).rot('body', (0, 0), (.25, -8), (1.25, -8), (1.5, 0))
    cs.append(x)
    m = Clip('xuanchuan', 2.0, 'the publicist calls through the megaphone, waving the free arm, once')
    m.rot('arm_back', (0, 0), (.3, 95), (1.7, 95), (2, 0)).rot('arm_front', (0, 0), (.4, -130), (.7, -100), (1.0, -130), (1.3, -100), (1.6, -130), (2, 0))
    m.move('hip', (0, 0, 0), (.5, 0, 6), (1.0, 0, 0), (1.5, 0, 6), (2, 0, 0)).show('face', (0, 'face_happy'), (2, 'face'))
    cs.append(m)
    b = Clip('shuabao', 1.6, 'the apprentice twirls his scissors and poses, once')
    b.rot('arm_back', (0, 0), (.4, 120), (.8, 100), (1.2, 120), (1.6, 0)).rot('tool', (0, 0), (.4, 180), (.8, 360), (1.2, 540), (1.6, 720))
    b.move('hip', (0, 0, 0), (.4, 0, 10), (.8, 0, 0), (1.6, 0, 0)).show('face', (0, 'face_happy'), (1.6, 'face'))
    cs.append(b)
    z = Clip('shuashuai', 1.6, 'the director straightens his tie and nods, pleased, once')
    z.rot('arm_front', (0, 0), (.4, -150), (1.2, -150), (1.6, 0)).rot('head', (0, 0), (.5, 6), (.8, -4), (1.1, 6), (1.6, 0))
    z.scale('body', (0, 1, 1), (.6, 1.02, 1.04), (1.6, 1, 1)).show('face', (0, 'face'), (.8, 'face_happy'), (1.6, 'face'))
    cs.append(z)
    return cs


def portrait(name, look, bg):
    back, front, hf, faces, ha, fa, ba, body, col, haircol, skin = look
    tint = lambda s: recolour(s, 'hair', haircol)
    head = (tint(back) if back else '') + recolour(mp.face(True), 'skin', skin) + (tint(front) if front else '')
    if fa: head += mp.face_acc(fa)
    if ha: head += hat(ha)
    torso_ = G(0, 92, recolour(mp.torso(STAFF_BY_LOOK[name][1], col), 'shirt', col) + (mp.body_acc(ba) if ba else ''), 1.3)
    inner = G(0, 10, torso_ + G(0, -6, head, 1), .62) + G(28, 22, prop(STAFF_BY_LOOK[name][11]), PROP_K.get(STAFF_BY_LOOK[name][11], .5), -20)
    # A rounded card in the employee's colour; the figure runs off its lower edge, where the drawing's own bounds cut
    # it (the rasteriser draws no clip paths).
    card = R(-60, -60, 120, 120, 22, bg, 0) + C(0, -8, 40, CREAM, 0)
    frame = R(-60, -60, 120, 120, 22, 'none', 4)
    mp.drawing(PRE + name, card + inner + frame, (-62, -62, 124, 124))


def rest_effect():
    """Three Z letters rising over a resting employee's head and fading, looping (effects/staff_rest)."""
    z = mp.part(PRE + 'rest_z', P('M-10 -12 L10 -12 L10 -7 L-3 6 L10 6 L10 12 L-10 12 L-10 7 L3 -6 L-10 -6 Z', '#679ACA', 3)
                + L('M-7 -9 L6 -9', WHITE, 2, .6))
    bones = ''.join(f'\n  <bone name="z{i}" parent="root" x="{18 + 14 * i}" y="{196 + 10 * i}"/>' for i in range(3))
    slots = [f'  <slot name="z{i}" bone="z{i}" attachment="z" color="#ffffff00"/>' for i in range(3)]
    lines = [z.xml(f'z{i}', 'z') for i in range(3)]
    c = Clip('zzz', 2.8, 'the Zs rise one after another, swaying, and fade, looping')
    for i in range(3):
        t0 = round(i * .5, 2)
        rise = [(0, 0, 0, 'linear')] + ([(t0, 0, 0, 'linear')] if t0 else []) + [ (round(t0 + .6, 2), -6, 22, 'linear'), (round(t0 + 1.2, 2), 6, 44, 'linear')]
        c.move(f'z{i}', *(rise + ([(2.8, 6, 44, 'linear')] if t0 + 1.2 < 2.8 else [])))
        c.scale(f'z{i}', (0, 1 + .3 * i, 1 + .3 * i))
        c.tint(f'z{i}', *([(0, '#ffffff00')] if t0 else []), (round(t0, 2), '#ffffff00'), (round(t0 + .2, 2), '#ffffffff'), (round(t0 + 1.2, 2), '#ffffff00'), (2.8, '#ffffff00'))
    body = ['<?xml version="1.0" encoding="utf-8"?>',
            '<!-- Over a resting employee (origin at his feet): Zs rising and fading. Written by make_staff_people.py. -->',
            '<skeleton scale="0.01">', '  <bone name="root"/>' + bones] + slots
    body += ['  <skin name="default">'] + lines + ['  </skin>', c.xml(), '</skeleton>', '']
    (mp.ASSETS / 'skeletons' / 'effects' / 'staff_rest.xml').write_text('\n'.join(body))


STAFF_BY_LOOK = {}
# how big each prop is drawn in a portrait
PROP_K = {'broom': .42, 'register': .7, 'tray': .7, 'baton': .62, 'letter': 1, 'toolbox': .7, 'megaphone': .62, 'scissors': .95, 'clipboard': .75}


def main():
    # the staff hold their prop all the time: the tool slot shows it unless a clip says otherwise
    mp.SLOTS = [(n, b, 'prop' if n == 'tool' else a) for n, b, a in mp.SLOTS]
    mp.BLANK = mp.part('people/blank', '', (-1, -1, 2, 2))
    mp.base_parts()
    skins, looks = [], {}
    for kind in STAFF:
        lines, look = skin_lines(kind)
        skins.append((kind, lines))
        looks[kind] = look
    skins.insert(0, ('default', skins[0][1]))
    mp.write_rig(mp.RIGS / 'staff.xml', 'The salon staff on the person rig: one skin a kind (cashier, cleaner, waiter, guard, postman, '
                 'maintenance, publicist, apprentice, director) with its uniform and prop; the clips their jobs play. '
                 'Written by make_staff_people.py, not make_people.py', skins, job_clips())
    bgs = ['#FBC4C0', '#CDEBDD', '#FBE7CB', '#D9E4F5', '#E3D7F2', '#FFE9A8', '#CDEBDD', '#FBC4C0', '#D9E4F5']
    for i, kind in enumerate(STAFF):
        STAFF_BY_LOOK['emp_' + kind] = STAFF[kind]
        portrait('emp_' + kind, looks[kind], bgs[i])
    rest_effect()
    # the receptionist who greets the player in the tutorial: the cashier's look at the front desk
    STAFF_BY_LOOK['qiantai'] = STAFF['cashier']
    portrait('qiantai', looks['cashier'], '#FFE9A8')


if __name__ == '__main__':
    main()
