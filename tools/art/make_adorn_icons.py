#!/usr/bin/env python3
"""Writes the building icons (assets/art/icons/adorn/<name>.svg) that the building list and detail window show.

Each icon is a 256 x 256 square with its pivot in the middle and a transparent ground (the window lays it on a card).
The window asks for it at the building's stage, so every icon keeps level groups (`data-level`, `data-until`) and
looks better at each stage, passing plain, better and lavish looks.

Buildings that stand on the salon floor reuse their floor drawings from assets/art/scene/: their shapes are wrapped
into the square with one transform, level groups and all, so the icon and the floor piece never drift apart. The
others are drawn here (adorn_drawn.py) in the same style. Run it again after changing a floor drawing.
"""
import pathlib
import math
import re
import sys
import xml.etree.ElementTree as ET

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import adorn_drawn  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parents[2]
SCENE = ROOT / "assets" / "art" / "scene"
OUT = ROOT / "assets" / "art" / "icons" / "adorn"
SIZE = 256
MARGIN = 12
INK = "#5A3A3C"
SVGNS = "http://www.w3.org/2000/svg"
ET.register_namespace("", SVGNS)

# Icon name -> floor pieces, back to front, with the offset (art px, x and y) each piece is drawn at. A barber
# station's mirror and chair stand side by side, the chair a step in front, so both read at list size.
WRAPPED = {}
for chair in ("chair_first", "chair_window", "chair_velvet", "chair_pump", "chair_throne", "chair_star"):
    WRAPPED[chair] = [(f"{chair}_mirror", -46, 0), (f"{chair}_seat", 54, 12)]
for piece in ("nail_desk", "tip_counter", "reception", "fern", "sofa", "magazine_rack", "chandelier", "aquarium",
              "record_player", "mirror_wall", "fountain", "dessert_bar", "shoe_shine", "piano"):
    WRAPPED[piece] = [(piece, 0, 0)]
WRAPPED["billboard"] = [("guanggaopai_en", 0, 0)]
WRAPPED["beauty_bed"] = [("beauty_bed", 0, 0), ("beauty_bed_blanket", 0, 0)]
WRAPPED["foot_massage"] = [("foot_massage", 0, 0), ("foot_massage_basin", 0, 0)]
WRAPPED["spa"] = [("spa", 0, 0), ("spa_front", 0, 0)]

# Floor strokes are about 4 px at floor scale; the icon is shown near 120 px, so thin outlines are thickened a
# little to stay about 4 icon px after the wrap's shrinking.
STROKE_TARGET = 4.0


# --- Bounds of what a drawing shows at any level: the wrap fits these, not the floor frame, so the icon fills
# its square at the lavish stage and stays put (a building grows inside the same frame as it levels up).

def parse_transform(text):
    m = [1, 0, 0, 1, 0, 0]
    for op, args in re.findall(r"(\w+)\(([^)]*)\)", text or ""):
        v = [float(a) for a in re.split(r"[ ,]+", args.strip()) if a]
        if op == "translate":
            t = [1, 0, 0, 1, v[0], v[1] if len(v) > 1 else 0]
        elif op == "scale":
            t = [v[0], 0, 0, v[1] if len(v) > 1 else v[0], 0, 0]
        elif op == "rotate":
            a = math.radians(v[0])
            t = [math.cos(a), math.sin(a), -math.sin(a), math.cos(a), 0, 0]
            if len(v) == 3:
                t = mul(mul([1, 0, 0, 1, v[1], v[2]], t), [1, 0, 0, 1, -v[1], -v[2]])
        elif op == "matrix":
            t = v
        else:
            raise ValueError(f"transform {op} is not handled")
        m = mul(m, t)
    return m


def mul(a, b):
    return [a[0] * b[0] + a[2] * b[1], a[1] * b[0] + a[3] * b[1], a[0] * b[2] + a[2] * b[3],
            a[1] * b[2] + a[3] * b[3], a[0] * b[4] + a[2] * b[5] + a[4], a[1] * b[4] + a[3] * b[5] + a[5]]


def path_points(d):
    pts, cur, start = [], (0.0, 0.0), (0.0, 0.0)
    for cmd, args in re.findall(r"([A-Za-z])([^A-Za-z]*)", d):
        v = [float(a) for a in re.findall(r"-?\d*\.?\d+(?:e-?\d+)?", args)]
        step = {"M": 2, "L": 2, "Q": 4, "C": 6, "T": 2, "S": 4, "A": 7, "H": 1, "V": 1, "Z": 0}[cmd.upper()]
        if step == 0:
            cur = start
            continue
        for i in range(0, len(v), step):
            g = v[i:i + step]
            rel = cmd.islower()
            if cmd.upper() == "H":
                g = [g[0] + (cur[0] if rel else 0), cur[1]]
                rel = False
            elif cmd.upper() == "V":
                g = [cur[0], g[0] + (cur[1] if rel else 0)]
                rel = False
            if cmd.upper() == "A":
                # The arc's end point, widened by its radii: a loose but safe bound.
                ex, ey = (g[5] + cur[0], g[6] + cur[1]) if rel else (g[5], g[6])
                rx, ry = abs(g[0]), abs(g[1])
                mx, my = (cur[0] + ex) / 2, (cur[1] + ey) / 2
                pts += [(ex, ey), (mx - rx, my - ry), (mx + rx, my + ry)]
                cur = (ex, ey)
                continue
            pairs = [(g[j] + (cur[0] if rel else 0), g[j + 1] + (cur[1] if rel else 0)) for j in range(0, len(g), 2)]
            pts += pairs
            cur = pairs[-1]
            if cmd.upper() == "M" and i == 0:
                start = cur
    return pts


def shape_points(e):
    tag = e.tag.split("}")[-1]
    f = lambda k: float(e.get(k, 0))
    if tag == "rect":
        return [(f("x"), f("y")), (f("x") + f("width"), f("y") + f("height")), (f("x") + f("width"), f("y")),
                (f("x"), f("y") + f("height"))]
    if tag in ("ellipse", "circle"):
        rx, ry = (f("r"), f("r")) if tag == "circle" else (f("rx"), f("ry"))
        return [(f("cx") + rx * math.cos(a / 8 * math.pi), f("cy") + ry * math.sin(a / 8 * math.pi)) for a in range(16)]
    if tag == "line":
        return [(f("x1"), f("y1")), (f("x2"), f("y2"))]
    if tag in ("polyline", "polygon"):
        v = [float(a) for a in re.split(r"[ ,]+", e.get("points").strip())]
        return list(zip(v[0::2], v[1::2]))
    if tag == "path":
        return path_points(e.get("d"))
    return []


def is_shadow(e):
    """A floor drawing's shadow: a faint group of dark ellipses under the piece."""
    kids = list(e)
    return (e.get("opacity") is not None and float(e.get("opacity")) <= .3 and kids and
            all(k.tag.endswith("ellipse") and k.get("fill") == INK for k in kids))


def bounds(elems, base=(1, 0, 0, 1, 0, 0), shadows=True):
    box = [math.inf, math.inf, -math.inf, -math.inf]

    def walk(e, m):
        if not shadows and is_shadow(e):
            return
        m = mul(list(m), parse_transform(e.get("transform")))
        pad = float(e.get("stroke-width", 0)) / 2 if e.get("stroke", "none") != "none" else 0
        for x, y in shape_points(e):
            px, py = m[0] * x + m[2] * y + m[4], m[1] * x + m[3] * y + m[5]
            box[0], box[1] = min(box[0], px - pad), min(box[1], py - pad)
            box[2], box[3] = max(box[2], px + pad), max(box[3], py + pad)
        for k in e:
            walk(k, m)
    for e in elems:
        walk(e, base)
    return box


def view_box(root):
    return [float(v) for v in root.get("viewBox").split()]


def piece_body(name):
    root = ET.parse(SCENE / f"{name}.svg").getroot()
    kids = [k for k in root if k.tag not in (f"{{{SVGNS}}}desc", f"{{{SVGNS}}}title", f"{{{SVGNS}}}metadata")]
    return root, kids


def thicken(elem, factor):
    for e in elem.iter():
        w = e.get("stroke-width")
        if w is not None:
            e.set("stroke-width", f"{float(w) * factor:.2f}".rstrip("0").rstrip("."))


def to_text(elem):
    text = ET.tostring(elem, encoding="unicode")
    return re.sub(r' xmlns="[^"]+"', "", text)


def wrapped_icon(name, pieces):
    # The pieces themselves fill the square inside its margin; their faint shadows, often wider than the piece,
    # may reach into the margin but never past the edge.
    boxes, shade, bodies = [], [], []
    for piece, dx, dy in pieces:
        root, kids = piece_body(piece)
        x, y, x2, y2 = bounds(kids, shadows=False)
        boxes.append((x + dx, y + dy, x2 + dx, y2 + dy))
        x, y, x2, y2 = bounds(kids)
        shade.append((x + dx, y + dy, x2 + dx, y2 + dy))
        bodies.append((piece, dx, dy, kids))
    x0 = min(b[0] for b in boxes)
    y0 = min(b[1] for b in boxes)
    x1 = max(b[2] for b in boxes)
    y1 = max(b[3] for b in boxes)
    inner = SIZE - 2 * MARGIN
    s = min(inner / (x1 - x0), inner / (y1 - y0))
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    half = SIZE / 2 - 2
    for b in shade:
        for reach in (cx - b[0], b[2] - cx, cy - b[1], b[3] - cy):
            if reach * s > half:
                s = half / reach
    factor = max(1.0, min(1.5, STROKE_TARGET / (4.0 * s)))
    out = [f'<g transform="translate({SIZE / 2:g} {SIZE / 2:g}) scale({s:.4f}) translate({-cx:g} {-cy:g})">']
    for piece, dx, dy, kids in bodies:
        out.append(f'<g transform="translate({dx:g} {dy:g})">' if (dx or dy) else "<g>")
        for k in kids:
            thicken(k, factor)
            out.append(to_text(k).strip())
        out.append("</g>")
    out.append("</g>")
    desc = f"Building icon {name}: the floor drawing{'s' if len(pieces) > 1 else ''} " + \
        ", ".join(p[0] for p in pieces) + " wrapped into the square, with their level groups"
    return desc, "\n".join(out)


def write(name, desc, body):
    text = (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {SIZE} {SIZE}" width="{SIZE}" height="{SIZE}" '
            f'data-pivot="0.5,0.5">\n<desc>{desc}</desc>\n{body}\n</svg>\n')
    (OUT / f"{name}.svg").write_text(text)


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    only = set(sys.argv[1:])
    for name, pieces in WRAPPED.items():
        if not only or name in only:
            write(name, *wrapped_icon(name, pieces))
    for name, (desc, body) in adorn_drawn.ICONS.items():
        if not only or name in only:
            write(name, desc, body())


if __name__ == "__main__":
    main()
