#!/usr/bin/env python3
"""Draws the shop's pack pictures and section banner into assets/art/ui/shop/.

Each picture is built from a few shapes (a gem, a ticket, a capsule, a coin, a sack, a jar) repeated in piles that
grow with the pack, in the game's palette with the dark outline and one highlight stroke on glossy parts.
Run from anywhere: python3 tools/art/make_shop_art.py
"""
import math
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "art", "ui", "shop")
INK = "#5A3A3C"
W, H = 260, 220


def svg(body, w=W, h=H, extra=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w} {h}" width="{w}" height="{h}" '
            f'data-pivot="0.5,0.5"{extra}>\n' + "\n".join(body) + "\n</svg>\n")


def shadow(cx, cy, rx, ry=None):
    rx = min(rx, 118)
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry or rx * 0.22:.1f}" fill="{INK}" fill-opacity="0.16"/>'


def sparkle(x, y, s):
    p = f"M{x} {y - s} Q{x + s * .25} {y - s * .25} {x + s} {y} Q{x + s * .25} {y + s * .25} {x} {y + s} " \
        f"Q{x - s * .25} {y + s * .25} {x - s} {y} Q{x - s * .25} {y - s * .25} {x} {y - s} Z"
    return f'<path d="{p}" fill="#FFC94D" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>'


GEM_COLOURS = [("#8ED8F0", "#C8EEFA"), ("#A786D1", "#D2BDEB"), ("#F2877C", "#FBC4C0"), ("#7CC66A", "#BFE6B3")]


def gem(cx, cy, s, colour=0):
    """A cut gem about 2s wide, its middle at cx, cy."""
    body, light = GEM_COLOURS[colour % len(GEM_COLOURS)]
    pt = lambda x, y: f"{cx + (x - 50) * s / 42:.1f} {cy + (y - 53) * s / 42:.1f}"
    sw = max(2.5, s * 0.11)
    return "\n".join([
        f'<path d="M{pt(28, 18)} L{pt(72, 18)} L{pt(92, 40)} L{pt(50, 88)} L{pt(8, 40)} Z" fill="{body}" '
        f'stroke="{INK}" stroke-width="{sw:.1f}" stroke-linejoin="round"/>',
        f'<path d="M{pt(38, 40)} L{pt(50, 88)} L{pt(62, 40)} Z" fill="{light}"/>',
        f'<path d="M{pt(8, 40)} L{pt(92, 40)} M{pt(28, 18)} L{pt(38, 40)} L{pt(50, 18)} L{pt(62, 40)} L{pt(72, 18)}" '
        f'fill="none" stroke="{INK}" stroke-width="{sw * 0.6:.1f}" stroke-linejoin="round" stroke-opacity="0.5"/>',
        f'<path d="M{pt(22, 36)} L{pt(30, 25)}" stroke="#FFFFFF" stroke-width="{sw:.1f}" stroke-linecap="round"/>',
    ])


def pile(rows, s, base_y, colour_step=1):
    """Gems stacked in rows from the bottom: rows = [count at the bottom, next, ...]."""
    out = []
    k = 0
    for r, n in enumerate(rows):
        y = base_y - r * s * 1.35
        for i in range(n):
            x = W / 2 + (i - (n - 1) / 2) * s * 1.7
            out.append(gem(x, y, s, k * colour_step))
            k += 1
    return out


def gems_pictures():
    piles = {
        1: ([1], 46),
        2: ([2, 1], 36),
        3: ([3, 2, 1], 30),
        4: ([4, 3, 2, 1], 24),
    }
    for n, (rows, s) in piles.items():
        body = [shadow(W / 2, 196, 40 + 26 * n)] + pile(rows, s, 170)
        body += [sparkle(200, 46, 12), sparkle(56, 70, 8)][: 1 + (n > 2)]
        yield f"gems_{n}", svg(body)
    # The biggest pack: an open chest spilling gems.
    body = [shadow(W / 2, 200, 112)]
    body.append(f'<path d="M52 96 Q52 50 130 50 Q208 50 208 96 Z" fill="#D9A273" stroke="{INK}" stroke-width="6" '
                'stroke-linejoin="round"/>')
    body += pile([5, 4], 20, 104)
    body.append(f'<rect x="46" y="100" width="168" height="92" rx="14" fill="#D9A273" stroke="{INK}" stroke-width="6"/>')
    body.append(f'<rect x="46" y="100" width="168" height="24" rx="10" fill="#7C5246" stroke="{INK}" stroke-width="6"/>')
    body.append(f'<rect x="116" y="116" width="28" height="34" rx="6" fill="#FFC94D" stroke="{INK}" stroke-width="5"/>')
    body.append(f'<path d="M62 138 L62 176" stroke="#FBE7CB" stroke-width="6" stroke-linecap="round" stroke-opacity="0.7"/>')
    body += [gem(40, 178, 18, 1), gem(222, 182, 16, 2), sparkle(206, 40, 13), sparkle(50, 56, 9)]
    yield "gems_5", svg(body)


def ticket(cx, cy, s, angle, colour="#FFC94D"):
    sw = max(3, s * 0.12)
    return (f'<g transform="translate({cx:.1f} {cy:.1f}) rotate({angle}) scale({s / 40:.3f})">'
            f'<path d="M-40 -24 L40 -24 L40 -8 A8 8 0 0 0 40 8 L40 24 L-40 24 L-40 8 A8 8 0 0 0 -40 -8 Z" '
            f'fill="{colour}" stroke="{INK}" stroke-width="{sw * 40 / s:.1f}" stroke-linejoin="round"/>'
            f'<path d="M16 -18 L16 18" stroke="{INK}" stroke-width="3" stroke-dasharray="6 5" stroke-opacity="0.6"/>'
            f'<path d="M-18 -12 L0 0 L-18 12 Z" fill="#F2877C" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
            f'<path d="M-32 -16 L-10 -16" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round" stroke-opacity="0.7"/>'
            '</g>')


def tickets_pictures():
    yield "tickets_1", svg([shadow(130, 194, 70), ticket(130, 150, 44, -6), ticket(130, 110, 44, 6),
                            sparkle(206, 52, 11)])
    yield "tickets_2", svg([shadow(130, 196, 96)] + [ticket(130 + dx, 160 - i * 18, 42, a, c) for i, (dx, a, c) in
                           enumerate([(-8, -4, "#FFC94D"), (6, 3, "#FBC4C0"), (-4, -8, "#FFC94D"), (8, 6, "#8FD3C1"),
                                      (0, -2, "#FFC94D")])] + [sparkle(212, 44, 12)])
    body = [shadow(130, 198, 116)]
    # A crate full of tickets.
    for i, (dx, a, c) in enumerate([(-50, -14, "#FBC4C0"), (0, 4, "#FFC94D"), (48, 16, "#8FD3C1"), (-24, 10, "#FFC94D"),
                                    (26, -8, "#FBC4C0")]):
        body.append(ticket(130 + dx, 88 - (i % 2) * 14, 34, a, c))
    body.append(f'<rect x="38" y="104" width="184" height="88" rx="10" fill="#D9A273" stroke="{INK}" stroke-width="6"/>')
    body.append(f'<path d="M38 134 L222 134 M38 162 L222 162" stroke="{INK}" stroke-width="4" stroke-opacity="0.5"/>')
    body.append(f'<path d="M52 118 L100 118" stroke="#FBE7CB" stroke-width="6" stroke-linecap="round" stroke-opacity="0.7"/>')
    body += [sparkle(218, 40, 13), sparkle(40, 56, 9)]
    yield "tickets_3", svg(body)


def noads_picture():
    body = [shadow(130, 198, 90)]
    body.append(f'<rect x="50" y="46" width="160" height="116" rx="18" fill="#679ACA" stroke="{INK}" stroke-width="6"/>')
    body.append(f'<rect x="66" y="60" width="128" height="88" rx="10" fill="#C9D3DE" stroke="{INK}" stroke-width="4"/>')
    body.append(f'<path d="M118 84 L146 104 L118 124 Z" fill="#FFFFFF" stroke="{INK}" stroke-width="4" '
                'stroke-linejoin="round"/>')
    body.append(f'<path d="M110 162 L96 190 M150 162 L164 190 M84 190 L176 190" stroke="{INK}" stroke-width="6" '
                'stroke-linecap="round"/>')
    body.append(f'<circle cx="130" cy="104" r="72" fill="none" stroke="{INK}" stroke-width="22"/>')
    body.append('<circle cx="130" cy="104" r="72" fill="none" stroke="#F2877C" stroke-width="12"/>')
    body.append(f'<path d="M80 54 L180 154" stroke="{INK}" stroke-width="22" stroke-linecap="round"/>')
    body.append('<path d="M80 54 L180 154" stroke="#F2877C" stroke-width="12" stroke-linecap="round"/>')
    body.append('<path d="M86 60 L100 74" stroke="#FBC4C0" stroke-width="4" stroke-linecap="round"/>')
    body.append(sparkle(216, 36, 12))
    yield "noads", svg(body)


def capsule(cx, cy, s, angle):
    return (f'<g transform="translate({cx:.1f} {cy:.1f}) rotate({angle}) scale({s / 38:.3f})">'
            '<rect x="-38" y="-18" width="76" height="36" rx="18" fill="#FFFFFF"/>'
            '<path d="M0 -15.5 L20 -15.5 A15.5 15.5 0 0 1 20 15.5 L0 15.5 Z" fill="#A786D1"/>'
            f'<rect x="-38" y="-18" width="76" height="36" rx="18" fill="none" stroke="{INK}" stroke-width="5"/>'
            f'<path d="M0 -16 L0 16" stroke="{INK}" stroke-width="4"/>'
            '<path d="M8 -9 L22 -9" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" stroke-opacity="0.6"/>'
            '</g>')


def jar(cx, bottom, w, h, count, seed):
    """A glass jar holding `count` capsules."""
    out = []
    left, right, top = cx - w / 2, cx + w / 2, bottom - h
    out.append(f'<rect x="{left:.1f}" y="{top:.1f}" width="{w:.1f}" height="{h:.1f}" rx="{w * 0.18:.1f}" '
               'fill="#8FD3C1" fill-opacity="0.45"/>')
    cols = max(1, int(w // 36))
    rows = max(1, math.ceil(count / cols))
    k = 0
    for r in range(rows):
        for c in range(cols):
            if k >= count:
                break
            x = left + w * (c + 0.5) / cols + ((r % 2) - 0.5) * 6
            y = bottom - 20 - r * min(26, (h - 40) / max(1, rows - 0.5))
            out.append(capsule(x, y, w / cols * 0.42, ((k * 47 + seed * 13) % 90) - 45))
            k += 1
    out.append(f'<rect x="{left:.1f}" y="{top:.1f}" width="{w:.1f}" height="{h:.1f}" rx="{w * 0.18:.1f}" fill="none" '
               f'stroke="{INK}" stroke-width="6"/>')
    out.append(f'<rect x="{left - 6:.1f}" y="{top - 20:.1f}" width="{w + 12:.1f}" height="26" rx="8" fill="#F2877C" '
               f'stroke="{INK}" stroke-width="6"/>')
    out.append(f'<path d="M{left + 12:.1f} {top + 18:.1f} L{left + 12:.1f} {bottom - 22:.1f}" stroke="#FFFFFF" '
               'stroke-width="6" stroke-linecap="round" stroke-opacity="0.8"/>')
    return out


def capsules_pictures():
    yield "capsules_1", svg([shadow(130, 196, 60)] + jar(130, 192, 84, 110, 3, 1) +
                            [capsule(196, 178, 18, 20), sparkle(200, 60, 11)])
    yield "capsules_2", svg([shadow(130, 198, 86)] + jar(130, 194, 124, 140, 8, 2) +
                            [capsule(44, 182, 18, -30), capsule(218, 184, 18, 25), sparkle(214, 40, 12)])
    yield "capsules_3", svg([shadow(130, 200, 112)] + jar(130, 196, 170, 166, 15, 3) +
                            [capsule(30, 186, 18, -30), capsule(232, 188, 18, 30), sparkle(226, 34, 13),
                             sparkle(30, 60, 9)])


def coin(cx, cy, r):
    sw = max(3, r * 0.14)
    return (f'<circle cx="{cx:.1f}" cy="{cy + r * 0.15:.1f}" r="{r:.1f}" fill="#A9B1BE" stroke="{INK}" stroke-width="{sw:.1f}"/>'
            f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{r:.1f}" fill="#D9DEE6" stroke="{INK}" stroke-width="{sw:.1f}"/>'
            f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{r * 0.62:.1f}" fill="#E9EDF2"/>'
            f'<path d="M{cx - r * 0.5:.1f} {cy - r * 0.3:.1f} Q{cx - r * 0.35:.1f} {cy - r * 0.6:.1f} {cx:.1f} {cy - r * 0.66:.1f}" '
            f'fill="none" stroke="#FFFFFF" stroke-width="{sw:.1f}" stroke-linecap="round"/>')


def sack(cx, bottom, s):
    """A tied sack of silver, s wide."""
    h = s * 1.0
    top = bottom - h
    p = (f"M{cx - s * 0.16:.1f} {top + s * 0.2:.1f} Q{cx - s * 0.62:.1f} {top + s * 0.45:.1f} {cx - s * 0.5:.1f} {bottom - s * 0.12:.1f} "
         f"Q{cx:.1f} {bottom + s * 0.06:.1f} {cx + s * 0.5:.1f} {bottom - s * 0.12:.1f} "
         f"Q{cx + s * 0.62:.1f} {top + s * 0.45:.1f} {cx + s * 0.16:.1f} {top + s * 0.2:.1f} Z")
    ear = (f"M{cx - s * 0.16:.1f} {top + s * 0.2:.1f} L{cx - s * 0.3:.1f} {top:.1f} L{cx:.1f} {top + s * 0.1:.1f} "
           f"L{cx + s * 0.3:.1f} {top:.1f} L{cx + s * 0.16:.1f} {top + s * 0.2:.1f} Z")
    sw = max(4, s * 0.05)
    return [f'<path d="{ear}" fill="#D9A273" stroke="{INK}" stroke-width="{sw:.1f}" stroke-linejoin="round"/>',
            f'<path d="{p}" fill="#D9A273" stroke="{INK}" stroke-width="{sw:.1f}" stroke-linejoin="round"/>',
            f'<path d="M{cx - s * 0.2:.1f} {top + s * 0.2:.1f} L{cx + s * 0.2:.1f} {top + s * 0.2:.1f}" stroke="#F2877C" '
            f'stroke-width="{sw * 1.6:.1f}" stroke-linecap="round"/>',
            coin(cx, bottom - s * 0.36, s * 0.15),
            f'<path d="M{cx - s * 0.36:.1f} {top + s * 0.5:.1f} Q{cx - s * 0.4:.1f} {bottom - s * 0.3:.1f} '
            f'{cx - s * 0.3:.1f} {bottom - s * 0.2:.1f}" fill="none" stroke="#FBE7CB" stroke-width="{sw * 1.2:.1f}" '
            'stroke-linecap="round" stroke-opacity="0.8"/>']


def silver_pictures():
    yield "silver_1", svg([shadow(130, 196, 64)] + sack(126, 192, 110) + [coin(196, 180, 16), sparkle(200, 56, 11)])
    yield "silver_2", svg([shadow(130, 198, 96)] + sack(100, 194, 120) + sack(168, 194, 96) +
                          [coin(216, 184, 15), coin(44, 186, 14), sparkle(214, 40, 12)])
    yield "silver_3", svg([shadow(130, 200, 118)] + sack(74, 196, 100) + sack(186, 196, 100) + sack(130, 200, 134) +
                          [coin(30, 188, 14), coin(232, 188, 15), coin(206, 64, 12), sparkle(226, 30, 13),
                           sparkle(34, 54, 9)])


def banner():
    """The section header: a sliced cream strip with a warm border, to carry a currency icon and a title."""
    body = [f'<rect x="4" y="6" width="192" height="74" rx="30" fill="#D9A273" stroke="{INK}" stroke-width="5"/>',
            f'<rect x="4" y="4" width="192" height="68" rx="30" fill="#FBE7CB" stroke="{INK}" stroke-width="5"/>',
            '<path d="M30 16 L170 16" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" stroke-opacity="0.8"/>']
    return svg(body, 200, 84, ' data-border="40"')


def glow():
    """A soft round light behind a pack's picture."""
    body = ['<defs><radialGradient id="g" cx="50%" cy="50%" r="50%">'
            '<stop offset="0%" stop-color="#FFFFFF" stop-opacity="0.95"/>'
            '<stop offset="70%" stop-color="#FFF6E6" stop-opacity="0.5"/>'
            '<stop offset="100%" stop-color="#FFF6E6" stop-opacity="0"/></radialGradient></defs>',
            '<circle cx="100" cy="100" r="100" fill="url(#g)"/>']
    return svg(body, 200, 200)


def main():
    os.makedirs(OUT, exist_ok=True)
    files = {}
    for gen in (gems_pictures, tickets_pictures, noads_picture, capsules_pictures, silver_pictures):
        for name, text in gen():
            files[name] = text
    files["banner"] = banner()
    files["glow"] = glow()
    for name, text in files.items():
        with open(os.path.join(OUT, name + ".svg"), "w") as f:
            f.write(text)
    print(f"{len(files)} drawings in {os.path.normpath(OUT)}")


if __name__ == "__main__":
    main()
