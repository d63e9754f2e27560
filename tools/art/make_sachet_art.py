#!/usr/bin/env python3
"""Draws the sachet stall's game: three tied sachets in their cloths, the open sachet and the puff of an empty one,
the large silver and gold prizes, and the pieces of the prize burst (rays, glow, sparkles, confetti). Also writes
the burst's rig, skeletons/ui/sachet_luck, whose looping clip "animation" turns the rays, breathes the glow,
twinkles the sparkles and rains confetti behind the prize. Standard library only; run from anywhere:
python3 tools/art/make_sachet_art.py. Writes assets/art/ui/sachet/ and assets/skeletons/ui/sachet_luck.xml."""
import math
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2]
OUT = ROOT / "assets" / "art" / "ui" / "sachet"
SK = ROOT / "assets" / "skeletons" / "ui"
INK, BROWN, CREAM, SAND, TAN = "#5A3A3C", "#7C5246", "#FFF6E6", "#FBE7CB", "#D9A273"
CORAL, PINK, GOLD, GREEN = "#F2877C", "#FBC4C0", "#FFC94D", "#7CC66A"
MINT, BLUE, PLUM, GREY = "#8FD3C1", "#679ACA", "#A786D1", "#C9D3DE"
ST = f'stroke="{INK}" stroke-width="6" stroke-linejoin="round" stroke-linecap="round"'


def dark(colour, amount):
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    return "#{:02X}{:02X}{:02X}".format(*(int(c * (1 - amount)) for c in (r, g, b)))


def light(colour, amount):
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    return "#{:02X}{:02X}{:02X}".format(*(int(c + (255 - c) * amount) for c in (r, g, b)))


def svg(name, w, h, body, pivot="0.5,0.5"):
    OUT.mkdir(parents=True, exist_ok=True)
    (OUT / f"{name}.svg").write_text(
        f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w} {h}" width="{w}" height="{h}" '
        f'data-pivot="{pivot}">\n' + "\n".join(body) + "\n</svg>\n")


def shine(x1, y1, x2, y2, w=7):
    return (f'<path d="M{x1} {y1} Q{(x1 + x2) / 2 - 6} {min(y1, y2) - 8} {x2} {y2}" fill="none" stroke="#FFFFFF" '
            f'stroke-width="{w}" stroke-linecap="round" stroke-opacity="0.75"/>')


def star(cx, cy, r1, r2, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        r = r1 if i % 2 == 0 else r2
        a = math.radians(rot + i * 180 / n)
        pts.append(f"{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}")
    return " ".join(pts)


def twinkle(x, y, s, fill):
    return (f'<path d="M{x} {y - s} Q{x + s * 0.18} {y - s * 0.18} {x + s} {y} Q{x + s * 0.18} {y + s * 0.18} '
            f'{x} {y + s} Q{x - s * 0.18} {y + s * 0.18} {x - s} {y} Q{x - s * 0.18} {y - s * 0.18} {x} {y - s} Z" '
            f'fill="{fill}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>')


# ---------------------------------------------------------------- sachets

W, H = 180, 210
# Cloth, its pattern and the ribbon: coral with cream dots, plum with gold stars, mint with coral hearts.
CLOTHS = [(CORAL, CREAM, GOLD, "dots"), (PLUM, GOLD, CORAL, "stars"), (MINT, CORAL, PLUM, "hearts")]


def pouch_path(top):
    # A soft round-bottomed pouch whose neck is gathered at `top`.
    return (f"M62 {top} C40 {top + 26} 18 {top + 60} 18 {top + 104} C18 {H - 20} 50 {H - 8} 90 {H - 8} "
            f"C130 {H - 8} 162 {H - 20} 162 {top + 104} C162 {top + 60} 140 {top + 26} 118 {top} Z")


def pattern(kind, fill):
    out = []
    spots = [(58, 122), (122, 122), (90, 150), (60, 176), (120, 176), (90, 100)]
    for x, y in spots:
        if kind == "dots":
            out.append(f'<circle cx="{x}" cy="{y}" r="7" fill="{fill}"/>')
        elif kind == "stars":
            out.append(f'<polygon points="{star(x, y, 10, 4.5)}" fill="{fill}"/>')
        else:
            out.append(f'<path d="M{x} {y + 8} C{x - 11} {y} {x - 10} {y - 8} {x - 5} {y - 8} C{x - 2} {y - 8} '
                       f'{x} {y - 5} {x} {y - 3} C{x} {y - 5} {x + 2} {y - 8} {x + 5} {y - 8} C{x + 10} {y - 8} '
                       f'{x + 11} {y} {x} {y + 8} Z" fill="{fill}"/>')
    return out


def bag(i):
    cloth, spot, ribbon, kind = CLOTHS[i]
    body = [f'<ellipse cx="90" cy="{H - 8}" rx="64" ry="9" fill="{INK}" fill-opacity="0.18"/>',
            f'<path d="{pouch_path(64)}" fill="{cloth}" {ST}/>',
            # A darker fold down one side gives the cloth its roundness.
            f'<path d="M136 96 C156 124 158 168 130 192 C150 170 150 128 130 100 Z" fill="{dark(cloth, .16)}"/>']
    body += pattern(kind, spot)
    # The frilled mouth above the tie.
    body += [f'<path d="M52 66 C44 44 52 24 66 34 C70 14 86 12 90 30 C96 12 112 14 114 34 C128 24 136 44 128 66 Z" '
             f'fill="{light(cloth, .2)}" {ST}/>',
             f'<path d="M70 60 L74 40 M90 62 L90 38 M110 60 L106 40" fill="none" stroke="{dark(cloth, .2)}" '
             f'stroke-width="4" stroke-linecap="round"/>',
             # The ribbon round the neck and its bow.
             f'<rect x="54" y="60" width="72" height="16" rx="8" fill="{ribbon}" {ST}/>',
             f'<path d="M90 68 C70 50 50 58 56 74 C62 88 80 80 90 68 Z" fill="{ribbon}" {ST}/>',
             f'<path d="M90 68 C110 50 130 58 124 74 C118 88 100 80 90 68 Z" fill="{ribbon}" {ST}/>',
             f'<path d="M84 74 L72 104 L84 98 L88 108 Z" fill="{dark(ribbon, .1)}" {ST}/>',
             f'<path d="M96 74 L108 104 L96 98 L92 108 Z" fill="{dark(ribbon, .1)}" {ST}/>',
             f'<circle cx="90" cy="69" r="9" fill="{light(ribbon, .2)}" {ST}/>',
             shine(38, 132, 46, 104)]
    svg(f"bag_{i}", W, H, body)


def bag_open():
    # The untied sachet: the cloth sags open, a dark mouth with a warm glow rising from it, the ribbon loose.
    cloth = SAND
    body = [f'<ellipse cx="90" cy="{H - 8}" rx="70" ry="9" fill="{INK}" fill-opacity="0.18"/>',
            f'<path d="M26 120 C16 150 30 {H - 10} 90 {H - 10} C150 {H - 10} 164 150 154 120 Z" fill="{cloth}" {ST}/>',
            f'<path d="M132 126 C150 146 146 180 122 194 C138 176 140 150 126 130 Z" fill="{dark(cloth, .12)}"/>',
            f'<path d="M20 118 C10 100 34 92 52 104 C62 86 78 90 90 100 C102 90 118 86 128 104 C146 92 170 100 160 118 '
            f'C140 132 40 132 20 118 Z" fill="{light(cloth, .3)}" {ST}/>',
            f'<ellipse cx="90" cy="116" rx="56" ry="12" fill="{BROWN}" {ST}/>',
            f'<path d="M54 176 C66 160 80 190 96 172 C108 158 120 184 132 168" fill="none" stroke="{TAN}" '
            f'stroke-width="7" stroke-linecap="round"/>',
            shine(40, 160, 44, 140, 6)]
    svg("bag_open", W, H, body)


def puff():
    # The puff of an empty sachet: a little grey cloud with a curl of dust and a sleepy face.
    body = []
    for cx, cy, r in ((60, 80, 30), (92, 62, 36), (126, 82, 28), (90, 96, 32)):
        body.append(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{GREY}" {ST}/>')
    for cx, cy, r in ((60, 80, 26), (92, 62, 32), (126, 82, 24), (90, 96, 28)):
        body.append(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{light(GREY, .35)}"/>')
    body += [f'<path d="M74 84 Q80 90 86 84 M100 84 Q106 90 112 84" fill="none" {ST}/>',
             f'<path d="M86 104 Q93 100 100 104" fill="none" {ST}/>',
             f'<path d="M28 50 Q20 40 30 32 Q40 26 36 16" fill="none" stroke="{GREY}" stroke-width="6" '
             f'stroke-linecap="round"/>',
             f'<path d="M150 46 Q160 38 154 28" fill="none" stroke="{GREY}" stroke-width="6" stroke-linecap="round"/>']
    svg("puff", 180, 140, body)


def cloth():
    # The stall's tablecloth the sachets sit on: a coral hem with a scalloped lace edge round a soft pink field. It
    # stretches; data-border keeps the hem.
    body = [f'<rect x="6" y="6" width="288" height="288" rx="40" fill="{CORAL}" {ST}/>',
            f'<rect x="26" y="26" width="248" height="248" rx="26" fill="#FDE3DA" stroke="{dark(CORAL, .15)}" '
            f'stroke-width="4"/>']
    for i in range(7):
        x = 50 + i * 33.3
        body.append(f'<circle cx="{x:.1f}" cy="26" r="7" fill="{CREAM}"/>')
        body.append(f'<circle cx="{x:.1f}" cy="274" r="7" fill="{CREAM}"/>')
        body.append(f'<circle cx="26" cy="{x:.1f}" r="7" fill="{CREAM}"/>')
        body.append(f'<circle cx="274" cy="{x:.1f}" r="7" fill="{CREAM}"/>')
    body.append(shine(40, 16, 120, 16, 5))
    OUT.mkdir(parents=True, exist_ok=True)
    (OUT / "cloth.svg").write_text(
        '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 300 300" width="300" height="300" data-border="60">\n'
        + "\n".join(body) + "\n</svg>\n")


# ---------------------------------------------------------------- prizes

def coin(cx, cy, r, face, rim):
    return [f'<ellipse cx="{cx}" cy="{cy + 8}" rx="{r}" ry="{r * 0.42}" fill="{dark(face, .28)}" {ST}/>',
            f'<ellipse cx="{cx}" cy="{cy}" rx="{r}" ry="{r * 0.42}" fill="{face}" {ST}/>',
            f'<ellipse cx="{cx}" cy="{cy}" rx="{r * 0.7}" ry="{r * 0.28}" fill="none" stroke="{rim}" stroke-width="4"/>']


def front_coin(cx, cy, r, face, rim):
    return [f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{dark(face, .2)}" {ST}/>',
            f'<circle cx="{cx - 3}" cy="{cy - 3}" r="{r - 6}" fill="{face}"/>',
            f'<circle cx="{cx - 3}" cy="{cy - 3}" r="{r - 16}" fill="none" stroke="{rim}" stroke-width="5"/>',
            f'<polygon points="{star(cx - 3, cy - 3, r * 0.42, r * 0.18)}" fill="{rim}" stroke="{INK}" '
            f'stroke-width="4" stroke-linejoin="round"/>',
            shine(cx - r * 0.6, cy - r * 0.1, cx - r * 0.2, cy - r * 0.62, 6)]


def big_coins(name, face, rim):
    body = [f'<ellipse cx="120" cy="196" rx="100" ry="16" fill="{INK}" fill-opacity="0.18"/>']
    for y in (176, 160, 144):
        body += coin(82, y, 52, face, rim)
    for y in (180, 164):
        body += coin(164, y, 44, face, rim)
    body += front_coin(124, 100, 62, face, rim)
    body += [twinkle(44, 60, 16, "#FFFFFF"), twinkle(206, 92, 12, "#FFFFFF")]
    svg(name, 240, 220, body)


# ---------------------------------------------------------------- the prize burst

def rays():
    body = []
    for i in range(12):
        a0, a1 = math.radians(i * 30 - 7), math.radians(i * 30 + 7)
        body.append(f'<polygon points="300,300 {300 + 300 * math.cos(a0):.1f},{300 + 300 * math.sin(a0):.1f} '
                    f'{300 + 300 * math.cos(a1):.1f},{300 + 300 * math.sin(a1):.1f}" fill="#FFE7A0" '
                    f'fill-opacity="0.75"/>')
    svg("rays", 600, 600, ['<defs><radialGradient id="f" cx="50%" cy="50%" r="50%">'
                           '<stop offset="30%" stop-color="#FFE7A0" stop-opacity="1"/>'
                           '<stop offset="100%" stop-color="#FFE7A0" stop-opacity="0"/></radialGradient></defs>']
        + [b.replace('fill="#FFE7A0"', 'fill="url(#f)"') for b in body])


def glow():
    svg("glow", 460, 460, ['<defs><radialGradient id="g" cx="50%" cy="50%" r="50%">'
                           '<stop offset="0%" stop-color="#FFFBE8" stop-opacity="1"/>'
                           '<stop offset="55%" stop-color="#FFF0B8" stop-opacity="0.8"/>'
                           '<stop offset="100%" stop-color="#FFF0B8" stop-opacity="0"/></radialGradient></defs>',
                           '<circle cx="230" cy="230" r="230" fill="url(#g)"/>'])


def sparkle():
    svg("sparkle", 60, 60, [twinkle(30, 30, 26, GOLD)])


def confetti():
    for n, (fill, shape) in enumerate(((CORAL, "rect"), (MINT, "rect"), (PLUM, "circle"), (GOLD, "rect"))):
        if shape == "rect":
            body = [f'<rect x="4" y="10" width="28" height="14" rx="4" fill="{fill}" stroke="{INK}" stroke-width="3"/>']
            svg(f"confetti_{n}", 36, 34, body)
        else:
            svg(f"confetti_{n}", 36, 34, [f'<circle cx="18" cy="17" r="11" fill="{fill}" stroke="{INK}" stroke-width="3"/>'])


def keys(kind, points, curve=None):
    c = f' curve="{curve}"' if curve else ""
    if kind == "rotate":
        inner = "".join(f'<key time="{t:g}" value="{v:g}"{c}/>' for t, v in points)
    else:
        inner = "".join(f'<key time="{t:g}" x="{x:g}" y="{y:g}"{c}/>' for t, x, y in points)
    return f"<{kind}>{inner}</{kind}>"


def fade(points):
    return "<color>" + "".join(f'<key time="{t:g}" color="#ffffff{round(a * 255):02x}"/>' for t, a in points) + "</color>"


def luck_rig():
    D = 2.0
    bones = [("glow", 0, 0), ("rays", 0, 0)]
    slots = [("glow", "glow", "#ffffffd9"), ("rays", "rays", "#ffffffcc")]
    atts = [("glow", "glow", "ui/sachet/glow", 460, 460), ("rays", "rays", "ui/sachet/rays", 600, 600)]
    sparkles = [(-190, 120), (170, 150), (-150, -150), (200, -60), (-40, 210), (90, -200)]
    for i, (x, y) in enumerate(sparkles):
        bones.append((f"s{i}", x, y))
        slots.append((f"s{i}", "sparkle", None))
        atts.append((f"s{i}", "sparkle", "ui/sachet/sparkle", 60, 60))
    drops = [(-220, 0.05), (-120, 0.7), (-30, 1.3), (60, 0.35), (150, 1.0), (230, 1.6)]
    for i, (x, _) in enumerate(drops):
        bones.append((f"c{i}", x, 0))
        slots.append((f"c{i}", f"confetti_{i % 4}", "#ffffff00"))
        atts.append((f"c{i}", f"confetti_{i % 4}", f"ui/sachet/confetti_{i % 4}", 36, 34))

    clip = (f'<bone name="rays">{keys("rotate", [(0, 0), (D, -60)])}</bone>'
            f'<bone name="glow">{keys("scale", [(0, 1, 1), (D / 2, 1.12, 1.12), (D, 1, 1)], "bezier:0.42,0,0.58,1")}</bone>')
    for i in range(len(sparkles)):
        # Each sparkle swells and shrinks once a loop, one after another.
        t0 = round(0.05 + i * (D - 0.7) / (len(sparkles) - 1), 3)
        pts = [(0, 0.2, 0.2), (t0, 0.2, 0.2), (round(t0 + 0.3, 3), 1.1, 1.1), (round(t0 + 0.6, 3), 0.2, 0.2),
               (D, 0.2, 0.2)]
        clip += f'<bone name="s{i}">{keys("scale", pts)}</bone>'
    for i, (x, t0) in enumerate(drops):
        # Confetti falls from above the prize to below it, turning, fading in and out within the loop.
        t1 = min(t0 + 1.2, D)
        clip += (f'<bone name="c{i}">{keys("translate", [(0, 0, 260), (t0, 0, 260), (t1, (-1) ** i * 30, -260), (D, 0, 260)] if t1 < D else [(0, 0, 260), (t0, 0, 260), (D, (-1) ** i * 30, -260)])}'
                 f'{keys("rotate", [(0, 0), (t0, 0), (t1, 300 * (-1) ** i)] + ([(D, 0)] if t1 < D else []))}</bone>'
                 f'<slot name="c{i}">{fade([(0, 0), (t0, 0), (round(t0 + 0.15, 3), 1), (round(t1 - 0.2, 3), 1), (t1, 0)] + ([(D, 0)] if t1 < D else []))}</slot>')

    lines = ['<?xml version="1.0" encoding="utf-8"?>',
             "<!-- The sachet game's prize burst: rays turn behind the prize, the glow breathes, sparkles twinkle and "
             "confetti falls, looping in \"animation\". Canvas pixels. Written by make_sachet_art.py. -->",
             '<skeleton scale="0.01">', '  <bone name="root"/>']
    lines += [f'  <bone name="{b}" parent="root" x="{x:g}" y="{y:g}"/>' for b, x, y in bones]
    lines += [f'  <slot name="{s}" bone="{s}" attachment="{a}"' + (f' color="{c}"' if c else "") + "/>"
              for s, a, c in slots]
    lines.append('  <skin name="default">')
    lines += [f'    <attachment slot="{s}" name="{n}" sprite="{sp}" width="{w:g}" height="{h:g}"/>'
              for s, n, sp, w, h in atts]
    lines.append("  </skin>")
    lines.append(f'  <clip name="animation" duration="{D:g}">{clip}</clip>')
    lines.append("</skeleton>")
    SK.mkdir(parents=True, exist_ok=True)
    (SK / "sachet_luck.xml").write_text("\n".join(lines) + "\n")


def main():
    for i in range(len(CLOTHS)):
        bag(i)
    bag_open()
    puff()
    cloth()
    big_coins("big_silver", "#DDE3EA", "#9AA6B4")
    big_coins("big_gold", GOLD, "#E0A030")
    rays()
    glow()
    sparkle()
    confetti()
    luck_rig()


if __name__ == "__main__":
    main()
