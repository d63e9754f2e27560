#!/usr/bin/env python3
"""Draws the card game's pictures into assets/art/ui/mini_game/: the card table, the card back, the three faces (the
prize card and two duds), the veil that keeps fingers off the cards while they move, and the four gift icons a prize
can be. Run it from anywhere: python3 tools/art/make_mini_game_art.py"""
import math
import os

OUT = os.path.join(os.path.dirname(__file__), '..', '..', 'assets', 'art', 'ui', 'mini_game')
INK, BROWN, CREAM, SAND, TAN = '#5A3A3C', '#7C5246', '#FFF6E6', '#FBE7CB', '#D9A273'
CORAL, PINK, GOLD, GREEN, MINT, BLUE, PLUM, GREY = ('#F2877C', '#FBC4C0', '#FFC94D', '#7CC66A', '#8FD3C1',
                                                    '#679ACA', '#A786D1', '#C9D3DE')


def svg(name, w, h, body, extra=''):
    with open(os.path.join(OUT, name + '.svg'), 'w') as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w} {h}" width="{w}" height="{h}" '
                f'data-pivot="0.5,0.5"{extra}>\n{body}</svg>\n')


def star(cx, cy, r1, r2, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        r = r1 if i % 2 == 0 else r2
        a = math.radians(rot + i * 180 / n)
        pts.append(f'{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}')
    return ' '.join(pts)


def sparkle(x, y, s, fill=GOLD):
    return (f'<path d="M{x} {y - s} L{x + s * 0.3} {y - s * 0.3} L{x + s} {y} L{x + s * 0.3} {y + s * 0.3} L{x} {y + s} '
            f'L{x - s * 0.3} {y + s * 0.3} L{x - s} {y} L{x - s * 0.3} {y - s * 0.3} Z" fill="{fill}" stroke="{INK}" '
            f'stroke-width="3" stroke-linejoin="round"/>\n')


CW, CH = 240, 340


def card_frame(fill, inner, trim):
    return (f'<rect x="8" y="8" width="{CW - 16}" height="{CH - 16}" rx="26" fill="{fill}" stroke="{INK}" stroke-width="6"/>\n'
            f'<rect x="24" y="24" width="{CW - 48}" height="{CH - 48}" rx="16" fill="{inner}" stroke="{trim}" '
            f'stroke-width="4"/>\n'
            f'<path d="M30 40 C34 32 42 28 52 28" fill="none" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round" '
            f'stroke-opacity="0.8"/>\n')


def card_back():
    body = card_frame(PLUM, '#8E6CC0', CREAM)
    # Rows of small diamonds with a heart in the middle: Serelle's own deck.
    for row, y in enumerate(range(52, CH - 40, 40)):
        for x in range(50 + (row % 2) * 23, CW - 40, 46):
            body += (f'<polygon points="{x},{y - 15} {x + 12},{y} {x},{y + 15} {x - 12},{y}" fill="#B79CE0" '
                     f'fill-opacity="0.9"/>\n')
    body += (f'<rect x="24" y="24" width="{CW - 48}" height="{CH - 48}" rx="16" fill="none" stroke="{CREAM}" '
             f'stroke-width="4"/>\n')
    body += f'<circle cx="120" cy="170" r="54" fill="{CREAM}" stroke="{INK}" stroke-width="5"/>\n'
    body += (f'<path d="M120 200 C90 178 82 160 92 148 C102 136 116 142 120 152 C124 142 138 136 148 148 '
             f'C158 160 150 178 120 200 Z" fill="{CORAL}" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>\n')
    body += sparkle(60, 64, 12, CREAM) + sparkle(180, 276, 12, CREAM)
    svg('card_back', CW, CH, body)


def card_win():
    body = card_frame(GOLD, CREAM, TAN)
    # Rays behind a crowned star: the prize card is the one that shines.
    for i in range(12):
        a = math.radians(i * 30)
        x2, y2 = 120 + 96 * math.cos(a), 176 + 96 * math.sin(a)
        body += (f'<line x1="120" y1="176" x2="{x2:.1f}" y2="{y2:.1f}" stroke="#FFE7A0" stroke-width="14" '
                 f'stroke-linecap="round"/>\n')
    body += (f'<polygon points="{star(120, 180, 72, 32)}" fill="{GOLD}" stroke="{INK}" stroke-width="6" '
             f'stroke-linejoin="round"/>\n')
    body += (f'<path d="M100 162 C104 152 112 146 120 146" fill="none" stroke="#FFFFFF" stroke-width="6" '
             f'stroke-linecap="round"/>\n')
    body += (f'<path d="M78 96 L90 58 L106 80 L120 48 L134 80 L150 58 L162 96 Z" fill="{GOLD}" stroke="{INK}" '
             f'stroke-width="5" stroke-linejoin="round"/>\n'
             f'<rect x="76" y="92" width="88" height="16" rx="6" fill="{TAN}" stroke="{INK}" stroke-width="5"/>\n'
             f'<circle cx="120" cy="70" r="7" fill="{CORAL}" stroke="{INK}" stroke-width="3"/>\n')
    body += f'<circle cx="102" cy="184" r="6" fill="{INK}"/><circle cx="138" cy="184" r="6" fill="{INK}"/>\n'
    body += (f'<path d="M106 202 C114 212 126 212 134 202" fill="none" stroke="{INK}" stroke-width="5" '
             f'stroke-linecap="round"/>\n<ellipse cx="92" cy="200" rx="9" ry="6" fill="{PINK}"/>'
             f'<ellipse cx="148" cy="200" rx="9" ry="6" fill="{PINK}"/>\n')
    body += sparkle(54, 60, 14) + sparkle(190, 118, 10) + sparkle(58, 270, 10) + sparkle(184, 282, 14)
    body += (f'<rect x="64" y="264" width="112" height="34" rx="14" fill="{CORAL}" stroke="{INK}" stroke-width="5"/>\n'
             f'<polygon points="{star(120, 281, 12, 5)}" fill="{CREAM}"/>\n')
    svg('card_win', CW, CH, body)


def card_cloud():
    # A dud: a grumpy rain cloud.
    body = card_frame(GREY, '#EEF2F6', '#B3BFCC')
    body += (f'<path d="M62 196 C40 196 40 164 62 160 C60 130 96 116 112 136 C124 106 170 112 172 146 '
             f'C196 146 200 196 174 196 Z" fill="#FFFFFF" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>\n')
    body += (f'<path d="M96 170 L108 166 M144 166 L156 170" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>\n'
             f'<path d="M110 186 C118 180 134 180 142 186" fill="none" stroke="{INK}" stroke-width="5" '
             f'stroke-linecap="round"/>\n')
    for x, y in ((84, 230), (122, 246), (160, 228), (102, 272), (142, 280)):
        body += (f'<path d="M{x} {y} C{x - 8} {y + 12} {x - 6} {y + 20} {x} {y + 20} C{x + 6} {y + 20} {x + 8} '
                 f'{y + 12} {x} {y} Z" fill="{BLUE}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>\n')
    body += f'<path d="M70 84 L90 64 M80 100 L102 80" stroke="#B3BFCC" stroke-width="6" stroke-linecap="round"/>\n'
    svg('card_lose_1', CW, CH, body)


def card_snail():
    # The other dud: a sleepy snail, in mint, nothing like the prize card.
    body = card_frame(MINT, '#E4F6F0', '#6DB7A4')
    body += (f'<path d="M50 236 C50 220 70 214 96 214 L176 214 C196 214 200 236 186 240 L60 240 C54 240 50 238 50 236 Z" '
             f'fill="{PINK}" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>\n')
    body += f'<circle cx="130" cy="178" r="50" fill="{TAN}" stroke="{INK}" stroke-width="6"/>\n'
    body += (f'<path d="M130 178 C130 168 144 168 144 180 C144 196 118 198 116 178 C114 154 152 150 158 178 '
             f'C162 206 120 218 104 192" fill="none" stroke="{BROWN}" stroke-width="6" stroke-linecap="round"/>\n')
    body += (f'<path d="M58 220 C54 196 60 176 70 170" fill="none" stroke="{INK}" stroke-width="5" '
             f'stroke-linecap="round"/>\n<circle cx="70" cy="168" r="8" fill="{PINK}" stroke="{INK}" stroke-width="4"/>\n'
             f'<path d="M62 216 L74 214" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>\n')
    body += (f'<path d="M150 92 L172 92 L150 116 L172 116" fill="none" stroke="{BROWN}" stroke-width="5" '
             f'stroke-linecap="round" stroke-linejoin="round"/>\n<path d="M182 64 L196 64 L182 80 L196 80" fill="none" '
             f'stroke="{BROWN}" stroke-width="4" stroke-linecap="round" stroke-linejoin="round"/>\n')
    svg('card_lose_2', CW, CH, body)


def table():
    w, h = 960, 520
    body = (f'<ellipse cx="{w / 2}" cy="{h - 14}" rx="{w / 2 - 30}" ry="12" fill="{INK}" fill-opacity="0.2"/>\n'
            f'<rect x="6" y="6" width="{w - 12}" height="{h - 26}" rx="60" fill="{BROWN}" stroke="{INK}" stroke-width="6"/>\n'
            f'<rect x="30" y="28" width="{w - 60}" height="{h - 74}" rx="44" fill="#3FA27A" stroke="{INK}" '
            f'stroke-width="5"/>\n'
            f'<rect x="50" y="48" width="{w - 100}" height="{h - 114}" rx="32" fill="none" stroke="{GOLD}" '
            f'stroke-width="4"/>\n'
            f'<path d="M60 70 C80 50 110 42 150 40" fill="none" stroke="#FFFFFF" stroke-width="7" stroke-linecap="round" '
            f'stroke-opacity="0.5"/>\n')
    svg('table', w, h, body, ' data-border="80"')


def veil():
    # Almost clear: it only catches taps while the cards move.
    svg('sheild', 64, 64, '<rect x="0" y="0" width="64" height="64" fill="#FFFFFF" fill-opacity="0.02"/>\n')


def bubble():
    w, h = 420, 180
    body = (f'<path d="M40 8 L{w - 40} 8 C{w - 14} 8 {w - 8} 20 {w - 8} 44 L{w - 8} {h - 70} C{w - 8} {h - 46} {w - 14} '
            f'{h - 34} {w - 40} {h - 34} L120 {h - 34} L80 {h - 6} L86 {h - 34} L40 {h - 34} C14 {h - 34} 8 {h - 46} 8 '
            f'{h - 70} L8 44 C8 20 14 8 40 8 Z" fill="{CREAM}" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>\n'
            f'<path d="M30 34 C36 24 46 20 60 20" fill="none" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round"/>\n')
    svg('bubble', w, h, body)


def gifts():
    s = 160
    frame = lambda: f'<ellipse cx="80" cy="148" rx="56" ry="8" fill="{INK}" fill-opacity="0.18"/>\n'
    # The thank-you card.
    body = frame() + (f'<rect x="22" y="40" width="116" height="90" rx="10" fill="{CREAM}" stroke="{INK}" stroke-width="6" '
                      f'/>\n'
                      f'<path d="M80 112 C56 96 50 84 58 74 C66 64 76 68 80 76 C84 68 94 64 102 74 C110 84 104 96 80 112 Z" '
                      f'fill="{CORAL}" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>\n'
                      f'<path d="M34 56 L60 52" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round"/>\n')
    svg('product_card', s, s, body)
    # The sample box.
    body = frame() + (f'<path d="M22 62 L80 40 L138 62 L138 126 L80 146 L22 126 Z" fill="{PINK}" stroke="{INK}" '
                      f'stroke-width="6" stroke-linejoin="round"/>\n'
                      f'<path d="M22 62 L80 84 L138 62 M80 84 L80 146" fill="none" stroke="{INK}" stroke-width="5" '
                      f'stroke-linejoin="round"/>\n'
                      f'<path d="M50 50 L108 74 L108 100" fill="none" stroke="{GOLD}" stroke-width="10"/>\n'
                      f'<path d="M50 50 L108 74 L108 100" fill="none" stroke="{INK}" stroke-width="2"/>\n'
                      f'<path d="M32 76 L32 110" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round"/>\n')
    svg('product_samplebox', s, s, body)
    # The bouquet.
    body = frame()
    for cx, cy, c in ((56, 52, CORAL), (104, 52, PLUM), (80, 36, GOLD), (80, 70, PINK)):
        body += f'<circle cx="{cx}" cy="{cy}" r="22" fill="{c}" stroke="{INK}" stroke-width="5"/>\n'
        body += f'<circle cx="{cx}" cy="{cy}" r="7" fill="{CREAM}" stroke="{INK}" stroke-width="3"/>\n'
    body += (f'<path d="M46 86 L114 86 L92 146 L68 146 Z" fill="{GREEN}" stroke="{INK}" stroke-width="6" '
             f'stroke-linejoin="round"/>\n<path d="M62 112 L98 112" stroke="{CORAL}" stroke-width="10" '
             f'stroke-linecap="round"/>\n')
    svg('product_bouquet', s, s, body)
    # The express stamp.
    body = frame()
    body += f'<rect x="28" y="28" width="104" height="112" rx="4" fill="{CREAM}" stroke="{INK}" stroke-width="6"/>\n'
    # The perforated edge.
    for i in range(6):
        for x, y in ((38 + i * 17, 28), (38 + i * 17, 140), (28, 38 + i * 18.5), (132, 38 + i * 18.5)):
            body += f'<circle cx="{x}" cy="{y:.1f}" r="5" fill="#FFFFFF" stroke="{INK}" stroke-width="2"/>\n'
    body += (f'<rect x="40" y="40" width="80" height="88" rx="6" fill="{BLUE}" stroke="{INK}" stroke-width="4"/>\n'
             f'<path d="M50 100 L80 60 L110 100 Z" fill="{GOLD}" stroke="{INK}" stroke-width="4" '
             f'stroke-linejoin="round"/>\n<path d="M56 112 L104 112" stroke="{CREAM}" stroke-width="6" '
             f'stroke-linecap="round"/>\n<path d="M48 48 L70 48" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round"/>\n')
    svg('product_stamp', s, s, body)


if __name__ == '__main__':
    os.makedirs(OUT, exist_ok=True)
    card_back()
    card_win()
    card_cloud()
    card_snail()
    table()
    veil()
    bubble()
    gifts()
