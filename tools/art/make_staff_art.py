#!/usr/bin/env python3
"""Draws the staff windows' pictures into assets/art/ui/staff/: the employee card, the portrait well, the working and
resting tags, the padlock of an employee not open yet, the upgrade clock, the lock bar and the skill sheet."""
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "art", "ui", "staff")
LINE = "#5A3A3C"
STROKE = f'stroke="{LINE}" stroke-width="5" stroke-linejoin="round" stroke-linecap="round"'


def svg(name, w, h, body, extra=""):
    text = (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w} {h}" width="{w}" height="{h}" '
            f'data-pivot="0.5,0.5"{extra}>\n{body}</svg>\n')
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write(text)


def main():
    os.makedirs(OUT, exist_ok=True)
    # The list card: cream sheet on a caramel base, with a blue stripe on the left where the portrait sits.
    svg("card", 200, 200, f'''<rect x="4" y="4" width="192" height="192" rx="40" fill="#D9A273" {STROKE}/>
<rect x="4" y="4" width="192" height="180" rx="40" fill="#FFF6E6" {STROKE}/>
<path d="M40 20 L120 20" fill="none" stroke="#FFFFFF" stroke-width="7" stroke-linecap="round"/>
''', ' data-border="56"')
    # The portrait well: a round-cornered mint frame with a soft sky inside.
    svg("portrait", 200, 200, f'''<rect x="5" y="5" width="190" height="190" rx="46" fill="#8FD3C1" {STROKE}/>
<rect x="20" y="20" width="160" height="160" rx="34" fill="#E4F4EF" stroke="#7C5246" stroke-width="3"/>
<path d="M38 40 Q52 28 72 28" fill="none" stroke="#FFFFFF" stroke-width="7" stroke-linecap="round"/>
''', ' data-border="60"')
    # Working: a green tag with a little sparkle-hammer (a star on a handle).
    svg("work", 120, 120, f'''<circle cx="60" cy="60" r="52" fill="#7CC66A" {STROKE}/>
<path d="M60 24 L69 48 L94 50 L74 65 L81 90 L60 76 L39 90 L46 65 L26 50 L51 48 Z" fill="#FFC94D" {STROKE}/>
<path d="M34 34 Q42 24 54 22" fill="none" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round"/>
''')
    # Resting: a lilac tag with a moon and a "z".
    svg("rest", 120, 120, f'''<circle cx="60" cy="60" r="52" fill="#A786D1" {STROKE}/>
<path d="M66 26 A34 34 0 1 0 92 72 A26 26 0 1 1 66 26 Z" fill="#FFF6E6" {STROKE}/>
<path d="M72 34 L90 34 L72 54 L90 54" fill="none" stroke="{LINE}" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>
<path d="M30 38 Q36 28 48 24" fill="none" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round"/>
''')
    # The cover over a portrait that can not be hired yet, and its padlock.
    svg("lock_cover", 200, 200, f'''<rect x="5" y="5" width="190" height="190" rx="46" fill="#5A3A3C" fill-opacity="0.55"/>
''', ' data-border="60"')
    svg("lock", 100, 116, f'''<path d="M28 52 L28 36 A22 22 0 0 1 72 36 L72 52" fill="none" stroke="{LINE}" stroke-width="16" stroke-linecap="round"/>
<path d="M28 52 L28 36 A22 22 0 0 1 72 36 L72 52" fill="none" stroke="#C9D3DE" stroke-width="8" stroke-linecap="round"/>
<rect x="10" y="50" width="80" height="60" rx="16" fill="#FFC94D" {STROKE}/>
<circle cx="50" cy="76" r="8" fill="{LINE}"/>
<path d="M50 78 L50 94" stroke="{LINE}" stroke-width="7" stroke-linecap="round"/>
<path d="M20 62 Q26 56 36 56" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round"/>
''')
    # The upgrade clock beside the lock's title.
    svg("clock", 100, 100, f'''<circle cx="50" cy="52" r="42" fill="#FFF6E6" {STROKE}/>
<circle cx="50" cy="52" r="33" fill="#FBE7CB"/>
<path d="M50 52 L50 30 M50 52 L66 60" stroke="{LINE}" stroke-width="6" stroke-linecap="round"/>
<circle cx="50" cy="52" r="5" fill="#F2877C" stroke="{LINE}" stroke-width="3"/>
<path d="M22 16 L34 8 M78 16 L66 8" stroke="{LINE}" stroke-width="6" stroke-linecap="round"/>
<path d="M30 30 Q38 22 48 21" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round"/>
''')
    # The lock bar: its track and its coral fill (drawn sliced, filled from the left).
    svg("bar_track", 120, 48, f'''<rect x="4" y="4" width="112" height="40" rx="20" fill="#FBE7CB" {STROKE}/>
''', ' data-border="22"')
    svg("bar_fill", 120, 48, f'''<rect x="4" y="4" width="112" height="40" rx="20" fill="#F2877C" {STROKE}/>
<path d="M18 15 L100 15" fill="none" stroke="#FBC4C0" stroke-width="6" stroke-linecap="round"/>
''', ' data-border="22"')
    # The sheet of a level's skill: a pale field with a ribbon-coloured top.
    svg("sheet", 200, 200, f'''<rect x="4" y="4" width="192" height="192" rx="30" fill="#FBE7CB" {STROKE}/>
<rect x="16" y="16" width="168" height="168" rx="22" fill="#FFF6E6"/>
''', ' data-border="48"')
    svg("sheet_next", 200, 200, f'''<rect x="4" y="4" width="192" height="192" rx="30" fill="#D5E8F6" {STROKE}/>
<rect x="16" y="16" width="168" height="168" rx="22" fill="#F4FAFF"/>
''', ' data-border="48"')
    # The arrow from one level to the next.
    svg("next", 90, 90, f'''<path d="M14 34 L48 34 L48 14 L80 45 L48 76 L48 56 L14 56 Z" fill="#FFC94D" {STROKE}/>
''')


if __name__ == "__main__":
    main()
