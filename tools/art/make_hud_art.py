#!/usr/bin/env python3
"""Draws the HUD's buttons and icons into assets/art/ui/hud/ (the round menu buttons, the big promotion button and
the icons on them), in the palette and outline of the UI theme."""
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "art", "ui", "hud")
O = "#5A3A3C"


def svg(name, w, h, body, border=None):
    extra = f' data-border="{border}"' if border else ""
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w} {h}" width="{w}" height="{h}" '
                f'data-pivot="0.5,0.5"{extra}>\n{body}</svg>\n')


def tile(name, face, rim, shine="#FFFFFF"):
    # A rounded square button: a darker rim below for depth, the face, one highlight stroke.
    svg(name, 160, 160,
        f'<rect x="4" y="8" width="152" height="148" rx="40" fill="{rim}" stroke="{O}" stroke-width="5"/>\n'
        f'<rect x="4" y="4" width="152" height="140" rx="40" fill="{face}" stroke="{O}" stroke-width="5"/>\n'
        f'<path d="M36 20 L96 20" stroke="{shine}" stroke-width="8" stroke-linecap="round" stroke-opacity="0.6"/>\n')


tile("tile_cream", "#FFF6E6", "#D9A273")
tile("tile_gold", "#FFC94D", "#D9A273")
tile("tile_plum", "#A786D1", "#7C5246")

# The big promotion button: coral, wide, with room for its label.
svg("promote", 280, 210,
    f'<rect x="5" y="12" width="270" height="193" rx="56" fill="#D17372" stroke="{O}" stroke-width="6"/>\n'
    f'<rect x="5" y="5" width="270" height="185" rx="56" fill="#F2877C" stroke="{O}" stroke-width="6"/>\n'
    '<path d="M54 24 L170 24" stroke="#FFFFFF" stroke-width="10" stroke-linecap="round" stroke-opacity="0.5"/>\n')

# The cream shelf the bottom buttons stand on.
svg("bottom_bar", 120, 120,
    f'<rect x="3" y="3" width="114" height="114" rx="44" fill="#FBE7CB" stroke="{O}" stroke-width="5"/>\n'
    '<path d="M40 14 L80 14" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round" stroke-opacity="0.6"/>\n',
    border="50,50,50,50")

# The progress ring of the promotion clicks.
svg("ring_fill", 100, 100, '<circle cx="50" cy="50" r="44" fill="none" stroke="#FFC94D" stroke-width="10"/>\n')

svg("icon_build", 100, 100,
    f'<ellipse cx="50" cy="92" rx="28" ry="5" fill="{O}" fill-opacity="0.18"/>\n'
    f'<path d="M50 66 L50 86 M34 88 L66 88" stroke="{O}" stroke-width="6" stroke-linecap="round"/>\n'
    f'<rect x="26" y="12" width="48" height="44" rx="14" fill="#F2877C" stroke="{O}" stroke-width="5"/>\n'
    f'<rect x="18" y="48" width="64" height="20" rx="9" fill="#F2877C" stroke="{O}" stroke-width="5"/>\n'
    f'<rect x="12" y="38" width="12" height="26" rx="6" fill="#FBC4C0" stroke="{O}" stroke-width="4"/>\n'
    f'<rect x="76" y="38" width="12" height="26" rx="6" fill="#FBC4C0" stroke="{O}" stroke-width="4"/>\n'
    '<circle cx="42" cy="28" r="2.5" fill="#FFF6E6"/><circle cx="58" cy="28" r="2.5" fill="#FFF6E6"/>\n'
    '<circle cx="50" cy="40" r="2.5" fill="#FFF6E6"/>\n'
    '<path d="M34 20 L46 20" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round" stroke-opacity="0.7"/>\n')

svg("icon_styles", 100, 100,
    f'<path d="M40 58 L66 10 M60 58 L34 10" stroke="{O}" stroke-width="12" stroke-linecap="round"/>\n'
    '<path d="M40 58 L66 10 M60 58 L34 10" stroke="#C9D3DE" stroke-width="6" stroke-linecap="round"/>\n'
    f'<circle cx="32" cy="74" r="14" fill="#FFF6E6" stroke="#F2877C" stroke-width="7"/>\n'
    f'<circle cx="32" cy="74" r="18" fill="none" stroke="{O}" stroke-width="3"/>\n'
    f'<circle cx="68" cy="74" r="14" fill="#FFF6E6" stroke="#F2877C" stroke-width="7"/>\n'
    f'<circle cx="68" cy="74" r="18" fill="none" stroke="{O}" stroke-width="3"/>\n'
    f'<circle cx="50" cy="42" r="5" fill="#FFC94D" stroke="{O}" stroke-width="3"/>\n')

svg("icon_staff", 100, 100,
    f'<circle cx="50" cy="56" r="32" fill="#FBE7CB" stroke="{O}" stroke-width="5"/>\n'
    f'<path d="M18 54 C14 22 40 10 58 14 C76 16 90 30 84 56 C76 40 62 34 48 36 C36 38 26 44 18 54 Z" fill="#3E4A6B" '
    f'stroke="{O}" stroke-width="5" stroke-linejoin="round"/>\n'
    f'<circle cx="38" cy="60" r="4" fill="{O}"/><circle cx="62" cy="60" r="4" fill="{O}"/>\n'
    f'<path d="M42 72 Q50 79 58 72" fill="none" stroke="{O}" stroke-width="4" stroke-linecap="round"/>\n'
    '<ellipse cx="30" cy="70" rx="6" ry="4" fill="#FBC4C0"/><ellipse cx="70" cy="70" rx="6" ry="4" fill="#FBC4C0"/>\n'
    '<path d="M40 22 L58 19" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round" stroke-opacity="0.5"/>\n')


def clipboard(name, paper):
    svg(name, 100, 100,
        f'<rect x="18" y="12" width="64" height="80" rx="10" fill="{paper}" stroke="{O}" stroke-width="5"/>\n'
        f'<rect x="34" y="6" width="32" height="14" rx="5" fill="#FFC94D" stroke="{O}" stroke-width="4"/>\n'
        '<path d="M28 38 L33 43 L40 34 M28 58 L33 63 L40 54 M28 78 L33 83 L40 74" fill="none" stroke="#7CC66A" '
        'stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>\n'
        f'<path d="M48 40 L72 40 M48 60 L72 60 M48 80 L66 80" stroke="{O}" stroke-width="5" stroke-linecap="round" '
        'stroke-opacity="0.7"/>\n')


clipboard("icon_tasks", "#FFFFFF")
clipboard("icon_goal", "#FFF6E6")

svg("icon_promote", 120, 100,
    f'<path d="M20 40 L64 18 L64 82 L20 62 Z" fill="#FFF6E6" stroke="{O}" stroke-width="5" stroke-linejoin="round"/>\n'
    f'<rect x="8" y="38" width="16" height="26" rx="5" fill="#C9D3DE" stroke="{O}" stroke-width="5"/>\n'
    f'<ellipse cx="66" cy="50" rx="10" ry="32" fill="#F2877C" stroke="{O}" stroke-width="5"/>\n'
    f'<path d="M26 64 L32 88 L44 88 L40 68" fill="#679ACA" stroke="{O}" stroke-width="5" stroke-linejoin="round"/>\n'
    '<path d="M86 34 L100 26 M88 50 L106 50 M86 66 L100 74" stroke="#FFF6E6" stroke-width="6" '
    'stroke-linecap="round"/>\n')

svg("icon_bag", 100, 100,
    f'<path d="M34 36 C34 14 66 14 66 36" fill="none" stroke="{O}" stroke-width="6" stroke-linecap="round"/>\n'
    f'<path d="M18 34 L82 34 L88 88 L12 88 Z" fill="#FBC4C0" stroke="{O}" stroke-width="5" stroke-linejoin="round"/>\n'
    '<path d="M50 74 C40 66 34 60 38 53 C42 47 48 50 50 54 C52 50 58 47 62 53 C66 60 60 66 50 74 Z" '
    f'fill="#F2877C" stroke="{O}" stroke-width="3"/>\n')

svg("icon_wheel", 100, 100,
    f'<circle cx="50" cy="50" r="40" fill="#FFF6E6" stroke="{O}" stroke-width="5"/>\n'
    '<path d="M50 50 L50 10 A40 40 0 0 1 84.6 30 Z" fill="#F2877C"/>\n'
    '<path d="M50 50 L84.6 30 A40 40 0 0 1 84.6 70 Z" fill="#FFC94D"/>\n'
    '<path d="M50 50 L84.6 70 A40 40 0 0 1 50 90 Z" fill="#8FD3C1"/>\n'
    '<path d="M50 50 L50 90 A40 40 0 0 1 15.4 70 Z" fill="#A786D1"/>\n'
    '<path d="M50 50 L15.4 70 A40 40 0 0 1 15.4 30 Z" fill="#679ACA"/>\n'
    '<path d="M50 50 L15.4 30 A40 40 0 0 1 50 10 Z" fill="#7CC66A"/>\n'
    f'<circle cx="50" cy="50" r="40" fill="none" stroke="{O}" stroke-width="5"/>\n'
    f'<circle cx="50" cy="50" r="9" fill="#FFF6E6" stroke="{O}" stroke-width="4"/>\n'
    f'<path d="M42 4 L58 4 L50 18 Z" fill="#FFC94D" stroke="{O}" stroke-width="4" stroke-linejoin="round"/>\n')

svg("icon_shop", 100, 100,
    f'<path d="M28 18 L72 18 L92 40 L50 88 L8 40 Z" fill="#8ED8F0" stroke="{O}" stroke-width="5" '
    'stroke-linejoin="round"/>\n'
    f'<path d="M8 40 L92 40 M28 18 L38 40 L50 88 L62 40 L72 18 M38 40 L50 18 L62 40" fill="none" stroke="{O}" '
    'stroke-width="3" stroke-linejoin="round" stroke-opacity="0.55"/>\n'
    '<path d="M38 40 L50 88 L62 40 Z" fill="#C8EEFA"/>\n'
    '<path d="M22 36 L30 24" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round"/>\n')

svg("icon_signin", 100, 100,
    f'<rect x="12" y="18" width="76" height="70" rx="12" fill="#FFFFFF" stroke="{O}" stroke-width="5"/>\n'
    f'<path d="M12 30 C12 23 17 18 24 18 L76 18 C83 18 88 23 88 30 L88 40 L12 40 Z" fill="#F2877C" stroke="{O}" '
    'stroke-width="5"/>\n'
    f'<path d="M32 10 L32 26 M68 10 L68 26" stroke="{O}" stroke-width="6" stroke-linecap="round"/>\n'
    '<path d="M34 62 L46 74 L68 52" fill="none" stroke="#7CC66A" stroke-width="7" stroke-linecap="round" '
    'stroke-linejoin="round"/>\n')

svg("icon_ad", 100, 100,
    f'<rect x="10" y="20" width="80" height="60" rx="14" fill="#679ACA" stroke="{O}" stroke-width="5"/>\n'
    f'<path d="M42 36 L64 50 L42 64 Z" fill="#FFF6E6" stroke="{O}" stroke-width="4" stroke-linejoin="round"/>\n')

svg("icon_lock", 100, 100,
    f'<path d="M32 46 L32 32 C32 14 68 14 68 32 L68 46" fill="none" stroke="{O}" stroke-width="8"/>\n'
    f'<rect x="20" y="44" width="60" height="46" rx="10" fill="#FFC94D" stroke="{O}" stroke-width="5"/>\n'
    f'<circle cx="50" cy="64" r="6" fill="{O}"/><path d="M50 66 L50 78" stroke="{O}" stroke-width="5"/>\n')
