#!/usr/bin/env python3
"""Draws the perfume quarter's buildings on the floor and what moves there: the train station, the auction stand,
the perfume workshop and the sachet stall (the building icons' drawings, stood on their base at floor size, level
groups and all, so floor and list never drift apart), the truck's bay, the truck at each level, the train, the
station's signal light, the stand's bubble and gavel and the workshop's steam; and the rigs that move them
(skeletons/scene/train, truck, signal, steam, auction_bubble, glints) and the compounding window's two animations
(skeletons/ui/perfume_compound with its reveal event, skeletons/ui/perfume_light).
Writes under assets/art/scene/ and assets/skeletons/."""
import math
import pathlib
import re
import sys
import xml.etree.ElementTree as ET

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import adorn_drawn as A  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parents[2]
ART = ROOT / "assets" / "art"
SK = ROOT / "assets" / "skeletons"
ICON = 256     # the icon drawings' square
BASE = 228     # where they stand in it
SVGNS = "http://www.w3.org/2000/svg"
ET.register_namespace("", SVGNS)

# Building -> floor width in art px (its footprint).
FLOOR = {"train_station": 460, "auction": 250, "perfume_workshop": 310, "sachet_stall": 220}
# The train station grows through five looks over its 25 levels: look k starts and ends at these levels.
STATION_FROM = {1: 1, 2: 6, 3: 10, 4: 15, 5: 20, 6: 26}
STATION_TO = {1: 5, 2: 9, 3: 14, 4: 19, 5: 25}


def svg(w, h, body, pivot, desc):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w:g} {h:g}" width="{w:g}" height="{h:g}" '
            f'data-pivot="{pivot}">\n<desc>{desc}</desc>\n{body}\n</svg>\n')


def stood(body, width, desc, remap=None):
    """An icon drawing scaled to `width`, cut just above its top, its pivot at its base."""
    if remap:
        body = re.sub(r'data-level="(\d+)"', lambda m: f'data-level="{remap[0][int(m.group(1))]}"', body)
        body = re.sub(r'data-until="(\d+)"', lambda m: f'data-until="{remap[1].get(int(m.group(1)), 99)}"', body)
    s = width / 240
    w, h = ICON * s, ICON * s
    g = f'<g transform="scale({s:.4f})">\n{body}\n</g>'
    return svg(w, h, g, f"0.5,{(ICON - BASE) / ICON:.3f}", desc)


def truck_bay():
    # Where the truck stands: a paved bay with painted lines, a kerb stone and, level by level, crates and a sign.
    J = A.join
    body = J(A.rect(8, 150, 304, 64, 14, "#B9B2A8"),
             A.line("M40 162 L40 204 M280 162 L280 204", "#FFFFFF", 6),
             A.line("M60 182 L260 182", "#FFFFFF", 4, .6),
             A.lv(J(A.rect(262, 96, 8, 66, 3, A.WOOD), A.rect(236, 78, 60, 30, 6, A.CREAM), A.circ(266, 93, 8, A.CORAL, A.T)), lo=2),
             A.lv(J(A.rect(14, 118, 40, 36, 4, A.TAN), A.line("M14 136 L54 136", A.INK, 2.6)), lo=3),
             A.lv(J(A.rect(22, 86, 30, 32, 4, A.WOOD), A.line("M22 102 L52 102", A.INK, 2.6)), lo=4),
             A.lv(J(A.rect(236, 78, 60, 30, 6, A.GOLD), A.star(266, 93, 9, "#FFFFFF", 2.2)), lo=5),
             A.lv(J(A.sparkle(30, 70, 9), A.sparkle(300, 60, 8)), lo=6))
    return svg(320, 220, body, "0.5,0.05", "The antique truck's bay: pavement and lines, then a sign, crates and a gold sign")


def train():
    # A little steam train facing left: the engine and two carriages, 600 x 200, its wheels on the bottom.
    J = A.join
    engine = f'<g transform="translate(24 190) scale(1.6)">{A.engine(0, 0, A.CORAL, A.GOLD, A.PLUM)}</g>'

    def carriage(x, paint, roof):
        return J(A.rect(x, 88, 200, 84, 12, paint), A.rect(x - 6, 78, 212, 16, 8, roof),
                 *(A.rect(x + 18 + i * 60, 104, 40, 34, 10, A.WATER, A.T) for i in range(3)),
                 *(A.shine(f"M{x + 24 + i * 60} 130 L{x + 36 + i * 60} 112", 3.5) for i in range(3)),
                 A.rect(x + 4, 164, 192, 10, 4, A.dark(paint, .2), A.T),
                 A.circ(x + 40, 178, 13, A.INK), A.circ(x + 40, 178, 5, A.STEEL, 2.4),
                 A.circ(x + 160, 178, 13, A.INK), A.circ(x + 160, 178, 5, A.STEEL, 2.4))
    body = J(A.line("M186 150 L196 150 M396 150 L406 150", A.INK, 6), carriage(196, A.MINT, A.PLUM), carriage(404, A.PINK, A.PLUM),
             engine, A.circ(52, 30, 12, "#FFFFFF", A.T), A.circ(70, 14, 9, "#FFFFFF", A.T))
    return svg(620, 200, body, "0.5,0.05", "The train: an engine and two carriages")


def rail(finished):
    # One tile of the railway beside the station (100 x 160, repeated along the track): the gravel bed and two
    # sleepers; while the station is not built the rails are not laid yet and chalk lines mark where they will run,
    # and the finished track has its two steel rails spiked to the sleepers.
    J = A.join
    bed = "#CFC3B0" if finished else "#C4B7A2"
    pebbles = J(*(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{A.dark(bed, .12)}"/>'
                  for x, y, r in ((46, 12, 4), (92, 30, 3), (4, 78, 3.5), (48, 84, 4), (96, 96, 3), (44, 148, 4),
                                  (90, 150, 3.5), (6, 144, 3))))
    wood = A.WOOD if finished else A.dark(A.WOOD, .15)
    sleepers = J(*(J(A.rect(x, 22, 24, 116, 5, wood, 2.6), A.line(f"M{x + 8} 32 L{x + 8} 60 M{x + 15} 96 L{x + 15} 126",
                                                                     A.dark(wood, .25), 2))
                   for x in (8, 58)))
    if finished:
        rails = J(*(J(A.rect(-10, y - 6, 120, 12, 0, A.STEEL, 2.6), A.shine(f"M-10 {y - 2} L110 {y - 2}", 2.4),
                      *(A.circ(x, y + 9, 2.6, A.INK, 0) for x in (14, 26, 64, 76)))
                    for y in (45, 115)))
    else:
        rails = J(*(f'<path d="M0 {y} H100" stroke="#FFFFFF" stroke-width="3" stroke-dasharray="10 8" opacity="0.7"/>'
                    for y in (45, 115)))
    body = J(f'<rect width="100" height="160" fill="{bed}"/>', pebbles, sleepers, rails)
    desc = "The railway, finished: gravel, sleepers and steel rails" if finished else \
        "The railway before the station is built: gravel and sleepers, chalk lines where the rails will run"
    return svg(100, 160, body, "0,0", desc)


def signal(on):
    lamp = "#FF6F61" if on else "#8A5A5A"
    J = A.join
    body = J(A.rect(26, 40, 12, 110, 4, A.STEEL), A.rect(12, 8, 40, 62, 10, A.INK, A.T),
             A.circ(32, 26, 10, lamp, 2.4), A.circ(32, 52, 10, "#8FD38F" if not on else "#4C7A4C", 2.4),
             A.rect(14, 146, 36, 10, 4, A.dark(A.STEEL, .2), A.T))
    if on:
        body += '\n<g opacity="0.45"><circle cx="32" cy="26" r="18" fill="#FFB3A8"/></g>'
    return svg(64, 160, body, "0.5,0.03", "The station's signal light")


def bubble():
    J = A.join
    body = J(A.path("M20 14 L140 14 Q156 14 156 30 L156 94 Q156 110 140 110 L92 110 L80 128 L68 110 L20 110 Q4 110 4 94 "
                    "L4 30 Q4 14 20 14 Z", "#FFFFFF"), A.gavel(60, 74, A.BROWN, 0.8), A.coin(114, 62, 14))
    return svg(160, 134, body, "0.5,0.0", "The stand's invitation: a bubble with a gavel and a coin")


def gavel_sign():
    J = A.join
    body = J(A.rect(6, 54, 108, 56, 12, A.CREAM), A.gavel(44, 88, A.BROWN, 0.7), A.star(90, 82, 12))
    return svg(120, 120, body, "0.5,0.5", "The stand's board while nothing is on sale")


def steam_puff():
    return svg(48, 48, A.circ(24, 24, 18, "#FFFFFF", 3), "0.5,0.5", "A puff of steam")


def heart_puff():
    return svg(40, 40, A.heart(20, 20, 12, A.PINK, 2.6), "0.5,0.5", "A little heart")


def glint():
    return svg(60, 60, A.sparkle(30, 30, 24, "#FFF6C9"), "0.5,0.5", "A glint")


# ---- Rigs.

def keys(tag, frames, curve=None):
    # Keys at the same time: the later one stands.
    frames = [(round(f[0], 3), *f[1:]) for f in frames]
    frames = [f for i, f in enumerate(frames) if i + 1 == len(frames) or frames[i + 1][0] != f[0]]
    out = []
    for t, *v in frames:
        c = f' curve="{curve}"' if curve else ""
        if tag == "translate":
            out.append(f'<key time="{t:g}" x="{v[0]:g}" y="{v[1]:g}"{c}/>')
        elif tag == "rotate":
            out.append(f'<key time="{t:g}" value="{v[0]:g}"{c}/>')
        elif tag == "scale":
            out.append(f'<key time="{t:g}" x="{v[0]:g}" y="{v[1]:g}"{c}/>')
        elif tag == "color":
            out.append(f'<key time="{t:g}" color="{v[0]}"/>')
    return f"<{tag}>{''.join(out)}</{tag}>"


def rig(desc, bones, slots, attachments, clips):
    lines = ['<?xml version="1.0" encoding="utf-8"?>', f"<!-- {desc} Written by make_quarter_art.py. -->",
             '<skeleton scale="0.01">', '  <bone name="root"/>']
    lines += [f'  <bone name="{b}" parent="root"{extra}/>' for b, extra in bones]
    lines += [f'  <slot name="{s}" bone="{b}"{f" attachment={chr(34)}{a}{chr(34)}" if a else ""}/>' for s, b, a in slots]
    lines.append('  <skin name="default">')
    lines += [f'    <attachment slot="{s}" name="{n}" sprite="{sp}" x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}"/>'
              for s, n, sp, x, y, w, h in attachments]
    lines.append("  </skin>")
    for name, duration, body in clips:
        lines.append(f'  <clip name="{name}" duration="{duration:g}">{body}</clip>')
    lines.append("</skeleton>")
    return "\n".join(lines) + "\n"


def train_rig():
    move_in = keys("translate", [(0, 700, 0), (3, 0, 0)], "bezier:0.2,0.6,0.4,1")
    move_out = keys("translate", [(0, 0, 0), (3, -760, 0)], "bezier:0.6,0,0.8,0.4")
    fade_in = keys("color", [(0, "#ffffff00"), (0.5, "#ffffffff")])
    fade_out = keys("color", [(0, "#ffffffff"), (2.5, "#ffffffff"), (3, "#ffffff00")])
    bob = keys("translate", [(0, 0, 0), (0.6, 0, 2), (1.2, 0, 0)])
    puff = lambda d: (f'<bone name="smoke">{keys("translate", [(0, 0, 0), (d, -20, 60)])}'
                      f'{keys("scale", [(0, 0.5, 0.5), (d, 1.4, 1.4)])}</bone>'
                      f'<slot name="smoke">{keys("color", [(0, "#ffffffcc"), (d, "#ffffff00")])}</slot>')
    return rig("The train: it pulls in from the right, stands with its engine puffing, and pulls out to the left.",
               [("body", ""), ("smoke", ' x="-190" y="200"')],
               [("train", "body", "train"), ("smoke", "smoke", "puff")],
               [("train", "train", "scene/quarter/train", 0, 90, 620, 200),
                ("smoke", "puff", "scene/quarter/steam", 0, 0, 48, 48)],
               [("kaijin", 3, f'<bone name="body">{move_in}</bone><slot name="train">{fade_in}</slot>' + puff(3)),
                ("daiji", 1.2, f'<bone name="body">{bob}</bone>' + puff(1.2)),
                ("kaichu", 3, f'<bone name="body">{move_out}</bone><slot name="train">{fade_out}</slot>'
                 f'<slot name="smoke">{keys("color", [(0, "#ffffff00")])}</slot>')])


def truck_rig():
    atts, clips = [], []
    for lv in range(1, 7):
        atts.append(("truck", f"truck_{lv}", f"scene/quarter/truck_{lv}", 0, 141, 330, 330))
    for lv in range(1, 7):
        show = f'<slot name="truck"><attachment><key time="0" name="truck_{lv}"/></attachment>'
        idle = (f'<bone name="body">{keys("translate", [(0, 0, 0), (0.8, 0, 2), (1.6, 0, 0)])}</bone>'
                f'{show}{keys("color", [(0, "#ffffffff")])}</slot>')
        out = (f'<bone name="body">{keys("translate", [(0, 0, 0), (2.4, 620, -240)], "bezier:0.5,0,0.9,0.5")}</bone>'
               f'{show}{keys("color", [(0, "#ffffffff"), (1.8, "#ffffffff"), (2.4, "#ffffff00")])}</slot>')
        back = (f'<bone name="body">{keys("translate", [(0, 620, -240), (2.4, 0, 0)], "bezier:0.1,0.5,0.5,1")}</bone>'
                f'{show}{keys("color", [(0, "#ffffff00"), (0.6, "#ffffffff")])}</slot>')
        clips += [(f"daiji{lv}", 1.6, idle), (f"kaichu_{lv}", 2.4, out), (f"kaijin_{lv}", 2.4, back)]
    return rig("The antique truck at each level: standing, driving off towards the street gate and coming back.",
               [("body", "")], [("truck", "body", "truck_1")], atts, clips)


def signal_rig():
    blink = (f'<slot name="lamp"><attachment><key time="0" name="on"/><key time="0.6" name="off"/></attachment></slot>')
    return rig("The station's signal light, blinking.", [("post", "")], [("lamp", "post", "on")],
               [("lamp", "on", "scene/quarter/signal_on", 0, 78, 64, 160), ("lamp", "off", "scene/quarter/signal_off", 0, 78, 64, 160)],
               [("daiji", 1.2, blink)])


def steam_rig():
    bones = [(f"p{i}", f' x="{-30 + 30 * i}" y="0"') for i in range(3)]
    slots = [(f"p{i}", f"p{i}", "puff" if i != 1 else "heart") for i in range(3)]
    atts = [(f"p{i}", "puff", "scene/quarter/steam", 0, 0, 40, 40) for i in range(3)] + \
           [("p1", "heart", "scene/quarter/heart", 0, 0, 34, 34)]
    body = ""
    for i in range(3):
        d0 = i * 0.6
        body += (f'<bone name="p{i}">{keys("translate", [(0, 0, 0), (d0, 0, 0), (d0 + 1.2, 8 - 8 * i, 90), (1.8 + 1.2, 8 - 8 * i, 90)])}'
                 f'{keys("scale", [(0, 0.4, 0.4), (d0, 0.4, 0.4), (d0 + 1.2, 1.2, 1.2), (3, 1.2, 1.2)])}</bone>'
                 f'<slot name="p{i}">{keys("color", [(0, "#ffffff00"), (d0, "#ffffffee"), (d0 + 1.2, "#ffffff00"), (3, "#ffffff00")])}</slot>')
    return rig("Steam and a heart rising from the workshop's flasks while it works.", bones, slots, atts, [("daiji", 3, body)])


def glints_rig():
    # Three glints over the sachet stall's bags, twinkling one after another.
    bones = [(f"g{i}", f' x="{x}" y="{y}"') for i, (x, y) in enumerate(((-60, 120), (10, 150), (70, 110)))]
    slots = [(f"g{i}", f"g{i}", "glint") for i in range(3)]
    atts = [(f"g{i}", "glint", "scene/quarter/glint", 0, 0, 40, 40) for i in range(3)]
    body = ""
    for i in range(3):
        t0 = 0.6 * i
        body += (f'<bone name="g{i}">{keys("scale", [(0, 0.2, 0.2), (t0, 0.2, 0.2), (t0 + 0.3, 1, 1), (t0 + 0.6, 0.2, 0.2), (1.8, 0.2, 0.2)])}'
                 f'{keys("rotate", [(0, 0), (1.8, 90)])}</bone>'
                 f'<slot name="g{i}">{keys("color", [(0, "#ffffff00"), (t0, "#ffffff00"), (t0 + 0.3, "#ffffffff"), (t0 + 0.6, "#ffffff00"), (1.8, "#ffffff00")])}</slot>')
    return rig("Glints twinkling over the sachet stall.", bones, slots, atts, [("daiji", 1.8, body)])


def auction_bubble_rig():
    bob = keys("translate", [(0, 0, 0), (0.7, 0, 10), (1.4, 0, 0)], "bezier:0.4,0,0.6,1")
    return rig("The stand's invitation bubble, bobbing.", [("b", "")], [("b", "b", "bubble")],
               [("b", "bubble", "scene/quarter/auction_bubble", 0, 67, 160, 134)], [("daiji", 1.4, f'<bone name="b">{bob}</bone>')])


def compound_rig():
    # In canvas pixels: the still shakes, bubbles and glows; at 1.1 s it gives the "bianxiangshui" event (the
    # bottle is shown), and fades.
    shake = keys("rotate", [(0, 0), (0.15, -6), (0.3, 6), (0.45, -6), (0.6, 6), (0.75, -4), (0.9, 4), (1.05, 0)])
    grow = keys("scale", [(0, 0.6, 0.6), (0.3, 1.05, 1.05), (1.0, 1.1, 1.1), (1.2, 1.35, 0.8), (1.5, 0.2, 0.2)])
    fade = keys("color", [(0, "#ffffffff"), (1.15, "#ffffffff"), (1.5, "#ffffff00")])
    parts = f'<bone name="still">{shake}{grow}</bone><slot name="still">{fade}</slot>'
    bones = [("still", ' y="-20"')] + [(f"g{i}", "") for i in range(6)]
    slots = [("still", "still", "still")] + [(f"g{i}", f"g{i}", "glint") for i in range(6)]
    atts = [("still", "still", "ui/perfume/still", 0, 120, 300, 300)] + \
           [(f"g{i}", "glint", "scene/quarter/glint", 0, 0, 60, 60) for i in range(6)]
    for i in range(6):
        a = math.pi * 2 * i / 6
        x, y = 230 * math.cos(a), 120 + 230 * math.sin(a)
        t0 = 0.9 + 0.04 * i
        parts += (f'<bone name="g{i}">{keys("translate", [(0, 0, 120), (t0, 0, 120), (1.5, x, y)])}'
                  f'{keys("scale", [(0, 0.2, 0.2), (t0, 0.2, 0.2), (1.3, 1.3, 1.3), (1.5, 0.6, 0.6)])}</bone>'
                  f'<slot name="g{i}">{keys("color", [(0, "#ffffff00"), (t0, "#ffffffff"), (1.5, "#ffffff00")])}</slot>')
    parts += '<event name="bianxiangshui" time="1.1"/>'
    return rig("The compounding: the still shakes and bursts into glints; the bottle shows at the event.",
               bones, slots, atts, [("hecheng", 1.5, parts)])


def light_rig():
    spin = keys("rotate", [(0, 0), (6, -360)])
    pulse = keys("scale", [(0, 1, 1), (1.5, 1.08, 1.08), (3, 1, 1), (4.5, 1.08, 1.08), (6, 1, 1)])
    return rig("The light behind a new perfume, turning slowly.", [("glow", "")], [("glow", "glow", "glow")],
               [("glow", "glow", "ui/perfume/glow", 0, 0, 640, 640)], [("animation", 6, f'<bone name="glow">{spin}{pulse}</bone>')])


def main():
    scene = ART / "scene"
    quarter = scene / "quarter"
    quarter.mkdir(parents=True, exist_ok=True)
    for name, width in FLOOR.items():
        desc, fn = A.ICONS[name]
        if name == "train_station":
            # The floor has its own railway, and the train comes by itself.
            saved = A.engine, A.tracks
            A.engine, A.tracks = (lambda *a, **k: ""), (lambda *a, **k: "")
            body = fn()
            A.engine, A.tracks = saved
            text = stood(body, width, desc, (STATION_FROM, STATION_TO))
        else:
            text = stood(fn(), width, desc)
        (scene / f"{name}.svg").write_text(text)
    (scene / "truck.svg").write_text(truck_bay())
    truck_desc, truck_fn = A.ICONS["truck"]
    truck_full = svg(ICON, ICON, truck_fn(), "0.5,0.5", truck_desc)
    for lv in range(1, 7):
        (quarter / f"truck_{lv}.svg").write_text(A.at_level(truck_full, lv) + "\n")
    files = {"train": train(), "signal_on": signal(True), "signal_off": signal(False), "auction_bubble": bubble(),
             "gavel": gavel_sign(), "rail": rail(True), "rail_unfinished": rail(False), "steam": steam_puff(), "heart": heart_puff(), "glint": glint()}
    for name, text in files.items():
        (quarter / f"{name}.svg").write_text(text)
    (SK / "scene").mkdir(parents=True, exist_ok=True)
    (SK / "ui").mkdir(parents=True, exist_ok=True)
    rigs = {"scene/train": train_rig(), "scene/truck": truck_rig(), "scene/signal": signal_rig(),
            "scene/steam": steam_rig(), "scene/auction_bubble": auction_bubble_rig(), "scene/glints": glints_rig(),
            "ui/perfume_compound": compound_rig(), "ui/perfume_light": light_rig()}
    for name, text in rigs.items():
        (SK / f"{name}.xml").write_text(text)
    print(f"wrote {len(FLOOR) + 1} floor drawings, {len(files) + 6} moving pieces and {len(rigs)} rigs")


if __name__ == "__main__":
    main()
