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


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    gift()
    cat()
    tag()
    card()


if __name__ == "__main__":
    main()
