#!/usr/bin/env python3
"""Writes the drawings of the pack windows (assets/art/ui/packs/*.svg): the starter pack's gift box and cat, the
no-ads emblem and the icons of its benefits list, the growth fund's vault and the parts of its reward rows.

Same hand as the UI theme (tools/art/make_ui_theme.py): dark rounded outline, flat palette fills, one white shine on
the glossy parts. Run it again after changing a shape.
"""
import pathlib

OUT = pathlib.Path(__file__).resolve().parents[2] / "assets" / "art" / "ui" / "packs"
INK, CREAM, PAPER, BROWN, TAN = "#5A3A3C", "#FFF6E6", "#FBE7CB", "#7C5246", "#D9A273"
CORAL, PINK, GOLD, GREEN, MINT, BLUE, PLUM, STEEL = (
    "#F2877C", "#FBC4C0", "#FFC94D", "#7CC66A", "#8FD3C1", "#679ACA", "#A786D1", "#C9D3DE")
W = 5  # outline width on a 100-unit icon


def svg(name, w, h, body, border=None):
    extra = f' data-border="{border}"' if border is not None else ""
    text = (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w} {h}" width="{w}" height="{h}" '
            f'data-pivot="0.5,0.5"{extra}>\n{body}\n</svg>\n')
    (OUT / f"{name}.svg").write_text(text)


def ink(sw=W):
    return f' stroke="{INK}" stroke-width="{sw}" stroke-linejoin="round" stroke-linecap="round"'


def rect(x, y, w, h, r, fill, sw=W, extra=""):
    s = ink(sw) if sw else ""
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" fill="{fill}"{s}{extra}/>'


def circle(cx, cy, r, fill, sw=W):
    s = ink(sw) if sw else ""
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}"{s}/>'


def path(d, fill="none", sw=W, extra=""):
    s = ink(sw) if sw else ""
    return f'<path d="{d}" fill="{fill}"{s}{extra}/>'


def shine(d, sw=5):
    return f'<path d="{d}" fill="none" stroke="#FFFFFF" stroke-width="{sw}" stroke-linecap="round" stroke-opacity="0.8"/>'


def gift():
    # A pink box with a gold ribbon and a big bow, the starter pack's picture.
    b = [
        path("M40 84 Q20 52 52 58 Q66 62 100 84 Q134 62 148 58 Q180 52 160 84 Z", GOLD, 6),
        path("M100 84 Q76 30 56 44 Q42 56 70 74 Z", GOLD, 6),
        path("M100 84 Q124 30 144 44 Q158 56 130 74 Z", GOLD, 6),
        rect(34, 110, 132, 76, 12, CORAL, 6),
        rect(24, 82, 152, 36, 12, PINK, 6),
        rect(88, 82, 24, 104, 4, GOLD, 6),
        circle(100, 84, 12, GOLD, 6),
        shine("M36 94 L60 94"), shine("M46 124 L46 150"),
    ]
    svg("gift", 200, 200, "\n".join(b))


def cat():
    # A round ginger cat face.
    b = [
        path("M18 44 L22 10 L44 28 Z", TAN), path("M82 44 L78 10 L56 28 Z", TAN),
        path("M24 36 L26 20 L36 30 Z", PINK, 0), path("M76 36 L74 20 L64 30 Z", PINK, 0),
        '<ellipse cx="50" cy="56" rx="40" ry="34" fill="#F3B37A"' + ink() + '/>',
        circle(36, 52, 5, INK, 0), circle(64, 52, 5, INK, 0),
        circle(38, 50, 1.8, "#FFFFFF", 0), circle(66, 50, 1.8, "#FFFFFF", 0),
        path("M46 62 L54 62 L50 67 Z", CORAL, 2.5),
        path("M50 67 Q44 74 38 70 M50 67 Q56 74 62 70", sw=3),
        path("M14 60 L28 62 M14 70 L28 67 M86 60 L72 62 M86 70 L72 67", sw=2.5),
        circle(28, 66, 5, PINK, 0), circle(72, 66, 5, PINK, 0),
    ]
    svg("cat", 100, 100, "\n".join(b))


def tag():
    # A round scalloped price sticker for the discount.
    import math
    pts = []
    for i in range(32):
        r = 56 if i % 2 == 0 else 49
        a = math.pi * 2 * i / 32
        pts.append(f"{60 + r * math.cos(a):.1f} {60 + r * math.sin(a):.1f}")
    b = [path("M" + " L".join(pts) + " Z", CORAL, 5), circle(60, 60, 40, "#F59A8F", 0),
         shine("M30 44 Q36 30 50 24", 5)]
    svg("tag", 120, 120, "\n".join(b))


def card():
    # The starter pack's banner: a warm pink card with a gold rim, sliced to any size.
    b = [rect(3, 3, 194, 194, 46, "#E8837B", 6), rect(9, 9, 182, 172, 40, PINK, 0),
         rect(18, 18, 164, 12, 6, "#FFFFFF", 0, ' fill-opacity="0.45"')]
    svg("card", 200, 200, "\n".join(b), "60,60,60,64")


def noads():
    # A little screen showing "AD" inside a red no-entry ring that crosses it out.
    b = [
        rect(58, 136, 84, 12, 6, BROWN, 5),
        rect(88, 124, 24, 16, 4, TAN, 5),
        rect(46, 52, 108, 78, 18, PLUM, 6),
        rect(56, 62, 88, 58, 10, "#CDB8EA", 0),
        path("M66 110 L78 74 L90 110 M71 98 L85 98", sw=8),
        path("M100 74 L100 110 L110 110 Q128 110 128 92 Q128 74 110 74 Z", sw=8),
        shine("M60 68 L78 68", 4),
        f'<circle cx="100" cy="96" r="80" fill="none" stroke="{INK}" stroke-width="26"/>',
        f'<circle cx="100" cy="96" r="80" fill="none" stroke="#E8574C" stroke-width="16"/>',
        f'<path d="M44 40 L156 152" stroke="{INK}" stroke-width="26" stroke-linecap="round"/>',
        f'<path d="M44 40 L156 152" stroke="#E8574C" stroke-width="16" stroke-linecap="round"/>',
        shine("M40 72 Q48 48 68 34", 5),
    ]
    svg("noads", 200, 200, "\n".join(b))


def coin(cx, cy, r):
    return [circle(cx, cy, r, STEEL), circle(cx, cy, r * 0.66, "#E4EAF0", 3),
            path(f"M{cx} {cy - r * .36} L{cx + r * .1} {cy - r * .1} L{cx + r * .36} {cy - r * .08} L{cx + r * .14} "
                 f"{cy + r * .1} L{cx + r * .22} {cy + r * .38} L{cx} {cy + r * .22} L{cx - r * .22} {cy + r * .38} "
                 f"L{cx - r * .14} {cy + r * .1} L{cx - r * .36} {cy - r * .08} L{cx - r * .1} {cy - r * .1} Z", "#9AA8B6", 0)]


def up_arrow(x, y, s=1.0):
    return path(f"M{x} {y} L{x + 14 * s} {y - 16 * s} L{x + 28 * s} {y} L{x + 20 * s} {y} L{x + 20 * s} {y + 16 * s} "
                f"L{x + 8 * s} {y + 16 * s} L{x + 8 * s} {y} Z", GREEN, 4)


def benefits():
    import math
    # Double income: two silver coins and a green arrow.
    svg("benefit_income", 100, 100, "\n".join(coin(40, 60, 28) + coin(56, 44, 28) + [up_arrow(60, 76, 1.1)]))
    # Wishes: a gold star with two sparkles.
    star = " L".join(f"{50 + (40 if i % 2 == 0 else 17) * math.sin(math.pi * i / 5):.1f} "
                     f"{54 - (40 if i % 2 == 0 else 17) * math.cos(math.pi * i / 5):.1f}" for i in range(10))
    svg("benefit_wish", 100, 100, "\n".join([
        path("M" + star + " Z", GOLD), shine("M40 36 L46 28", 4),
        path("M84 14 L84 30 M76 22 L92 22", sw=4), path("M14 74 L14 86 M8 80 L20 80", sw=4)]))
    # Wheel spins: a wheel of four colours on a stand.
    seg = []
    cols = [CORAL, GOLD, MINT, BLUE, CORAL, GOLD, MINT, BLUE]
    for i in range(8):
        a0, a1 = math.pi * 2 * i / 8, math.pi * 2 * (i + 1) / 8
        seg.append(f'<path d="M50 46 L{50 + 36 * math.cos(a0):.1f} {46 + 36 * math.sin(a0):.1f} A36 36 0 0 1 '
                   f'{50 + 36 * math.cos(a1):.1f} {46 + 36 * math.sin(a1):.1f} Z" fill="{cols[i]}"/>')
    svg("benefit_wheel", 100, 100, "\n".join([path("M36 92 L50 62 L64 92 Z", TAN)] + seg + [
        circle(50, 46, 36, "none"), circle(50, 46, 8, CREAM, 4), path("M50 18 L42 4 L58 4 Z", CORAL, 3)]))
    # Egg smashing: a cream egg with a crack.
    svg("benefit_egg", 100, 100, "\n".join([
        '<ellipse cx="50" cy="56" rx="32" ry="40" fill="#FFF6E6"' + ink() + '/>',
        path("M20 54 L32 46 L40 58 L50 44 L60 58 L70 46 L80 54", sw=4),
        circle(36, 72, 5, PINK, 0), circle(62, 78, 4, MINT, 0), circle(56, 30, 4, GOLD, 0),
        shine("M34 30 Q38 22 46 20", 4)]))
    # Investor deals: a briefcase with a gold clasp.
    svg("benefit_invest", 100, 100, "\n".join([
        path("M36 30 L36 20 Q36 14 42 14 L58 14 Q64 14 64 20 L64 30", sw=6),
        rect(12, 30, 76, 56, 10, "#A8734F"), path("M12 52 L88 52", sw=4), rect(42, 44, 16, 16, 4, GOLD, 4),
        shine("M20 38 L34 38")]))
    # Hairstyle orders: a pair of scissors.
    svg("benefit_hair", 100, 100, "\n".join([
        path("M40 60 L80 14", sw=7), path("M60 60 L20 14", sw=7),
        path("M40 60 L78 16", sw=0, extra=f' stroke="{STEEL}" stroke-width="3" stroke-linecap="round"'),
        circle(34, 74, 14, CORAL), circle(66, 74, 14, CORAL), circle(34, 74, 6, CREAM, 3), circle(66, 74, 6, CREAM, 3),
        circle(50, 48, 4, INK, 0)]))
    # Price top-ups: a price tag with a plus.
    svg("benefit_topup", 100, 100, "\n".join([
        path("M14 48 L48 14 L84 14 L86 16 L86 52 L52 86 Z", MINT), circle(70, 30, 7, CREAM, 4),
        path("M40 52 L60 52 M50 42 L50 62", sw=7), shine("M52 22 L64 22", 4)]))
    # Double sign-in gifts: a calendar with a tick.
    svg("benefit_sign", 100, 100, "\n".join([
        rect(14, 20, 72, 68, 12, CREAM), rect(14, 20, 72, 20, 10, CORAL),
        path("M32 12 L32 28 M68 12 L68 28", sw=6), path("M32 62 L46 74 L70 48", sw=0,
                                                       extra=f' stroke="{GREEN}" stroke-width="9" stroke-linecap="round" stroke-linejoin="round"')]))
    # Double rewards: a small gift with a green badge.
    svg("benefit_reward", 100, 100, "\n".join([
        rect(16, 46, 58, 42, 6, CORAL), rect(10, 32, 70, 18, 6, PINK), rect(39, 32, 12, 56, 2, GOLD, 4),
        path("M45 32 Q32 10 22 20 Q18 28 36 32 Z M45 32 Q58 10 68 20 Q72 28 54 32 Z", GOLD, 4),
        circle(76, 70, 17, GREEN), path("M68 70 L84 70 M76 62 L76 78", sw=0,
                                         extra=' stroke="#FFFFFF" stroke-width="6" stroke-linecap="round"')]))


def vault():
    # The growth fund: a gold chest of coins with a chart climbing out of it.
    b = [
        path("M30 100 L70 70 L100 86 L150 38", sw=0, extra=f' stroke="{INK}" stroke-width="20" stroke-linecap="round" '
                                                          'stroke-linejoin="round" fill="none"'),
        path("M30 100 L70 70 L100 86 L150 38", sw=0, extra=f' stroke="{GREEN}" stroke-width="10" stroke-linecap="round" '
                                                          'stroke-linejoin="round" fill="none"'),
        path("M132 30 L166 22 L158 56 Z", GREEN, 5),
        *coin(68, 90, 20), *coin(132, 92, 20), *coin(100, 82, 22),
        rect(30, 118, 140, 60, 14, "#E0A63A", 6),
        path("M24 118 Q24 100 42 100 L158 100 Q176 100 176 118 L176 132 L24 132 Z", GOLD, 6),
        rect(88, 122, 24, 30, 6, BROWN, 5), circle(100, 134, 4, GOLD, 0),
        shine("M40 110 L70 110"), shine("M42 146 L42 164"),
    ]
    svg("vault", 200, 200, "\n".join(b))


def step():
    # The prestige badge of a fund step: a cream pill with a pink rim, sliced to its width.
    b = [rect(3, 3, 114, 74, 34, PINK, 5), rect(10, 10, 100, 56, 26, CREAM, 0),
         rect(24, 14, 72, 7, 3.5, "#FFFFFF", 0, ' fill-opacity="0.7"')]
    svg("step", 120, 80, "\n".join(b), "38")


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    gift()
    cat()
    tag()
    card()
    noads()
    benefits()
    vault()
    step()


if __name__ == "__main__":
    main()
