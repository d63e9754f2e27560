#!/usr/bin/env python3
"""Draws the spice family: a picture for every spice (assets/art/items/spices/spice_<id>.svg, indexed by the Spices
table's ID), the spice garden on the floor (scene/spice_garden and its beds, fallow ground and six growth stages),
the spice vendor's cart and her call for attention, and the pieces of the garden and shop windows (ui/spices/).

Standard library only; run from the repository root. Shapes and palette are the building icons' (adorn_drawn.py).
"""
import math
import os
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from adorn_drawn import (BLUE, BROWN, CORAL, CREAM, GOLD, GREEN, INK, MINT, PAPER, PINK, PLUM, STEEL, T,  # noqa: E402
                         TAN, WOOD, circ, dark, ell, join, light, line, lv, path, rect, shadow, shine, sparkle)

ROOT = pathlib.Path(__file__).resolve().parents[2] / "assets" / "art"
WHITE = "#FFFFFF"
LEMON = "#FFE066"
ORANGE = "#F7A347"
RED = "#D9534F"
BARK = "#A0623A"


def svg(w, h, body, pivot="0.5,0.5", border=None):
    extra = f' data-border="{border}"' if border is not None else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w} {h}" width="{w}" height="{h}" '
            f'data-pivot="{pivot}"{extra}>\n{body}\n</svg>\n')


def write(rel, text):
    p = ROOT / rel
    os.makedirs(p.parent, exist_ok=True)
    p.write_text(text)


def rot(deg, cx, cy, body):
    return f'<g transform="rotate({deg:g} {cx:g} {cy:g})">{body}</g>'


def petals(cx, cy, n, r, pr, fill, heart=GOLD, sw=2.8, start=0):
    out = []
    for i in range(n):
        a = start + 360 * i / n
        out.append(rot(a, cx, cy, ell(cx, cy - r, pr * .7, pr, fill, sw)))
    out.append(circ(cx, cy, max(4, r * .55), heart, sw))
    return join(*out)


def leaf(cx, cy, length, width, deg, fill=GREEN, vein=True):
    body = path(f"M{cx:g} {cy:g} Q{cx - width:g} {cy - length * .5:g} {cx:g} {cy - length:g} "
                f"Q{cx + width:g} {cy - length * .5:g} {cx:g} {cy:g} Z", fill, 3)
    if vein:
        body += line(f"M{cx:g} {cy - 4:g} L{cx:g} {cy - length * .8:g}", dark(fill, .3), 2.2)
    return rot(deg, cx, cy, body)


def stem(d, color=GREEN, sw=4):
    return join(line(d, INK, sw + 3), line(d, color, sw))


# ---- the 24 spices: 160 x 160, centred, on a soft shadow ----

def icon(body, rare=0):
    glow = ""
    if rare:
        glow = f'<g opacity="0.35">{circ(80, 78, 66, light(GOLD if rare > 1 else MINT, .4), 0)}</g>'
    extra = ""
    if rare > 1:
        extra = join(sparkle(26, 32, 9), sparkle(136, 40, 7))
    return svg(160, 160, join(glow, shadow(80, 142, 54, 8), body, extra))


def mint():
    return join(stem("M80 140 Q82 100 78 58"), leaf(80, 112, 52, 22, -48), leaf(80, 104, 54, 22, 46),
                leaf(79, 76, 44, 18, -30, light(GREEN, .15)), leaf(79, 70, 44, 18, 32, light(GREEN, .15)))


def lavender_sprig():
    out = []
    for x, deg in ((58, -14), (80, 0), (102, 14)):
        body = [stem(f"M80 134 L80 62", GREEN, 3.4)]
        for i in range(5):
            body.append(ell(80, 38 + i * 11, 7, 8.5, PLUM if i % 2 else light(PLUM, .15), 2.6))
        out.append(rot(deg, 80, 134, join(*body)))
    return join(*out, path("M66 112 Q80 104 94 112 L92 124 Q80 118 68 124 Z", PINK, 3))


def rose():
    # A rose seen from above: a ring of soft outer petals, a deeper cup and the spiral of its heart.
    outer = [circ(80 + 24 * math.cos(a), 84 + 22 * math.sin(a), 19, light(CORAL, .35), 3)
             for a in [i * 2 * math.pi / 5 - math.pi / 2 for i in range(5)]]
    return join(leaf(52, 124, 38, 15, -62), leaf(108, 124, 38, 15, 62), *outer,
                circ(80, 84, 24, CORAL, 3.2),
                line("M80 84 Q90 80 88 72 Q80 64 70 72 Q64 84 76 94 Q92 100 98 86", dark(CORAL, .3), 3),
                shine("M62 64 Q68 56 76 54", 4))


def lemon():
    return join(path("M34 104 Q30 58 80 52 Q130 46 128 92 Q126 132 80 128 Q38 130 34 104 Z", LEMON),
                path("M44 100 Q44 70 80 66 Q116 64 116 94 Q112 116 80 116 Q48 118 44 100 Z", "#FFF2B3", 3),
                *(line(f"M80 92 L{80 + 30 * math.cos(a):.1f} {92 + 22 * math.sin(a):.1f}", "#F2C94C", 2.4)
                  for a in [i * math.pi / 4 for i in range(8)]),
                path("M112 44 Q150 40 140 70 Q132 56 116 58 Z", LEMON, 3), shine("M46 80 Q52 66 66 62", 4))


def chamomile():
    return join(stem("M80 140 Q76 112 56 84"), stem("M80 140 Q86 110 106 90"),
                petals(54, 70, 12, 20, 10, WHITE, GOLD), petals(108, 78, 12, 18, 9, WHITE, GOLD),
                leaf(80, 136, 26, 10, -20))


def orange_blossom():
    return join(circ(98, 100, 30, ORANGE), shine("M82 86 Q88 78 98 78", 4), leaf(112, 74, 30, 12, 40),
                petals(58, 64, 5, 17, 12, WHITE, "#FFE9A8"), petals(76, 100, 5, 13, 10, WHITE, "#FFE9A8"))


def jasmine():
    return join(stem("M30 130 Q70 120 80 80 Q88 50 130 40", GREEN, 3.6), leaf(56, 120, 26, 10, -70),
                leaf(96, 62, 26, 10, 60), petals(42, 84, 5, 14, 9, WHITE, "#FFF3C4", start=18),
                petals(100, 100, 5, 15, 10, WHITE, "#FFF3C4", start=10),
                petals(124, 62, 5, 12, 8, WHITE, "#FFF3C4"))


def log(body, end):
    return join(rect(28, 70, 100, 52, 24, body), ell(128, 96, 20, 26, end),
                ell(128, 96, 12, 16, "none", 2.4), ell(128, 96, 5, 7, "none", 2.2),
                line("M44 84 L96 84 M52 106 L108 106", dark(body, .25), 2.6))


def cedar():
    return join(log(BARK, TAN), leaf(50, 70, 30, 8, -30, dark(GREEN, .15), False),
                leaf(58, 70, 34, 8, 10, dark(GREEN, .15), False))


def vanilla():
    return join(path("M36 126 Q60 60 120 32 Q126 36 122 42 Q70 76 46 130 Z", "#5E3A2A"),
                path("M54 130 Q80 72 132 52 Q136 58 132 62 Q88 88 64 132 Z", "#70462F"),
                petals(104, 100, 5, 16, 12, "#FFF2C8", "#FFD36B"), shine("M70 84 Q80 70 94 60", 3))


def cinnamon():
    out = []
    for y, c in ((72, BARK), (92, dark(BARK, .1)), (112, BARK)):
        out.append(join(rect(30, y - 10, 100, 20, 10, c), ell(130, y, 8, 10, light(BARK, .3), 3),
                        path(f"M130 {y - 4} Q126 {y} 130 {y + 4}", "none", 2.2)))
    return join(*out, rect(70, 58, 14, 66, 5, CORAL, 3))


def violet():
    return join(leaf(60, 130, 40, 20, -40), leaf(100, 130, 40, 20, 40),
                petals(62, 70, 5, 16, 12, PLUM, "#FFE27A"), petals(102, 86, 5, 16, 12, light(PLUM, .15), "#FFE27A"))


def bergamot():
    return join(circ(80, 90, 40, "#D7E36B"), shine("M56 70 Q64 60 76 58", 4),
                *(circ(80 + dx, 90 + dy, 2.4, dark("#D7E36B", .25), 0) for dx, dy in ((-16, 10), (10, 20), (18, -6))),
                stem("M80 52 Q82 40 90 34", BROWN, 3), leaf(90, 40, 32, 12, 60))


def sandalwood():
    return join(path("M34 118 L58 62 L122 62 L128 118 Z", "#E6C393"), path("M58 62 L70 44 L130 44 L122 62 Z", "#F0D7B0"),
                path("M122 62 L130 44 L136 100 L128 118 Z", "#CFA774"),
                line("M50 90 L120 88 M44 106 L124 104", dark("#E6C393", .2), 2.4),
                *(rot(a, x, 132, rect(x - 10, 128, 20, 8, 3, "#F0D7B0", 2.4)) for x, a in ((30, -20), (138, 18))))


def fig_leaf():
    d = ("M80 138 Q70 120 40 116 Q22 100 36 86 Q20 70 38 58 Q50 42 64 56 Q66 30 80 24 Q94 30 96 56 Q110 42 122 58 "
         "Q140 70 124 86 Q138 100 120 116 Q90 120 80 138 Z")
    return join(path(d, dark(GREEN, .05)), line("M80 134 L80 44 M80 100 L48 76 M80 100 L112 76 M80 76 L62 56 "
                                                "M80 76 L98 56", dark(GREEN, .35), 2.6))


def pink_pepper():
    pts = [(62, 64), (84, 58), (104, 68), (54, 86), (76, 82), (98, 88), (116, 90), (66, 106), (90, 106), (108, 112)]
    return join(stem("M80 140 Q82 100 84 50"), line("M84 60 L62 64 M84 60 L104 68 M82 86 L54 86 M82 86 L116 90 "
                                                   "M82 104 L66 106 M82 104 L108 112", BROWN, 2.4),
                *(join(circ(x, y, 9, "#F49AA8", 2.8), circ(x - 3, y - 3, 2.4, WHITE, 0)) for x, y in pts))


def tuberose():
    out = [stem("M80 144 L80 40", GREEN, 4), leaf(80, 140, 50, 10, -24), leaf(80, 140, 50, 10, 24)]
    for i, (x, y) in enumerate(((80, 30), (66, 54), (96, 60), (70, 82), (92, 90))):
        out.append(petals(x, y, 6, 10, 8, WHITE if i % 2 == 0 else "#FFF0F3", "#FBE3A2"))
    return join(*out)


def amber():
    return join(path("M40 110 L52 66 L90 56 L112 82 L100 120 L56 126 Z", "#F4A93A"),
                path("M52 66 L90 56 L78 84 Z", "#FFD27A", 3), path("M78 84 L112 82 L100 120 Z", "#E08A2A", 3),
                path("M104 120 L118 96 L140 104 L132 128 Z", "#F7B955"), shine("M58 74 L80 68", 4),
                circ(70, 100, 4, "#8A4B1E", 0))


def iris():
    return join(stem("M80 144 L80 80", GREEN, 4), leaf(80, 144, 60, 8, -14), leaf(80, 144, 60, 8, 16),
                path("M80 84 Q52 82 44 104 Q66 110 80 92 Z", PLUM), path("M80 84 Q108 82 116 104 Q94 110 80 92 Z", PLUM),
                path("M80 88 Q62 60 72 34 Q80 28 88 34 Q98 60 80 88 Z", light(PLUM, .2)),
                line("M62 98 L70 94 M98 98 L90 94", GOLD, 3),
                path("M48 140 Q60 126 80 132 Q100 126 112 140 Q80 150 48 140 Z", "#D8B58A", 3))


def saffron():
    return join(stem("M80 144 L80 100", GREEN, 4),
                *(rot(a, 80, 96, path("M80 96 Q60 70 72 44 Q80 38 88 44 Q100 70 80 96 Z", light(PLUM, .1 + i * .1), 3))
                  for i, a in enumerate((-34, 0, 34))),
                *(line(f"M80 92 Q{80 + dx} 60 {80 + dx * 1.4} 34", RED, 3.6) for dx in (-10, 0, 10)))


def tonka():
    out = []
    for x, y, a in ((56, 80, -30), (96, 72, 20), (70, 110, 10), (108, 106, -20)):
        out.append(rot(a, x, y, join(ell(x, y, 22, 12, "#3E2A26"), line(f"M{x - 14} {y - 2} Q{x} {y + 4} {x + 14} {y - 2}",
                                                                        "#6C4E44", 2.2),
                                     line(f"M{x - 10} {y - 6} L{x + 2} {y - 6}", "#8A6A5E", 2.2))))
    return join(*out)


def oud():
    return join(path("M30 112 Q36 70 70 66 L128 58 Q140 80 126 104 L76 118 Q50 126 30 112 Z", "#4A3028"),
                line("M44 100 Q70 88 120 80 M52 112 Q84 100 124 94", "#6E4A3A", 2.6),
                path("M70 66 Q66 54 78 48 Q86 58 80 66 Z", "#6E4A3A", 3),
                *(circ(x, y, 3, GOLD, 0) for x, y in ((60, 92), (96, 84), (110, 98))))


def musk():
    return join(ell(80, 118, 48, 16, STEEL), ell(80, 112, 42, 10, light(STEEL, .3), 3),
                path("M42 106 Q34 86 54 80 Q56 58 80 62 Q100 50 112 72 Q132 74 124 100 Q118 112 80 112 Q50 114 42 106 Z",
                     WHITE), shine("M58 80 Q66 72 76 72", 4), circ(104, 84, 3, PINK, 0))


def frankincense():
    tears = [(58, 92, 14), (82, 84, 16), (104, 94, 13), (70, 106, 12), (94, 108, 12)]
    return join(path("M32 96 Q80 150 128 96 Z", BROWN), ell(80, 96, 48, 10, dark(BROWN, .2)),
                *(join(path(f"M{x} {y - r * 1.4} Q{x + r} {y} {x} {y + r * .8} Q{x - r} {y} {x} {y - r * 1.4} Z",
                            "#F3E3A4", 2.8), circ(x - 3, y - 2, 2.2, WHITE, 0)) for x, y, r in tears),
                *(line(f"M{x} 60 Q{x - 8} 48 {x} 36 Q{x + 8} 24 {x} 14", STEEL, 3, .8) for x in (70, 94)))


def moonflower():
    return join(path("M118 22 Q96 30 100 52 Q108 68 130 62 Q112 58 110 44 Q110 30 118 22 Z", LEMON, 3),
                leaf(62, 136, 36, 14, -50), leaf(98, 136, 36, 14, 50),
                petals(80, 92, 5, 24, 18, "#EEF3FF", "#CFE0FF", start=36), circ(80, 92, 10, "#FFF6C8", 3),
                *(sparkle(x, y, r) for x, y, r in ((36, 52, 8), (140, 96, 6))))


SPICES = [(mint, 0), (lavender_sprig, 0), (rose, 0), (lemon, 0), (chamomile, 0), (orange_blossom, 0), (jasmine, 0),
          (cedar, 0), (vanilla, 1), (cinnamon, 1), (violet, 1), (bergamot, 1), (sandalwood, 1), (fig_leaf, 1),
          (pink_pepper, 1), (tuberose, 1), (amber, 2), (iris, 2), (saffron, 2), (tonka, 2), (oud, 2), (musk, 2),
          (frankincense, 2), (moonflower, 2)]


# ---- the garden on the floor ----
# The garden is 4.2 x 2.6 units: 440 x 300 art px, its pivot the middle of the front edge. Three beds stand in a
# row on it; a bed's pivot is the middle of its front, and the crops of a stage stand on the same pivot.

GRASS = "#A9DB8E"


def garden():
    fence = []
    for x in range(16, 430, 34):
        fence.append(path(f"M{x} 286 L{x} 250 L{x + 7} 242 L{x + 14} 250 L{x + 14} 286 Z", CREAM, 3))
    fence = join(rect(10, 258, 420, 10, 4, CREAM, 3), *fence, rect(10, 274, 420, 8, 4, CREAM, 3))
    gate_path = path("M196 290 L244 290 L236 60 L204 60 Z", "#E8D2A8", 3)
    stones = join(*(ell(220 + (i % 2) * 6 - 3, 270 - i * 34, 14, 7, "#D9C6A0", 2.4) for i in range(7)))
    herbs_l = join(*(join(ell(x, 44, 14, 10, GREEN, 2.6), ell(x + 8, 36, 10, 8, light(GREEN, .2), 2.4))
                     for x in (40, 90, 140, 300, 350, 400)))
    lamp = lambda x: join(line(f"M{x} 250 L{x} 180", INK, 7), line(f"M{x} 250 L{x} 180", BROWN, 4),
                          rect(x - 10, 160, 20, 24, 6, GOLD, 3), circ(x, 172, 5, "#FFF3B0", 0))
    arch = join(path("M186 76 Q220 20 254 76", "none"), line("M186 76 Q220 20 254 76", INK, 12),
                line("M186 76 Q220 20 254 76", light(GREEN, .1), 7),
                *(circ(190 + i * 10, 60 - 22 * math.sin(i / 6 * math.pi), 5, PINK, 2.2) for i in range(7)))
    can = join(path("M398 226 L424 226 L420 250 L402 250 Z", BLUE, 3), line("M400 232 L384 218", INK, 6),
               line("M400 232 L384 218", BLUE, 3))
    return svg(440, 300, join(
        shadow(220, 290, 214, 10),
        rect(6, 20, 428, 268, 40, GRASS, 4.5),
        line("M30 40 L410 40", light(GRASS, .4), 3, .7),
        lv(stones, hi=2),
        lv(join(gate_path, stones), lo=3),
        lv(herbs_l, lo=2),
        lv(fence, lo=2),
        lv(can, lo=3),
        lv(join(lamp(22), lamp(418)), lo=5),
        lv(arch, lo=6),
        lv(join(sparkle(30, 70, 9), sparkle(410, 64, 8)), lo=6),
    ), pivot="0.5,0.02")


def bed():
    # A raised wooden bed of dark soil, 130 x 100; its pivot is the middle of its front edge.
    return svg(130, 100, join(shadow(65, 94, 62, 6), rect(5, 30, 120, 62, 14, WOOD), rect(13, 24, 104, 30, 12, BROWN, 3.2),
                              line("M22 34 L108 34 M22 44 L108 44", dark(BROWN, .25), 2.2),
                              line("M10 72 L120 72", dark(WOOD, .25), 2.6), shine("M20 40 L40 40", 3)),
               pivot="0.5,0.06")


def fallow(width):
    # Untilled ground with a stone and a weed: the room for a bed not open yet.
    stones = [(width * .3, 62), (width * .7, 48)]
    return svg(width, 100, join(path(f"M8 80 Q{width / 2} 96 {width - 8} 80 Q{width - 4} 34 {width / 2} 30 Q6 34 8 80 Z",
                                     "#C9A77E", 3.2),
                                *(ell(x, y, 10, 6, STEEL, 2.4) for x, y in stones),
                                line(f"M{width * .5} 72 L{width * .5 - 6} 58 M{width * .5} 72 L{width * .5 + 8} 60",
                                     GREEN, 3),
                                line(f"M24 66 L40 64 M{width - 50} 70 L{width - 30} 68", dark("#C9A77E", .2), 2.4)),
               pivot="0.5,0.06")


def sprout_at(x, y, h, fill=GREEN):
    return path(f"M{x:g} {y:g} Q{x - h * .55:g} {y - h * .7:g} {x - h * .1:g} {y - h:g} Q{x + h * .05:g} {y - h * .5:g} "
                f"{x:g} {y:g} Z M{x:g} {y:g} Q{x + h * .6:g} {y - h * .6:g} {x + h * .2:g} {y - h * .9:g} "
                f"Q{x + h * .05:g} {y - h * .4:g} {x:g} {y:g} Z", fill, 2.6)


def stage(k):
    # The crops of growth stage k (1 = just sown ... 6 = ripe), drawn to stand on a bed (130 x 150, pivot as the bed).
    xs = (30, 65, 100)
    out = []
    if k == 1:
        out += [ell(x + dx, 40, 3, 2.4, "#F3E3A4", 1.8) for x in xs for dx in (-8, 0, 8)]
    elif k == 2:
        out += [sprout_at(x, 44, 14) for x in xs]
    elif k == 3:
        out += [sprout_at(x, 46, 28, light(GREEN, .1)) for x in xs]
    elif k == 4:
        for x in xs:
            out += [line(f"M{x} 46 L{x} 10", GREEN, 3.4), sprout_at(x, 46, 30), sprout_at(x, 28, 22, light(GREEN, .15))]
    else:
        colours = (PLUM, PINK, GOLD)
        for x, c in zip(xs, colours):
            out += [line(f"M{x} 46 L{x} 4", GREEN, 3.4), sprout_at(x, 46, 32), sprout_at(x, 28, 24, light(GREEN, .15))]
            if k == 5:
                out.append(ell(x, 0, 6, 8, light(c, .3), 2.4))
            else:
                out.append(petals(x, -2, 5, 9, 7, c, GOLD if c != GOLD else CORAL, 2.2))
    body = join(*out)
    if k == 6:
        body = join(body, sparkle(10, -10, 8), sparkle(120, 4, 7))
    # Shift down so the bed's soil line (y 34..44) carries the crops; the drawing keeps the bed's pivot.
    return svg(130, 150, f'<g transform="translate(0 50)">{body}</g>', pivot="0.5,0.04")


def bubble(inner):
    # A round bubble with a tail that hangs over the garden.
    return svg(120, 130, join(path("M60 124 L48 98 L72 98 Z", CREAM, 4), circ(60, 58, 50, CREAM, 4.5),
                              path("M48 100 L72 100", CREAM, 0), inner), pivot="0.5,0")


def plant_bubble():
    return bubble(join(rect(36, 66, 48, 22, 8, BROWN, 3), sprout_at(60, 68, 34), shine("M30 36 Q36 26 48 22", 4)))


def ripe_bubble():
    return bubble(join(path("M34 62 L86 62 L80 90 Q60 98 40 90 Z", WOOD, 3.2),
                       petals(48, 52, 5, 8, 7, PLUM, GOLD, 2.2), petals(72, 50, 5, 8, 7, PINK, GOLD, 2.2),
                       sparkle(88, 30, 8)))


# ---- the spice vendor: a flower cart and the vendor behind it, about 2 units tall ----

def vendor():
    awning = []
    for i in range(6):
        x = 20 + i * 30
        awning.append(path(f"M{x} 70 L{x + 30} 70 L{x + 30} 86 Q{x + 15} 100 {x} 86 Z", CORAL if i % 2 == 0 else CREAM, 3))
    person = join(path("M70 160 L72 116 Q100 102 128 116 L130 160 Z", MINT),
                  circ(100, 92, 22, "#FCD9B8", 4), path("M76 88 Q78 62 100 64 Q122 62 124 88 Q112 76 100 80 Q86 76 76 88 Z",
                                                        "#7C5246", 3.5),
                  circ(92, 94, 2.6, INK, 0), circ(108, 94, 2.6, INK, 0), line("M94 104 Q100 108 106 104", INK, 2.4),
                  circ(86, 100, 4, PINK, 0), circ(114, 100, 4, PINK, 0),
                  ell(100, 60, 30, 7, "#E8C98A", 3), path("M84 60 Q86 44 100 44 Q114 44 116 60 Z", "#E8C98A", 3),
                  rect(84, 52, 32, 6, 3, CORAL, 2))
    cart = join(rect(14, 150, 172, 50, 10, WOOD), line("M20 176 L180 176", dark(WOOD, .25), 2.6),
                *(join(rect(28 + i * 40, 134, 32, 22, 6, c, 3),
                       circ(36 + i * 40, 132, 6, c2, 2.2), circ(52 + i * 40, 130, 6, c2, 2.2))
                  for i, (c, c2) in enumerate(((TAN, PLUM), (BROWN, PINK), (TAN, GOLD), (BROWN, GREEN)))),
                circ(46, 210, 16, INK), circ(46, 210, 7, TAN, 2.4), circ(154, 210, 16, INK), circ(154, 210, 7, TAN, 2.4))
    poles = join(line("M22 70 L22 150 M178 70 L178 150", INK, 7), line("M22 70 L22 150 M178 70 L178 150", BROWN, 4))
    return svg(200, 232, join(shadow(100, 222, 96, 9), poles, person, cart,
                              path("M14 72 Q100 40 186 72 Z", CORAL, 3.5), *awning), pivot="0.5,0.04")


def call_bubble():
    # The vendor's call: a gold bubble with an exclamation mark.
    return svg(84, 96, join(path("M42 94 L32 70 L52 70 Z", GOLD, 4), circ(42, 40, 36, GOLD, 4.5),
                            path("M34 70 L50 70", GOLD, 0), rect(36, 14, 12, 34, 6, WHITE, 3), circ(42, 60, 7, WHITE, 3)),
               pivot="0.5,0")


# ---- window pieces ----

def slot():
    return svg(180, 180, join(rect(6, 6, 168, 168, 36, "#E9D5B7", 4.5), rect(16, 16, 148, 140, 28, PAPER, 0),
                              shine("M36 26 L90 26", 5)), border="50")


def plus():
    return svg(80, 80, join(rect(32, 8, 16, 64, 8, "#8FD3C1", 3.5), rect(8, 32, 64, 16, 8, "#8FD3C1", 3.5),
                            rect(34, 34, 12, 12, 0, "#8FD3C1", 0)))


def card(fill, rim):
    return svg(160, 200, join(rect(5, 5, 150, 190, 30, fill), line("M30 22 L70 22", WHITE, 6, .7),
                              rect(5, 150, 150, 45, 24, rim, 0), rect(5, 5, 150, 190, 30, "none")), border="44")


def sold():
    return svg(200, 90, join(rect(12, 18, 176, 54, 16, CORAL, 4.5), rect(22, 26, 156, 38, 10, "none", 2.4)))


def glass():
    # The grey cover of a growing slot.
    return svg(120, 120, f'<rect x="2" y="2" width="116" height="116" rx="28" fill="{INK}" fill-opacity="0.38"/>',
               border="36")


def check():
    return svg(64, 64, join(circ(32, 32, 28, GREEN, 4), line("M18 33 L28 43 L46 22", WHITE, 7)))


def main():
    for i, (fn, rare) in enumerate(SPICES):
        write(f"items/spices/spice_{i}.svg", icon(fn(), rare))
    write("scene/spice_garden.svg", garden())
    write("scene/spice_garden_bed.svg", bed())
    write("scene/spice_garden_fallow.svg", fallow(130))
    write("scene/spice_garden_fallow_wide.svg", fallow(270))
    for k in range(1, 7):
        write(f"scene/spice_garden_stage_{k}.svg", stage(k))
    write("scene/spice_garden_bubble_plant.svg", plant_bubble())
    write("scene/spice_garden_bubble_ripe.svg", ripe_bubble())
    write("scene/spice_vendor.svg", vendor())
    write("scene/spice_vendor_call.svg", call_bubble())
    write("ui/spices/slot.svg", slot())
    write("ui/spices/plus.svg", plus())
    write("ui/spices/card_on.svg", card(CREAM, "#F3DDB8"))
    write("ui/spices/card_off.svg", card("#D8D2CC", "#C4BCB4"))
    write("ui/spices/sold.svg", sold())
    write("ui/spices/glass.svg", glass())
    write("ui/spices/check.svg", check())


if __name__ == "__main__":
    main()
