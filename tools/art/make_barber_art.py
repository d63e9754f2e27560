#!/usr/bin/env python3
"""Draws the barber rush's pictures into assets/art/ui/barber/: the HUD icon (a stopwatch with scissors), the offer's
picture (the chairs under a racing clock), the three steps of the explanation, the ribbon the hairstyles ride on
(its rails and the belt strip that moves under them, repeating every 30 px), the clock and earnings plate at the top,
the result's money bag and the plug a waiting customer's bubble shows during the rush. Run it from anywhere:
python3 tools/art/make_barber_art.py"""
import math
import os

OUT = os.path.join(os.path.dirname(__file__), '..', '..', 'assets', 'art', 'ui', 'barber')
INK, BROWN, CREAM, SAND, TAN = '#5A3A3C', '#7C5246', '#FFF6E6', '#FBE7CB', '#D9A273'
CORAL, PINK, GOLD, GREEN, MINT, BLUE, PLUM, GREY, SILVER = ('#F2877C', '#FBC4C0', '#FFC94D', '#7CC66A', '#8FD3C1',
                                                            '#679ACA', '#A786D1', '#C9D3DE', '#E3E8EE')
# The belt's pattern repeats every PERIOD pixels: the ribbon's ScrollX moves it one period a second, as fast as the
# hairstyles ride on it.
PERIOD = 30


def svg(name, w, h, body, extra=''):
    with open(os.path.join(OUT, name + '.svg'), 'w') as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w} {h}" width="{w}" height="{h}" '
                f'data-pivot="0.5,0.5"{extra}>\n{body}</svg>\n')


def sparkle(x, y, s, fill=GOLD):
    return (f'<path d="M{x} {y - s} L{x + s * 0.3} {y - s * 0.3} L{x + s} {y} L{x + s * 0.3} {y + s * 0.3} L{x} {y + s} '
            f'L{x - s * 0.3} {y + s * 0.3} L{x - s} {y} L{x - s * 0.3} {y - s * 0.3} Z" fill="{fill}" stroke="{INK}" '
            f'stroke-width="3" stroke-linejoin="round"/>\n')


def stopwatch(cx, cy, r, hand_deg=40, face=CREAM, rim=CORAL, sw=6):
    """A stopwatch: the crown and side button, the rim, ticks and one sweeping hand with its red wedge of time."""
    b = (f'<rect x="{cx - r * 0.22:.1f}" y="{cy - r * 1.36:.1f}" width="{r * 0.44:.1f}" height="{r * 0.26:.1f}" '
         f'rx="{r * 0.08:.1f}" fill="{rim}" stroke="{INK}" stroke-width="{sw * 0.8:.1f}"/>\n'
         f'<rect x="{cx - r * 0.1:.1f}" y="{cy - r * 1.14:.1f}" width="{r * 0.2:.1f}" height="{r * 0.2:.1f}" '
         f'fill="{TAN}" stroke="{INK}" stroke-width="{sw * 0.6:.1f}"/>\n')
    a = math.radians(-45)
    bx, by = cx + r * 1.02 * math.cos(a), cy + r * 1.02 * math.sin(a)
    b += (f'<rect x="{bx - r * 0.12:.1f}" y="{by - r * 0.12:.1f}" width="{r * 0.24:.1f}" height="{r * 0.24:.1f}" '
          f'rx="{r * 0.06:.1f}" fill="{rim}" stroke="{INK}" stroke-width="{sw * 0.6:.1f}" '
          f'transform="rotate(45 {bx:.1f} {by:.1f})"/>\n')
    b += f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{rim}" stroke="{INK}" stroke-width="{sw}"/>\n'
    b += f'<circle cx="{cx}" cy="{cy}" r="{r * 0.8:.1f}" fill="{face}" stroke="{INK}" stroke-width="{sw * 0.6:.1f}"/>\n'
    # The time gone by: a soft wedge from twelve o'clock to the hand.
    ha = math.radians(hand_deg - 90)
    hx, hy = cx + r * 0.7 * math.cos(ha), cy + r * 0.7 * math.sin(ha)
    large = 1 if hand_deg > 180 else 0
    b += (f'<path d="M{cx} {cy} L{cx} {cy - r * 0.7:.1f} A{r * 0.7:.1f} {r * 0.7:.1f} 0 {large} 1 {hx:.1f} {hy:.1f} Z" '
          f'fill="{PINK}"/>\n')
    for i in range(12):
        t = math.radians(i * 30)
        r1, r2 = (r * 0.62, r * 0.74) if i % 3 else (r * 0.56, r * 0.74)
        b += (f'<line x1="{cx + r1 * math.sin(t):.1f}" y1="{cy - r1 * math.cos(t):.1f}" x2="{cx + r2 * math.sin(t):.1f}" '
              f'y2="{cy - r2 * math.cos(t):.1f}" stroke="{INK}" stroke-width="{sw * (0.6 if i % 3 else 0.8):.1f}" '
              f'stroke-linecap="round"/>\n')
    b += (f'<line x1="{cx}" y1="{cy}" x2="{hx:.1f}" y2="{hy:.1f}" stroke="{INK}" stroke-width="{sw * 0.9:.1f}" '
          f'stroke-linecap="round"/>\n<circle cx="{cx}" cy="{cy}" r="{r * 0.1:.1f}" fill="{GOLD}" stroke="{INK}" '
          f'stroke-width="{sw * 0.5:.1f}"/>\n')
    b += (f'<path d="M{cx - r * 0.56:.1f} {cy - r * 0.46:.1f} A{r * 0.72:.1f} {r * 0.72:.1f} 0 0 1 {cx - r * 0.1:.1f} '
          f'{cy - r * 0.72:.1f}" fill="none" stroke="#FFFFFF" stroke-width="{sw * 0.8:.1f}" stroke-linecap="round" '
          f'stroke-opacity="0.8"/>\n')
    return b


def scissors(cx, cy, s, deg=0):
    """Open scissors, blades up, rings down, turned by deg."""
    b = (f'<g transform="translate({cx} {cy}) rotate({deg}) scale({s})">\n'
         f'<path d="M-6 10 L16 -44 M6 10 L-16 -44" stroke="{INK}" stroke-width="13" stroke-linecap="round"/>\n'
         f'<path d="M-6 10 L16 -44 M6 10 L-16 -44" stroke="{SILVER}" stroke-width="7" stroke-linecap="round"/>\n'
         f'<circle cx="-15" cy="26" r="14" fill="none" stroke="{INK}" stroke-width="11"/>\n'
         f'<circle cx="-15" cy="26" r="14" fill="none" stroke="{CORAL}" stroke-width="6"/>\n'
         f'<circle cx="15" cy="26" r="14" fill="none" stroke="{INK}" stroke-width="11"/>\n'
         f'<circle cx="15" cy="26" r="14" fill="none" stroke="{CORAL}" stroke-width="6"/>\n'
         f'<circle cx="0" cy="0" r="5" fill="{GOLD}" stroke="{INK}" stroke-width="3"/>\n</g>\n')
    return b


def speed_lines(x, y, n, length, gap, color=TAN):
    return ''.join(f'<line x1="{x}" y1="{y + i * gap}" x2="{x + length - i * 8}" y2="{y + i * gap}" stroke="{color}" '
                   f'stroke-width="7" stroke-linecap="round"/>\n' for i in range(n))


def hud_icon():
    body = stopwatch(46, 56, 30, 130, sw=5)
    body += scissors(74, 70, 0.52, 28)
    svg('rush_icon', 100, 100, body)


def barber_chair(x, y, s, seat=CORAL):
    """A small styling chair seen from the front."""
    return (f'<g transform="translate({x} {y}) scale({s})">\n'
            f'<ellipse cx="0" cy="86" rx="46" ry="9" fill="{INK}" fill-opacity="0.18"/>\n'
            f'<rect x="-8" y="46" width="16" height="36" fill="{GREY}" stroke="{INK}" stroke-width="5"/>\n'
            f'<ellipse cx="0" cy="84" rx="34" ry="8" fill="{GREY}" stroke="{INK}" stroke-width="5"/>\n'
            f'<rect x="-36" y="-40" width="72" height="64" rx="20" fill="{seat}" stroke="{INK}" stroke-width="6"/>\n'
            f'<rect x="-46" y="16" width="92" height="34" rx="14" fill="{seat}" stroke="{INK}" stroke-width="6"/>\n'
            f'<rect x="-54" y="4" width="18" height="30" rx="8" fill="{TAN}" stroke="{INK}" stroke-width="5"/>\n'
            f'<rect x="36" y="4" width="18" height="30" rx="8" fill="{TAN}" stroke="{INK}" stroke-width="5"/>\n'
            f'<path d="M-22 -28 L10 -28" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round" stroke-opacity="0.6"/>\n'
            f'</g>\n')


def offer_art():
    w, h = 640, 360
    body = (f'<rect x="6" y="6" width="{w - 12}" height="{h - 12}" rx="44" fill="#FDEBD6" stroke="{INK}" '
            f'stroke-width="6"/>\n'
            f'<rect x="26" y="26" width="{w - 52}" height="{h - 150}" rx="30" fill="#F7D9C4"/>\n')
    # The salon's back wall with three chairs, and the floor before them.
    body += f'<rect x="26" y="{h - 124}" width="{w - 52}" height="98" rx="20" fill="#E8C2A0"/>\n'
    for i, x in enumerate((150, 320, 490)):
        body += (f'<rect x="{x - 46}" y="60" width="92" height="110" rx="40" fill="#DCEFF2" stroke="{INK}" '
                 f'stroke-width="5"/>\n<path d="M{x - 26} 84 L{x - 6} 70" stroke="#FFFFFF" stroke-width="8" '
                 f'stroke-linecap="round"/>\n')
        body += barber_chair(x, 176, 0.9, (CORAL, PLUM, BLUE)[i])
    # The barber pole on the left and the racing clock over it all.
    body += (f'<rect x="50" y="70" width="34" height="170" rx="17" fill="#FFFFFF" stroke="{INK}" stroke-width="6"/>\n')
    for k in range(5):
        y0 = 86 + k * 32
        body += (f'<path d="M54 {y0} L80 {y0 - 16} L80 {y0 - 4} L54 {y0 + 12} Z" fill="{CORAL}"/>\n')
    body += (f'<rect x="50" y="70" width="34" height="170" rx="17" fill="none" stroke="{INK}" stroke-width="6"/>\n'
             f'<rect x="44" y="56" width="46" height="20" rx="8" fill="{GOLD}" stroke="{INK}" stroke-width="5"/>\n'
             f'<rect x="44" y="236" width="46" height="20" rx="8" fill="{GOLD}" stroke="{INK}" stroke-width="5"/>\n')
    body += speed_lines(420, 240, 3, 130, 26)
    body += stopwatch(540, 120, 70, 250, sw=7)
    body += scissors(250, 290, 0.9, -70) + scissors(420, 300, 0.8, 64)
    body += sparkle(110, 300, 16) + sparkle(600, 250, 12) + sparkle(236, 64, 12, CREAM)
    svg('offer_art', w, h, body)


def bubble(cx, cy, r, inner):
    return (f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{SAND}" stroke="{INK}" stroke-width="5"/>\n'
            f'<circle cx="{cx}" cy="{cy}" r="{r - 9}" fill="none" stroke="{MINT}" stroke-width="8"/>\n' + inner)


def hand(x, y, s):
    """A pointing hand, finger up-left, for the drag."""
    return (f'<g transform="translate({x} {y}) scale({s})">\n'
            f'<path d="M-4 -40 C-4 -50 10 -50 10 -40 L10 -6 L14 -8 C20 -12 28 -8 28 0 L30 -2 C36 -6 44 -2 44 6 '
            f'L46 6 C52 4 58 8 58 16 L58 40 C58 58 46 70 28 70 L18 70 C4 70 -6 62 -12 50 L-26 22 C-30 14 -20 6 -12 14 '
            f'L-4 24 Z" fill="{PINK}" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>\n'
            f'<path d="M10 -6 L10 20 M28 0 L28 22 M44 6 L44 24" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>\n'
            f'</g>\n')


def hair_card(x, y, s, color=PLUM):
    """A hairstyle slot as the ribbon shows it: a tile with a head of hair."""
    return (f'<g transform="translate({x} {y}) scale({s})">\n'
            f'<rect x="-50" y="-56" width="100" height="112" rx="22" fill="{color}" stroke="{INK}" stroke-width="6"/>\n'
            f'<circle cx="0" cy="-4" r="26" fill="{PINK}" stroke="{INK}" stroke-width="5"/>\n'
            f'<path d="M-30 -6 C-34 -40 30 -46 30 -8 C22 -22 -12 -24 -30 -6 Z" fill="{BROWN}" stroke="{INK}" '
            f'stroke-width="5" stroke-linejoin="round"/>\n'
            f'<rect x="-36" y="30" width="72" height="16" rx="8" fill="{CREAM}" stroke="{INK}" stroke-width="4"/>\n'
            f'</g>\n')


def step_frame(w, h):
    return (f'<rect x="4" y="4" width="{w - 8}" height="{h - 8}" rx="32" fill="#FDEBD6" stroke="{INK}" '
            f'stroke-width="5"/>\n')


def about_drag():
    w, h = 260, 220
    body = step_frame(w, h)
    body += bubble(190, 70, 44, f'<circle cx="190" cy="70" r="14" fill="none" stroke="{TAN}" stroke-width="6" '
                                f'stroke-dasharray="8 7"/>\n')
    body += (f'<path d="M74 156 C92 110 128 90 150 84" fill="none" stroke="{CORAL}" stroke-width="7" '
             f'stroke-linecap="round" stroke-dasharray="14 10"/>\n'
             f'<path d="M140 70 L160 82 L138 96" fill="none" stroke="{CORAL}" stroke-width="7" stroke-linecap="round" '
             f'stroke-linejoin="round"/>\n')
    body += hair_card(70, 156, 0.72) + hand(86, 172, 0.55)
    svg('about_drag', w, h, body)


def about_clock():
    w, h = 260, 220
    body = step_frame(w, h)
    body += stopwatch(130, 120, 64, 90, sw=6)
    body += sparkle(44, 50, 12) + sparkle(220, 188, 10)
    svg('about_clock', w, h, body)


def coin(cx, cy, r, face=GOLD, rim='#E3A52F'):
    return (f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{rim}" stroke="{INK}" stroke-width="5"/>\n'
            f'<circle cx="{cx}" cy="{cy - 3}" r="{r - 6}" fill="{face}"/>\n'
            f'<path d="M{cx - r * 0.4:.1f} {cy - r * 0.35:.1f} A{r * 0.5:.1f} {r * 0.5:.1f} 0 0 1 {cx:.1f} '
            f'{cy - r * 0.6:.1f}" fill="none" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round"/>\n')


def money_bag(cx, cy, s):
    return (f'<g transform="translate({cx} {cy}) scale({s})">\n'
            f'<ellipse cx="0" cy="74" rx="70" ry="12" fill="{INK}" fill-opacity="0.18"/>\n'
            f'<path d="M-30 -50 C-50 -30 -76 10 -70 40 C-64 70 -30 76 0 76 C30 76 64 70 70 40 C76 10 50 -30 30 -50 Z" '
            f'fill="{TAN}" stroke="{INK}" stroke-width="7" stroke-linejoin="round"/>\n'
            f'<path d="M-30 -50 C-40 -70 -30 -82 -16 -74 C-8 -88 8 -88 16 -74 C30 -82 40 -70 30 -50 Z" fill="{TAN}" '
            f'stroke="{INK}" stroke-width="7" stroke-linejoin="round"/>\n'
            f'<rect x="-36" y="-56" width="72" height="14" rx="7" fill="{CORAL}" stroke="{INK}" stroke-width="5"/>\n'
            f'<circle cx="0" cy="20" r="26" fill="{GOLD}" stroke="{INK}" stroke-width="5"/>\n'
            f'<path d="M6 8 C-10 2 -14 18 0 20 C14 22 10 38 -6 32 M0 2 L0 38" fill="none" stroke="{INK}" '
            f'stroke-width="5" stroke-linecap="round"/>\n'
            f'<path d="M-50 0 C-50 -14 -40 -26 -30 -32" fill="none" stroke="#FFFFFF" stroke-width="7" '
            f'stroke-linecap="round" stroke-opacity="0.7"/>\n</g>\n')


def about_reward():
    w, h = 260, 220
    body = step_frame(w, h)
    body += money_bag(104, 112, 0.92)
    body += (f'<rect x="160" y="70" width="78" height="54" rx="18" fill="{CORAL}" stroke="{INK}" stroke-width="5"/>\n'
             f'<path d="M178 84 L198 108 M198 84 L178 108" stroke="#FFFFFF" stroke-width="7" stroke-linecap="round"/>\n'
             f'<path d="M212 86 C226 80 232 100 214 110 L232 110" fill="none" stroke="#FFFFFF" stroke-width="6" '
             f'stroke-linecap="round" stroke-linejoin="round"/>\n')
    body += coin(190, 168, 20) + sparkle(40, 44, 12)
    svg('about_reward', w, h, body)


def result_art():
    w, h = 420, 300
    body = ''
    for i in range(14):
        a = math.radians(i * 360 / 14)
        body += (f'<path d="M210 150 L{210 + 200 * math.cos(a - 0.11):.1f} {150 + 200 * math.sin(a - 0.11):.1f} '
                 f'L{210 + 200 * math.cos(a + 0.11):.1f} {150 + 200 * math.sin(a + 0.11):.1f} Z" fill="#FFE7A0" '
                 f'fill-opacity="0.7"/>\n')
    body += money_bag(210, 150, 1.35)
    body += coin(88, 226, 28) + coin(332, 232, 24, SILVER, '#AEB7C2') + coin(300, 200, 20)
    body += scissors(96, 120, 0.8, -30) + sparkle(350, 80, 16) + sparkle(70, 60, 12) + sparkle(370, 170, 10)
    svg('result_art', w, h, body)


def plate():
    # The clock and earnings plate under the top bar: a cream plate with a coral rim, sliced.
    svg('plate', 180, 120,
        f'<rect x="4" y="8" width="172" height="108" rx="40" fill="{CORAL}" stroke="{INK}" stroke-width="5"/>\n'
        f'<rect x="4" y="4" width="172" height="104" rx="40" fill="{CREAM}" stroke="{INK}" stroke-width="5"/>\n'
        f'<path d="M40 20 L110 20" stroke="#FFFFFF" stroke-width="7" stroke-linecap="round" stroke-opacity="0.8"/>\n',
        ' data-border="46"')


def clock_icon():
    svg('clock', 100, 100, stopwatch(50, 56, 34, 200, sw=5))


def rail():
    # The ribbon's frame: a plum rail above and below the belt, open in the middle so the belt shows through.
    w, h = 240, 300
    body = (f'<rect x="0" y="0" width="{w}" height="46" fill="{PLUM}"/>\n'
            f'<rect x="0" y="40" width="{w}" height="10" fill="#8E6CC0"/>\n'
            f'<line x1="0" y1="4" x2="{w}" y2="4" stroke="{INK}" stroke-width="8"/>\n'
            f'<line x1="0" y1="50" x2="{w}" y2="50" stroke="{INK}" stroke-width="6"/>\n'
            f'<line x1="20" y1="20" x2="{w - 20}" y2="20" stroke="#C6AEEA" stroke-width="6" stroke-linecap="round"/>\n'
            f'<rect x="0" y="{h - 50}" width="{w}" height="50" fill="{PLUM}"/>\n'
            f'<rect x="0" y="{h - 50}" width="{w}" height="10" fill="#8E6CC0"/>\n'
            f'<line x1="0" y1="{h - 50}" x2="{w}" y2="{h - 50}" stroke="{INK}" stroke-width="6"/>\n')
    for x in range(30, w, 60):
        body += (f'<circle cx="{x}" cy="{h - 22}" r="10" fill="{GREY}" stroke="{INK}" stroke-width="4"/>\n'
                 f'<line x1="{x - 6}" y1="{h - 22}" x2="{x + 6}" y2="{h - 22}" stroke="{INK}" stroke-width="3"/>\n')
    svg('rail', w, h, body, ' data-border="0,56,0,56"')


def belt():
    # The belt under the hairstyles: warm chevrons pointing the way they ride, one every PERIOD pixels.
    w, h = 1680, 250
    body = f'<rect x="0" y="0" width="{w}" height="{h}" fill="#F4D8B8"/>\n'
    body += f'<rect x="0" y="0" width="{w}" height="14" fill="#E2BB92"/>\n'
    body += f'<rect x="0" y="{h - 14}" width="{w}" height="14" fill="#E2BB92"/>\n'
    for x in range(0, w + PERIOD, PERIOD):
        body += (f'<path d="M{x + 18} {h / 2 - 40:g} L{x + 6} {h / 2:g} L{x + 18} {h / 2 + 40:g}" fill="none" '
                 f'stroke="#EAC39C" stroke-width="7" '
                 f'stroke-linecap="round" stroke-linejoin="round"/>\n')
    svg('belt', w, h, body)


def plug():
    # What a waiting customer's bubble shows during the rush: an empty, dashed place with a little arrow in,
    # asking for a hairstyle to be dropped on it.
    body = (f'<circle cx="50" cy="50" r="34" fill="{CREAM}" stroke="{TAN}" stroke-width="6" stroke-dasharray="11 8"/>\n'
            f'<path d="M50 28 L50 62" stroke="{CORAL}" stroke-width="9" stroke-linecap="round"/>\n'
            f'<path d="M36 50 L50 66 L64 50" fill="none" stroke="{CORAL}" stroke-width="9" stroke-linecap="round" '
            f'stroke-linejoin="round"/>\n'
            f'<path d="M34 74 L66 74" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>\n')
    svg('plug', 100, 100, body)


def about_button():
    # The offer's "how does it work" button: a round blue badge with a question mark, the size of the close button.
    body = (f'<circle cx="62" cy="66" r="54" fill="#4E7FAE" stroke="{INK}" stroke-width="5"/>\n'
            f'<circle cx="62" cy="62" r="54" fill="{BLUE}" stroke="{INK}" stroke-width="5"/>\n'
            f'<path d="M44 46 C44 24 82 22 82 46 C82 60 62 62 62 78" fill="none" stroke="{INK}" stroke-width="16" '
            f'stroke-linecap="round" stroke-linejoin="round"/>\n'
            f'<path d="M44 46 C44 24 82 22 82 46 C82 60 62 62 62 78" fill="none" stroke="#FFFFFF" stroke-width="9" '
            f'stroke-linecap="round" stroke-linejoin="round"/>\n'
            f'<circle cx="62" cy="96" r="9" fill="#FFFFFF" stroke="{INK}" stroke-width="4"/>\n'
            f'<path d="M30 40 C34 28 42 20 52 16" fill="none" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round" '
            f'stroke-opacity="0.6"/>\n')
    svg('about_button', 124, 124, body)


def main():
    os.makedirs(OUT, exist_ok=True)
    hud_icon()
    about_button()
    offer_art()
    about_drag()
    about_clock()
    about_reward()
    result_art()
    plate()
    clock_icon()
    rail()
    belt()
    plug()


if __name__ == '__main__':
    main()
