#!/usr/bin/env python3
"""Draws the back yard: the floor drawings of the display shelf, the four manufactories, the towel line, the
automatic hair wash and the gazebo (assets/art/scene/<name>.svg), the picture of every level of the four goods the
manufactories make (assets/art/products/<icon>_<level>.svg), the puffs, gears and glints of the buildings' idle and
working animations (assets/art/scene/yard_fx/*.svg) and their rigs (assets/skeletons/scene/<name>.xml).

A floor drawing is the building's icon drawing (adorn_drawn.py) with all its level groups, standing on its shadow:
the icon and the building on the floor never drift apart. Run it again after changing adorn_drawn.py.
"""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import adorn_drawn as D  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parents[2]
SCENE = ROOT / "assets" / "art" / "scene"
FX = SCENE / "yard_fx"
PRODUCTS = ROOT / "assets" / "art" / "products"
RIGS = ROOT / "assets" / "skeletons" / "scene"

# Floor drawing -> (scale of the icon's 256 px square, the shadow's centre line in the square). The scale makes the
# drawing as wide as the building's footprint in docs/scene.md.
FLOOR = {
    "display_shelf": (0.86, 228),
    "lotion_works": (1.1, 224),
    "wig_works": (1.1, 224),
    "transplant_works": (1.1, 224),
    "tonic_works": (1.1, 224),
    "towel_line": (1.35, 226),
    "hair_wash": (1.0, 226),
    "gazebo": (1.4, 228),
}

# The goods: icon stem -> the prop drawing of the manufactory (its stage 0-3 is the product level 1-4).
GOODS = {"lotion": D.lotion, "wig": D.wig, "kit": D.kit, "tonic": D.tonic}
# What a prop covers in the icon square (x, y, w, h), with room for its top ornament.
PROP_BOX = (132, 84, 124, 148)
# A soft backdrop per level: cream, mint, lilac, gold.
BACKDROP = ["#FFF6E6", "#D8F1EA", "#EADFF6", "#FFE9A8"]


def floor_drawing(name):
    desc, fn = D.ICONS[name]
    if name == "display_shelf":
        desc, fn = "Display shelf: an open stand that shows the products put on it", shelf_floor
    k, base = FLOOR[name]
    size = round(256 * k)
    pivot_y = (256 - base) / 256
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 256 256" width="{size}" height="{size}" '
            f'data-pivot="0.5,{pivot_y:.4f}">\n<desc>{desc}. Pivot: the middle of its shadow.</desc>\n{fn()}\n</svg>\n')


def product_picture(stem, level):
    x, y, w, h = PROP_BOX
    cx, cy = x + w / 2, y + h / 2 + 6
    # The soft round backdrop is a level group: the bag asks for every group, the shelf for level 0, where the
    # product stands on its board without it.
    back = D.lv(D.join(D.circ(cx, cy, 66, BACKDROP[level - 1], 0),
                       f'<g opacity="0.5">{D.circ(cx - 24, cy - 30, 20, "#FFFFFF", 0)}</g>'), lo=1)
    stars = "" if level < 4 else D.join(D.sparkle(x + 14, y + 22, 9), D.sparkle(x + w - 10, y + 40, 7))
    body = D.join(back, D.shadow(cx, 224, 46, 7), GOODS[stem](level - 1), stars)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{x} {y} {w} {h}" width="{w}" height="{h}" '
            f'data-pivot="0.5,0.5">\n<desc>Product {stem}, level {level}</desc>\n{body}\n</svg>\n')


# ---- The manufactories' animation: an overlay rig at the building's pivot, in art px (y up). The drawing is the
# icon square scaled by FLOOR[name][0] around the shadow's middle, so a point of the square maps as below.
WORKS_K, WORKS_BASE = 1.1, 224


def at(x, y):
    return round((x - 128) * WORKS_K, 1), round((WORKS_BASE - y) * WORKS_K, 1)


# Per level: where smoke leaves (the shed's roof ridge, the workshop's and the grand works' chimneys), where the
# gear turns (a window) and where the product sits (by the door).
SMOKE = {1: at(98, 70), 2: at(141, 44), 3: at(141, 44), 4: at(148, 26)}
GEAR = {1: at(98, 139), 2: at(61, 143), 3: at(61, 143), 4: at(53, 147)}
PROP = at(206, 168)


def puff_svg():
    body = D.join(D.circ(26, 30, 16, D.CREAM, 3), D.circ(40, 22, 13, D.CREAM, 3), D.circ(14, 22, 10, D.CREAM, 3),
                  D.shine("M18 24 Q22 18 30 18", 3))
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 56 50" width="56" height="50" data-pivot="0.5,0.5">'
            f'\n<desc>A puff of steam</desc>\n{body}\n</svg>\n')


def gear_svg():
    import math
    pts = []
    for i in range(16):
        a = math.pi * i / 8
        r = 22 if i % 2 == 0 else 16
        for da in (-.17, .17):
            pts.append(f"{24 + r * math.cos(a + da):.1f} {24 + r * math.sin(a + da):.1f}")
    body = D.join(D.path("M" + " L".join(pts) + " Z", D.GOLD, 3), D.circ(24, 24, 7, D.CREAM, 3))
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 48 48" width="48" height="48" data-pivot="0.5,0.5">'
            f'\n<desc>A turning gear</desc>\n{body}\n</svg>\n')


def glint_svg():
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 40" width="40" height="40" data-pivot="0.5,0.5">'
            f'\n<desc>A glint</desc>\n{D.sparkle(20, 20, 16)}\n</svg>\n')


def key(t, **v):
    attrs = " ".join(f'{k}="{x}"' for k, x in v.items())
    return f'<key time="{t:g}" {attrs}/>'


def works_rig():
    bones = ['<bone name="root"/>', '<bone name="smoke" parent="root"/>', '<bone name="gear" parent="root"/>',
             f'<bone name="prop" parent="root" x="{PROP[0]}" y="{PROP[1]}"/>']
    for i in range(3):
        bones.append(f'<bone name="puff{i}" parent="smoke"/>')
    slots = [f'<slot name="puff{i}" bone="puff{i}" attachment="puff" color="#ffffff00"/>' for i in range(3)]
    slots += ['<slot name="gear" bone="gear" attachment="gear" color="#ffffff00"/>',
              '<slot name="glint" bone="prop" attachment="glint" color="#ffffff00"/>']
    skin = ['<skin name="default">']
    skin += [f'  <attachment slot="puff{i}" name="puff" sprite="scene/yard_fx/puff" width="56" height="50"/>'
             for i in range(3)]
    skin += ['  <attachment slot="gear" name="gear" sprite="scene/yard_fx/gear" width="48" height="48"/>',
             '  <attachment slot="glint" name="glint" sprite="scene/yard_fx/glint" width="40" height="40"/>', '</skin>']
    clips = []

    def place(level):
        sx, sy = SMOKE[level]
        gx, gy = GEAR[level]
        return (f'<bone name="smoke"><translate>{key(0, x=sx, y=sy, curve="stepped")}</translate></bone>'
                f'<bone name="gear"><translate>{key(0, x=gx, y=gy, curve="stepped")}</translate></bone>')

    for level in range(1, 5):
        # Idle: one lazy wisp now and then, and a glint over the product at the door.
        d = 3.2
        idle = [place(level),
                f'<bone name="puff0"><translate>{key(0, x=0, y=0)}{key(2.4, x=-10, y=60)}{key(d, x=-10, y=60)}</translate>'
                f'<scale>{key(0, x=.5, y=.5)}{key(2.4, x=1.1, y=1.1)}{key(d, x=1.1, y=1.1)}</scale></bone>',
                f'<slot name="puff0"><color>{key(0, color="#ffffff00")}{key(.4, color="#ffffffcc")}'
                f'{key(2.4, color="#ffffff00")}{key(d, color="#ffffff00")}</color></slot>',
                f'<bone name="prop"><scale>{key(0, x=.4, y=.4)}{key(1.6, x=.4, y=.4)}{key(2, x=1, y=1)}'
                f'{key(2.4, x=.4, y=.4)}{key(d, x=.4, y=.4)}</scale></bone>',
                f'<slot name="glint"><color>{key(0, color="#ffffff00")}{key(1.6, color="#ffffff00")}'
                f'{key(2, color="#ffffffff")}{key(2.4, color="#ffffff00")}{key(d, color="#ffffff00")}</color></slot>']
        clips.append(f'<clip name="daiji{level}" duration="{d:g}">\n  ' + "\n  ".join(idle) + '\n</clip>')
        # Working: puffs one after another, a gear spinning, the product glinting quickly.
        d = 1.2
        work = [place(level)]
        for i in range(3):
            t0 = i * .4 + .05
            t1 = t0 + .8
            drift = (-14, 8, -4)[i]

            def pos(t):
                return t % d

            keys_t = sorted({0, pos(t0), pos(t1) if t1 < d else t1 - d, d})
            # A straight rise from t0 to t1 (wrapping round the loop's end).
            if t1 <= d:
                tr = (f'{key(0, x=0, y=0)}{key(t0, x=0, y=0)}{key(t1, x=drift, y=70)}' +
                      (key(d, x=drift, y=70) if t1 < d else ""))
                sc = f'{key(0, x=.5, y=.5)}{key(t0, x=.5, y=.5)}{key(t1, x=1.3, y=1.3)}' + (key(d, x=1.3, y=1.3) if t1 < d else "")
                co = (f'{key(0, color="#ffffff00")}{key(t0, color="#ffffff00")}{key(t0 + .1, color="#ffffffff")}'
                      f'{key(t1, color="#ffffff00")}' + (key(d, color="#ffffff00") if t1 < d else ""))
            else:
                w = t1 - d
                mid = (d - t0) / (t1 - t0)
                tr = (f'{key(0, x=drift * mid, y=70 * mid)}{key(w, x=drift, y=70, curve="stepped")}{key(t0, x=0, y=0)}'
                      f'{key(d, x=drift * mid, y=70 * mid)}')
                sc = (f'{key(0, x=.5 + .8 * mid, y=.5 + .8 * mid)}{key(w, x=1.3, y=1.3, curve="stepped")}{key(t0, x=.5, y=.5)}'
                      f'{key(d, x=.5 + .8 * mid, y=.5 + .8 * mid)}')
                co = (f'{key(0, color="#ffffff80")}{key(w, color="#ffffff00")}{key(t0, color="#ffffff00")}'
                      f'{key(t0 + .1, color="#ffffffff")}{key(d, color="#ffffff80")}')
            work.append(f'<bone name="puff{i}"><translate>{tr}</translate><scale>{sc}</scale></bone>')
            work.append(f'<slot name="puff{i}"><color>{co}</color></slot>')
        work.append(f'<bone name="gear"><rotate>{key(0, value=0)}{key(d, value=-180)}</rotate></bone>')
        work.append(f'<slot name="gear"><color>{key(0, color="#ffffffff")}</color></slot>')
        work.append(f'<bone name="prop"><scale>{key(0, x=.5, y=.5)}{key(.3, x=1, y=1)}{key(.6, x=.5, y=.5)}'
                    f'{key(d, x=.5, y=.5)}</scale></bone>')
        work.append(f'<slot name="glint"><color>{key(0, color="#ffffff00")}{key(.3, color="#ffffffff")}'
                    f'{key(.6, color="#ffffff00")}{key(d, color="#ffffff00")}</color></slot>')
        clips.append(f'<clip name="shengchan{level}" duration="{d:g}">\n  ' + "\n  ".join(work) + '\n</clip>')
    return ('<?xml version="1.0" encoding="utf-8"?>\n<!-- Over a manufactory (origin at its pivot): daiji1-4 idle, a lazy '
            'wisp and a glint at the door; shengchan1-4 working, puffs from the chimney, a gear turning in the window '
            'and the product glinting. Written by make_backyard_art.py. -->\n<skeleton scale="0.01">\n  ' +
            "\n  ".join(bones + slots + skin) + "\n" + "\n".join(clips) + "\n</skeleton>\n")


# ---- The other yard buildings: small rigs at the building's pivot, each effect a slot of its own.

def drop_svg():
    body = D.path("M12 2 Q22 16 22 22 Q22 32 12 32 Q2 32 2 22 Q2 16 12 2 Z", D.light(D.WATER, .2), 2.6) + \
        D.shine("M8 20 Q8 26 12 27", 2.4)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 34" width="24" height="34" data-pivot="0.5,0.5">'
            f'\n<desc>A drop of water</desc>\n{body}\n</svg>\n')


def heart_svg():
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 36" width="40" height="36" data-pivot="0.5,0.5">'
            f'\n<desc>A little heart</desc>\n{D.heart(20, 17, 14, D.CORAL, 3)}\n</svg>\n')


FX_SPRITES = {"puff": (56, 50), "glint": (40, 40), "drop": (24, 34), "heart": (40, 36), "gear": (48, 48)}


class Rig:
    """Effects that appear at a point, move by an offset while growing and fading, and wait for the loop's end."""

    def __init__(self):
        self.fx = []  # (slot, sprite, x, y)

    def add(self, sprite, x, y):
        name = f"{sprite}{len(self.fx)}"
        self.fx.append((name, sprite, x, y))
        return name

    def xml(self, note, clips):
        bones = ['<bone name="root"/>'] + [f'<bone name="{n}" parent="root" x="{x:g}" y="{y:g}"/>'
                                           for n, _, x, y in self.fx]
        slots = [f'<slot name="{n}" bone="{n}" attachment="{sp}" color="#ffffff00"/>' for n, sp, _, _ in self.fx]
        skin = ['<skin name="default">'] + [
            f'  <attachment slot="{n}" name="{sp}" sprite="scene/yard_fx/{sp}" width="{FX_SPRITES[sp][0]}" '
            f'height="{FX_SPRITES[sp][1]}"/>' for n, sp, _, _ in self.fx] + ['</skin>']
        body = [f'<clip name="{name}" duration="{d:g}">\n  ' + "\n  ".join(parts) + '\n</clip>' for name, d, parts in clips]
        return ('<?xml version="1.0" encoding="utf-8"?>\n<!-- ' + note + ' Written by make_backyard_art.py. -->\n'
                '<skeleton scale="0.01">\n  ' + "\n  ".join(bones + slots + skin) + "\n" + "\n".join(body) +
                "\n</skeleton>\n")


def move(slot, t0, t1, d, dx, dy, s0=.6, s1=1.1, peak="#ffffffff"):
    """The effect in `slot` shows from t0, travels (dx, dy) and fades out by t1 (0 <= t0 < t1 <= d)."""
    def ks(a, b):
        out = [key(0, **a)] if t0 > 0 else []
        out.append(key(t0, **a))
        out.append(key(t1, **b))
        if t1 < d:
            out.append(key(d, **b))
        return "".join(out)
    mid = min(t0 + (t1 - t0) * .25, t1 - .01)
    colour = ([key(0, color="#ffffff00")] if t0 > 0 else []) + [key(t0, color="#ffffff00"), key(mid, color=peak),
                                                               key(t1, color="#ffffff00")]
    if t1 < d:
        colour.append(key(d, color="#ffffff00"))
    return (f'<bone name="{slot}"><translate>{ks(dict(x=0, y=0), dict(x=dx, y=dy))}</translate>'
            f'<scale>{ks(dict(x=s0, y=s0), dict(x=s1, y=s1))}</scale></bone>'
            f'<slot name="{slot}"><color>{"".join(colour)}</color></slot>')


def floor_at(name, x, y):
    k, base = FLOOR[name]
    return round((x - 128) * k, 1), round((base - y) * k, 1)


def hair_wash_rig():
    r = Rig()
    foam = [r.add("puff", *floor_at("hair_wash", x, 122)) for x in (84, 128, 170)]
    drops = [r.add("drop", *floor_at("hair_wash", x, 98)) for x in (96, 106, 116)]
    glint = r.add("glint", *floor_at("hair_wash", 192, 150))
    d = 1.8
    work = [move(f, .1 + i * .45, .1 + i * .45 + .8, d, (-8, 6, -4)[i], 46, .5, 1.1) for i, f in enumerate(foam)]
    work += [move(f, i * .3, i * .3 + .5, d, 0, -34, 1, 1) for i, f in enumerate(drops)]
    work.append(move(glint, 1.1, 1.6, d, 0, 0, .4, 1.1))
    return r.xml("Over the automatic hair wash (origin at its pivot): shengchan, foam rising from the basin, drops "
                 "from the shower and a glint, looping while it earns.", [("shengchan", d, work)])


def towel_line_rig():
    r = Rig()
    steam = [r.add("puff", *floor_at("towel_line", x, 92)) for x in (84, 160)]
    glints = [r.add("glint", *floor_at("towel_line", x, y)) for x, y in ((66, 120), (130, 132), (190, 112))]
    d = 3.6
    idle = [move(f, .2 + i * 1.6, .2 + i * 1.6 + 1.6, d, (-10, 10)[i], 40, .5, 1.0, "#ffffffb0") for i, f in enumerate(steam)]
    idle += [move(g, .6 + i * 1.1, 1.1 + i * 1.1, d, 0, 0, .4, 1.0) for i, g in enumerate(glints)]
    return r.xml("Over the towel line (origin at its pivot): daiji, warm steam drifting off the towels and fresh "
                 "glints, looping.", [("daiji", d, idle)])


def gazebo_rig():
    r = Rig()
    hearts = [r.add("heart", *floor_at("gazebo", x, 136)) for x in (110, 146)]
    glints = [r.add("glint", *floor_at("gazebo", x, y)) for x, y in ((40, 110), (128, 40), (218, 112))]
    d = 4
    idle = [move(h, .3 + i * 1.8, .3 + i * 1.8 + 1.6, d, (-12, 12)[i], 60, .4, 1.0) for i, h in enumerate(hearts)]
    idle += [move(g, .8 + i * 1.2, 1.3 + i * 1.2, d, 0, 0, .4, 1.1) for i, g in enumerate(glints)]
    return r.xml("Over the gazebo (origin at its pivot): daiji, hearts floating up from the swing and glints "
                 "round the roof, looping.", [("daiji", d, idle)])


def shelf_rig():
    r = Rig()
    glints = [r.add("glint", *floor_at("display_shelf", x, 118)) for x in (50, 128, 206)]
    heart = r.add("heart", *floor_at("display_shelf", 128, 110))
    d = 3
    idle = [move(g, .4 + i * .8, .9 + i * .8, d, 0, 0, .4, 1.0) for i, g in enumerate(glints)]
    use = [move(heart, 0, .9, 1, 0, 70, .5, 1.3)]
    return r.xml("Over the display shelf (origin at its pivot): daiji, glints over its products, looping; shengchan, "
                 "a heart rising as a customer uses a product, once.", [("daiji", d, idle), ("shengchan", 1, use)])


# ---- Small pictures of the back yard's labels.

def bubble_make():
    # An idle manufactory's bubble: a tiny crate with a plus, "tap to make a batch".
    body = D.join(D.rect(22, 40, 76, 56, 10, D.TAN), D.rect(16, 30, 88, 18, 8, D.WOOD),
                  D.line("M34 58 L86 78 M34 78 L86 58", D.BROWN, 3), D.circ(90, 30, 18, D.GREEN),
                  D.line("M90 21 L90 39 M81 30 L99 30", "#FFFFFF", 5))
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 120 110" width="110" height="100" data-pivot="0.5,0.5">'
            f'\n<desc>Idle manufactory bubble: a crate and a plus</desc>\n{body}\n</svg>\n')


def shelf_empty():
    # Over an empty shelf: a bubble with a small jar and a plus.
    body = D.join(D.rect(8, 8, 104, 84, 26, D.CREAM), D.path("M46 90 L60 108 L70 90 Z", D.CREAM, D.W),
                  D.rect(48, 86, 26, 8, 0, D.CREAM, 0),
                  D.rect(34, 36, 34, 40, 9, D.PINK, 3.2), D.rect(30, 28, 42, 12, 5, D.CORAL, 3.2),
                  D.circ(84, 34, 15, D.GREEN), D.line("M84 26 L84 42 M76 34 L92 34", "#FFFFFF", 4.5))
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 120 112" width="90" height="84" data-pivot="0.5,0">'
            f'\n<desc>The empty shelf\'s hint: a jar and a plus in a bubble</desc>\n{body}\n</svg>\n')


def shelf_floor():
    """The shelf on the floor: an open stand whose top board carries the products put on it, so the drawing shows
    none of its own; plain wood, then painted with a scalloped awning, then white and gold with lamps."""
    def stand(body, board, edge, leg):
        return D.join(D.rect(34, 176, 14, 50, 4, leg), D.rect(208, 176, 14, 50, 4, leg),
                      D.rect(26, 150, 204, 46, 10, body), D.rect(36, 160, 184, 26, 6, D.mix(body, D.INK, .15), D.T),
                      D.rect(18, 132, 220, 20, 8, board), D.rect(18, 146, 220, 6, 3, edge, D.T))
    return D.join(
        D.shadow(128, 228, 112, 10),
        D.lv(stand(D.TAN, D.WOOD, D.BROWN, D.WOOD), hi=2),
        D.lv(D.join(D.rect(44, 164, 30, 18, 5, D.PAPER, D.T), D.rect(182, 164, 30, 18, 5, D.PAPER, D.T)), lo=2, hi=2),
        D.lv(D.join(D.rect(40, 30, 10, 106, 4, D.CORAL), D.rect(206, 30, 10, 106, 4, D.CORAL),
                    D.path("M30 36 L226 36 L226 50 Q211 66 196 50 Q181 66 166 50 Q151 66 136 50 Q121 66 106 50 "
                           "Q91 66 76 50 Q61 66 46 50 Q38 62 30 50 Z", D.PINK),
                    D.rect(26, 26, 204, 16, 8, D.CORAL),
                    stand(D.PINK, D.CREAM, D.CORAL, D.TAN)), lo=3, hi=4),
        D.lv(D.join(D.heart(128, 172, 9), D.circ(64, 172, 6, D.GOLD, D.T), D.circ(192, 172, 6, D.GOLD, D.T)), lo=4, hi=4),
        D.lv(D.join(D.rect(40, 26, 10, 110, 4, D.GOLD), D.rect(206, 26, 10, 110, 4, D.GOLD),
                    D.path("M20 24 Q128 -8 236 24 L236 40 L20 40 Z", D.PLUM), D.line("M30 34 Q128 4 226 34", D.GOLD, 4),
                    D.circ(128, 6, 8, D.GOLD, D.T),
                    D.line("M30 40 L30 50 M226 40 L226 50", D.INK, 2.4),
                    D.path("M20 50 L40 50 L36 62 L24 62 Z", D.GOLD, D.T), D.path("M216 50 L236 50 L232 62 L220 62 Z", D.GOLD, D.T),
                    '<g opacity="0.3">' + D.path("M24 64 L12 130 L70 130 L36 64 Z", "#FFF3B0", 0) +
                    D.path("M220 64 L186 130 L244 130 L232 64 Z", "#FFF3B0", 0) + "</g>",
                    stand(D.CREAM, D.CREAM, D.GOLD, D.GOLD), D.heart(128, 172, 9, D.PINK),
                    D.shine("M40 140 L70 140", 4)), lo=5),
        D.lv(D.join(D.sparkle(14, 110, 9), D.sparkle(242, 96, 8), D.sparkle(60, 36, 7)), lo=6),
    )


# Where the three products stand on the shelf's top board (slot positions in the scene, units from the pivot).
SHELF_K = 0.86


def main():
    SCENE.mkdir(parents=True, exist_ok=True)
    PRODUCTS.mkdir(parents=True, exist_ok=True)
    for name in FLOOR:
        (SCENE / f"{name}.svg").write_text(floor_drawing(name))
    for stem in GOODS:
        for level in range(1, 5):
            (PRODUCTS / f"{stem}_{level}.svg").write_text(product_picture(stem, level))
    FX.mkdir(parents=True, exist_ok=True)
    (FX / "puff.svg").write_text(puff_svg())
    (FX / "gear.svg").write_text(gear_svg())
    (FX / "glint.svg").write_text(glint_svg())
    (FX / "drop.svg").write_text(drop_svg())
    (FX / "heart.svg").write_text(heart_svg())
    RIGS.mkdir(parents=True, exist_ok=True)
    (RIGS / "works_fx.xml").write_text(works_rig())
    (RIGS / "hair_wash_fx.xml").write_text(hair_wash_rig())
    (RIGS / "towel_line_fx.xml").write_text(towel_line_rig())
    (RIGS / "gazebo_fx.xml").write_text(gazebo_rig())
    (RIGS / "shelf_fx.xml").write_text(shelf_rig())
    ui = ROOT / "assets" / "art" / "ui" / "backyard"
    ui.mkdir(parents=True, exist_ok=True)
    (ui / "bubble_make.svg").write_text(bubble_make())
    (ui / "shelf_empty.svg").write_text(shelf_empty())
    print(f"wrote {len(FLOOR)} floor drawings, {len(GOODS) * 4} product pictures and the yard's effects")


if __name__ == "__main__":
    main()
