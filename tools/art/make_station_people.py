#!/usr/bin/env python3
"""Writes the workers of the beauty wing: the beautician at the beauty bed, the manicurist at the nail-art desk and
the masseur at the foot-massage chair. Each is a rig under skeletons/people/stations/ on the person rig's bones, with
its drawings (colours baked in) under art/people_stations/, and the idle clip daiji.

Run from anywhere: python3 tools/art/make_station_people.py. Built from the shared drawing helpers of make_people.py."""
import pathlib, sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import make_people as mp  # noqa: E402

RIGS = mp.RIGS / 'stations'
PRE = 'people_stations/'

# name: (top kind, top colour, pants, skin, hair colour, hair style, body accessory, head accessory, shoe, note)
WORKERS = {
    'beautician': ('coat', '#FBC4C0', '#FFF6E6', mp.SKIN_A, '#7C5246', 'bun', 'apron', None, 'heel',
                   'The beautician at the beauty bed: a pink salon coat and apron, hair up in a bun.'),
    'manicurist': ('cardigan', '#A786D1', '#3A3340', mp.SKIN_B, '#2E2428', 'ponytail', 'pendant', 'headband', 'sneaker',
                   'The manicurist at the nail-art desk: a lilac cardigan, a ponytail and a headband.'),
    'masseur': ('tee', '#8FD3C1', '#5C6F9E', mp.SKIN_C, '#3E3038', 'buzz', 'apron', None, 'sneaker',
                'The masseur at the foot-massage chair: a mint tee and a cream apron, short hair.'),
}


def recolour(svg, slot, default, c):
    return svg.replace(f'fill="{default}" data-slot="{slot}"', f'fill="{c}" data-slot="{slot}"')


def worker_skin(name):
    top_kind, top, pants, skin, hair, style, bacc, hacc, shoe_kind, _ = WORKERS[name]
    sk = lambda s: recolour(s, 'skin', mp.SKIN_A, skin)
    p = PRE + name + '_'
    body = mp.part(p + 'body', mp.torso(top_kind, top))
    armp = mp.part(p + 'arm', sk(mp.arm('sleeve', top)))
    legp = mp.part(p + 'leg', mp.leg('long', pants))
    shoep = mp.part(p + 'shoe', mp.shoe(shoe_kind))
    faces = [(n, mp.part(p + n, sk(mp.face(*a)))) for n, a in (('face', ()), ('face_happy', (True,)), ('face_calm', (False, True)))]
    back, front = mp.hair_shapes()[style]
    tint = lambda s: recolour(s, 'hair', mp.HAIR, hair)
    hb = mp.part(p + 'hair_back', tint(back)) if back else BLANK
    hf = mp.part(p + 'hair_front', tint(front))
    ba = mp.part(PRE + 'acc_' + bacc, mp.body_acc(bacc)) if bacc else BLANK
    ha = mp.part(PRE + 'acc_' + hacc, mp.head_acc(hacc)) if hacc else BLANK
    lines = [SHADOW.xml('shadow', 'shadow'), armp.xml('arm_back', 'arm_back'), armp.xml('arm_front', 'arm_front'),
             legp.xml('leg_back', 'leg_back'), legp.xml('leg_front', 'leg_front'), shoep.xml('shoe_back', 'shoe'),
             shoep.xml('shoe_front', 'shoe'), body.xml('body', 'body'), ba.xml('body_acc', 'body_acc'),
             BLANK.xml('face_acc', 'face_acc'), ha.xml('head_acc', 'head_acc'), hb.xml('hair_back', 'hair_back'),
             hf.xml('hair_front', 'hair_front'), BLANK.xml('newhair_back', 'newhair_back'), BLANK.xml('newhair_front', 'newhair_front')]
    return lines + [f.xml('face', n) for n, f in faces]


def main():
    global BLANK, SHADOW
    BLANK = mp.part(PRE + 'blank', '', (-1, -1, 2, 2))
    SHADOW = mp.part(PRE + 'shadow', mp.O(.18, mp.E(0, 0, 38, 10.6, mp.INK, 0)), (-39, -12, 78, 24))
    mp.BLANK = BLANK
    RIGS.mkdir(parents=True, exist_ok=True)
    for name, worker in WORKERS.items():
        clips = [mp.idle('daiji', 'standing idle')]
        mp.write_rig(RIGS / f'{name}.xml', worker[-1], [('default', worker_skin(name))], clips)
        text = (RIGS / f'{name}.xml').read_text().replace('Written by make_people.py: change that and run it.',
                                                          'Written by make_station_people.py: change that and run it.')
        (RIGS / f'{name}.xml').write_text(text)


if __name__ == '__main__':
    main()
