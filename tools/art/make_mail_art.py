#!/usr/bin/env python3
"""Draws the bag, mail and wishing-pool pictures: the bag's tiles and sheet, its tab icons and the time capsule's
large picture; the five special items and the wishing pool's prizes; a picture for every letter and secret recipe
book; the mail box's and the wish window's pieces; and the floor drawings of the wishing pool and the mail box at
every level (the same drawings as their building icons, so the two never drift apart). Standard library only; run
from the repository root. Also writes the wish window's rig, skeletons/ui/pary_pool: the pool at each level
(skins "level_2" .. "level_6" over the default's level 1), idling in "daiji" and granting a wish in "xuyuan".
Writes assets/art/ui/bag/, ui/mail/, ui/pary/, items/, mail/, scene/ and assets/skeletons/ui/."""
import json
import math
import os
import pathlib
import sys
import xml.etree.ElementTree as ET

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import adorn_drawn as d  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parents[2]
ART = ROOT / "assets" / "art"
SK = ROOT / "assets" / "skeletons"
SVGNS = "http://www.w3.org/2000/svg"
ET.register_namespace("", SVGNS)
INK, BROWN, CREAM, SAND, TAN = "#5A3A3C", "#7C5246", "#FFF6E6", "#FBE7CB", "#D9A273"
CORAL, PINK, GOLD, GREEN = "#F2877C", "#FBC4C0", "#FFC94D", "#7CC66A"
MINT, BLUE, PLUM, GREY = "#8FD3C1", "#679ACA", "#A786D1", "#C9D3DE"
ST = f'stroke="{INK}" stroke-width="5" stroke-linejoin="round" stroke-linecap="round"'


def svg(w, h, body, extra=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w} {h}" width="{w}" height="{h}"{extra}>\n'
            + "\n".join(body) + "\n</svg>\n")


def write(rel, text):
    p = ART / rel
    os.makedirs(p.parent, exist_ok=True)
    p.write_text(text)


def shine(x1, y1, x2, y2, w=6):
    return (f'<path d="M{x1} {y1} L{x2} {y2}" fill="none" stroke="#FFFFFF" stroke-width="{w}" '
            f'stroke-linecap="round" stroke-opacity="0.7"/>')


# ---------------------------------------------------------------- bag pieces

def tile(fill, rim, foot):
    # A rounded tile with a darker lip along its foot; it stretches, its corners kept by data-border.
    return svg(160, 190, [f'<rect x="5" y="5" width="150" height="180" rx="30" fill="{foot}" stroke="{INK}" stroke-width="5"/>',
                          f'<rect x="5" y="5" width="150" height="168" rx="30" fill="{fill}" stroke="{rim}" stroke-width="5"/>',
                          shine(32, 22, 84, 22)], ' data-border="44"')


def sheet():
    # The bottom sheet: a cream panel with a coral rim along its top edge, square at its foot (it meets the screen's
    # edge).
    return svg(240, 200, [f'<path d="M4 200 L4 48 Q4 8 44 8 L196 8 Q236 8 236 48 L236 200 Z" fill="{CORAL}" {ST}/>',
                          f'<path d="M4 200 L4 60 Q4 24 40 24 L200 24 Q236 24 236 60 L236 200 Z" fill="{CREAM}" {ST}/>',
                          shine(50, 16, 150, 16, 5)], ' data-border="60,64,60,10"')


def tab_goods():
    return svg(100, 100, [f'<path d="M22 40 L78 40 L72 88 L28 88 Z" fill="{TAN}" {ST}/>',
                          f'<path d="M36 40 Q36 16 50 16 Q64 16 64 40" fill="none" {ST}/>',
                          f'<rect x="40" y="52" width="20" height="24" rx="6" fill="{CORAL}" {ST}/>'])


def tab_perfume():
    return svg(100, 100, [f'<rect x="40" y="12" width="20" height="16" rx="4" fill="{GOLD}" {ST}/>',
                          f'<path d="M30 34 L70 34 Q84 34 84 50 L84 78 Q84 92 70 92 L30 92 Q16 92 16 78 L16 50 Q16 34 30 34 Z" fill="{PLUM}" {ST}/>',
                          shine(28, 48, 28, 72)])


def tab_spices():
    return svg(100, 100, [f'<path d="M50 90 L50 40" fill="none" {ST}/>',
                          f'<path d="M50 58 Q20 54 18 26 Q46 28 50 58 Z" fill="{GREEN}" {ST}/>',
                          f'<path d="M50 50 Q80 44 82 16 Q54 20 50 50 Z" fill="{MINT}" {ST}/>',
                          f'<circle cx="50" cy="34" r="9" fill="{CORAL}" {ST}/>'])


def unknown():
    return svg(120, 120, [f'<circle cx="60" cy="60" r="52" fill="{SAND}" {ST}/>',
                          f'<path d="M42 46 Q42 26 60 26 Q78 26 78 44 Q78 56 62 62 L62 74" fill="none" stroke="{TAN}" '
                          f'stroke-width="12" stroke-linecap="round"/>',
                          f'<circle cx="62" cy="92" r="7" fill="{TAN}"/>'])


def plug():
    # The empty pocket's mark, drawn over the pocket: a faint dashed square with a plus.
    return svg(120, 120, [f'<rect x="8" y="8" width="104" height="104" rx="20" fill="none" stroke="{TAN}" '
                          f'stroke-width="5" stroke-dasharray="14 10"/>',
                          f'<path d="M60 38 L60 82 M38 60 L82 60" fill="none" stroke="{TAN}" stroke-width="10" '
                          f'stroke-linecap="round"/>'])


def pocket():
    # A pocket of the postman's bag, under whatever it holds.
    return svg(160, 160, [f'<rect x="6" y="6" width="148" height="148" rx="30" fill="{SAND}" {ST}/>',
                          shine(34, 22, 80, 22)], ' data-border="44"')


# ---------------------------------------------------------------- items (Product groups 1001-1005) and prizes

def item_card():
    return svg(130, 130, [f'<g transform="rotate(-8 65 65)"><rect x="18" y="26" width="94" height="76" rx="10" fill="{PINK}" {ST}/>',
                          f'<path d="M65 84 C40 66 46 44 65 56 C84 44 90 66 65 84 Z" fill="{CORAL}" {ST}/>',
                          shine(30, 38, 56, 38, 5), '</g>'])


def item_samplebox():
    return svg(130, 130, [f'<path d="M20 52 L110 52 L104 112 L26 112 Z" fill="{MINT}" {ST}/>',
                          f'<rect x="14" y="38" width="102" height="22" rx="8" fill="{light(MINT)}" {ST}/>',
                          f'<rect x="56" y="38" width="18" height="74" fill="{GOLD}" {ST}/>',
                          f'<path d="M65 38 Q40 10 36 34 Z M65 38 Q90 10 94 34 Z" fill="{GOLD}" {ST}/>',
                          f'<rect x="30" y="70" width="14" height="26" rx="5" fill="{PLUM}" {ST}/>',
                          f'<rect x="86" y="70" width="14" height="26" rx="5" fill="{CORAL}" {ST}/>'])


def item_bouquet():
    flowers = [(46, 40, CORAL), (82, 36, PINK), (64, 26, GOLD), (36, 64, PLUM), (92, 62, CORAL)]
    body = [f'<path d="M64 120 L40 74 M64 120 L86 72 M64 120 L64 60" fill="none" stroke="{GREEN}" stroke-width="7" '
            f'stroke-linecap="round"/>']
    for x, y, c in flowers:
        petals = "".join(f'<circle cx="{x + 10 * math.cos(a):.1f}" cy="{y + 10 * math.sin(a):.1f}" r="8" fill="{c}" {ST}/>'
                         for a in [i * math.pi * 2 / 5 for i in range(5)])
        body.append(petals + f'<circle cx="{x}" cy="{y}" r="6" fill="{GOLD}" {ST}/>')
    body.append(f'<path d="M40 88 L88 88 L74 122 L54 122 Z" fill="{CREAM}" {ST}/>')
    body.append(f'<path d="M52 96 L76 96" fill="none" stroke="{CORAL}" stroke-width="6" stroke-linecap="round"/>')
    return svg(130, 130, body)


def item_stamp():
    teeth = []
    for i in range(9):
        t = 18 + i * 11.75
        teeth += [f'<circle cx="{t:.1f}" cy="16" r="4" fill="#FFFFFF"/>', f'<circle cx="{t:.1f}" cy="114" r="4" fill="#FFFFFF"/>',
                  f'<circle cx="16" cy="{t:.1f}" r="4" fill="#FFFFFF"/>', f'<circle cx="114" cy="{t:.1f}" r="4" fill="#FFFFFF"/>']
    return svg(130, 130, [f'<rect x="16" y="16" width="98" height="98" rx="4" fill="{CREAM}" {ST}/>'] + teeth +
               [f'<rect x="30" y="30" width="70" height="70" rx="6" fill="{BLUE}" {ST}/>',
                f'<path d="M34 96 L56 64 L70 80 L80 68 L96 96 Z" fill="{GREEN}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>',
                f'<circle cx="82" cy="46" r="9" fill="{GOLD}" {ST}/>'])


def item_capsule(size=130):
    s = size / 130
    return svg(size, size, [f'<g transform="scale({s:g}) rotate(-35 65 65)">',
                            f'<rect x="38" y="12" width="54" height="106" rx="27" fill="{CREAM}" {ST}/>',
                            f'<path d="M38 65 L38 39 Q38 12 65 12 Q92 12 92 39 L92 65 Z" fill="{BLUE}" {ST}/>',
                            f'<circle cx="65" cy="88" r="13" fill="#FFFFFF" {ST}/>',
                            f'<path d="M65 80 L65 88 L71 92" fill="none" {ST}/>',
                            shine(50, 26, 50, 52), '</g>'])


def light(c, t=.35):
    return d.light(c, t)


def coins(n):
    body = []
    for i in range(n):
        x, y = 40 + (i % 3) * 24, 98 - (i // 3) * 18 - (i % 2) * 6
        body += [f'<ellipse cx="{x}" cy="{y}" rx="24" ry="12" fill="{d.dark(GREY, .1)}" {ST}/>',
                 f'<ellipse cx="{x}" cy="{y - 6}" rx="24" ry="12" fill="{GREY}" {ST}/>']
    return svg(130, 130, body)


def prize_review():
    return svg(130, 130, [f'<rect x="14" y="22" width="102" height="70" rx="18" fill="{CREAM}" {ST}/>',
                          f'<path d="M36 90 L30 114 L58 92 Z" fill="{CREAM}" {ST}/>'] +
               [d.star(36 + i * 29, 57, 13, GOLD, 3.5) for i in range(3)])


def prize_feature():
    return svg(130, 130, [f'<rect x="22" y="14" width="86" height="104" rx="8" fill="{CREAM}" {ST}/>',
                          f'<rect x="34" y="28" width="62" height="38" rx="4" fill="{PINK}" {ST}/>',
                          d.star(65, 47, 13, GOLD, 3.5),
                          f'<path d="M36 80 L94 80 M36 94 L94 94 M36 106 L74 106" fill="none" stroke="{TAN}" '
                          f'stroke-width="6" stroke-linecap="round"/>'])


# ---------------------------------------------------------------- letters and books

COVERS = [CORAL, BLUE, PLUM, GREEN, GOLD, MINT, PINK, TAN]


def book(i):
    cover = COVERS[i % len(COVERS)]
    emblem = [d.heart(100, 92, 16, CREAM, 3.5), d.star(100, 92, 20, GOLD, 3.5),
              f'<circle cx="100" cy="92" r="18" fill="{CREAM}" {ST}/>' + d.sparkle(100, 92, 12, GOLD)][i % 3]
    return svg(200, 180, [f'<path d="M40 160 L160 160 L164 32 L44 28 Z" fill="{CREAM}" {ST}/>',
                          f'<path d="M30 156 L150 160 L150 24 L30 20 Z" fill="{cover}" {ST}/>',
                          f'<path d="M48 20 L48 156" fill="none" stroke="{d.dark(cover, .25)}" stroke-width="6"/>',
                          f'<rect x="66" y="52" width="68" height="80" rx="10" fill="{d.light(cover, .35)}" {ST}/>',
                          emblem,
                          f'<path d="M120 20 L120 64 L130 54 L140 64 L140 20" fill="{GOLD}" {ST}/>',
                          shine(60, 36, 108, 38, 5)], ' data-pivot="0.5,0.5"')


def envelope(i):
    paper = [CREAM, "#FDEBD3", "#E9F4FB", "#F3E9FB"][i % 4]
    seal = [CORAL, PLUM, BLUE, GREEN][i % 4]
    return svg(200, 180, [f'<g transform="rotate({(-6, 5, -3, 7)[i % 4]} 100 90)">',
                          f'<rect x="22" y="40" width="156" height="104" rx="10" fill="{paper}" {ST}/>',
                          f'<path d="M26 46 L100 104 L174 46" fill="none" {ST}/>',
                          f'<path d="M26 140 L80 94 M174 140 L120 94" fill="none" stroke="{TAN}" stroke-width="4" stroke-linecap="round"/>',
                          d.heart(100, 102, 14, seal, 3.5),
                          f'<rect x="140" y="52" width="26" height="30" rx="3" fill="{d.light(seal, .4)}" {ST}/>',
                          '</g>'], ' data-pivot="0.5,0.5"')


def postcard(i):
    sky = [BLUE, MINT, PINK][i % 3]
    return svg(200, 180, [f'<g transform="rotate({(4, -5, 3)[i % 3]} 100 90)">',
                          f'<rect x="18" y="36" width="164" height="112" rx="8" fill="{CREAM}" {ST}/>',
                          f'<rect x="30" y="48" width="90" height="88" rx="6" fill="{d.light(sky, .3)}" {ST}/>',
                          f'<path d="M32 134 L60 96 L78 116 L92 100 L118 134 Z" fill="{GREEN}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>',
                          f'<circle cx="98" cy="68" r="10" fill="{GOLD}" {ST}/>',
                          f'<path d="M134 96 L168 96 M134 112 L168 112 M134 128 L158 128" fill="none" stroke="{TAN}" stroke-width="5" stroke-linecap="round"/>',
                          f'<rect x="146" y="50" width="24" height="28" rx="3" fill="{CORAL}" {ST}/>',
                          '</g>'], ' data-pivot="0.5,0.5"')


# ---------------------------------------------------------------- mail and wish windows

def info_bg(paper, rim, ribbon):
    # The letter window's sheet: paper with a rim, stretching; a book gets a ribbon down its side.
    body = [f'<rect x="6" y="6" width="228" height="268" rx="34" fill="{rim}" {ST}/>',
            f'<rect x="20" y="20" width="200" height="240" rx="24" fill="{paper}" stroke="{INK}" stroke-width="3"/>']
    if ribbon:
        body.append(f'<path d="M196 6 L196 60 L208 50 L220 60 L220 6 Z" fill="{ribbon}" {ST}/>')
    return svg(240, 280, body, ' data-border="70"')


def bubble(inner):
    # The bubble over the postman: a round speech bubble with its tail down.
    return svg(150, 160, [f'<path d="M75 152 L60 126 Q12 122 10 72 Q10 14 75 12 Q140 14 140 72 Q138 122 90 126 Z" '
                          f'fill="#FFFFFF" {ST}/>'] + inner, ' data-pivot="0.5,0"')


def bubble_letter():
    return bubble([f'<rect x="36" y="44" width="78" height="56" rx="8" fill="{CREAM}" {ST}/>',
                   f'<path d="M40 48 L75 76 L110 48" fill="none" {ST}/>', d.heart(75, 80, 8, CORAL, 3)])


def bubble_cargo():
    return bubble([f'<path d="M34 56 L116 56 L110 106 L40 106 Z" fill="{TAN}" {ST}/>',
                   f'<rect x="28" y="44" width="94" height="18" rx="6" fill="{SAND}" {ST}/>',
                   f'<rect x="68" y="44" width="14" height="62" fill="{CORAL}" {ST}/>',
                   d.sparkle(118, 34, 10, GOLD)])


def sparkle_piece(color):
    return svg(60, 60, [d.sparkle(30, 30, 26, color)], ' data-pivot="0.5,0.5"')


def coin_piece():
    return svg(44, 44, [f'<circle cx="22" cy="22" r="18" fill="{GOLD}" {ST}/>',
                        f'<circle cx="22" cy="22" r="8" fill="none" stroke="{INK}" stroke-width="3"/>'],
               ' data-pivot="0.5,0.5"')


def shimmer_piece():
    # Light playing on the water: two soft white streaks.
    return svg(200, 50, ['<path d="M14 30 Q56 14 98 28" fill="none" stroke="#FFFFFF" stroke-width="7" '
                         'stroke-linecap="round" opacity="0.85"/>',
                         '<path d="M118 22 Q150 12 184 24" fill="none" stroke="#FFFFFF" stroke-width="5" '
                         'stroke-linecap="round" opacity="0.7"/>'], ' data-pivot="0.5,0.5"')


def splash_piece():
    # The water thrown up where the coin goes in: a crown of drops over a little column.
    water, foam = light(BLUE, .45), "#F2FAFF"
    body = [f'<path d="M60 112 Q62 70 80 56 Q98 70 100 112 Z" fill="{water}" {ST}/>',
            f'<path d="M72 100 Q74 78 80 70" fill="none" stroke="{foam}" stroke-width="5" stroke-linecap="round"/>']
    for x, y, r in ((26, 70, 9), (46, 40, 8), (80, 22, 10), (114, 40, 8), (134, 70, 9), (16, 100, 6), (144, 100, 6)):
        body += [f'<path d="M{x} {y - r * 1.6:g} Q{x + r} {y - r * .2:g} {x + r * .9:g} {y + r * .4:g} '
                 f'A{r} {r} 0 1 1 {x - r * .9:g} {y + r * .4:g} Q{x - r} {y - r * .2:g} {x} {y - r * 1.6:g} Z" '
                 f'fill="{water}" stroke="{INK}" stroke-width="3.5" stroke-linejoin="round"/>',
                 f'<circle cx="{x - r * .3:g}" cy="{y:g}" r="{r * .3:g}" fill="{foam}"/>']
    return svg(160, 120, body, ' data-pivot="0.5,0.5"')


def ripple_piece():
    return svg(360, 110, ['<ellipse cx="180" cy="55" rx="172" ry="48" fill="none" stroke="#FFFFFF" stroke-width="7" '
                          'opacity="0.9"/>',
                          '<ellipse cx="180" cy="55" rx="120" ry="32" fill="none" stroke="#FFFFFF" stroke-width="4" '
                          'opacity="0.6"/>'], ' data-pivot="0.5,0.5"')


# ---------------------------------------------------------------- the wish window's rig

POOL_LEVELS = 6
POOL_SIZE = 520   # canvas px; the pool drawing's 256 square
WATER_Y = -(166 - 128) * POOL_SIZE / 256   # the water's middle below the origin
SPARKLES = 6


def keys(tag, frames, curve=None):
    out = []
    for t, *v in frames:
        c = f' curve="{curve}"' if curve else ""
        if tag in ("translate", "scale"):
            out.append(f'<key time="{t:g}" x="{v[0]:g}" y="{v[1]:g}"{c}/>')
        elif tag == "rotate":
            out.append(f'<key time="{t:g}" value="{v[0]:g}"{c}/>')
        else:
            out.append(f'<key time="{t:g}" color="{v[0]}"/>')
    return f"<{tag}>{''.join(out)}</{tag}>"


def fade(frames):
    return keys("color", [(t, f"#ffffff{round(a * 255):02x}") for t, a in frames])


def pool_rig():
    ease = "bezier:0.42,0,0.58,1"
    bones = [("glow", "root", 0, 0), ("pool", "root", 0, 0), ("shimmer", "pool", -40, WATER_Y + 6),
             ("ripple", "pool", 0, WATER_Y), ("coin", "root", 0, 300), ("splash", "pool", 0, WATER_Y + 40)]
    bones += [(f"s{i}", "root", 0, WATER_Y + 20) for i in range(SPARKLES)]
    slots = [("glow", "glow", "#ffffffb3"), ("pool", "pool", None), ("shimmer", "shimmer", "#ffffff99"),
             ("ripple", "ripple", "#ffffff00"), ("coin", "coin", "#ffffff00"), ("splash", "splash", "#ffffff00")]
    slots += [(f"s{i}", "sparkle" if i % 2 == 0 else "sparkle_white", "#ffffff00") for i in range(SPARKLES)]
    atts = [("glow", "glow", "ui/pary/glow", 560, 420), ("pool", "pool", "ui/pary/pool_1", POOL_SIZE, POOL_SIZE),
            ("shimmer", "shimmer", "ui/pary/shimmer", 200, 50), ("ripple", "ripple", "ui/pary/ripple", 360, 110),
            ("coin", "coin", "ui/pary/coin", 64, 64), ("splash", "splash", "ui/pary/splash", 160, 120)]
    atts += [(f"s{i}", "sparkle" if i % 2 == 0 else "sparkle_white",
              "ui/pary/sparkle" if i % 2 == 0 else "ui/pary/sparkle_white", 60, 60) for i in range(SPARKLES)]

    # The idle: the pool bobs, light runs over the water, the glow breathes.
    daiji = (f'<bone name="pool">{keys("translate", [(0, 0, 0), (1.2, 0, 10), (2.4, 0, 0)], ease)}</bone>'
             f'<bone name="shimmer">{keys("translate", [(0, 0, 0), (1.2, 80, -4), (2.4, 0, 0)], ease)}</bone>'
             f'<slot name="shimmer">{fade([(0, .35), (0.6, .9), (1.2, .35), (1.8, .9), (2.4, .35)])}</slot>'
             f'<bone name="glow">{keys("scale", [(0, 1, 1), (1.2, 1.05, 1.05), (2.4, 1, 1)], ease)}</bone>')

    # The wish: a coin spins down into the water (0.5 s), it splashes and rings spread, sparkles burst up and
    # fall away, the pool heaves and settles.
    hit = 0.5
    xuyuan = (f'<bone name="coin">{keys("translate", [(0, 0, 0), (hit, 0, WATER_Y - 300)], "bezier:0.55,0,1,0.45")}'
              f'{keys("scale", [(0, 1, 1), (0.12, 0.2, 1), (0.24, 1, 1), (0.36, 0.2, 1), (hit, 0.8, 0.5)])}</bone>'
              f'<slot name="coin">{fade([(0, 1), (hit - 0.02, 1), (hit, 0)])}</slot>'
              f'<bone name="pool">{keys("scale", [(0, 1, 1), (hit, 1, 1), (hit + 0.12, 1.07, 0.93), (hit + 0.3, 0.97, 1.04), (1.3, 1, 1)], ease)}</bone>'
              f'<bone name="splash">{keys("scale", [(0, 0.2, 0.2), (hit, 0.2, 0.2), (hit + 0.2, 1.15, 1.15), (hit + 0.45, 1, 0.7)])}'
              f'{keys("translate", [(0, 0, -30), (hit, 0, -30), (hit + 0.2, 0, 0), (hit + 0.45, 0, -20)])}</bone>'
              f'<slot name="splash">{fade([(0, 0), (hit, 0), (hit + 0.04, 1), (hit + 0.3, 1), (hit + 0.45, 0)])}</slot>'
              f'<bone name="ripple">{keys("scale", [(0, 0.2, 0.2), (hit, 0.2, 0.2), (1.4, 1.1, 1.1)], "bezier:0.2,0.6,0.4,1")}</bone>'
              f'<slot name="ripple">{fade([(0, 0), (hit, 0), (hit + 0.1, 1), (1.4, 0)])}</slot>'
              f'<slot name="shimmer">{fade([(0, .6), (hit, .6), (hit + 0.2, 1), (1.6, .35)])}</slot>'
              f'<bone name="glow">{keys("scale", [(0, 1, 1), (hit, 1, 1), (hit + 0.4, 1.18, 1.18), (1.6, 1, 1)], ease)}</bone>'
              f'<slot name="glow">{fade([(0, .7), (hit, .7), (hit + 0.3, 1), (1.6, .7)])}</slot>')
    for i in range(SPARKLES):
        a = math.pi * (0.12 + 0.76 * i / (SPARKLES - 1))
        x, y = 200 * math.cos(a), 60 + 190 * math.sin(a)
        t0 = hit + 0.08 + 0.04 * i
        xuyuan += (f'<bone name="s{i}">{keys("translate", [(0, 0, 0), (t0, 0, 0), (t0 + 0.5, round(x, 1), round(y, 1)), (1.6, round(x * 1.1, 1), round(y - 60, 1))], "bezier:0.2,0.8,0.4,1")}'
                   f'{keys("scale", [(0, 0, 0), (t0, 0.2, 0.2), (t0 + 0.25, 1.1, 1.1), (1.6, 0.3, 0.3)])}'
                   f'{keys("rotate", [(0, 0), (t0, 0), (1.6, 90 if i % 2 else -90)])}</bone>'
                   f'<slot name="s{i}">{fade([(0, 0), (t0, 0), (t0 + 0.05, 1), (1.25, 1), (1.6, 0)])}</slot>')

    lines = ['<?xml version="1.0" encoding="utf-8"?>',
             "<!-- The wish window's pool: \"daiji\" bobs on its water, \"xuyuan\" drops a coin in, splashes and "
             "bursts into sparkles. Canvas pixels. Written by make_mail_art.py. -->",
             '<skeleton scale="0.01">', '  <bone name="root"/>']
    lines += [f'  <bone name="{b}" parent="{p}" x="{x:g}" y="{y:g}"/>' for b, p, x, y in bones]
    lines += [f'  <slot name="{s}" bone="{s}" attachment="{a}"{f" color={chr(34)}{c}{chr(34)}" if c else ""}/>'
              for s, a, c in slots]
    lines.append('  <skin name="default">')
    lines += [f'    <attachment slot="{s}" name="{n}" sprite="{sp}" width="{w:g}" height="{h:g}"/>'
              for s, n, sp, w, h in atts]
    lines.append("  </skin>")
    for lv in range(2, POOL_LEVELS + 1):
        lines += [f'  <skin name="level_{lv}">',
                  f'    <attachment slot="pool" name="pool" sprite="ui/pary/pool_{lv}" width="{POOL_SIZE}" '
                  f'height="{POOL_SIZE}"/>', "  </skin>"]
    lines.append(f'  <clip name="daiji" duration="2.4">{daiji}</clip>')
    lines.append(f'  <clip name="xuyuan" duration="1.6">{xuyuan}</clip>')
    lines.append("</skeleton>")
    return "\n".join(lines) + "\n"


# ---------------------------------------------------------------- floor drawings

def floor_piece(desc, body, scale, width, height, base_y):
    # The icon drawing (256 x 256, standing near y = base_y) placed with its base centre on the origin.
    w, h = width, height
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{-w / 2:g} {-h:g} {w:g} {h + 20:g}" '
            f'width="{w:g}" height="{h + 20:g}">\n<desc>{desc}</desc>\n'
            f'<g transform="scale({scale:g}) translate(-128 {-base_y:g})">\n{body}\n</g>\n</svg>\n')


def main():
    write("ui/bag/tile.svg", tile(CREAM, TAN, SAND))
    write("ui/bag/tile_green.svg", tile("#E6F6DF", GREEN, "#BFE3B0"))
    write("ui/bag/tile_blue.svg", tile("#E2EEF9", BLUE, "#B7D0EA"))
    write("ui/bag/tile_purple.svg", tile("#EFE6FA", PLUM, "#D3C1EC"))
    write("ui/bag/tile_gold.svg", tile("#FFF3CF", GOLD, "#F7DC8E"))
    write("ui/bag/sheet.svg", sheet())
    write("ui/bag/tab_goods.svg", tab_goods())
    write("ui/bag/tab_perfume.svg", tab_perfume())
    write("ui/bag/tab_spices.svg", tab_spices())
    write("ui/bag/unknown.svg", unknown())
    write("ui/bag/plug.svg", plug())
    write("ui/bag/pocket.svg", pocket())
    write("ui/bag/capsule_info.svg", item_capsule(200))
    for name, fn in (("card", item_card), ("samplebox", item_samplebox), ("bouquet", item_bouquet),
                     ("stamp", item_stamp), ("capsule", item_capsule)):
        write(f"items/{name}.svg", fn())
    # The prizes are level-1 products: their pictures carry the level.
    write("items/prize_coins_s_1.svg", coins(2))
    write("items/prize_coins_m_1.svg", coins(4))
    write("items/prize_coins_l_1.svg", coins(6))
    write("items/prize_review_1.svg", prize_review())
    write("items/prize_feature_1.svg", prize_feature())
    letters = json.loads((ROOT / "assets" / "Datas" / "Letter.json").read_text())
    for n, row in enumerate(letters):
        kind = row["Type"]
        write(f"mail/{row['ID']}.svg", book(n) if kind == 2 else envelope(n) if kind == 1 else postcard(n))
    write("ui/mail/letter_bg.svg", info_bg("#FFFDF6", "#FBE7CB", None))
    write("ui/mail/book_bg.svg", info_bg("#FFF6E6", "#D7C4EE", CORAL))
    write("ui/mail/book_locked.svg", svg(200, 180, [f'<path d="M30 156 L150 160 L150 24 L30 20 Z" fill="{GREY}" {ST}/>',
                                                    f'<rect x="70" y="74" width="44" height="40" rx="8" fill="{d.dark(GREY, .2)}" {ST}/>',
                                                    f'<path d="M78 74 L78 62 Q92 44 106 62 L106 74" fill="none" {ST}/>'],
                                         ' data-pivot="0.5,0.5"'))
    write("ui/mail/bubble_letter.svg", bubble_letter())
    write("ui/mail/bubble_cargo.svg", bubble_cargo())
    write("ui/mail/tab_letters.svg", svg(100, 90, [f'<rect x="8" y="16" width="84" height="60" rx="8" fill="{CREAM}" {ST}/>',
                                                   f'<path d="M12 20 L50 52 L88 20" fill="none" {ST}/>',
                                                   d.heart(50, 56, 8, CORAL, 3)]))
    write("ui/mail/tab_books.svg", svg(100, 90, [f'<path d="M20 80 L76 82 L76 12 L20 10 Z" fill="{PLUM}" {ST}/>',
                                                 f'<path d="M30 10 L30 80" fill="none" stroke="{d.dark(PLUM, .25)}" stroke-width="5"/>',
                                                 d.star(54, 44, 12, GOLD, 3)]))
    write("ui/pary/glow.svg", svg(560, 420, ['<defs><radialGradient id="g" cx="50%" cy="50%" r="50%">'
                                             '<stop offset="0%" stop-color="#FFF6C8" stop-opacity="0.95"/>'
                                             '<stop offset="100%" stop-color="#FFF6C8" stop-opacity="0"/>'
                                             '</radialGradient></defs>',
                                             '<ellipse cx="280" cy="210" rx="280" ry="210" fill="url(#g)"/>'],
                                  ' data-pivot="0.5,0.5"'))
    write("ui/pary/sparkle.svg", sparkle_piece(GOLD))
    write("ui/pary/sparkle_white.svg", sparkle_piece("#FFFFFF"))
    write("ui/pary/coin.svg", coin_piece())
    pool = d.wishing_pool()
    pool_svg = (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 256 256" width="420" height="420" '
                f'data-pivot="0.5,0.5">\n{pool}\n</svg>\n')
    for lv in range(1, POOL_LEVELS + 1):
        write(f"ui/pary/pool_{lv}.svg", d.at_level(pool_svg, lv) + "\n")
    write("ui/pary/shimmer.svg", shimmer_piece())
    write("ui/pary/splash.svg", splash_piece())
    write("ui/pary/ripple.svg", ripple_piece())
    os.makedirs(SK / "ui", exist_ok=True)
    (SK / "ui" / "pary_pool.xml").write_text(pool_rig())
    write("scene/wishing_pool.svg", floor_piece("Wishing pool, levels 1-6. Pivot: middle of the base.",
                                                pool, 1.25, 280, 260, 206))
    write("scene/mail_box.svg", floor_piece("Mail box, levels 1-7. Pivot: foot of the post.",
                                            d.mail_box(), 0.62, 160, 150, 226))


if __name__ == "__main__":
    main()
