#!/usr/bin/env python3
"""Writes the salon floor's people on the person rig: the two promotion clowns with their balloons
(skeletons/yard/clown.xml) and the receptionist (skeletons/yard/receptionist.xml). Their own drawings go under
art/scene/yard/people/; the shared body parts are the ones make_people.py has already written under art/people/.

Run from anywhere: python3 tools/art/make_yard_people.py (after make_people.py; needs rsvg-convert)."""
import pathlib, re, sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import make_people as mp  # noqa: E402

RIGS = mp.ASSETS / 'skeletons' / 'yard'
OWN = 'scene/yard/people/'
_write = mp.drawing


def drawing(name, body, box=None):
    """The shared drawings are read from disk, never rewritten; ours are written."""
    if not name.startswith(OWN):
        text = (mp.ART / f'{name}.svg').read_text()
        x, y, w, h = (float(v) for v in re.search(r'viewBox="([^"]+)"', text).group(1).split())
        return (x, y, w, h)
    return _write(name, body, box)


mp.drawing = drawing
INK, WHITE, GOLD, CORAL, MINT, BLUE, PLUM, RED = mp.INK, mp.WHITE, mp.GOLD, mp.CORAL, mp.MINT, mp.BLUE, mp.PLUM, '#E0404A'
P, C, E, R, L, G = mp.P, mp.C, mp.E, mp.R, mp.L, mp.G


def balloons():
    out = ''
    # Held in the raised hand: the bunch lies beyond the hand along the arm, which points up while it is raised.
    for dx, top, col in ((-34, 150, CORAL), (0, 178, GOLD), (34, 146, MINT), (-14, 120, BLUE), (20, 116, PLUM)):
        out += L(f'M0 0 Q{dx / 2} {top / 2} {dx} {top - 24}', '#7C5246', 2.5)
    for dx, top, col in ((-14, 120, BLUE), (20, 116, PLUM), (-34, 150, CORAL), (34, 146, MINT), (0, 178, GOLD)):
        out += (E(dx, top, 20, 24, col) + P(f'M{dx - 4} {top - 26} L{dx + 4} {top - 26} L{dx} {top - 20} Z', col, 3)
                + L(f'M{dx + 10} {top + 10} Q{dx + 6} {top + 16} {dx} {top + 17}', WHITE, 4))
    return out + C(0, 0, 7, mp.SKIN_A)


def clown_wig():
    curls = ''.join(C(x, y, 13, c) for x, y, c in ((-34, -8, CORAL), (-30, -28, GOLD), (-14, -40, MINT), (8, -42, BLUE), (26, -32, PLUM), (34, -12, CORAL)))
    return curls


def clown_hat():
    return P('M-14 -40 L4 -86 L18 -38 Z', GOLD) + ''.join(C(x, y, 4, RED, 2.5) for x, y in ((0, -52), (8, -66), (-4, -44))) + C(4, -88, 8, RED)


def clown_nose(): return C(26, 4, 9, RED) + C(23, 1, 2.5, WHITE, 0)


def clown_ruff():
    return ''.join(P(f'M{x - 9} -52 L{x} -64 L{x + 9} -52 Z', c, 3) for x, c in ((-18, WHITE), (-6, GOLD), (6, WHITE), (18, MINT))) + ''.join(C(0, y, 5, RED, 3) for y in (-38, -24, -10))


def rig(name, header, lines, clips):
    RIGS.mkdir(parents=True, exist_ok=True)
    mp.write_rig(RIGS / f'{name}.xml', header, [('default', lines)], clips)


def main():
    mp.BLANK = mp.part('people/blank', '', (-1, -1, 2, 2))
    B = mp.base_parts()
    own = lambda n, body: mp.part(OWN + n, body)
    # ---- the clowns: striped suit, rainbow wig and cone hat, red nose, a bunch of balloons in the back hand
    body = mp.part('people/body_stripes', mp.torso('stripes'))
    lines = [B['shadow'].xml('shadow', 'shadow'), B['arm'].xml('arm_back', 'arm_back'), B['arm'].xml('arm_front', 'arm_front'),
             B['leg'].xml('leg_back', 'leg_back'), B['leg'].xml('leg_front', 'leg_front'), B['boot'].xml('shoe_back', 'shoe'),
             B['boot'].xml('shoe_front', 'shoe'), body.xml('body', 'body'), own('clown_ruff', clown_ruff()).xml('body_acc', 'body_acc'),
             B['face'].xml('face', 'face'), B['face_happy'].xml('face', 'face_happy'), own('clown_nose', clown_nose()).xml('face_acc', 'face_acc'),
             mp.BLANK.xml('hair_back', 'hair_back'), own('clown_wig', clown_wig()).xml('hair_front', 'hair_front'),
             own('clown_hat', clown_hat()).xml('head_acc', 'head_acc'), own('balloons', balloons()).xml('tool', 'balloons')]
    Clip = mp.Clip
    come = Clip('chuaxian', .8, 'popping up on the sidewalk with a bounce, balloons first')
    come.scale('root', (0, .1, .1), (.35, 1.15, 1.15), (.55, .95, .95), (.8, 1, 1)).move('hip', (0, 0, -10), (.35, 0, 16), (.8, 0, 0))
    come.show('tool', (0, 'balloons')).show('face', (0, 'face_happy')).tint('shadow', (0, '#ffffff00'), (.4, '#ffffffff'))
    come.rot('arm_back', (0, 0), (.35, 150), (.8, 140))
    promo = Clip('xuanchuan', 1.2, 'waving the balloons and bouncing on the spot, looping')
    promo.show('tool', (0, 'balloons')).show('face', (0, 'face_happy'))
    promo.rot('arm_back', (0, 140), (.3, 120), (.6, 150), (.9, 125), (1.2, 140)).rot('arm_front', (0, -20), (.3, -120), (.6, -30), (.9, -110), (1.2, -20))
    promo.move('hip', (0, 0, 0), (.3, 0, 10), (.6, 0, 0), (.9, 0, 10), (1.2, 0, 0)).rot('head', (0, 0), (.3, 6), (.6, 0), (.9, -6), (1.2, 0))
    gone = Clip('xiaoshi', .5, 'a hop and a shrink away')
    gone.show('tool', (0, 'balloons')).rot('arm_back', (0, 140), (.5, 150)).scale('root', (0, 1, 1), (.15, 1.1, 1.1), (.5, .05, .05)).move('hip', (0, 0, 0), (.15, 0, 14), (.5, 0, 0))
    gone.tint('shadow', (0, '#ffffffff'), (.5, '#ffffff00'))
    rig('clown', 'A promotion clown with balloons: chuaxian (coming on), xuanchuan (promoting, looping), xiaoshi (leaving); '
        'also the walking clips. Colours: shirt, pants, skin.', lines,
        [come, promo, gone, mp.idle('daiji', 'standing idle'), mp.walk('zoulu', 'walking')])
    # ---- the receptionist: a tidy bun, a blazer with a name badge, heels; the lipstick break is tukouhong
    blazer = mp.part('people/body_jacket', mp.torso('jacket'))
    badge = own('name_badge', R(2, -40, 14, 9, 3, WHITE, 2.5) + L('M5 -36 L13 -36', BLUE, 2) + C(-6, -44, 5, GOLD, 2.5))
    hair = mp.hair_skin_lines('balletbun', clear_hat=False)
    lines = [B['shadow'].xml('shadow', 'shadow'), B['arm'].xml('arm_back', 'arm_back'), B['arm'].xml('arm_front', 'arm_front'),
             B['leg'].xml('leg_back', 'leg_back'), B['leg'].xml('leg_front', 'leg_front'), B['heel'].xml('shoe_back', 'shoe'),
             B['heel'].xml('shoe_front', 'shoe'), blazer.xml('body', 'body'), badge.xml('body_acc', 'body_acc'),
             B['face'].xml('face', 'face'), B['face_happy'].xml('face', 'face_happy'), B['face_lipstick'].xml('face', 'face_lipstick'),
             mp.BLANK.xml('face_acc', 'face_acc'), mp.BLANK.xml('head_acc', 'head_acc')] + hair
    clips = [c for c in mp.customer_clips() if c.name in ('daiji', 'zoulu', 'tukouhong', 'kaixin')]
    rig('receptionist', 'The receptionist: blazer with a name badge and a neat bun; walks behind the desk and now and then '
        'puts on lipstick (tukouhong). Colours: shirt, pants, skin, hair.', lines, clips)


if __name__ == '__main__':
    main()
