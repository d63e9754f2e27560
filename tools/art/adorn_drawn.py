"""Hand-drawn building icons for the buildings that have no floor drawing (see make_adorn_icons.py).

Each drawing is a 256 x 256 square, the object standing on a soft shadow near the bottom. It is built from stages:
a plain look, a better one and a lavish one (each its own level range), with small additions between them, so the
icon gains something at every level the building has.
"""
import xml.etree.ElementTree as ET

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
                    rect(80, 160, 36, 60, 6, WOOD), circ(108, 192, 3, GOLD, 2),
                    rect(66, 128, 64, 22, 5, color), circ(98, 139, 6, CREAM, 2.4))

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
            lv(join(smoke(166, 34), grand(), prop(3)), lo=4),
            lv(join(sparkle(224, 62, 10), sparkle(238, 110, 7), sparkle(92, 34, 7)), lo=4),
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
        out += [rect(228, 204, 16, 18, 5, CREAM, T), rect(226, 198, 20, 7, 3, PLUM, T), heart(206, 98, 9)]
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
        out += [rect(196, 160, 8, 62, 0, GOLD, T)]
    if t >= 3:
        out += [rect(232, 202, 14, 20, 5, CREAM, T), heart(204, 100, 8, PINK)]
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


def letter(x, y, w=34, h=22, fill=CREAM, seal=None, rot=0):
    body = join(rect(x - w / 2, y - h / 2, w, h, 3, fill, T),
                line(f"M{x - w / 2 + 2:g} {y - h / 2 + 2:g} L{x:g} {y + 1:g} L{x + w / 2 - 2:g} {y - h / 2 + 2:g}", INK, 2.4))
    if seal:
        body += heart(x, y + 2, 5, seal, 2)
    return f'<g transform="rotate({rot:g} {x:g} {y:g})">{body}</g>' if rot else body


@icon("mail_box", "Mail box: a tin box on a post, then a coral box with its flag up and letters, then a blue box "
      "with gold trim, heart letters, flowers and a bird")
def mail_box():
    def box(body, trim, post, flag, cap):
        return join(rect(114, 138, 28, 88, 6, post), rect(104, 214, 48, 12, 5, post, T),
                    path("M46 150 L46 104 Q46 70 82 70 L174 70 Q210 70 210 104 L210 150 Z", body),
                    path("M46 150 L46 104 Q46 70 82 70 L86 70 Q66 76 66 104 L66 150 Z", dark(body, .12), T),
                    rect(40, 142, 176, 14, 6, trim),
                    shine("M92 84 L168 84", 5),
                    circ(56, 116, 5, cap, 2.6),
                    line("M196 124 L196 40", INK, 5), line("M196 124 L196 40", trim, 2.2),
                    path("M196 40 L232 46 L232 70 L196 66 Z", flag))

    return join(
        shadow(128, 226, 70, 10),
        lv(join(line("M196 124 L206 118", INK, 5), box(STEEL, mix(STEEL, INK, .15), WOOD, STEEL, TAN)), hi=2),
        lv(join(path("M196 40 L232 46 L232 70 L196 66 Z", CORAL), letter(96, 68, fill=CREAM, rot=-12)), lo=2, hi=2),
        lv(join(box(CORAL, CREAM, TAN, GOLD, GOLD), letter(92, 66, rot=-14)), lo=3, hi=4),
        lv(join(letter(128, 60, 30, 20, PINK, CORAL, rot=10), path("M96 226 Q100 208 106 226 M150 226 Q156 206 162 226",
                                                                 GREEN, T)), lo=4, hi=4),
        lv(join(box(BLUE, GOLD, CREAM, CORAL, GOLD), letter(90, 62, fill=CREAM, seal=CORAL, rot=-16),
                letter(132, 56, 30, 20, PINK, PLUM, rot=8),
                path("M84 226 Q88 204 98 226 M154 226 Q162 200 170 226", GREEN, T),
                circ(88, 206, 8, CORAL, T), circ(88, 206, 3, GOLD, 2), circ(166, 202, 8, PINK, T),
                circ(166, 202, 3, GOLD, 2)), lo=5),
        lv(join(ell(172, 58, 16, 12, GOLD, T), circ(184, 50, 9, GOLD, T), circ(187, 48, 2, INK, 0),
                path("M192 50 L200 53 L192 56 Z", CORAL, 2.4), path("M158 58 L146 50 L154 64 Z", GOLD, T)), lo=6),
        lv(join(sparkle(28, 60, 10), sparkle(232, 120, 8), letter(36, 104, 26, 18, CREAM, CORAL, rot=-20),
                sparkle(228, 22, 7)), lo=7),
    )


def towel(x, y, w, h, fill, stripe=None, fringe=False):
    out = [path(f"M{x:g} {y:g} L{x + w:g} {y:g} L{x + w:g} {y + h - 6:g} Q{x + w * .75:g} {y + h + 2:g} "
                f"{x + w / 2:g} {y + h - 4:g} Q{x + w * .25:g} {y + h - 10:g} {x:g} {y + h - 4:g} Z", fill)]
    if stripe:
        out.append(rect(x + 2, y + h * .55, w - 4, 8, 0, stripe, 0))
        out.append(line(f"M{x + 2:g} {y + h * .55:g} L{x + w - 2:g} {y + h * .55:g} M{x + 2:g} {y + h * .55 + 8:g} "
                        f"L{x + w - 2:g} {y + h * .55 + 8:g}", INK, 2))
    if fringe:
        out.append(line(" ".join(f"M{x + 6 + i * (w - 12) / 4:g} {y + h - 4:g} l0 8" for i in range(5)), INK, 2.4))
    out.append(rect(x + w / 2 - 4, y - 8, 8, 14, 3, WOOD, 2.6))
    return join(*out)


@icon("towel_line", "Towel line in the back yard: two posts and plain towels, then painted posts with coloured "
      "towels and a basket, then white posts with gold caps, fluffy striped towels and sunshine")
def towel_line():
    def posts(fill, cap):
        return join(rect(28, 56, 16, 170, 6, fill), rect(212, 56, 16, 170, 6, fill),
                    circ(36, 54, 10, cap), circ(220, 54, 10, cap),
                    line("M36 72 Q128 98 220 72", INK, 5), line("M36 72 Q128 98 220 72", CREAM, 2))
    basket = join(path("M150 196 L206 196 L198 226 L158 226 Z", TAN),
                  line("M154 206 L202 206 M156 216 L200 216", WOOD, 2.4), rect(146, 190, 64, 10, 5, WOOD, T))
    return join(
        shadow(128, 226, 112, 10),
        lv(join(posts(WOOD, WOOD), towel(60, 82, 50, 70, CREAM), towel(136, 84, 50, 66, PAPER)), hi=2),
        lv(towel(114, 86, 22, 34, STEEL), lo=2, hi=2),
        lv(join(posts(MINT, CREAM), towel(52, 80, 46, 76, PINK, CORAL), towel(104, 86, 44, 68, CREAM, BLUE),
                towel(156, 82, 46, 74, MINT, CREAM), basket), lo=3, hi=4),
        lv(join(rect(160, 182, 36, 10, 4, PINK, T), rect(164, 174, 28, 10, 4, MINT, T)), lo=4, hi=4),
        lv(join(line(" ".join(f"M{128 + 19 * c:.1f} {34 + 19 * d:.1f} L{128 + 26 * c:.1f} {34 + 26 * d:.1f}"
                              for c, d in ((1, 0), (-1, 0), (.71, .71), (-.71, .71), (.71, -.71), (-.71, -.71),
                                           (0, -1))), GOLD, 4),
                circ(128, 34, 13, GOLD, T), posts(CREAM, GOLD),
                towel(50, 78, 40, 84, CORAL, CREAM, True), towel(94, 84, 38, 76, CREAM, PINK, True),
                towel(136, 84, 38, 76, BLUE, CREAM, True), towel(178, 78, 32, 70, PLUM, GOLD, True), basket,
                rect(160, 182, 36, 10, 4, PINK, T), rect(164, 174, 28, 10, 4, GOLD, T)), lo=5),
        lv(join(sparkle(72, 182, 9), sparkle(122, 188, 7), heart(66, 32, 8, PINK), heart(190, 32, 8, PINK),
                sparkle(24, 30, 8)), lo=6),
    )


@icon("hair_wash", "Automatic hair wash: a steel basin with a tap, then a humming machine with a shower arm and "
      "foam, then a gold-trimmed machine with a screen, twin sprays and coins")
def hair_wash():
    def basin(bowl, stand, foam):
        out = [rect(112, 168, 32, 50, 6, stand), rect(92, 212, 72, 14, 6, stand, T),
               path("M52 132 L204 132 Q204 176 128 176 Q52 176 52 132 Z", bowl),
               rect(46, 124, 164, 14, 7, light(bowl, .3)), shine("M70 146 Q90 162 116 164", 4)]
        if foam:
            out.append(path("M72 126 Q70 110 86 112 Q90 96 108 104 Q118 90 134 102 Q150 94 156 110 Q174 106 176 122 "
                            "Q186 124 182 128 L74 128 Z", "#FFFFFF", T))
        return join(*out)

    def machine(body, trim, screen):
        return join(rect(150, 40, 70, 96, 12, body), rect(160, 52, 50, 28, 6, screen, T),
                    circ(172, 100, 7, trim, T), circ(198, 100, 7, trim, T),
                    path("M166 56 Q120 30 94 70 L94 82 L108 82 L108 72 Q126 50 158 66 Z", trim),
                    rect(86, 80, 30, 12, 5, STEEL, T))

    def drops(x, y):
        return join(*(path(f"M{x + dx:g} {y + dy:g} q-5 8 0 10 q5 -2 0 -10 Z", WATER, 2.2)
                      for dx, dy in ((-8, 0), (4, 6), (14, -2), (-2, 16), (10, 18))))
    return join(
        shadow(128, 226, 90, 10),
        lv(join(rect(118, 84, 20, 48, 6, STEEL), path("M120 88 Q120 70 140 70 L150 70 L150 82 L140 82 Q132 82 132 90 Z",
                                                      STEEL, T), rect(110, 100, 14, 8, 3, CORAL, T),
                basin(STEEL, mix(STEEL, INK, .12), False)), hi=2),
        lv(join(bubbles([(92, 112, 7), (106, 100, 5), (164, 110, 6)], "#FFFFFF"), coin(210, 214, 8)), lo=2, hi=2),
        lv(join(machine(MINT, STEEL, WATER), drops(100, 96), basin(CREAM, MINT, True)), lo=3, hi=4),
        lv(join(circ(185, 34, 8, CORAL, T), line("M185 42 L185 40", INK, 2), coin(222, 212, 9), coin(204, 220, 8)),
           lo=4, hi=4),
        lv(join(machine(PLUM, GOLD, MINT), circ(185, 32, 9, GOLD, T),
                line("M170 60 L176 66 M186 58 L186 72 M200 60 L194 66", "#FFFFFF", 3),
                drops(98, 96), drops(120, 102), basin(PINK, GOLD, True), bubbles([(64, 104, 8), (50, 88, 5)], "#FFFFFF"),
                coin(224, 210, 10), coin(204, 220, 9), coin(236, 184, 8)), lo=5),
        lv(join(sparkle(230, 150, 10), sparkle(40, 150, 8), sparkle(136, 24, 9)), lo=6),
    )


@icon("gazebo", "Garden gazebo: a wooden pergola with a bench, then a striped roof with a swing bench and railing, "
      "then a domed gazebo with gold trim, lanterns and vines")
def gazebo():
    def base(floor, post):
        return join(rect(22, 206, 212, 20, 8, floor), rect(44, 96, 16, 112, 6, post), rect(196, 96, 16, 112, 6, post))

    def swing(seat, chain):
        return join(line("M88 104 L88 170 M168 104 L168 170", chain, 3.2),
                    rect(76, 164, 104, 16, 7, seat), rect(80, 140, 96, 24, 8, light(seat, .2)),
                    shine("M92 148 L130 148", 4))
    return join(
        shadow(128, 228, 112, 10),
        lv(join(base(WOOD, TAN), path("M24 104 L128 56 L232 104 Z", BROWN), rect(20, 98, 216, 12, 5, TAN),
                rect(82, 176, 92, 12, 5, TAN), rect(88, 188, 10, 18, 3, WOOD, T), rect(158, 188, 10, 18, 3, WOOD, T),
                rect(84, 152, 88, 12, 5, TAN)), hi=2),
        lv(join(rect(214, 184, 20, 22, 5, CORAL, T), path("M216 184 Q212 166 224 168 Q234 160 234 184 Z", GREEN, T)),
           lo=2, hi=2),
        lv(join(base(TAN, CREAM), line("M60 184 L196 184 M60 196 L196 196", CREAM, 5),
                line("M76 184 L76 206 M100 184 L100 206 M156 184 L156 206 M180 184 L180 206", CREAM, 4),
                path("M18 104 Q70 40 128 36 Q186 40 238 104 Z", CREAM),
                path("M58 104 Q86 54 128 36 Q110 60 98 104 Z M198 104 Q170 54 128 36 Q146 60 158 104 Z", CORAL, T),
                path("M18 104 Q30 116 44 104 Q56 116 70 104 Q84 116 98 104 Q112 116 128 104 Q142 116 158 104 "
                     "Q172 116 186 104 Q198 116 212 104 Q226 116 238 104 Z", CORAL, T),
                swing(PINK, INK)), lo=3, hi=4),
        lv(join(line("M52 120 Q40 150 52 200", GREEN, 4),
                line("M204 120 Q216 150 204 200", GREEN, 4),
                *(circ(x, y, 5, PINK, 2.4) for x, y in ((46, 136), (54, 166), (46, 190), (210, 140), (202, 170),
                                                         (210, 194)))), lo=4, hi=4),
        lv(join(base(CREAM, CREAM), rect(60, 200, 136, 8, 4, GOLD, T),
                line("M60 184 L196 184", GOLD, 5), line("M76 184 L76 204 M180 184 L180 204", GOLD, 4),
                path("M14 106 Q14 30 128 24 Q242 30 242 106 Z", PLUM), line("M54 104 Q56 50 128 26 M202 104 Q200 50 128 26",
                                                                           GOLD, 4),
                path("M14 106 Q28 120 42 106 Q56 120 70 106 Q84 120 98 106 Q112 120 128 106 Q144 120 158 106 "
                     "Q172 120 186 106 Q200 120 214 106 Q228 120 242 106 Z", GOLD, T),
                rect(122, 14, 12, 16, 4, GOLD, T), circ(128, 13, 6, GOLD, T), swing(CORAL, GOLD),
                rect(94, 138, 24, 18, 8, GOLD, T), rect(138, 138, 24, 18, 8, PINK, T),
                line("M52 122 Q40 152 52 202", GREEN, 4), line("M204 122 Q216 152 204 202", GREEN, 4),
                *(circ(x, y, 5, CORAL, 2.4) for x, y in ((46, 138), (54, 168), (46, 192), (210, 142), (202, 172),
                                                          (210, 196))),
                line("M34 112 L34 128 M222 112 L222 128", INK, 2.4), rect(26, 128, 16, 20, 6, GOLD, T),
                rect(214, 128, 16, 20, 6, GOLD, T)), lo=5),
        lv(join(sparkle(16, 40, 9), sparkle(238, 24, 8), sparkle(232, 168, 7), heart(128, 72, 9, PINK)), lo=6),
    )


def tracks(y=214):
    return join(*(rect(x, y - 4, 10, 18, 3, WOOD, 2.6) for x in range(20, 240, 24)),
                line(f"M14 {y:g} L242 {y:g} M14 {y + 8:g} L242 {y + 8:g}", INK, 5),
                line(f"M14 {y:g} L242 {y:g} M14 {y + 8:g} L242 {y + 8:g}", STEEL, 2))


def engine(x, y, body, trim, wheel, k=1.0):
    """A cute train engine facing left, its wheels standing on (x, y) ... (x + 100k, y)."""
    def px(a):
        return x + a * k

    def py(b):
        return y - b * k
    return join(rect(px(40), py(86), 56, 62, 8 * k, body), rect(px(50), py(78), 36, 24, 5 * k, WATER, T),
                rect(px(36), py(94), 64, 12, 6 * k, trim),
                rect(px(0), py(56), 48, 34, 16 * k, body), rect(px(10), py(78), 14, 22, 4 * k, trim, T),
                rect(px(6), py(84), 22, 8, 3, dark(trim, .1), T),
                rect(px(-6), py(28), 108, 12, 6 * k, trim),
                circ(px(-2), py(44), 7 * k, GOLD, T),
                circ(px(20), py(12), 12 * k, wheel), circ(px(20), py(12), 4 * k, trim, 2.4),
                circ(px(54), py(12), 12 * k, wheel), circ(px(54), py(12), 4 * k, trim, 2.4),
                circ(px(84), py(12), 12 * k, wheel), circ(px(84), py(12), 4 * k, trim, 2.4),
                shine(f"M{px(8):g} {py(50):g} L{px(30):g} {py(50):g}", 4))


@icon("train_station", "Train station: a platform stop with a sign and a bench, then a shelter and lamp, then a little "
      "station house with a clock and a train, then bunting, then a grand station with a clock tower and a gold train")
def train_station():
    bench = join(rect(36, 178, 60, 10, 4, TAN), rect(40, 188, 8, 14, 3, WOOD, T), rect(84, 188, 8, 14, 3, WOOD, T),
                 rect(36, 160, 60, 10, 4, TAN))
    sign = join(rect(124, 112, 8, 92, 3, STEEL), circ(128, 106, 20, CREAM), circ(128, 106, 11, CORAL, T),
                rect(114, 102, 28, 8, 3, BLUE, T))
    platform = join(rect(14, 198, 228, 18, 6, STEEL), line("M40 206 L60 206 M100 206 L120 206 M160 206 L180 206",
                                                          mix(STEEL, INK, .25), 2.4))

    def house(wall, roof, trim, clock_y=70):
        return join(rect(20, 96, 140, 104, 6, wall), path(f"M8 104 L90 {clock_y - 14:g} L172 104 Z", roof),
                    rect(4, 98, 172, 12, 6, trim), rect(38, 126, 30, 34, 14, WATER, T), shine("M44 150 L56 136", 3.5),
                    rect(112, 126, 30, 34, 14, WATER, T), shine("M118 150 L130 136", 3.5),
                    rect(74, 140, 32, 60, 14, trim), circ(90, clock_y + 16, 14, CREAM),
                    line(f"M90 {clock_y + 8:g} L90 {clock_y + 16:g} L96 {clock_y + 20:g}", INK, 3))
    return join(
        shadow(128, 228, 116, 10),
        lv(join(tracks(), platform, bench, sign), hi=2),
        lv(join(rect(30, 128, 8, 72, 3, WOOD), rect(96, 128, 8, 72, 3, WOOD), path("M20 134 Q67 108 114 134 Z", CORAL),
                rect(190, 110, 8, 90, 3, INK, 0), rect(186, 110, 16, 90, 5, BROWN, T), circ(194, 104, 12, GOLD),
                shine("M189 100 L193 96", 3)), lo=2, hi=2),
        lv(join(tracks(), house(CREAM, CORAL, TAN), platform, engine(142, 210, BLUE, CREAM, INK, .82)), lo=3, hi=4),
        lv(join(line("M8 104 Q48 126 90 110 Q132 126 176 104", INK, 2.4),
                *(path(f"M{x:g} {110 + 6 * ((x - 90) / 82) ** 2:g} l7 14 l7 -14 Z", c, 2.2)
                  for x, c in ((20, GOLD), (40, MINT), (60, PINK), (98, GOLD), (118, MINT), (138, PINK))),
                circ(162, 126, 8, CREAM, T), circ(176, 112, 10, CREAM, T), circ(194, 104, 7, CREAM, T)), lo=4, hi=4),
        lv(join(tracks(), rect(68, 24, 44, 80, 6, CREAM), path("M60 30 L90 8 L120 30 Z", PLUM), rect(58, 24, 64, 10, 5, GOLD),
                house(PINK, PLUM, GOLD, 44), platform, circ(160, 124, 9, CREAM, T), circ(178, 108, 12, CREAM, T),
                circ(200, 98, 8, CREAM, T),
                engine(140, 210, CORAL, GOLD, PLUM, .9), sparkle(20, 40, 9), sparkle(150, 30, 8),
                sparkle(236, 120, 7)), lo=5),
    )


def sprout(x, y, h, fill=GREEN):
    return path(f"M{x:g} {y:g} Q{x - h * .55:g} {y - h * .7:g} {x - h * .1:g} {y - h:g} Q{x + h * .05:g} {y - h * .5:g} "
                f"{x:g} {y:g} Z M{x:g} {y:g} Q{x + h * .6:g} {y - h * .6:g} {x + h * .2:g} {y - h * .9:g} "
                f"Q{x + h * .05:g} {y - h * .4:g} {x:g} {y:g} Z", fill, 2.6)


def lavender(x, y, h):
    out = [line(f"M{x:g} {y:g} L{x:g} {y - h:g}", GREEN, 3.4)]
    for i in range(4):
        out.append(ell(x, y - h + i * h * .14, 5.5, 7, PLUM, 2.4))
    return join(*out)


def flower(x, y, h, petal, heart_=GOLD):
    return join(line(f"M{x:g} {y:g} L{x:g} {y - h:g}", GREEN, 3.4),
                *(circ(x + 7 * dx, y - h + 7 * dy, 6, petal, 2.4) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))),
                circ(x, y - h, 5, heart_, 2.4))


@icon("spice_garden", "Spice garden: a raised bed of sprouts, then a bed of lavender, basil and chilli with a watering "
      "can, then a two-tier garden behind a fence with flowers and a butterfly")
def spice_garden():
    def bed(y, x0, x1, wood, soil):
        return join(rect(x0, y, x1 - x0, 48, 8, wood), rect(x0 + 6, y - 8, x1 - x0 - 12, 16, 6, soil),
                    line(f"M{x0 + 4:g} {y + 24:g} L{x1 - 4:g} {y + 24:g}", dark(wood, .25), 2.6))

    basil = join(*(ell(x, 150, 12, 9, GREEN, 2.6) for x in (112, 128, 144)), ell(128, 138, 12, 10, light(GREEN, .2), 2.6))
    chili = join(line("M184 164 L184 132", GREEN, 3.4), ell(176, 140, 9, 6, GREEN, 2.4),
                 path("M190 138 Q204 146 198 164 Q192 152 186 144 Z", CORAL, 2.4),
                 path("M180 150 Q170 160 174 172 Q182 160 184 154 Z", CORAL, 2.4))
    can = join(path("M206 196 L238 196 L234 226 L210 226 Z", BLUE),
               line("M208 204 L188 186", INK, 6), line("M208 204 L188 186", BLUE, 3), path("M214 196 Q222 178 230 196", "none",
                                                                                         T))
    return join(
        shadow(128, 228, 112, 10),
        lv(join(bed(176, 26, 230, WOOD, BROWN), *(sprout(x, 170, 30) for x in (50, 89, 128, 167, 206))), hi=2),
        lv(join(*(join(sprout(x, 170, 50, light(GREEN, .1)), circ(x + 2, 122, 5, PLUM, 2.4))
                  for x in (69, 108, 148, 188))), lo=2, hi=2),
        lv(join(bed(176, 20, 236, TAN, BROWN), *(sprout(x, 170, 40) for x in (98, 160, 206)),
                *(lavender(x, 170, 50) for x in (44, 60, 76)), basil, chili,
                can), lo=3, hi=4),
        lv(join(flower(96, 172, 34, PINK), flower(160, 172, 30, CREAM)), lo=4, hi=4),
        lv(join(bed(124, 36, 220, CORAL, BROWN), *(lavender(x, 118, 50) for x in (56, 72, 88, 104)),
                flower(140, 118, 40, PINK), flower(166, 118, 34, GOLD, CORAL), flower(192, 118, 44, PINK),
                bed(180, 16, 240, GOLD, BROWN),
                *(ell(x, 168, 12, 9, GREEN, 2.6) for x in (40, 60)), chili, flower(120, 176, 30, GOLD, CORAL),
                flower(150, 176, 24, PLUM), *(lavender(x, 176, 40) for x in (214, 228)),
                path("M206 48 Q190 30 194 52 Q190 70 206 56 Q222 70 218 52 Q222 30 206 48 Z", PINK, 2.6),
                line("M206 46 L206 60", INK, 3)), lo=5),
        lv(join(sparkle(28, 60, 9), sparkle(118, 40, 8), sparkle(240, 96, 7)), lo=6),
    )


@icon("truck", "Antique truck: a rusty old truck, then a painted one carrying crates, then a shiny one with a gold "
      "grille and trim, piled with gold")
def truck():
    def body(paint, trim, grille, hub):
        return join(rect(20, 160, 218, 26, 8, dark(paint, .15)),
                    path("M22 134 L128 134 L128 172 L22 172 Z", paint), rect(16, 126, 116, 12, 5, trim),
                    path("M128 172 L128 104 Q128 88 144 88 L176 88 Q188 88 190 100 L194 132 L232 136 Q244 138 244 152 "
                         "L244 172 Z", paint),
                    rect(140, 100, 40, 32, 6, WATER, T), shine("M146 124 L160 106", 3.5),
                    rect(236, 138, 12, 32, 4, grille, T), line("M240 142 L240 166 M244 142 L244 166", INK, 2),
                    circ(228, 148, 6, CREAM, T), rect(198, 158, 36, 8, 4, trim, T),
                    circ(70, 194, 24, INK), circ(70, 194, 11, hub, T), circ(194, 194, 24, INK), circ(194, 194, 11, hub, T),
                    path("M40 194 Q44 168 70 168 Q96 168 100 194 Z M164 194 Q168 168 194 168 Q220 168 224 194 Z",
                         paint, T))

    def crate(x, y, w, h, fill=TAN):
        return join(rect(x, y, w, h, 4, fill, T), line(f"M{x + 3:g} {y + 3:g} L{x + w - 3:g} {y + h - 3:g}", dark(fill), 3))
    return join(
        shadow(128, 222, 116, 10),
        lv(body(mix(TAN, CORAL, .2), WOOD, mix(GOLD, TAN, .5), STEEL), hi=2),
        lv(join(crate(40, 104, 32, 30), circ(16, 162, 6, STEEL, 2.4), circ(10, 148, 4, STEEL, 2)), lo=2, hi=2),
        lv(join(crate(30, 96, 34, 38), crate(68, 108, 30, 26, WOOD), path("M104 134 Q98 112 110 104 L118 104 "
                                                                         "Q128 114 122 134 Z", MINT, T),
                body(BLUE, CREAM, GOLD, CREAM)), lo=3, hi=4),
        lv(join(line("M36 96 L36 62", INK, 3), path("M36 62 L62 70 L36 80 Z", CORAL, T),
                path("M100 134 Q90 116 108 112 Q96 104 114 104 L118 112 Q130 118 122 134 Z", GOLD, T)), lo=4, hi=4),
        lv(join(path("M28 134 L28 112 Q40 98 62 104 L86 92 Q110 92 124 112 L124 134 Z", GOLD),
                line("M40 120 L60 114 M74 110 L96 104 M100 120 L118 116", "#FFFFFF", 3),
                rect(52, 100, 44, 30, 6, CORAL, T), rect(50, 96, 48, 10, 5, GOLD, T), circ(74, 114, 4, GOLD, 2.2),
                body(PLUM, GOLD, GOLD, GOLD), circ(16, 162, 7, CREAM, 2.4), circ(12, 146, 5, CREAM, 2.2)), lo=5),
        lv(join(sparkle(64, 70, 10), sparkle(110, 84, 7), sparkle(240, 116, 9), sparkle(170, 60, 7)), lo=6),
    )


def gavel(x, y, head=BROWN, k=1.0):
    return (f'<g transform="rotate(-30 {x:g} {y:g})">' +
            join(rect(x - 4 * k, y - 6 * k, 50 * k, 9 * k, 4, TAN, T), rect(x - 24 * k, y - 18 * k, 22 * k, 34 * k, 6, head, T),
                 line(f"M{x - 20 * k:g} {y - 12 * k:g} L{x - 20 * k:g} {y + 10 * k:g}", "#FFFFFF", 3)) + "</g>")


def paddle(x, y, fill, tilt=0):
    body = join(rect(x - 3, y, 6, 34, 3, TAN, 2.6), circ(x, y - 12, 15, fill, T), circ(x, y - 12, 6, CREAM, 2.4))
    return f'<g transform="rotate({tilt:g} {x:g} {y + 34:g})">{body}</g>' if tilt else body


@icon("auction", "Auction stand: a wooden podium with a gavel, then a draped podium with bidders' paddles and a lot on "
      "show, then a gold podium with velvet, a microphone, a golden lot and eager paddles")
def auction():
    def podium(wood, face, trim):
        return join(path("M70 108 L186 108 L174 222 L82 222 Z", wood), rect(62, 98, 132, 16, 6, trim),
                    path("M92 130 L164 130 L158 196 L98 196 Z", face, T))
    return join(
        shadow(128, 226, 100, 12),
        lv(join(podium(WOOD, TAN, TAN), rect(134, 86, 34, 12, 4, BROWN, T), gavel(108, 82)), hi=2),
        lv(paddle(34, 150, CORAL, -12), lo=2, hi=2),
        lv(join(rect(204, 150, 32, 72, 5, CREAM), rect(198, 144, 44, 10, 4, TAN, T),
                path("M208 144 Q204 118 214 112 L212 104 L228 104 L226 112 Q236 118 232 144 Z", MINT, T),
                shine("M214 122 L216 136", 3),
                podium(CORAL, PINK, CREAM), path("M62 104 Q90 130 128 112 Q166 130 194 104 Z", PINK, T),
                circ(128, 162, 12, GOLD, T), rect(134, 86, 34, 12, 4, BROWN, T), gavel(108, 82),
                paddle(38, 148, BLUE, -14)), lo=3, hi=4),
        lv(join(paddle(56, 132, GREEN, 8), line("M40 100 L34 92 M28 108 L18 104", INK, 3)),
           lo=4, hi=4),
        lv(join(rect(200, 160, 40, 62, 6, PLUM), rect(194, 152, 52, 12, 5, GOLD, T),
                path("M204 152 Q204 120 220 116 Q236 120 236 152 Z", GOLD, T), rect(214, 104, 12, 14, 4, CORAL, T),
                shine("M212 130 L214 144", 3.5),
                podium(PLUM, light(PLUM, .3), GOLD), path("M62 104 Q90 136 128 114 Q166 136 194 104 Z", CORAL, T),
                line("M70 110 L80 204 M186 110 L176 204", GOLD, 3), star(128, 162, 14),
                line("M156 98 Q156 74 168 62", INK, 4), ell(172, 56, 8, 10, STEEL, T),
                rect(126, 86, 34, 12, 4, GOLD, T), gavel(100, 82, GOLD),
                paddle(38, 150, BLUE, -16), paddle(58, 130, GREEN, 10),
                line("M14 112 L6 104 M72 92 L80 84", INK, 3)), lo=5),
        lv(join(sparkle(220, 82, 10), sparkle(240, 128, 7), sparkle(180, 24, 8), sparkle(20, 190, 8), heart(110, 40, 8, PINK)),
           lo=6),
    )


def flask(x, y, r, liquid, neck=12):
    """A round-bottomed flask standing on (x, y), filled with `liquid`."""
    return join(rect(x - neck / 2, y - 2 * r - 26, neck, 30, 4, light(WATER, .3), T),
                circ(x, y - r, r, light(WATER, .3)),
                path(f"M{x - r * .92:g} {y - r * .6:g} A{r * .95:g} {r * .95:g} 0 0 0 {x + r * .92:g} {y - r * .6:g} Z",
                     liquid, 0),
                circ(x, y - r, r, "none"), shine(f"M{x - r * .55:g} {y - r * 1.3:g} Q{x - r * .3:g} {y - r * 1.6:g} "
                                                 f"{x:g} {y - r * 1.65:g}", 4))


def perfume_bottle(x, y, fill, cap, bulb=False):
    out = [rect(x - 20, y - 40, 40, 40, 12, fill), rect(x - 8, y - 52, 16, 14, 3, cap, T),
           shine(f"M{x - 12:g} {y - 30:g} L{x - 12:g} {y - 14:g}", 4)]
    if bulb:
        out += [line(f"M{x + 8:g} {y - 46:g} Q{x + 26:g} {y - 50:g} {x + 30:g} {y - 36:g}", INK, 3),
                circ(x + 32, y - 30, 8, CORAL, T)]
    return join(*out)


@icon("perfume_workshop", "Perfume workshop: a table with a flask on a burner, then two flasks joined by copper pipes "
      "into a bottle, then a gold bench of three flasks, copper coils and a perfume bottle breathing hearts")
def perfume_workshop():
    def bench(top, legs):
        return join(rect(34, 180, 12, 44, 4, legs), rect(210, 180, 12, 44, 4, legs), rect(22, 168, 212, 16, 6, top),
                    line("M30 196 L226 196", legs, 5))
    burner = join(rect(60, 154, 32, 14, 4, STEEL, T), path("M70 154 Q68 142 76 138 Q84 146 82 154 Z", GOLD, 2.4))
    copper = "#D08A52"
    return join(
        shadow(128, 228, 112, 10),
        lv(join(bench(TAN, WOOD), burner, flask(76, 138, 24, PINK), perfume_bottle(170, 168, CREAM, WOOD)), hi=2),
        lv(join(rect(120, 128, 14, 40, 6, light(WATER, .3), T), rect(121, 146, 12, 20, 5, MINT, 0),
                rect(120, 128, 14, 40, 6, "none", T)), lo=2, hi=2),
        lv(join(bench(CREAM, TAN), burner,
                line("M76 62 Q76 44 104 44 Q128 44 128 76 M128 76 L128 60 Q128 40 156 40 Q180 40 180 100", INK, 9),
                line("M76 62 Q76 44 104 44 Q128 44 128 76 M128 76 L128 60 Q128 40 156 40 Q180 40 180 100", copper, 4.5),
                flask(76, 138, 26, PINK), flask(128, 166, 24, MINT), perfume_bottle(182, 168, PINK, GOLD)), lo=3, hi=4),
        lv(join(*(join(rect(x, 150, 16, 18, 4, c, T), rect(x - 1, 146, 18, 6, 3, WOOD, 2.2))
                  for x, c in ((206, GREEN), (222, GOLD))), heart(182, 104, 8, PINK)), lo=4, hi=4),
        lv(join(bench(PLUM, GOLD), rect(22, 166, 212, 6, 3, GOLD, T), burner,
                line("M68 60 Q68 30 100 30 Q124 30 124 70 M124 60 Q124 26 160 26 Q190 26 190 70 "
                     "M190 70 Q204 70 204 86 Q190 92 204 100 Q190 106 204 112 L204 120", INK, 9),
                line("M68 60 Q68 30 100 30 Q124 30 124 70 M124 60 Q124 26 160 26 Q190 26 190 70 "
                     "M190 70 Q204 70 204 86 Q190 92 204 100 Q190 106 204 112 L204 120", copper, 4.5),
                flask(68, 138, 26, CORAL), flask(124, 150, 22, PLUM), flask(176, 130, 20, GOLD),
                perfume_bottle(204, 168, PINK, GOLD, True), heart(228, 112, 8, PINK), heart(240, 88, 6, CORAL),
                heart(226, 70, 5, PINK)), lo=5),
        lv(join(sparkle(30, 40, 9), sparkle(150, 94, 7), sparkle(30, 140, 7)), lo=6),
    )


def sachet(x, y, s, fill, tie=CORAL):
    """A little drawstring bag standing on (x, y)."""
    return join(path(f"M{x - s * .5:g} {y:g} Q{x - s * .75:g} {y - s * .7:g} {x - s * .2:g} {y - s:g} L{x + s * .2:g} "
                     f"{y - s:g} Q{x + s * .75:g} {y - s * .7:g} {x + s * .5:g} {y:g} Z", fill),
                path(f"M{x - s * .2:g} {y - s:g} L{x - s * .34:g} {y - s * 1.25:g} L{x + s * .34:g} {y - s * 1.25:g} "
                     f"L{x + s * .2:g} {y - s:g} Z", light(fill, .25), 2.6),
                line(f"M{x - s * .24:g} {y - s * .98:g} L{x + s * .24:g} {y - s * .98:g}", tie, 3.4),
                shine(f"M{x - s * .32:g} {y - s * .55:g} L{x - s * .26:g} {y - s * .25:g}", 3))


@icon("sachet_stall", "Sachet stall: a cloth-covered table with two sachets, then a stall with a striped awning and "
      "silver and gold sachets, then a grand stall with a scalloped awning, lanterns and a glowing rare-spice sachet")
def sachet_stall():
    def table(cloth, wood):
        return join(rect(40, 180, 12, 44, 4, wood), rect(204, 180, 12, 44, 4, wood),
                    path("M30 158 L226 158 L226 190 Q200 200 176 190 Q152 200 128 190 Q104 200 80 190 Q56 200 30 190 Z",
                         cloth))

    def awning(a, b, trim, top=60):
        stripes = join(*(path(f"M{34 + i * 26:g} {top + 6:g} L{34 + (i + 1) * 26:g} {top + 6:g} "
                              f"L{34 + (i + 1) * 26:g} {top + 44:g} L{34 + i * 26:g} {top + 44:g} Z", a if i % 2 else b, T)
                         for i in range(7)))
        scallop = path(f"M34 {top + 44:g} " + " ".join(f"Q{47 + i * 26:g} {top + 62:g} {60 + i * 26:g} {top + 44:g}"
                                                       for i in range(7)) + " Z", a, T)
        return join(rect(36, top, 10, 162 - top, 4, trim), rect(210, top, 10, 162 - top, 4, trim), stripes, scallop,
                    rect(28, top - 4, 200, 14, 7, trim))
    return join(
        shadow(128, 228, 104, 10),
        lv(join(table(CREAM, WOOD), sachet(96, 158, 34, PAPER), sachet(150, 158, 30, STEEL),
                line("M214 158 L214 110", WOOD, 4), rect(196, 96, 36, 22, 4, CREAM, T)), hi=2),
        lv(join(path("M160 158 L168 136 L204 136 L210 158 Z", TAN), sachet(178, 142, 18, PINK),
                sachet(196, 142, 16, CREAM)), lo=2, hi=2),
        lv(join(awning(CORAL, CREAM, TAN), table(PINK, WOOD), sachet(76, 158, 32, STEEL), sachet(124, 158, 36, GOLD),
                sachet(172, 158, 32, STEEL), shine("M120 130 L124 128", 2)), lo=3, hi=4),
        lv(join(line("M41 120 L41 150", INK, 2.4), sachet(41, 166, 16, GOLD), line("M215 120 L215 150", INK, 2.4),
                sachet(215, 166, 16, STEEL), sachet(100, 166, 12, MINT), sachet(150, 166, 12, MINT)), lo=4, hi=4),
        lv(join(awning(PLUM, CREAM, GOLD, 50), table(PLUM, GOLD), line("M30 188 Q128 206 226 188", GOLD, 4),
                '<g opacity="0.45">' + circ(128, 124, 34, GOLD, 0) + "</g>",
                sachet(64, 158, 28, STEEL), sachet(96, 158, 30, GOLD), sachet(128, 158, 38, MINT, GOLD),
                sachet(160, 158, 30, GOLD), sachet(192, 158, 28, STEEL),
                line("M41 108 L41 130 M215 108 L215 130", INK, 2.4), rect(32, 130, 18, 24, 8, GOLD, T),
                rect(206, 130, 18, 24, 8, GOLD, T), star(128, 30, 12)), lo=5),
        lv(join(sparkle(104, 104, 8), sparkle(154, 100, 9), sparkle(236, 96, 8), sparkle(18, 120, 7)), lo=6),
    )


def at_level(text, level):
    """A drawing as it shows at one level: the groups of other levels left out (for rig pictures, which have none)."""
    root = ET.fromstring(text)

    def walk(e):
        for c in list(e):
            lo, hi = c.get("data-level"), c.get("data-until")
            if (lo and int(lo) > level) or (hi and int(hi) < level):
                e.remove(c)
                continue
            c.attrib.pop("data-level", None)
            c.attrib.pop("data-until", None)
            walk(c)
    walk(root)
    return ET.tostring(root, encoding="unicode")
