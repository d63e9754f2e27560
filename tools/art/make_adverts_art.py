#!/usr/bin/env python3
"""Writes the drawings of the advert buffs and the promotion overview (assets/art/ui/adverts/*.svg): one picture for
each of the seven buffs (buff_100 ... buff_700), the round tile and the time pill of the buff timers, the four
promotion levels in colour and dimmed (promo_1 ... promo_4, promo_1_dim ...), and the frame of the current level.

Same hand as the UI theme (tools/art/make_ui_theme.py): dark rounded outline, flat palette fills, one white shine on
the glossy parts. Run it again after changing a shape.
"""
import pathlib

OUT = pathlib.Path(__file__).resolve().parents[2] / "assets" / "art" / "ui" / "adverts"
INK, CREAM, PAPER, BROWN, TAN = "#5A3A3C", "#FFF6E6", "#FBE7CB", "#7C5246", "#D9A273"
CORAL, PINK, GOLD, GREEN, MINT, BLUE, PLUM, STEEL = (
    "#F2877C", "#FBC4C0", "#FFC94D", "#7CC66A", "#8FD3C1", "#679ACA", "#A786D1", "#C9D3DE")
W = 5  # outline width on a 120-unit icon

# The dimmed promotion pictures: every colour becomes a grey of about its lightness.
DIM = {CREAM: "#EEEEEE", PAPER: "#E2E2E2", BROWN: "#8A8A8A", TAN: "#B4B4B4", CORAL: "#B8B8B8", PINK: "#D6D6D6",
       GOLD: "#CFCFCF", GREEN: "#ABABAB", MINT: "#C8C8C8", BLUE: "#9E9E9E", PLUM: "#A8A8A8", STEEL: "#D0D0D0",
       "#FFFFFF": "#F4F4F4"}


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


def ellipse(cx, cy, rx, ry, fill, sw=W):
    s = ink(sw) if sw else ""
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{fill}"{s}/>'


def path(d, fill="none", sw=W, extra=""):
    s = ink(sw) if sw else ""
    return f'<path d="{d}" fill="{fill}"{s}{extra}/>'


def shine(d, sw=5):
    return (f'<path d="{d}" fill="none" stroke="#FFFFFF" stroke-width="{sw}" stroke-linecap="round" '
            f'stroke-opacity="0.8"/>')


def coin(cx, cy, r):
    return [circle(cx, cy, r, GOLD, 4), circle(cx, cy, r * 0.58, "none", 3), shine(f"M{cx - r * 0.5} {cy - r * 0.3} "
                                                                                   f"Q{cx - r * 0.3} {cy - r * 0.6} "
                                                                                   f"{cx} {cy - r * 0.62}", 3)]


def wealth():
    # An open purse spilling gold coins.
    b = [
        path("M26 62 Q20 104 60 106 Q100 104 94 62 Z", CORAL),
        path("M26 62 Q60 50 94 62 Q60 74 26 62 Z", PINK),
        path("M44 56 Q40 40 52 44 M76 56 Q80 40 68 44", sw=4),
        *coin(48, 40, 12), *coin(70, 34, 12), *coin(60, 52, 11),
        path("M48 84 Q60 92 72 84", sw=4),
        shine("M32 72 Q32 90 44 98"),
    ]
    svg("buff_100", 120, 120, "\n".join(b))


def discount():
    # A scalloped sale sticker with a percent sign.
    import math
    pts = []
    for i in range(24):
        a = math.pi * 2 * i / 24
        r = 48 if i % 2 == 0 else 40
        pts.append(f"{60 + r * math.cos(a):.1f},{60 + r * math.sin(a):.1f}")
    b = [
        f'<polygon points="{" ".join(pts)}" fill="{CORAL}"' + ink() + '/>',
        circle(60, 60, 30, CREAM, 4),
        circle(48, 48, 7, CORAL, 4), circle(72, 72, 7, CORAL, 4),
        path("M74 44 L46 76", sw=6),
        shine("M30 44 Q36 30 50 24"),
    ]
    svg("buff_200", 120, 120, "\n".join(b))


def price():
    # A price board on a stand with a gold arrow going up.
    b = [
        path("M38 100 L30 114 M82 100 L90 114", sw=6),
        rect(16, 24, 88, 76, 12, BROWN),
        rect(24, 32, 72, 60, 8, "#4B6B5E", 0),
        path("M32 80 L52 62 L64 72 L86 46", sw=7, extra=f' stroke="{GOLD}"'),
        path("M72 44 L88 42 L86 58 Z", GOLD, 4),
        *coin(34, 44, 8),
        shine("M24 30 L50 30", 4),
    ]
    svg("buff_300", 120, 120, "\n".join(b))


def beauty():
    # A phone showing a heart, with little hearts floating up.
    b = [
        rect(34, 14, 52, 92, 12, PLUM),
        rect(40, 24, 40, 66, 6, CREAM, 3),
        path("M60 72 Q40 58 46 46 Q52 38 60 48 Q68 38 74 46 Q80 58 60 72 Z", CORAL, 4),
        circle(60, 98, 4, CREAM, 0),
        path("M94 36 Q86 30 89 25 Q92 22 95 27 Q98 22 101 25 Q104 30 94 36 Z", PINK, 3),
        path("M22 54 Q15 49 17 44 Q20 41 22 45 Q25 41 28 44 Q30 49 22 54 Z", PINK, 3),
        shine("M40 18 L56 18", 4),
    ]
    svg("buff_400", 120, 120, "\n".join(b))


def relax():
    # Two scented candles with warm flames.
    b = [
        ellipse(60, 104, 46, 8, TAN, 4),
        rect(26, 54, 30, 48, 8, PINK),
        rect(64, 40, 30, 62, 8, CREAM),
        path("M41 54 L41 46 M79 40 L79 32", sw=3),
        path("M41 46 Q33 36 41 24 Q49 36 41 46 Z", GOLD, 3),
        path("M79 32 Q71 22 79 10 Q87 22 79 32 Z", GOLD, 3),
        path("M41 42 Q38 36 41 31 Q44 36 41 42 Z", CORAL, 0),
        path("M79 28 Q76 22 79 17 Q82 22 79 28 Z", CORAL, 0),
        shine("M32 62 L32 90", 4), shine("M70 48 L70 90", 4),
    ]
    svg("buff_500", 120, 120, "\n".join(b))


def care():
    # A polish bottle with sparkles.
    b = [
        rect(46, 14, 28, 30, 6, BROWN),
        path("M34 52 Q34 42 46 42 L74 42 Q86 42 86 52 L86 96 Q86 106 76 106 L44 106 Q34 106 34 96 Z", MINT),
        rect(44, 60, 32, 28, 6, CREAM, 3),
        path("M60 66 L62 72 L68 74 L62 76 L60 82 L58 76 L52 74 L58 72 Z", GOLD, 2),
        path("M98 24 L101 32 L109 35 L101 38 L98 46 L95 38 L87 35 L95 32 Z", GOLD, 3),
        path("M20 56 L22 61 L27 63 L22 65 L20 70 L18 65 L13 63 L18 61 Z", GOLD, 3),
        shine("M40 54 L40 94"),
    ]
    svg("buff_600", 120, 120, "\n".join(b))


def walk():
    # A sneaker in a hurry, with speed lines behind it.
    b = [
        path("M8 50 L30 50 M4 66 L26 66 M12 82 L32 82", sw=6, extra=f' stroke="{BLUE}"'),
        path("M36 84 L38 46 Q40 36 52 38 L62 40 Q66 58 82 62 L104 70 Q114 74 112 86 L36 86 Z", CORAL),
        path("M34 86 L114 86 Q116 98 104 98 L40 98 Q32 98 34 86 Z", CREAM),
        path("M54 50 L62 56 M58 60 L68 64 M64 68 L74 70", sw=4),
        shine("M44 48 L44 72"),
    ]
    svg("buff_700", 120, 120, "\n".join(b))


def timer_tile():
    # The round tile each buff timer's picture sits on.
    b = [circle(60, 60, 54, CREAM, 6), circle(60, 60, 44, PAPER, 0), shine("M24 44 Q30 22 52 14", 5)]
    svg("timer_tile", 120, 120, "\n".join(b))


def timer_pill():
    # The dark pill under a timer's picture that holds its time left; sliced.
    b = [rect(4, 4, 152, 44, 22, PLUM, 5), shine("M22 14 L60 14", 4)]
    svg("timer_pill", 160, 52, "\n".join(b), border=24)


def frame_current():
    # The gold ring round the picture of the promotion level reached now.
    b = [rect(6, 6, 148, 148, 30, "none", 10, extra=f' stroke="{GOLD}"'),
         rect(2, 2, 156, 156, 34, "none", 4), rect(14, 14, 132, 132, 22, "none", 3)]
    svg("frame_current", 160, 160, "\n".join(b))


def done_mark():
    # The green tick on the promotion levels already passed.
    b = [circle(40, 40, 34, GREEN), path("M24 40 L36 52 L58 28", sw=8, extra=' stroke="#FFFFFF"'),
         path("M24 40 L36 52 L58 28", sw=3)]
    svg("done_mark", 80, 80, "\n".join(b))


def promo(level):
    # Street flyers, the shop sign, the TV spot and the online buzz.
    if level == 1:
        b = [rect(30, 36, 56, 70, 6, CREAM, 5, ' transform="rotate(-12 58 70)"'),
             rect(38, 26, 56, 70, 6, PINK, 5, ' transform="rotate(8 66 60)"'),
             path("M52 48 L84 52 M50 62 L82 66 M48 76 L72 79", sw=4),
             path("M62 92 Q50 80 56 72 Q62 68 66 76 Q70 68 76 72 Q80 80 66 92 Z", CORAL, 3)]
    elif level == 2:
        b = [path("M36 28 L60 10 L84 28", sw=5),
             rect(14, 28, 92, 60, 14, GOLD),
             rect(24, 38, 72, 40, 8, CREAM, 3),
             path("M38 58 L82 58 M46 48 L74 48 M46 68 L74 68", sw=4),
             path("M30 88 L30 110 M90 88 L90 110", sw=6),
             shine("M22 36 L46 36", 4)]
    elif level == 3:
        b = [path("M44 24 L60 38 L76 18", sw=5),
             rect(12, 38, 96, 68, 14, BLUE),
             rect(22, 48, 62, 48, 8, MINT, 3),
             circle(96, 60, 5, CREAM, 3), circle(96, 80, 5, CREAM, 3),
             path("M44 62 L60 72 L44 82 Z", CREAM, 3),
             shine("M20 46 L40 46", 4)]
    else:
        b = [circle(60, 62, 46, MINT),
             path("M14 62 L106 62 M60 16 Q36 62 60 108 M60 16 Q84 62 60 108", sw=4),
             path("M24 38 Q60 50 96 38 M24 86 Q60 74 96 86", sw=4),
             path("M86 24 Q74 12 80 6 Q86 2 90 10 Q94 2 100 6 Q106 12 94 24 Q90 28 86 24 Z", CORAL, 3),
             shine("M28 40 Q34 26 48 20", 4)]
    body = "\n".join(b)
    svg(f"promo_{level}", 120, 120, body)
    for colour, grey in DIM.items():
        body = body.replace(f'"{colour}"', f'"{grey}"')
    svg(f"promo_{level}_dim", 120, 120, body)


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for draw in (wealth, discount, price, beauty, relax, care, walk, timer_tile, timer_pill, frame_current,
                 done_mark):
        draw()
    for level in range(1, 5):
        promo(level)


if __name__ == "__main__":
    main()
