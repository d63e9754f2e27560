#!/usr/bin/env python3
"""Draws the task windows' pictures into assets/art/ui/tasks/: the task row, the tabs' icons (a trophy, a calendar
and an appointment book), the daily tab's padlock, the "done" stamp, the progress bar, the reward pictures of the
reward dialog (a heap of silver, a heap of gold, a star of prestige) and the empty appointment book."""
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "art", "ui", "tasks")
LINE = "#5A3A3C"
STROKE = f'stroke="{LINE}" stroke-width="5" stroke-linejoin="round" stroke-linecap="round"'
SHINE = 'fill="none" stroke="#FFFFFF" stroke-width="7" stroke-linecap="round"'


def svg(name, w, h, body, extra=""):
    text = (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w} {h}" width="{w}" height="{h}" '
            f'data-pivot="0.5,0.5"{extra}>\n{body}</svg>\n')
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write(text)


def coin(cx, cy, r, face, rim, mark=""):
    return (f'<ellipse cx="{cx}" cy="{cy + r * 0.18:.0f}" rx="{r}" ry="{r * 0.9:.0f}" fill="{rim}" {STROKE}/>\n'
            f'<ellipse cx="{cx}" cy="{cy}" rx="{r}" ry="{r * 0.9:.0f}" fill="{face}" {STROKE}/>\n'
            f'<ellipse cx="{cx}" cy="{cy}" rx="{r * 0.62:.0f}" ry="{r * 0.55:.0f}" fill="none" stroke="{rim}" '
            f'stroke-width="5"/>\n{mark}'
            f'<path d="M{cx - r * 0.6:.0f} {cy - r * 0.35:.0f} Q{cx - r * 0.4:.0f} {cy - r * 0.7:.0f} '
            f'{cx:.0f} {cy - r * 0.72:.0f}" {SHINE}/>\n')


def star(cx, cy, r, fill):
    import math
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.48
        pts.append(f"{cx + rr * math.cos(a):.1f},{cy + rr * math.sin(a):.1f}")
    return f'<polygon points="{" ".join(pts)}" fill="{fill}" {STROKE}/>\n'


def heap(face, rim):
    body = ""
    for cx, cy, r in [(110, 200, 62), (230, 200, 62), (170, 176, 64), (110, 130, 58), (230, 132, 58), (170, 92, 60)]:
        body += coin(cx, cy, r, face, rim)
    return body


def main():
    os.makedirs(OUT, exist_ok=True)
    # The row: a cream card on a caramel base with a soft sand band at the left where the reward sits.
    svg("row", 200, 200, f'''<rect x="4" y="6" width="192" height="190" rx="40" fill="#D9A273" {STROKE}/>
<rect x="4" y="4" width="192" height="178" rx="40" fill="#FFF6E6" {STROKE}/>
<path d="M40 20 L130 20" {SHINE}/>
''', ' data-border="56"')
    # The fixed all-dailies row: the same card in peach, so it reads as the day's big goal.
    svg("row_top", 200, 200, f'''<rect x="4" y="6" width="192" height="190" rx="40" fill="#F2877C" {STROKE}/>
<rect x="4" y="4" width="192" height="178" rx="40" fill="#FBE7CB" {STROKE}/>
<path d="M40 20 L130 20" {SHINE}/>
''', ' data-border="56"')
    # The reward's round well.
    svg("reward_well", 160, 160, f'''<circle cx="80" cy="80" r="72" fill="#FBC4C0" {STROKE}/>
<circle cx="80" cy="80" r="54" fill="#FFF6E6" stroke="#7C5246" stroke-width="3"/>
<path d="M34 54 Q46 30 72 24" {SHINE}/>
''')
    # The progress bar: a sunk track and a green fill.
    svg("bar_track", 200, 60, f'''<rect x="4" y="4" width="192" height="52" rx="26" fill="#7C5246" {STROKE}/>
<rect x="12" y="12" width="176" height="36" rx="18" fill="#5A3A3C"/>
''', ' data-border="28"')
    svg("bar_fill", 200, 60, f'''<rect x="4" y="4" width="192" height="52" rx="26" fill="#7CC66A" {STROKE}/>
<path d="M26 18 L174 18" fill="none" stroke="#C9F0BE" stroke-width="7" stroke-linecap="round"/>
''', ' data-border="28"')
    # The done stamp: a green rosette with a white tick.
    svg("done", 160, 160, f'''{star(80, 80, 74, "#7CC66A")}<circle cx="80" cy="80" r="44" fill="#A6DC96" {STROKE}/>
<path d="M58 82 L74 98 L104 64" fill="none" stroke="#FFFFFF" stroke-width="14" stroke-linecap="round" stroke-linejoin="round"/>
<path d="M58 82 L74 98 L104 64" fill="none" stroke="{LINE}" stroke-width="4" stroke-linecap="round" stroke-linejoin="round"/>
''')
    # Tab icons.
    svg("tab_achieve", 120, 120, f'''<path d="M30 22 L90 22 L86 62 Q60 84 34 62 Z" fill="#FFC94D" {STROKE}/>
<path d="M30 30 Q10 30 14 46 Q18 58 34 58" fill="none" {STROKE}/>
<path d="M90 30 Q110 30 106 46 Q102 58 86 58" fill="none" {STROKE}/>
<rect x="52" y="74" width="16" height="16" fill="#D9A273" {STROKE}/>
<rect x="34" y="88" width="52" height="18" rx="6" fill="#7C5246" {STROKE}/>
<path d="M42 32 Q44 50 54 60" {SHINE}/>
''')
    svg("tab_daily", 120, 120, f'''<rect x="14" y="22" width="92" height="84" rx="16" fill="#FFF6E6" {STROKE}/>
<path d="M14 46 L14 38 Q14 22 30 22 L90 22 Q106 22 106 38 L106 46 Z" fill="#F2877C" {STROKE}/>
<rect x="34" y="10" width="10" height="24" rx="5" fill="#C9D3DE" {STROKE}/>
<rect x="76" y="10" width="10" height="24" rx="5" fill="#C9D3DE" {STROKE}/>
<path d="M40 74 L54 88 L82 60" fill="none" stroke="#7CC66A" stroke-width="10" stroke-linecap="round" stroke-linejoin="round"/>
''')
    svg("tab_booking", 120, 120, f'''<rect x="18" y="14" width="84" height="94" rx="12" fill="#679ACA" {STROKE}/>
<rect x="30" y="14" width="72" height="94" rx="10" fill="#8FD3C1" {STROKE}/>
<circle cx="66" cy="58" r="24" fill="#FFF6E6" {STROKE}/>
<path d="M66 44 L66 58 L76 64" fill="none" stroke="{LINE}" stroke-width="5" stroke-linecap="round"/>
<path d="M40 28 L90 28" {SHINE}/>
''')
    # The daily tab's padlock.
    svg("lock", 100, 120, f'''<path d="M28 54 L28 38 Q28 12 50 12 Q72 12 72 38 L72 54" fill="none" stroke="{LINE}" stroke-width="14" stroke-linecap="round"/>
<path d="M28 54 L28 38 Q28 12 50 12 Q72 12 72 38 L72 54" fill="none" stroke="#C9D3DE" stroke-width="6" stroke-linecap="round"/>
<rect x="12" y="50" width="76" height="60" rx="14" fill="#FFC94D" {STROKE}/>
<circle cx="50" cy="76" r="8" fill="{LINE}"/><rect x="46" y="78" width="8" height="18" rx="4" fill="{LINE}"/>
<path d="M22 62 L40 62" {SHINE}/>
''')
    # The reward dialog's pictures.
    svg("reward_silver", 340, 280, heap("#E8EEF4", "#C9D3DE"))
    svg("reward_gold", 340, 280, heap("#FFC94D", "#D9A273"))
    svg("reward_prestige", 340, 280, f'''<circle cx="170" cy="140" r="120" fill="#FBE7CB" stroke="#FBC4C0" stroke-width="10"/>
{star(170, 146, 116, "#F2877C")}{star(170, 146, 62, "#FBC4C0")}<path d="M120 90 Q140 62 170 56" {SHINE}/>
''')
    # The empty appointment list: an open book with a little clock.
    svg("empty_book", 360, 260, f'''<path d="M20 60 Q100 30 180 60 L180 236 Q100 206 20 236 Z" fill="#FFF6E6" {STROKE}/>
<path d="M340 60 Q260 30 180 60 L180 236 Q260 206 340 236 Z" fill="#FBE7CB" {STROKE}/>
<path d="M48 92 L150 80 M48 124 L150 112 M48 156 L120 148" fill="none" stroke="#D9A273" stroke-width="6" stroke-linecap="round"/>
<circle cx="262" cy="138" r="52" fill="#8FD3C1" {STROKE}/>
<circle cx="262" cy="138" r="38" fill="#FFF6E6" stroke="#7C5246" stroke-width="3"/>
<path d="M262 112 L262 138 L282 150" fill="none" stroke="{LINE}" stroke-width="6" stroke-linecap="round"/>
<path d="M226 110 Q238 94 256 90" {SHINE}/>
''')
    # The speed-up button while it is not on offer: a grey advert button with a clock.
    svg("advert_off", 200, 130, f'''<rect x="4" y="8" width="192" height="118" rx="40" fill="#9AA3AE" {STROKE}/>
<rect x="4" y="4" width="192" height="110" rx="40" fill="#C9D3DE" {STROKE}/>
<path d="M36 22 L120 22" {SHINE}/>
''', ' data-border="50"')


if __name__ == "__main__":
    main()
