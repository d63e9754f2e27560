"""Hand-drawn building icons for the buildings that have no floor drawing (see make_adorn_icons.py).

Each drawing is a 256 x 256 square, the object standing on a soft shadow near the bottom. It is built from stages:
a plain look, a better one and a lavish one (each its own level range), with small additions between them, so the
icon gains something at every level the building has.
"""

INK, BROWN, CREAM, PAPER, TAN = "#5A3A3C", "#7C5246", "#FFF6E6", "#FBE7CB", "#D9A273"
CORAL, PINK, GOLD, GREEN, MINT = "#F2877C", "#FBC4C0", "#FFC94D", "#7CC66A", "#8FD3C1"
BLUE, PLUM, STEEL, WATER, WOOD = "#679ACA", "#A786D1", "#C9D3DE", "#CDEBF5", "#C08A5A"
W = 4.5  # outline
T = 3.2  # inner lines


def mix(c, d, t):
    a, b = [[int(x[i:i + 2], 16) for i in (1, 3, 5)] for x in (c, d)]
    return "#%02X%02X%02X" % tuple(round(p + (q - p) * t) for p, q in zip(a, b))


def dark(c, t=.2):
    return mix(c, INK, t)


def light(c, t=.35):
    return mix(c, "#FFFFFF", t)


def _o(sw):
    return f' stroke="{INK}" stroke-width="{sw:g}" stroke-linejoin="round" stroke-linecap="round"' if sw else ""


def rect(x, y, w, h, r, fill, sw=W):
    return f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" rx="{r:g}" fill="{fill}"{_o(sw)}/>'


def ell(cx, cy, rx, ry, fill, sw=W):
    return f'<ellipse cx="{cx:g}" cy="{cy:g}" rx="{rx:g}" ry="{ry:g}" fill="{fill}"{_o(sw)}/>'


def circ(cx, cy, r, fill, sw=W):
    return ell(cx, cy, r, r, fill, sw)


def path(d, fill, sw=W):
    return f'<path d="{d}" fill="{fill}"{_o(sw)}/>'


def line(d, color=INK, sw=T, opacity=None):
    op = f' opacity="{opacity:g}"' if opacity is not None else ""
    return (f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{sw:g}" stroke-linecap="round" '
            f'stroke-linejoin="round"{op}/>')


def shine(d, sw=5):
    """The one highlight stroke on a glossy part."""
    return f'<g opacity="0.75">{line(d, "#FFFFFF", sw)}</g>'


def shadow(cx=128, cy=232, rx=92, ry=14):
    return f'<g opacity="0.18"><ellipse cx="{cx:g}" cy="{cy:g}" rx="{rx:g}" ry="{ry:g}" fill="{INK}"/></g>'


def star(cx, cy, r, fill=GOLD, sw=T, points=5):
    import math
    pts = []
    for i in range(points * 2):
        a = math.pi * i / points - math.pi / 2
        rr = r if i % 2 == 0 else r * .48
        pts.append(f"{cx + rr * math.cos(a):.1f} {cy + rr * math.sin(a):.1f}")
    return path("M" + " L".join(pts) + " Z", fill, sw)


def sparkle(cx, cy, r, fill="#FFFFFF"):
    """A four-pointed glint, outlined so it reads on a light card."""
    k = r * .28
    d = (f"M{cx:g} {cy - r:g} Q{cx + k:g} {cy - k:g} {cx + r:g} {cy:g} Q{cx + k:g} {cy + k:g} {cx:g} {cy + r:g} "
         f"Q{cx - k:g} {cy + k:g} {cx - r:g} {cy:g} Q{cx - k:g} {cy - k:g} {cx:g} {cy - r:g} Z")
    return path(d, fill, 2.6)


def heart(cx, cy, s, fill=CORAL, sw=T):
    d = (f"M{cx:g} {cy + s * .9:g} C{cx - s * 1.3:g} {cy:g} {cx - s * .9:g} {cy - s:g} {cx:g} {cy - s * .35:g} "
         f"C{cx + s * .9:g} {cy - s:g} {cx + s * 1.3:g} {cy:g} {cx:g} {cy + s * .9:g} Z")
    return path(d, fill, sw)


def coin(cx, cy, r=9):
    return ell(cx, cy, r, r, GOLD, T) + ell(cx, cy, r * .5, r * .5, "none", 2.2)


def lv(body, lo=None, hi=None):
    """Shows `body` from level `lo` up to level `hi` (either end open)."""
    a = (f' data-level="{lo}"' if lo is not None else "") + (f' data-until="{hi}"' if hi is not None else "")
    if isinstance(body, (list, tuple)):
        body = "\n".join(body)
    return f"<g{a}>\n{body}\n</g>"


def join(*parts):
    return "\n".join(p for p in parts if p)


ICONS = {}


def icon(name, desc):
    def reg(fn):
        ICONS[name] = (desc, fn)
        return fn
    return reg


def gift(cx, cy, w, h, box=CORAL, ribbon=GOLD):
    """A wrapped present standing on (cx, cy)."""
    x, y = cx - w / 2, cy - h
    return join(rect(x, y, w, h, 5, box), rect(cx - w * .1, y, w * .2, h, 0, ribbon, T),
                rect(x - 4, y - h * .28, w + 8, h * .3, 5, light(box, .2)),
                rect(cx - w * .1, y - h * .28, w * .2, h * .3, 0, ribbon, T),
                path(f"M{cx:g} {y - h * .28:g} Q{cx - w * .45:g} {y - h * .75:g} {cx - w * .3:g} {y - h * .3:g} Z "
                     f"M{cx:g} {y - h * .28:g} Q{cx + w * .45:g} {y - h * .75:g} {cx + w * .3:g} {y - h * .3:g} Z",
                     ribbon, T))


def bubbles(pts, fill=light(WATER, .3)):
    return join(*(join(circ(x, y, r, fill, 2.6), shine(f"M{x - r * .4:g} {y - r * .3:g} L{x - r * .2:g} {y - r * .5:g}", 2))
                  for x, y, r in pts))


@icon("wishing_pool", "Wishing pool in the back yard: a stone pool, then cream stones with a present bobbing, then a "
      "marble pool with gold trim and a present rising on bubbles")
def wishing_pool():
    def pool(rim, band, water, trim=None):
        parts = [path("M22 164 L22 190 A106 40 0 0 0 234 190 L234 164 Z", band),
                 ell(128, 164, 106, 40, rim), ell(128, 166, 86, 28, water)]
        parts.append(shine("M64 156 Q96 144 132 143", 4))
        if trim:
            parts.append(line("M24 186 A104 38 0 0 0 232 186", trim, 5))
        return join(*parts)

    def stones(fill):
        out = []
        for x in (50, 80, 110, 140, 170, 200):
            t = (x + 9 - 128) / 106
            out.append(ell(x + 9, 180 + 34 * (1 - t * t) ** .5, 12, 7, fill, 2.6))
        return join(*out)
    return join(
        shadow(128, 214, 112, 18),
        lv(join(pool(STEEL, mix(STEEL, INK, .12), WATER), stones(light(STEEL, .3)), coin(100, 170, 7)), hi=2),
        lv(join(bubbles([(150, 160, 5), (160, 150, 3.5)]), coin(152, 174, 6), sparkle(96, 158, 6)), lo=2, hi=2),
        lv(join(pool(PAPER, TAN, light(BLUE, .45)), stones(PAPER),
                gift(128, 170, 40, 30, PLUM, GOLD), ell(128, 170, 34, 8, light(BLUE, .45), 0),
                line("M96 170 Q128 178 160 170", "#FFFFFF", 3), bubbles([(92, 152, 6), (172, 146, 7), (178, 128, 4)])),
           lo=3, hi=4),
        lv(join(ell(62, 176, 16, 7, GREEN, T), path("M62 176 L74 172 L72 179 Z", light(BLUE, .45), 0),
                circ(62, 168, 5, PINK, 2.6)), lo=4, hi=4),
        lv(join(pool(CREAM, PINK, MINT, GOLD),
                ell(62, 178, 16, 7, GREEN, T), circ(62, 170, 5, CORAL, 2.6), ell(196, 176, 14, 6, GREEN, T),
                bubbles([(118, 150, 9), (140, 154, 7), (128, 134, 6)], light(MINT, .5)),
                gift(128, 118, 50, 40, CORAL, GOLD), coin(84, 172, 7), coin(176, 166, 6)), lo=5),
        lv(join(sparkle(78, 104, 10), sparkle(186, 92, 12), sparkle(200, 136, 7), star(128, 54, 12)), lo=6),
    )


@icon("display_shelf", "Display shelf with room for three products: a plain wooden shelf, then a painted one with "
      "three jars on show, then a glass cabinet with gold trim and spotlights")
def display_shelf():
    def cabinet(body, inner, edge, feet):
        return join(rect(52, 208, 14, 18, 4, feet, T), rect(190, 208, 14, 18, 4, feet, T),
                    rect(46, 50, 164, 164, 12, body), rect(58, 62, 140, 140, 6, inner, T),
                    rect(52, 104, 152, 10, 4, edge, T), rect(52, 154, 152, 10, 4, edge, T),
                    rect(40, 40, 176, 16, 8, edge))

    def jars(big=False):
        # Three products: a lotion pot, a tonic bottle, a wig form.
        k = 1.15 if big else 1
        return join(rect(70, 82, 28, 22, 6, PINK, T), rect(68, 76, 32, 9, 4, CORAL, T),
                    rect(118, 68, 22, 36, 7, GREEN, T), rect(123, 60, 12, 10, 3, WOOD, T),
                    shine("M124 76 L124 92", 3.5),
                    ell(172, 84, 14 * k, 16 * k, PAPER, T), path("M156 84 Q160 62 172 64 Q186 62 188 86 Q180 74 172 76 "
                                                                 "Q162 74 156 84 Z", BROWN, T),
                    rect(166, 98, 12, 6, 2, TAN, T))
    lower = join(rect(72, 132, 22, 22, 6, MINT, T), rect(108, 140, 40, 14, 5, PLUM, T), circ(172, 142, 11, GOLD, T))
    return join(
        shadow(128, 228, 96, 12),
        lv(join(cabinet(TAN, mix(TAN, INK, .18), WOOD, WOOD), rect(70, 84, 26, 20, 6, PAPER, T),
                rect(116, 88, 22, 16, 5, CREAM, T)), hi=2),
        lv(join(rect(160, 80, 22, 24, 6, STEEL, T), rect(74, 170, 30, 32, 4, WOOD, T)), lo=2, hi=2),
        lv(join(cabinet(PINK, CREAM, CORAL, TAN), jars()), lo=3, hi=4),
        lv(join(lower, line("M60 152 Q90 156 118 152 M138 152 Q168 156 196 152", CORAL, 3)), lo=4, hi=4),
        lv(join(cabinet(PLUM, light(WATER, .2), GOLD, GOLD), jars(True), lower,
                shine("M66 190 L90 168", 5), shine("M176 196 L196 178", 4),
                path("M100 40 Q128 12 156 40 Z", GOLD), circ(128, 28, 6, CORAL, T)), lo=5),
        lv(join(sparkle(32, 76, 10), sparkle(226, 120, 9), sparkle(84, 22, 7), star(128, 18, 10)), lo=6),
    )


def works(name, desc, color, prop):
    """A little manufactory: a shed, then a brick workshop, then a grand one; its product stands at the door."""
    def shed():
        return join(path("M26 126 L98 76 L170 126 Z", BROWN), rect(36, 118, 124, 102, 6, TAN),
                    line("M36 146 L160 146 M36 174 L160 174 M36 200 L160 200", mix(TAN, INK, .3), 2.6),
                    rect(80, 160, 36, 60, 6, WOOD), circ(108, 192, 3, GOLD, 2))

    def workshop(body, roof, trim):
        return join(rect(130, 52, 22, 50, 4, mix(CORAL, BROWN, .4)), rect(126, 46, 30, 12, 4, roof),
                    path("M22 120 L22 96 L70 70 L70 96 L118 70 L118 96 L170 70 L170 120 Z", roof),
                    rect(30, 112, 136, 108, 6, body),
                    line("M30 140 L166 140 M30 168 L166 168 M30 196 L166 196", mix(body, INK, .2), 2.4),
                    rect(46, 130, 30, 26, 4, WATER, T), shine("M52 150 L62 136", 3.5),
                    rect(92, 158, 40, 62, 6, trim), circ(124, 192, 3, GOLD, 2),
                    path("M86 158 L138 158 L144 144 L80 144 Z", color, T),
                    line("M97 146 L94 157 M112 146 L112 157 M127 146 L130 157", "#FFFFFF", 3))

    def grand():
        return join(rect(136, 36, 24, 56, 5, GOLD), rect(131, 30, 34, 12, 5, CREAM),
                    path("M14 116 L14 84 L66 54 L66 84 L118 54 L118 84 L176 54 L176 116 Z", color),
                    line("M14 88 L66 58 M66 88 L118 58 M118 88 L176 58", GOLD, 4),
                    rect(22, 108, 150, 112, 8, CREAM), rect(22, 108, 150, 14, 6, GOLD),
                    rect(36, 132, 34, 30, 14, WATER, T), shine("M42 154 L54 140", 3.5),
                    rect(118, 132, 34, 30, 14, WATER, T), shine("M124 154 L136 140", 3.5),
                    rect(78, 152, 40, 68, 18, color), line("M98 156 L98 218", INK, 2.6),
                    circ(92, 190, 3, GOLD, 2), circ(104, 190, 3, GOLD, 2),
                    line("M34 52 L34 14", INK, 3.2), path("M34 14 L60 22 L34 32 Z", color, T))

    def smoke(x, y):
        return join(circ(x, y, 8, CREAM, T), circ(x + 12, y - 12, 10, CREAM, T), circ(x + 28, y - 20, 7, CREAM, T))

    @icon(name, desc)
    def draw():
        return join(
            shadow(128, 224, 112, 14),
            lv(join(shed(), prop(0)), hi=1),
            lv(join(smoke(140, 40), workshop(light(color, .45), BROWN, WOOD), prop(1)), lo=2, hi=3),
            lv(join(rect(34, 82, 70, 20, 5, CREAM, T), rect(42, 88, 54, 8, 4, color, 0), prop(2)), lo=3, hi=3),
            lv(join(smoke(146, 22), grand(), prop(3)), lo=4),
            lv(join(sparkle(206, 40, 11), sparkle(230, 90, 7), sparkle(90, 34, 7)), lo=4),
        )
    return draw


def lotion(t):
    # A pot bubbling on a little stove, lid popping; more jars at every step.
    pot = PINK if t < 3 else CORAL
    out = [rect(174, 194, 64, 28, 6, BROWN if t < 3 else GOLD), circ(192, 208, 4, CORAL, 2), circ(218, 208, 4, CORAL, 2),
           path("M176 158 Q176 196 206 196 Q236 196 236 158 Z", pot), rect(170, 152, 72, 12, 6, light(pot, .3)),
           shine("M184 170 Q186 184 196 188", 4)]
    lid_y = 140 if t == 0 else 120
    out += [ell(206, lid_y, 30, 8, light(pot, .3), T), circ(206, lid_y - 10, 5, GOLD if t >= 2 else TAN, T)]
    if t >= 1:
        out.append(bubbles([(192, 144, 6), (216, 140, 5), (204, 134, 4)], light(PINK, .5)))
    if t >= 2:
        out += [rect(150, 200, 24, 22, 6, CREAM, T), rect(148, 194, 28, 8, 4, CORAL, T)]
    if t >= 3:
        out += [rect(238, 202, 16, 20, 5, CREAM, T), rect(236, 196, 20, 7, 3, PLUM, T), heart(206, 98, 9)]
    return join(*out)


def wig(t):
    # A wig form on a stand with pins; finer curls as it levels.
    hair = [BROWN, TAN, GOLD, PLUM][t]
    out = [rect(196, 186, 16, 30, 4, WOOD if t < 3 else GOLD), rect(180, 212, 48, 12, 6, WOOD if t < 3 else GOLD),
           ell(204, 158, 24, 30, PAPER)]
    if t == 0:
        out.append(path("M180 156 Q178 124 204 124 Q230 124 228 156 Q214 140 204 142 Q192 140 180 156 Z", hair, T))
    else:
        out.append(path("M176 176 Q170 124 204 122 Q238 124 232 176 Q226 150 222 142 Q210 138 204 146 Q196 138 186 142 "
                        "Q180 152 176 176 Z", hair, T))
        out.append(shine("M192 132 Q202 126 214 130", 4))
    if t >= 1:
        out += [line("M160 196 L166 180", INK, 2.6), circ(166, 178, 4, CORAL, 2.2),
                line("M170 200 L174 184", INK, 2.6), circ(174, 182, 4, BLUE, 2.2)]
    if t >= 2:
        out += [circ(224, 130, 7, CORAL, T), circ(232, 136, 5, CORAL, 2.6)]
    if t >= 3:
        out += [star(204, 114, 9), circ(184, 166, 6, PINK, 2.2)]
    return join(*out)


def kit(t):
    # A kit box with a sprouting tuft of hair: the box grows a lid, a label and a bow.
    box = [MINT, MINT, BLUE, PLUM][t]
    out = [rect(164, 170, 72, 52, 8, box), rect(160, 160, 80, 16, 6, light(box, .3)),
           rect(190, 184, 20, 20, 4, CREAM, T), line("M200 188 L200 200 M194 194 L206 194", CORAL, 3.4)]
    tuft = "M200 160 Q186 138 176 136 Q192 134 200 150 Q200 126 206 116 Q210 132 204 150 Q214 132 228 132 Q214 140 204 160 Z"
    out.append(path(tuft, BROWN if t < 2 else GOLD, T))
    if t >= 1:
        out += [rect(140, 196, 22, 26, 5, CREAM, T), rect(144, 190, 14, 8, 3, box, T)]
    if t >= 2:
        out += [path("M160 160 L240 160", "none", 0), rect(196, 160, 8, 62, 0, GOLD, T)]
    if t >= 3:
        out += [rect(238, 200, 16, 22, 5, CREAM, T), heart(204, 100, 8, PINK)]
    return join(*out)


def tonic(t):
    # Green tonic bottles, one more at each step, the last with a gold cap.
    out = []
    spots = [(206, 1.0), (176, .8), (234, .75)][:1 + min(t, 2)]
    for i, (x, k) in enumerate(spots):
        h = 70 * k
        y = 222 - h
        out += [rect(x - 16 * k, y + 18 * k, 32 * k, h - 18 * k, 10 * k, GREEN),
                rect(x - 7 * k, y, 14 * k, 22 * k, 4, light(GREEN, .25), T),
                rect(x - 8 * k, y - 8 * k, 16 * k, 10 * k, 3, GOLD if t >= 3 and i == 0 else WOOD, T),
                shine(f"M{x - 8 * k:g} {y + 30 * k:g} L{x - 8 * k:g} {y + 52 * k:g}", 4)]
        if t >= 1:
            out.append(rect(x - 12 * k, y + 40 * k, 24 * k, 18 * k, 4, CREAM, T))
    if t >= 2:
        out.append(bubbles([(190, 136, 5), (206, 128, 4), (222, 138, 3.5)], light(GREEN, .6)))
    if t >= 3:
        out.append(star(206, 108, 9))
    return join(*out)


works("lotion_works", "Lotion works: a shed with a pot on the stove, then a brick workshop with a bubbling pot and "
      "its lid popping, then a grand works with gold trim and rows of jars", CORAL, lotion)
works("wig_works", "Wig works: a shed with a wig form, then a brick workshop with pins and finer wigs, then a grand "
      "works with gold trim and a curled wig", PLUM, wig)
works("transplant_works", "Transplant-kit works: a shed with a kit box sprouting hair, then a brick workshop packing "
      "more kits, then a grand works with gold trim", MINT, kit)
works("tonic_works", "Tonic works: a shed with a green bottle, then a brick workshop with more bottles, then a grand "
      "works with gold trim and a gold-capped tonic", GREEN, tonic)
