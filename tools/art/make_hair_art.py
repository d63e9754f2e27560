#!/usr/bin/env python3
"""Writes the hairstyle windows' drawings (assets/art/ui/hair/*.svg): the four quality cards a researched
hairstyle's row sits on, the grey card of one not yet researched, the padlock, and the small icons of the detail
window's blocks and of the custom-order sheet.

The cards are drawn for nine-slicing (their corners inside `data-border`), so one card serves any row width. Run it
again after changing the palette or a shape.
"""
import pathlib

OUT = pathlib.Path(__file__).resolve().parents[2] / "assets" / "art" / "ui" / "hair"
INK, CREAM, PAPER, BROWN, TAN = "#5A3A3C", "#FFF6E6", "#FBE7CB", "#7C5246", "#D9A273"
CORAL, BLUE, MINT, GOLD, PLUM, GREEN, PINK, STEEL = (
    "#F2877C", "#679ACA", "#8FD3C1", "#FFC94D", "#A786D1", "#7CC66A", "#FBC4C0", "#C9D3DE")


def mix(c, d, t):
    a, b = [[int(x[i:i + 2], 16) for i in (1, 3, 5)] for x in (c, d)]
    return "#%02X%02X%02X" % tuple(round(p + (q - p) * t) for p, q in zip(a, b))


def dark(c, t=.22):
    return mix(c, "#5A2A50", t)


def light(c, t=.45):
    return mix(c, "#FFFFFF", t)


def svg(name, w, h, body, border=None):
    extra = f' data-border="{border}"' if border is not None else ""
    text = (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w} {h}" width="{w}" height="{h}" '
            f'data-pivot="0.5,0.5"{extra}>\n{body}\n</svg>\n')
    (OUT / f"{name}.svg").write_text(text)


def rect(x, y, w, h, r, fill, stroke=None, sw=0, extra=""):
    s = f' stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round"' if stroke else ""
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" fill="{fill}"{s}{extra}/>'


def shine(x, y, w):
    return (f'<path d="M{x} {y} L{x + w} {y}" stroke="#FFFFFF" stroke-width="8" stroke-opacity="0.55" '
            f'stroke-linecap="round"/>')


def card(name, c, sparkle=True):
    # A raised card: dark lip below, the colour face, a pale inner panel behind the portrait and the name, and one
    # highlight along the top edge. The corners carry two small sparkles so the quality reads even when the row is
    # narrow.
    # The card keeps a clear margin of 10 px above and below, so rows stacked without spacing stand apart.
    w, h, m = 240, 220, 10
    body = [rect(4, 4 + m, w - 8, h - 8 - 2 * m, 44, dark(c), INK, 6),
            rect(8, 8 + m, w - 16, h - 28 - 2 * m, 40, c),
            rect(22, 24 + m, w - 44, h - 62 - 2 * m, 30, light(c, .55)),
            shine(46, 17 + m, w - 92)]
    if sparkle:
        for x, y, s in ((w - 30, h - 34 - m, 7), (30, h - 34 - m, 5)):
            body.append(f'<path d="M{x} {y - s} L{x + s * .35} {y - s * .35} L{x + s} {y} L{x + s * .35} {y + s * .35} '
                        f'L{x} {y + s} L{x - s * .35} {y + s * .35} L{x - s} {y} L{x - s * .35} {y - s * .35} Z" '
                        f'fill="#FFFFFF" fill-opacity="0.8"/>')
    svg(name, w, h, "\n".join(body), "60,70,60,76")


def lock():
    # A chunky padlock: steel shackle, gold body with a keyhole.
    body = [f'<path d="M30 52 L30 36 Q30 12 54 12 Q78 12 78 36 L78 52" fill="none" stroke="{INK}" stroke-width="20" '
            f'stroke-linecap="round"/>',
            f'<path d="M30 52 L30 36 Q30 12 54 12 Q78 12 78 36 L78 52" fill="none" stroke="{STEEL}" stroke-width="10" '
            f'stroke-linecap="round"/>',
            rect(12, 46, 84, 60, 16, GOLD, INK, 5),
            rect(18, 86, 72, 14, 7, dark(GOLD, .18)),
            f'<circle cx="54" cy="70" r="9" fill="{INK}"/>',
            f'<path d="M54 72 L54 88" stroke="{INK}" stroke-width="8" stroke-linecap="round"/>',
            shine(26, 56, 20)]
    svg("lock", 108, 112, "\n".join(body))


def clock():
    body = [f'<circle cx="50" cy="52" r="42" fill="{CREAM}" stroke="{INK}" stroke-width="5"/>',
            f'<circle cx="50" cy="52" r="33" fill="{light(BLUE, .7)}"/>',
            f'<path d="M50 52 L50 30 M50 52 L66 60" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>',
            f'<circle cx="50" cy="52" r="5" fill="{CORAL}" stroke="{INK}" stroke-width="3"/>',
            f'<path d="M22 16 L34 8 M78 16 L66 8" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>',
            f'<path d="M30 30 Q38 22 48 21" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round"/>']
    svg("clock", 100, 100, "\n".join(body))


def scissors():
    # The fee of a cut: a pair of scissors over a silver coin.
    body = [f'<circle cx="50" cy="50" r="42" fill="{STEEL}" stroke="{INK}" stroke-width="5"/>',
            f'<circle cx="50" cy="50" r="31" fill="{light(STEEL, .5)}"/>',
            f'<path d="M36 28 L62 66 M64 28 L38 66" stroke="{INK}" stroke-width="7" stroke-linecap="round"/>',
            f'<circle cx="34" cy="70" r="9" fill="{CORAL}" stroke="{INK}" stroke-width="4"/>',
            f'<circle cx="66" cy="70" r="9" fill="{CORAL}" stroke="{INK}" stroke-width="4"/>',
            f'<path d="M26 34 Q32 22 44 18" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round"/>']
    svg("scissors", 100, 100, "\n".join(body))


def next_level():
    body = [f'<circle cx="50" cy="50" r="42" fill="{GREEN}" stroke="{INK}" stroke-width="5"/>',
            f'<path d="M50 24 L74 52 L60 52 L60 76 L40 76 L40 52 L26 52 Z" fill="#FFFFFF" stroke="{INK}" '
            f'stroke-width="5" stroke-linejoin="round"/>',
            f'<path d="M24 36 Q30 22 44 16" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-opacity="0.6" '
            f'stroke-linecap="round"/>']
    svg("next", 100, 100, "\n".join(body))


def needs():
    # A requirement: a little scroll with a tick box.
    body = [rect(14, 12, 72, 80, 14, CREAM, INK, 5),
            rect(14, 6, 72, 16, 8, TAN, INK, 5),
            rect(14, 82, 72, 16, 8, TAN, INK, 5),
            f'<path d="M28 40 L72 40 M28 56 L62 56" stroke="{TAN}" stroke-width="6" stroke-linecap="round"/>',
            f'<path d="M28 70 L36 76 L48 64" fill="none" stroke="{GREEN}" stroke-width="6" stroke-linecap="round" '
            f'stroke-linejoin="round"/>']
    svg("needs", 100, 104, "\n".join(body))


def mailbox():
    # The link to the mail box: a round blue button with an envelope.
    body = [f'<circle cx="50" cy="50" r="44" fill="{dark(BLUE)}" stroke="{INK}" stroke-width="5"/>',
            f'<circle cx="50" cy="47" r="38" fill="{BLUE}"/>',
            rect(24, 32, 52, 36, 6, CREAM, INK, 4),
            f'<path d="M26 35 L50 54 L74 35" fill="none" stroke="{INK}" stroke-width="4" stroke-linejoin="round" '
            f'stroke-linecap="round"/>',
            f'<circle cx="72" cy="30" r="9" fill="{CORAL}" stroke="{INK}" stroke-width="3"/>',
            f'<path d="M22 26 Q30 14 44 11" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-opacity="0.6" '
            f'stroke-linecap="round"/>']
    svg("mailbox", 100, 100, "\n".join(body))


def order():
    # The custom-order sheet's picture: a clipboard with three hairstyle dots ticked off.
    body = [rect(20, 16, 120, 150, 18, TAN, INK, 6),
            rect(32, 30, 96, 124, 10, CREAM),
            rect(56, 6, 48, 24, 10, STEEL, INK, 5)]
    for i, c in enumerate((PINK, MINT, PLUM)):
        y = 56 + i * 36
        body.append(f'<circle cx="56" cy="{y}" r="12" fill="{c}" stroke="{INK}" stroke-width="4"/>')
        body.append(f'<path d="M78 {y} L116 {y}" stroke="{TAN}" stroke-width="7" stroke-linecap="round"/>')
    body.append(f'<path d="M96 126 L110 140 L136 108" fill="none" stroke="{GREEN}" stroke-width="12" '
                f'stroke-linecap="round" stroke-linejoin="round"/>')
    body.append(f'<path d="M96 126 L110 140 L136 108" fill="none" stroke="{INK}" stroke-width="3" '
                f'stroke-linecap="round" stroke-linejoin="round" stroke-opacity="0.35"/>')
    svg("order", 160, 176, "\n".join(body))


def slot_empty():
    # The socket of a custom-order slot waiting for a hairstyle: a sunken tan card with a dashed rim and a plus.
    w, h = 220, 290
    body = [rect(6, 6, w - 12, h - 12, 36, mix(PAPER, TAN, .35)),
            rect(6, 6, w - 12, h - 12, 36, "none", BROWN, 5, ' stroke-dasharray="18 12" stroke-opacity="0.7"'),
            rect(20, 20, w - 40, h - 40, 26, mix(PAPER, TAN, .12)),
            f'<path d="M{w / 2} {h / 2 - 34} L{w / 2} {h / 2 + 34} M{w / 2 - 34} {h / 2} L{w / 2 + 34} {h / 2}" '
            f'stroke="{TAN}" stroke-width="16" stroke-linecap="round"/>']
    svg("slot_empty", w, h, "\n".join(body))


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for name, c in (("quality_green", GREEN), ("quality_blue", BLUE), ("quality_purple", PLUM),
                    ("quality_gold", GOLD)):
        card(name, c)
    card("card_unknown", mix(STEEL, BROWN, .18), sparkle=False)
    lock()
    clock()
    scissors()
    next_level()
    needs()
    mailbox()
    order()
    slot_empty()


if __name__ == "__main__":
    main()
