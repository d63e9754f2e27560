#!/usr/bin/env python3
"""Draws the perfume bottles, one picture for every perfume, and the pieces of the compounding and handbook
windows: the unknown-recipe bottle, the undiscovered spice, the slot well and the purify glow.
Writes assets/art/perfumes/perfume_<ID>.svg and assets/art/ui/perfume/*.svg. Palette and outline as the buildings."""
import math
import re
import pathlib

from adorn_drawn import (INK, CREAM, GOLD, PINK, W, T, circ, dark, ell, join, light, line, path, rect, shine,
                         sparkle, star)

ROOT = pathlib.Path(__file__).resolve().parents[2] / "assets" / "art"
S = 160  # picture size in art px

# (liquid, cap) per perfume, in table order; the liquid tells the scent at a glance.
LOOKS = [
    ("#BDE6F2", "#8FD3C1"), ("#9FD98B", "#F2877C"), ("#FFE36E", "#FFC94D"), ("#C9B8F0", "#8A6FC4"),
    ("#FFB04D", "#7CC66A"), ("#F4F1C9", "#8FD3C1"), ("#FF8FA3", "#D94F6A"), ("#C08A5A", "#7C5246"),
    ("#D6CCF5", "#FBC4C0"), ("#F6A6A0", "#7CC66A"), ("#8FB8D9", "#5A3A3C"), ("#FFD85C", "#F29D38"),
    ("#F7E7C0", "#F2877C"), ("#D89A5E", "#A0522D"), ("#9B7BD1", "#5B3F8C"), ("#B9A27E", "#5A3A3C"),
    ("#A8865F", "#6B4A33"), ("#F59B45", "#B5542C"), ("#A9C7DE", "#679ACA"), ("#FFD34D", "#F2877C"),
    ("#E8B27C", "#C08A5A"), ("#B0344E", "#FFC94D"), ("#D9E4C8", "#7C9B6A"), ("#C98AB7", "#7CC66A"),
    ("#FF6F7D", "#FFC94D"), ("#FFFFFF", "#F2877C"), ("#7FC4D9", "#E8E0C8"), ("#D6304F", "#FFC94D"),
    ("#E0793A", "#5A3A3C"), ("#FFA6C9", "#FFFFFF"), ("#F0A040", "#C0662A"), ("#E88A8A", "#F0A040"),
    ("#F8D8E4", "#FFFFFF"), ("#F6B530", "#B0344E"), ("#B87840", "#FFC94D"), ("#3E9E6E", "#FFC94D"),
    ("#FFC94D", "#F29D38"), ("#4A3A6E", "#FFC94D"), ("#8C2F5A", "#FFC94D"), ("#D9A441", "#7CC66A"),
    ("#E0B070", "#C0392B"), ("#3B2F6B", "#C9D3DE"), ("#B8C4E0", "#FFC94D"), ("#2E4A7A", "#E8E0FF"),
    ("#1F1F3A", "#FFC94D"), ("#F2C9B0", "#FFFFFF"), ("#A7E0F5", "#D6B4FF"), ("#FFF3C4", "#FFC94D"),
    ("#C9D3DE", "#A786D1"),
]


def svg(w, h, body, pivot="0.5,0.5"):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w} {h}" width="{w}" height="{h}" '
            f'data-pivot="{pivot}">\n{body}\n</svg>\n')


def polygon(d, steps=12):
    """The outline `d` (absolute M, L, Q, C and Z only) as a list of points, curves sampled."""
    tok = re.findall(r"[MLQCZ]|-?[\d.]+", d)
    pts, i, cur, cmd = [], 0, (0, 0), None
    while i < len(tok):
        if tok[i] in "MLQCZ":
            cmd = tok[i]
            i += 1
            if cmd == "Z":
                continue
        n = {"M": 2, "L": 2, "Q": 4, "C": 6}[cmd]
        v = [float(t) for t in tok[i:i + n]]
        i += n
        if cmd in "ML":
            cur = (v[0], v[1])
            pts.append(cur)
        else:
            ctrl = [cur] + [(v[k], v[k + 1]) for k in range(0, n, 2)]
            for s in range(1, steps + 1):
                t = s / steps
                if cmd == "Q":
                    a, b, c = ctrl
                    x = (1 - t) ** 2 * a[0] + 2 * (1 - t) * t * b[0] + t * t * c[0]
                    y = (1 - t) ** 2 * a[1] + 2 * (1 - t) * t * b[1] + t * t * c[1]
                else:
                    a, b, c, e = ctrl
                    x = (1 - t) ** 3 * a[0] + 3 * (1 - t) ** 2 * t * b[0] + 3 * (1 - t) * t * t * c[0] + t ** 3 * e[0]
                    y = (1 - t) ** 3 * a[1] + 3 * (1 - t) ** 2 * t * b[1] + 3 * (1 - t) * t * t * c[1] + t ** 3 * e[1]
                pts.append((x, y))
            cur = ctrl[-1]
    return pts


def below(pts, level):
    """The part of the polygon at or below the line y = level (y grows downwards)."""
    out = []
    for k, p in enumerate(pts):
        q = pts[(k + 1) % len(pts)]
        pin, qin = p[1] >= level, q[1] >= level
        if pin:
            out.append(p)
        if pin != qin:
            t = (level - p[1]) / (q[1] - p[1])
            out.append((p[0] + (q[0] - p[0]) * t, level))
    return "M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in out) + " Z"


def body_shape(kind):
    """The bottle body as a path, its bounding box and the neck top; 160 px picture, base at y 146."""
    if kind == 0:  # round flask
        return ("M80 58 C120 58 128 88 128 106 C128 132 108 146 80 146 C52 146 32 132 32 106 C32 88 40 58 80 58 Z",
                (32, 58, 96, 88))
    if kind == 1:  # tall column
        return ("M50 52 L110 52 Q116 52 116 58 L116 140 Q116 146 110 146 L50 146 Q44 146 44 140 L44 58 Q44 52 50 52 Z",
                (44, 52, 72, 94))
    if kind == 2:  # heart
        return ("M80 146 C36 120 26 96 34 78 C42 58 68 58 80 76 C92 58 118 58 126 78 C134 96 124 120 80 146 Z",
                (30, 62, 100, 84))
    if kind == 3:  # faceted gem
        return ("M56 58 L104 58 L128 86 L118 134 L96 146 L64 146 L42 134 L32 86 Z", (32, 58, 96, 88))
    if kind == 4:  # teardrop
        return ("M80 54 C96 76 124 98 124 118 C124 136 104 146 80 146 C56 146 36 136 36 118 C36 98 64 76 80 54 Z",
                (36, 60, 88, 86))
    if kind == 5:  # wide square
        return ("M40 66 L120 66 Q132 66 132 78 L132 134 Q132 146 120 146 L40 146 Q28 146 28 134 L28 78 Q28 66 40 66 Z",
                (28, 66, 104, 80))
    # atomiser: a round body with a bulb on a tube
    return ("M80 64 C114 64 122 90 122 110 C122 134 104 146 80 146 C56 146 38 134 38 110 C38 90 46 64 80 64 Z",
            (38, 64, 84, 82))


def bottle(pid, quality):
    liquid, cap = LOOKS[pid]
    kind = pid % 7
    d, (bx, by, bw, bh) = body_shape(kind)
    top = by
    level = by + bh * (0.28 + 0.06 * (pid % 3))
    parts = [f'<g opacity="0.18"><ellipse cx="80" cy="150" rx="{bw / 2 + 4:g}" ry="7" fill="{INK}"/></g>']
    # neck and cap
    neck_w = 22 if kind != 5 else 28
    parts.append(rect(80 - neck_w / 2, top - 14, neck_w, 18, 4, light(liquid, .75)))
    if quality >= 4:
        parts.append(path(f"M58 {top - 14} L64 {top - 38} L72 {top - 24} L80 {top - 44} L88 {top - 24} "
                          f"L96 {top - 38} L102 {top - 14} Z", GOLD))
        parts.append(circ(80, top - 44, 5, "#F2877C", T))
    elif quality == 3:
        parts.append(rect(62, top - 38, 36, 26, 10, GOLD))
        parts.append(ell(80, top - 38, 12, 6, light(GOLD, .4), T))
    else:
        parts.append(rect(64, top - 36, 32, 24, 8, cap))
    if kind == 6:  # the atomiser's tube and bulb
        parts.append(line(f"M{80 + neck_w / 2} {top - 6} Q132 {top - 8} 138 {top + 14}", INK, 4))
        parts.append(ell(140, top + 24, 11, 14, cap))
    # glass, liquid, outline
    parts.append(path(d, light(liquid, .72)))
    parts.append(path(below(polygon(d), level), liquid, 0))
    parts.append(path(d, "none"))
    edge = [float(v.split()[0]) for v in below(polygon(d), level)[1:-2].split(" L") if abs(float(v.split()[1]) - level) < .05]
    xs = edge or [bx + 10, bx + bw - 10]
    parts.append(line(f"M{min(xs) + 6:.1f} {level:.1f} L{max(xs) - 6:.1f} {level:.1f}", dark(liquid, .25), 2.6))
    # label (quality 2 and up)
    if quality >= 2:
        ly = by + bh * .55
        parts.append(rect(58, ly, 44, 22, 6, CREAM, T))
        parts.append(line(f"M66 {ly + 8} L94 {ly + 8} M70 {ly + 15} L90 {ly + 15}", dark(liquid, .3), 2.4))
    if quality >= 3:
        parts.append(star(80, by + bh * .4, 7, GOLD, 2.2))
    if quality >= 4:
        parts.append(sparkle(134, 58, 9))
        parts.append(sparkle(24, 92, 7))
    parts.append(shine(f"M{bx + 14} {by + 22} Q{bx + 10} {by + bh * .5} {bx + 16} {by + bh * .72}", 5))
    return svg(S, S, join(*parts))


def unknown_bottle():
    d, (bx, by, bw, bh) = body_shape(0)
    body = join(f'<g opacity="0.18"><ellipse cx="80" cy="150" rx="50" ry="7" fill="{INK}"/></g>',
                rect(69, by - 14, 22, 18, 4, "#E6E1EE"), rect(64, by - 36, 32, 24, 8, "#B9AFC9"),
                path(d, "#D9D3E6"),
                path("M66 92 Q66 76 80 76 Q94 76 94 90 Q94 100 82 104 L82 114", "none", 9),
                circ(82, 128, 5, INK, 0))
    return svg(S, S, body)


def empty_spice():
    # A small unknown seed pod: shown (twice its size) where a recipe's spice is not yet discovered.
    body = join(ell(40, 44, 30, 30, "#E6E1EE"), path("M31 36 Q31 26 40 26 Q49 26 49 35 Q49 41 42 44 L42 50",
                                                      "none", 6), circ(42, 58, 3.5, INK, 0))
    return svg(80, 80, body)


def slot_well():
    body = join(rect(6, 6, 148, 148, 34, "#F7EEDF"), rect(18, 18, 124, 124, 26, "#EFE1CB", 0),
                line("M40 28 L96 28", "#FFFFFF", 6))
    return svg(S, S, body)


def plus_sign():
    body = join(circ(40, 40, 30, "#FFFFFF", T), line("M40 24 L40 56 M24 40 L56 40", "#D9A273", 9))
    return svg(80, 80, body)


def glow():
    rays = []
    for i in range(12):
        a = math.pi * 2 * i / 12
        x1, y1 = 160 + 40 * math.cos(a), 160 + 40 * math.sin(a)
        x2, y2 = 160 + 150 * math.cos(a + .12), 160 + 150 * math.sin(a + .12)
        x3, y3 = 160 + 150 * math.cos(a - .12), 160 + 150 * math.sin(a - .12)
        rays.append(f'<path d="M{x1:.1f} {y1:.1f} L{x2:.1f} {y2:.1f} L{x3:.1f} {y3:.1f} Z" fill="#FFF1B8"/>')
    body = join(f'<g opacity="0.7">{"".join(rays)}</g>', f'<g opacity="0.6"><circle cx="160" cy="160" r="70" fill="#FFF8DA"/></g>')
    return svg(320, 320, body)


def cauldron():
    # The mixing flask the compounding animation plays over: a round glass still with a coil.
    body = join(f'<g opacity="0.18"><ellipse cx="120" cy="226" rx="86" ry="12" fill="{INK}"/></g>',
                rect(40, 196, 160, 26, 10, "#C08A5A"),
                path("M120 70 C176 70 196 112 196 146 C196 186 164 204 120 204 C76 204 44 186 44 146 C44 112 64 70 120 70 Z",
                     "#DDF1F7"),
                rect(50, 140, 140, 56, 26, PINK, 0), path("M120 70 C176 70 196 112 196 146 C196 186 164 204 120 204 C76 204 44 186 44 146 C44 112 64 70 120 70 Z", "none"),
                rect(104, 30, 32, 44, 6, "#DDF1F7"), line("M136 44 Q190 30 206 70", INK, 6),
                shine("M70 110 Q62 140 74 166", 7))
    return svg(240, 240, body)


def main():
    import json
    rows = json.loads((ROOT.parent / "Datas" / "Perfume.json").read_text())
    out = ROOT / "perfumes"
    out.mkdir(parents=True, exist_ok=True)
    for r in rows:
        (out / f"perfume_{r['ID']}.svg").write_text(bottle(r["ID"], r["Quality"]))
    ui = ROOT / "ui" / "perfume"
    ui.mkdir(parents=True, exist_ok=True)
    files = {"unknown": unknown_bottle(), "spice_unknown": empty_spice(), "slot": slot_well(), "plus": plus_sign(),
             "glow": glow(), "still": cauldron()}
    for name, text in files.items():
        (ui / f"{name}.svg").write_text(text)
    print(f"wrote {len(rows)} perfumes to {out} and {len(files)} drawings to {ui}")


if __name__ == "__main__":
    main()
