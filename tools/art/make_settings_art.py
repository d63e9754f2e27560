#!/usr/bin/env python3
"""Draws the settings windows' pictures into assets/art/ui/settings/: the speaker (on and muted), the globe of the
language row, the shopping bag of the restore row, the waiting spinner, the two page icons of the links, the help
badge, the language chip behind each name and the HUD's gear. Palette and outline as in make_ui_theme.py."""
import math
import pathlib

OUT = pathlib.Path(__file__).resolve().parents[2] / "assets" / "art" / "ui" / "settings"
INK, BROWN, CREAM, SAND, TAN = "#5A3A3C", "#7C5246", "#FFF6E6", "#FBE7CB", "#D9A273"
CORAL, PINK, GOLD, GREEN, MINT, BLUE, LILAC, GREY = (
    "#F2877C", "#FBC4C0", "#FFC94D", "#7CC66A", "#8FD3C1", "#679ACA", "#A786D1", "#C9D3DE")


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w} {h}" width="{w}" height="{h}" '
            f'data-pivot="0.5,0.5">\n{body}</svg>\n')


def shadow(cx, cy, rx):
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{rx * 0.12:.1f}" fill="{INK}" fill-opacity="0.18"/>\n'


def gloss(d):
    return f'<path d="{d}" fill="none" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round" stroke-opacity="0.8"/>\n'


def speaker(muted):
    body = shadow(100, 186, 70)
    body += (f'<circle cx="100" cy="96" r="84" fill="{MINT if not muted else GREY}" stroke="{INK}" stroke-width="6"/>\n'
             f'<path d="M46 76 L74 76 L106 46 L106 146 L74 116 L46 116 Z" fill="{CREAM}" stroke="{INK}" '
             f'stroke-width="6" stroke-linejoin="round"/>\n')
    if muted:
        body += (f'<path d="M124 74 L164 118 M164 74 L124 118" stroke="{CORAL}" stroke-width="12" '
                 f'stroke-linecap="round"/>\n'
                 f'<path d="M124 74 L164 118 M164 74 L124 118" stroke="{INK}" stroke-width="3" stroke-linecap="round" '
                 f'stroke-opacity="0.5"/>\n')
    else:
        body += (f'<path d="M124 72 Q140 96 124 120" fill="none" stroke="{INK}" stroke-width="8" stroke-linecap="round"/>\n'
                 f'<path d="M142 56 Q170 96 142 136" fill="none" stroke="{INK}" stroke-width="8" stroke-linecap="round"/>\n')
    body += gloss("M40 60 C50 40 66 28 86 22")
    return svg(200, 200, body)


def globe():
    body = shadow(100, 186, 70)
    body += (f'<circle cx="100" cy="96" r="82" fill="{BLUE}" stroke="{INK}" stroke-width="6"/>\n'
             f'<path d="M58 52 C76 58 80 74 70 86 C60 98 74 112 62 128 C54 118 40 100 42 84 C46 68 50 58 58 52 Z" '
             f'fill="{GREEN}" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>\n'
             f'<path d="M118 30 C134 40 150 52 158 72 C146 78 136 70 128 80 C120 92 136 104 126 118 C116 112 '
             f'104 96 106 80 C108 62 100 44 118 30 Z" fill="{GREEN}" stroke="{INK}" stroke-width="5" '
             f'stroke-linejoin="round"/>\n'
             f'<path d="M130 150 C142 140 156 134 166 124 C162 142 150 158 134 166 Z" fill="{GREEN}" stroke="{INK}" '
             f'stroke-width="5" stroke-linejoin="round"/>\n')
    body += gloss("M40 62 C48 44 62 30 80 22")
    return svg(200, 200, body)


def bag():
    body = shadow(100, 186, 72)
    body += (f'<path d="M70 64 C70 30 130 30 130 64" fill="none" stroke="{INK}" stroke-width="9" '
             f'stroke-linecap="round"/>\n'
             f'<path d="M36 62 L164 62 L174 172 L26 172 Z" fill="{CORAL}" stroke="{INK}" stroke-width="6" '
             f'stroke-linejoin="round"/>\n'
             f'<path d="M100 88 A34 34 0 1 1 68 120" fill="none" stroke="{CREAM}" stroke-width="12" '
             f'stroke-linecap="round"/>\n'
             f'<path d="M52 118 L68 100 L84 120 Z" fill="{CREAM}" stroke="{CREAM}" stroke-width="6" '
             f'stroke-linejoin="round"/>\n')
    body += gloss("M46 80 L44 100")
    return svg(200, 200, body)


def spinner():
    dots = ""
    for i in range(8):
        a = math.radians(i * 45 - 90)
        x, y = 100 + 66 * math.cos(a), 100 + 66 * math.sin(a)
        r = 10 + i * 1.6
        colour = [GOLD, GOLD, CORAL, CORAL, PINK, PINK, LILAC, LILAC][i]
        dots += (f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r:.1f}" fill="{colour}" stroke="{INK}" stroke-width="5" '
                 f'fill-opacity="{0.45 + i * 0.07:.2f}"/>\n')
    return svg(200, 200, dots)


def page(kind):
    body = shadow(100, 186, 60)
    body += (f'<path d="M46 20 L128 20 L156 48 L156 172 L46 172 Z" fill="{CREAM}" stroke="{INK}" stroke-width="6" '
             f'stroke-linejoin="round"/>\n'
             f'<path d="M128 20 L128 48 L156 48" fill="{SAND}" stroke="{INK}" stroke-width="5" '
             f'stroke-linejoin="round"/>\n')
    for y in (66, 88, 110):
        body += f'<path d="M66 {y} L136 {y}" stroke="{TAN}" stroke-width="8" stroke-linecap="round"/>\n'
    if kind == "privacy":
        body += (f'<path d="M120 116 L156 128 C156 156 142 172 120 182 C98 172 84 156 84 128 Z" fill="{LILAC}" '
                 f'stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>\n'
                 f'<path d="M106 146 L118 158 L138 134" fill="none" stroke="{CREAM}" stroke-width="8" '
                 f'stroke-linecap="round" stroke-linejoin="round"/>\n')
    else:
        body += (f'<circle cx="126" cy="148" r="30" fill="{GOLD}" stroke="{INK}" stroke-width="6"/>\n'
                 f'<path d="M112 148 L122 158 L142 138" fill="none" stroke="{INK}" stroke-width="7" '
                 f'stroke-linecap="round" stroke-linejoin="round"/>\n')
    return svg(200, 200, body)


def help_badge():
    body = shadow(100, 186, 66)
    body += (f'<circle cx="100" cy="96" r="80" fill="{GOLD}" stroke="{INK}" stroke-width="6"/>\n'
             f'<path d="M72 76 C72 44 128 44 128 76 C128 98 100 98 100 120" fill="none" stroke="{INK}" '
             f'stroke-width="16" stroke-linecap="round"/>\n'
             f'<circle cx="100" cy="148" r="11" fill="{INK}"/>\n')
    body += gloss("M42 64 C50 46 64 32 82 24")
    return svg(200, 200, body)


def gear():
    teeth = ""
    for i in range(8):
        a = i * 45
        teeth += (f'<rect x="86" y="8" width="28" height="40" rx="8" fill="{TAN}" stroke="{INK}" stroke-width="6" '
                  f'transform="rotate({a} 100 100)"/>\n')
    body = shadow(100, 190, 66) + teeth
    body += (f'<circle cx="100" cy="100" r="66" fill="{TAN}" stroke="{INK}" stroke-width="6"/>\n'
             f'<circle cx="100" cy="100" r="26" fill="{CREAM}" stroke="{INK}" stroke-width="6"/>\n')
    body += gloss("M54 78 C60 62 72 50 88 44")
    return svg(200, 200, body)


def chip():
    # A pale rounded plate, sliced by the layouts; the edge is kept clear of the corners.
    return svg(240, 120, f'<rect x="6" y="6" width="228" height="108" rx="40" fill="{CREAM}" stroke="{TAN}" '
                         f'stroke-width="6"/>\n' + gloss("M36 26 L120 26"))


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    pictures = {
        "sound_on": speaker(False), "sound_off": speaker(True), "globe": globe(), "restore": bag(),
        "spinner": spinner(), "privacy": page("privacy"), "terms": page("terms"), "help": help_badge(),
        "chip": chip(), "gear": gear(),
    }
    for name, text in pictures.items():
        (OUT / f"{name}.svg").write_text(text)
    print(f"wrote {len(pictures)} drawings to {OUT}")


if __name__ == "__main__":
    main()
