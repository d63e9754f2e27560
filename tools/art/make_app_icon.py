#!/usr/bin/env python3
"""Draws the program's icon: a salon mirror on a coral tile, with crossed scissors in front and a gold sparkle, in
the game's outlined cut-out style. Standard library only; run from the repository root. Writes assets/art/app/."""
import math
import os

OUT = "#5A3A3C"
CREAM, CORAL, PINK, GOLD, MINT, STEEL = "#FFF6E6", "#F2877C", "#FBC4C0", "#FFC94D", "#8FD3C1", "#C9D3DE"
ST = f'stroke="{OUT}" stroke-width="12" stroke-linejoin="round" stroke-linecap="round"'


def sparkle(cx, cy, r):
    pts = []
    for i in range(8):
        a = -math.pi / 2 + i * math.pi / 4
        rr = r if i % 2 == 0 else r * 0.32
        pts.append(f"{cx + rr * math.cos(a):.1f},{cy + rr * math.sin(a):.1f}")
    return f'<polygon points="{" ".join(pts)}" fill="{GOLD}" {ST}/>'


def blade(angle):
    # One half of the scissors around the pivot at (256, 330): the blade up, the ring down.
    return [f'<g transform="rotate({angle} 256 330)">',
            f'<path d="M242 330 L230 150 Q258 104 284 158 L272 330 Z" fill="{STEEL}" {ST}/>',
            f'<circle cx="256" cy="410" r="44" fill="{CORAL}" {ST}/>',
            f'<circle cx="256" cy="410" r="18" fill="{CREAM}" {ST}/>',
            f'<path d="M256 330 L256 368" {ST}/>',
            '</g>']


def icon():
    body = [f'<rect x="16" y="16" width="480" height="480" rx="112" fill="{CORAL}" {ST}/>',
            f'<rect x="60" y="60" width="392" height="392" rx="84" fill="{PINK}"/>',
            # The mirror: a gilt frame and its glass with a shine.
            f'<ellipse cx="256" cy="232" rx="134" ry="160" fill="{GOLD}" {ST}/>',
            f'<ellipse cx="256" cy="232" rx="104" ry="130" fill="{MINT}" {ST}/>',
            '<path d="M196 160 Q210 130 240 120" fill="none" stroke="#FFFFFF" stroke-width="16" '
            'stroke-linecap="round" stroke-opacity="0.8"/>']
    body += blade(-24) + blade(24)
    body += [f'<circle cx="256" cy="330" r="12" fill="{OUT}"/>', sparkle(390, 120, 46), sparkle(130, 400, 26)]
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 512 512" width="512" height="512">\n'
            + "\n".join(body) + "\n</svg>\n")


def main():
    os.makedirs("assets/art/app", exist_ok=True)
    with open("assets/art/app/icon.svg", "w") as f:
        f.write(icon())


if __name__ == "__main__":
    main()
