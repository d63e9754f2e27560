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
    icons()
    window_parts()


def coin(name, face, rim, inner, star):
    # A coin seen from the front, standing on its darker edge, with a star and a sparkle (as the kit draws it).
    body = (f'<circle cx="50" cy="55" r="40" fill="{rim}" stroke="{INK}" stroke-width="5"/>\n'
            f'<circle cx="50" cy="49" r="40" fill="{face}" stroke="{INK}" stroke-width="5"/>\n'
            f'<circle cx="50" cy="49" r="27" fill="{inner}"/>\n'
            f'<path d="M50 30 L55.6 41.4 L68 43.2 L59 52 L61.2 64.4 L50 58.6 L38.8 64.4 L41 52 L32 43.2 L44.4 41.4 Z" '
            f'fill="{star}" stroke-linejoin="round"/>\n' + sparkle(78, 16, 11))
    svg(name, 100, 100, body)


def sparkle(x, y, r):
    q = r * .25
    return (f'<path d="M{x} {y - r} Q{x + q} {y - q} {x + r} {y} Q{x + q} {y + q} {x} {y + r} Q{x - q} {y + q} '
            f'{x - r} {y} Q{x - q} {y - q} {x} {y - r} Z" fill="#FFFFFF"/>')


def icons():
    coin("icon_silver", "#D9DEE6", "#A9B1BE", "#E9EDF2", "#A9B1BE")
    coin("icon_gold", GOLD, "#DEA94E", "#FFDC8B", "#E1AC4E")
    # The prestige heart, with a shine on its left lobe.
    svg("icon_prestige", 100, 100,
        f'<path d="M50 86 C22 66 8 50 10 32 C12 17 24 10 35 11 C43 12 48 17 50 23 C52 17 57 12 65 11 C76 10 88 17 90 32 '
        f'C92 50 78 66 50 86 Z" fill="{CORAL}" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>\n'
        f'<path d="M22 30 C23 23 28 20 33 20" fill="none" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round" '
        f'stroke-opacity="0.7"/>')
    # A cut gem: crown and pavilion facets in two blues.
    svg("icon_gems", 100, 100,
        f'<path d="M28 18 L72 18 L92 40 L50 88 L8 40 Z" fill="#8ED8F0" stroke="{INK}" stroke-width="5" '
        f'stroke-linejoin="round"/>\n'
        f'<path d="M8 40 L92 40 M28 18 L38 40 L50 88 L62 40 L72 18 M38 40 L50 18 L62 40" fill="none" '
        f'stroke="{INK}" stroke-width="3" stroke-linejoin="round" stroke-opacity="0.55"/>\n'
        f'<path d="M38 40 L50 88 L62 40 Z" fill="#C8EEFA"/>\n'
        f'<path d="M22 36 L30 24" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round"/>')
    # The time capsule: a pill, half plum, half white, lying on a slant.
    svg("icon_capsule", 100, 100,
        f'<g transform="rotate(-40 50 50)">\n'
        f'<rect x="12" y="32" width="76" height="36" rx="18" fill="#FFFFFF" stroke="{INK}" stroke-width="5"/>\n'
        f'<path d="M50 34.5 L70 34.5 A15.5 15.5 0 0 1 70 65.5 L50 65.5 Z" fill="{PLUM}"/>\n'
        f'<rect x="12" y="32" width="76" height="36" rx="18" fill="none" stroke="{INK}" stroke-width="5"/>\n'
        f'<path d="M50 34 L50 66" stroke="{INK}" stroke-width="4"/>\n'
        f'<path d="M58 41 L72 41" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" stroke-opacity="0.6"/>\n'
        f'</g>')
    # The ad ticket: a notched yellow ticket with a play mark.
    svg("icon_ticket", 100, 100,
        f'<path d="M10 26 L90 26 L90 42 A8 8 0 0 0 90 58 L90 74 L10 74 L10 58 A8 8 0 0 0 10 42 Z" fill="{GOLD}" '
        f'stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>\n'
        f'<path d="M66 32 L66 68" stroke="{INK}" stroke-width="3" stroke-dasharray="6 5" stroke-opacity="0.6"/>\n'
        f'<path d="M34 38 L52 50 L34 62 Z" fill="{CORAL}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>')
    # The brick phone that calls a resting employee back.
    svg("icon_phone", 100, 100,
        f'<path d="M62 22 L62 6" stroke="{INK}" stroke-width="7" stroke-linecap="round"/>\n' +
        rect(28, 18, 44, 76, 12, "#5E6B7A", INK, 5) + "\n" + rect(35, 28, 30, 20, 5, "#BFE8D6", INK, 3) + "\n" +
        "\n".join(rect(35 + 11 * (i % 3), 55 + 10 * (i // 3), 8, 6, 2, "#FFFFFF") for i in range(9)) + "\n" +
        rect(33, 22, 8, 60, 4, "#FFFFFF", extra=' fill-opacity="0.25"'))
    # The play mark of an advert button.
    svg("icon_play", 80, 80,
        f'<circle cx="40" cy="40" r="34" fill="#FFFFFF" stroke="{INK}" stroke-width="5"/>\n'
        f'<path d="M32 24 L56 40 L32 56 Z" fill="{CORAL}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>')


def window_parts():
    # The title ribbon that sits on a dialog frame's top edge: a raised coral bar with a shine.
    w, h = 240, 120
    svg("ribbon", w, h, rect(3, 3, w - 6, h - 6, 34, dark(CORAL, .3), INK, 5) + "\n" +
        rect(6, 6, w - 12, h - 22, 30, CORAL) + "\n" +
        rect(30, 13, w - 60, 9, 4.5, "#FFFFFF", extra=' fill-opacity="0.45"'), "48,44,48,52")
    # The list frame's header tab, in blue.
    svg("ribbon_blue", w, h, rect(3, 3, w - 6, h - 6, 34, dark(BLUE, .3), INK, 5) + "\n" +
        rect(6, 6, w - 12, h - 22, 30, BLUE) + "\n" +
        rect(30, 13, w - 60, 9, 4.5, "#FFFFFF", extra=' fill-opacity="0.45"'), "48,44,48,52")
    # The toast's dark pill.
    svg("toast", 160, 100, rect(2, 2, 156, 96, 48, INK, extra=' fill-opacity="0.85"'), "48")
    # A level badge (gold pill) and the red dot with its upgrade arrow.
    svg("badge", 120, 64, rect(3, 3, 114, 58, 29, GOLD, INK, 4), "30")
    svg("red_dot", 48, 48, f'<circle cx="24" cy="24" r="19" fill="#E8505B" stroke="{INK}" stroke-width="4"/>\n'
        f'<circle cx="18" cy="18" r="5" fill="#FFFFFF" fill-opacity="0.6"/>')
    svg("arrow_up", 56, 64, f'<path d="M28 6 L52 32 L38 32 L38 58 L18 58 L18 32 L4 32 Z" fill="{GREEN}" '
        f'stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>')
    # A picture well inside a window (the mint box of an item's portrait).
    svg("portrait", 160, 160, rect(3, 3, 154, 154, 30, "#CDEBDD", INK, 5) + "\n" +
        f'<circle cx="80" cy="78" r="52" fill="#DDF3E9"/>', "44")


main()
