#!/usr/bin/env python3
"""Draws the building windows' pieces: the list's tabs, the item card, the picture well, the lock cover and padlock,
and the envelope of the mailbox link. Writes assets/art/ui/adorn/*.svg. Palette and outline as the UI theme."""
import pathlib

OUT = pathlib.Path(__file__).resolve().parents[2] / "assets" / "art" / "ui" / "adorn"
INK, BROWN, CREAM, SAND, TAN = "#5A3A3C", "#7C5246", "#FFF6E6", "#FBE7CB", "#D9A273"
CORAL, PINK, GOLD, GREEN, MINT, BLUE, PLUM, GREY = (
    "#F2877C", "#FBC4C0", "#FFC94D", "#7CC66A", "#8FD3C1", "#679ACA", "#A786D1", "#C9D3DE")
LINE = f'stroke="{INK}" stroke-width="5" stroke-linejoin="round" stroke-linecap="round"'


def svg(w, h, body, border=None):
    extra = f' data-border="{border}"' if border is not None else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w} {h}" width="{w}" height="{h}" '
            f'data-pivot="0.5,0.5"{extra}>\n{body}\n</svg>\n')


def tab(fill, shine):
    # A tab rounded on top, flat at its foot where it meets the list.
    return svg(160, 110, f'<path d="M4 106 L4 34 Q4 4 34 4 L126 4 Q156 4 156 34 L156 106 Z" fill="{fill}" {LINE}/>\n'
                         f'<path d="M30 20 L96 20" fill="none" stroke="{shine}" stroke-width="7" stroke-linecap="round"/>',
               "40,40,40,14")


def card():
    # A cream card with a sand lip along its foot.
    return svg(200, 200, f'<rect x="4" y="4" width="192" height="192" rx="40" fill="{TAN}" {LINE}/>\n'
                         f'<rect x="4" y="4" width="192" height="180" rx="40" fill="{CREAM}" {LINE}/>\n'
                         f'<path d="M40 20 L120 20" fill="none" stroke="#FFFFFF" stroke-width="7" stroke-linecap="round"/>',
               "56")


def well():
    # The mint picture well with a soft light behind the building.
    return svg(200, 200, f'<rect x="4" y="4" width="192" height="192" rx="34" fill="{MINT}" {LINE}/>\n'
                         f'<ellipse cx="100" cy="104" rx="70" ry="70" fill="#B7E5D8"/>\n'
                         f'<path d="M34 30 L40 42 L52 46 L40 50 L34 62 L28 50 L16 46 L28 42 Z" fill="#FFFFFF"/>',
               None)


def lock_cover():
    return svg(120, 120, f'<rect x="2" y="2" width="116" height="116" rx="32" fill="{INK}" fill-opacity="0.42"/>', "40")


def padlock():
    return svg(120, 140, f'<path d="M34 64 L34 42 Q34 12 60 12 Q86 12 86 42 L86 64" fill="none" stroke="{INK}" stroke-width="22" stroke-linecap="round"/>\n'
                         f'<path d="M34 64 L34 42 Q34 12 60 12 Q86 12 86 42 L86 64" fill="none" stroke="{GREY}" stroke-width="12" stroke-linecap="round"/>\n'
                         f'<rect x="14" y="58" width="92" height="74" rx="20" fill="{GOLD}" {LINE}/>\n'
                         f'<path d="M28 72 L62 72" fill="none" stroke="#FFE59A" stroke-width="7" stroke-linecap="round"/>\n'
                         f'<circle cx="60" cy="92" r="10" fill="{INK}"/>\n'
                         f'<path d="M60 96 L60 114" fill="none" stroke="{INK}" stroke-width="9" stroke-linecap="round"/>')


def envelope():
    return svg(120, 96, f'<rect x="6" y="8" width="108" height="80" rx="14" fill="{CREAM}" {LINE}/>\n'
                        f'<path d="M12 16 L60 56 L108 16" fill="none" {LINE}/>\n'
                        f'<circle cx="60" cy="56" r="11" fill="{CORAL}" {LINE}/>')


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    files = {"tab": tab(SAND, CREAM), "tab_on": tab(CORAL, PINK), "card": card(), "well": well(),
             "lock_cover": lock_cover(), "lock": padlock(), "mail": envelope()}
    for name, text in files.items():
        (OUT / f"{name}.svg").write_text(text)
    print(f"wrote {len(files)} drawings to {OUT}")


if __name__ == "__main__":
    main()
