#!/usr/bin/env python3
"""Writes the UI theme's drawings (assets/art/ui/*.svg): frames, buttons and the parts of the controls.

Every piece that stretches is drawn for nine-slicing: its corners sit inside `data-border`, so a frame or a button
keeps its rounded corners and outline at any size. Run it again after changing the palette or a shape.
"""
import pathlib

OUT = pathlib.Path(__file__).resolve().parents[2] / "assets" / "art" / "ui"
INK, CREAM, PAPER, BROWN = "#5A3A3C", "#FFF6E6", "#FBE7CB", "#7C5246"
CORAL, BLUE, MINT, GOLD, PLUM, GREEN, PINK, STEEL = (
    "#F2877C", "#679ACA", "#8FD3C1", "#FFC94D", "#A786D1", "#7CC66A", "#FBC4C0", "#C9D3DE")
GREYBTN = "#BDB6B8"


def mix(c, d, t):
    a, b = [[int(x[i:i + 2], 16) for i in (1, 3, 5)] for x in (c, d)]
    return "#%02X%02X%02X" % tuple(round(p + (q - p) * t) for p, q in zip(a, b))


def dark(c, t=.22):
    return mix(c, "#5A2A50", t)


def svg(name, w, h, body, border=None, pivot="0.5,0.5"):
    extra = f' data-border="{border}"' if border is not None else ""
    text = (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w} {h}" width="{w}" height="{h}" '
            f'data-pivot="{pivot}"{extra}>\n{body}\n</svg>\n')
    (OUT / f"{name}.svg").write_text(text)


def rect(x, y, w, h, r, fill, stroke=None, sw=0, extra=""):
    s = f' stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round"' if stroke else ""
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" fill="{fill}"{s}{extra}/>'


def button(name, c):
    # A raised pill: dark rim, face, and a soft shine along the top.
    w, h = 200, 120
    body = (rect(3, 3, w - 6, h - 6, 38, dark(c), INK, 5) + "\n" + rect(6, 6, w - 12, h - 22, 34, c) + "\n" +
            rect(34, 14, w - 68, 9, 4.5, "#FFFFFF", extra=' fill-opacity="0.45"'))
    svg(name, w, h, body, "48,48,48,52")


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for name, c in (("button_green", GREEN), ("button_gold", GOLD), ("button_coral", CORAL), ("button_blue", BLUE),
                    ("button_plum", PLUM), ("button_grey", GREYBTN)):
        button(name, c)
    # The window frame: a cream sheet with a darker lip below.
    svg("frame", 240, 240, rect(3, 3, 234, 234, 64, dark(PAPER, .15), INK, 6) + "\n" + rect(7, 7, 226, 214, 60, CREAM),
        "80,80,80,90")
    # A row inside a window, and a sunken well for lists.
    svg("row", 120, 120, rect(0, 0, 120, 120, 30, PAPER), "36")
    svg("well", 120, 120, rect(2, 2, 116, 116, 30, mix(PAPER, INK, .08), INK, 3) + "\n" + rect(6, 9, 108, 105, 26, PAPER),
        "38")
    # The round close button.
    svg("close", 110, 110,
        f'<circle cx="55" cy="55" r="50" fill="{BLUE}" stroke="{INK}" stroke-width="5"/>\n'
        f'<path d="M39 39 L71 71 M71 39 L39 71" stroke="#FFFFFF" stroke-width="11" stroke-linecap="round"/>')
    # Toggle: a box, and its tick.
    svg("check_box", 80, 80, rect(3, 3, 74, 74, 20, "#FFFFFF", INK, 5))
    svg("check_mark", 80, 80, f'<path d="M18 42 L34 58 L62 24" fill="none" stroke="{GREEN}" stroke-width="12" '
        'stroke-linecap="round" stroke-linejoin="round"/>')
    # Switch: track off and on, and its knob.
    svg("switch_off", 140, 76, rect(3, 3, 134, 70, 35, STEEL, INK, 5), "38")
    svg("switch_on", 140, 76, rect(3, 3, 134, 70, 35, GREEN, INK, 5), "38")
    svg("switch_knob", 64, 64, f'<circle cx="32" cy="32" r="27" fill="#FFFFFF" stroke="{INK}" stroke-width="5"/>')
    # Slider: the groove, its fill and the handle.
    svg("slider_track", 100, 40, rect(3, 3, 94, 34, 17, mix(PAPER, INK, .12), INK, 4), "20")
    svg("slider_fill", 100, 40, rect(3, 3, 94, 34, 17, GOLD, INK, 4), "20")
    svg("slider_handle", 72, 72, f'<circle cx="36" cy="36" r="31" fill="{CORAL}" stroke="{INK}" stroke-width="5"/>\n'
        f'<circle cx="28" cy="27" r="8" fill="#FFFFFF" fill-opacity="0.5"/>')
    # Input field and dropdown box, with the dropdown's arrow.
    svg("field", 120, 100, rect(3, 3, 114, 94, 26, "#FFFFFF", INK, 4), "34")
    svg("arrow_down", 48, 32, f'<path d="M6 6 L24 26 L42 6 Z" fill="{BROWN}" stroke="{INK}" stroke-width="3" '
        'stroke-linejoin="round"/>')
    # A ring for radial fills (timers, progress).
    svg("ring", 160, 160, f'<circle cx="80" cy="80" r="66" fill="none" stroke="{MINT}" stroke-width="22"/>')
    svg("ring_back", 160, 160, f'<circle cx="80" cy="80" r="66" fill="none" stroke="{mix(PAPER, INK, .12)}" '
        'stroke-width="22"/>')
    # Tabs for switching pages.
    svg("tab", 120, 90, rect(3, 3, 114, 100, 28, PAPER, INK, 4), "34,34,34,10")
    svg("tab_active", 120, 90, rect(3, 3, 114, 100, 28, CREAM, INK, 4), "34,34,34,10")
    # The scroll bar's thumb.
    svg("scroll_thumb", 24, 80, rect(2, 2, 20, 76, 10, mix(BROWN, CREAM, .4)), "11")


main()
