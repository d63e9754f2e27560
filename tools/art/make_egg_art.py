#!/usr/bin/env python3
"""Draws the egg game's pictures into assets/art/ui/egg/ and writes its two rigs:

- skeletons/ui/egg: one egg in four colours (skins gold, pink, mint, blue), canvas pixels, origin at the egg's
  middle. "daiji" (2 s loop) rocks it on its foot with a glint running over the shell; "zajindan" (0.9 s) swings the
  mallet down, squashes the egg, cracks it and throws the cap up with shell shards flying; "kai" (1.6 s loop) holds
  it open, the cap bobbing over the cup and a glow breathing behind.
- skeletons/ui/egg_bomb: the bomb in a broken egg, origin at its middle. "jingzhi" (0.8 s loop) fizzes its fuse;
  "zha" (1.2 s) swells and shakes it, then it bursts in a flash and a blast with smoke puffs, ending faded out.

Also the silver and gem prizes, the ten level markers and the tag that runs along them, the result pictures, the
confetti and the HUD's egg icon. Run it from anywhere: python3 tools/art/make_egg_art.py"""
import math
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'assets')
OUT = os.path.join(ROOT, 'art', 'ui', 'egg')
SK = os.path.join(ROOT, 'skeletons', 'ui')
INK, BROWN, CREAM, SAND, TAN = '#5A3A3C', '#7C5246', '#FFF6E6', '#FBE7CB', '#D9A273'
CORAL, PINK, GOLD, GREEN, MINT, BLUE, PLUM, GREY = ('#F2877C', '#FBC4C0', '#FFC94D', '#7CC66A', '#8FD3C1',
                                                    '#679ACA', '#A786D1', '#C9D3DE')
ST = f'stroke="{INK}" stroke-width="6" stroke-linejoin="round"'

# The four shells: fill, shade, and the colour of their dots.
EGGS = {'gold': ('#FFD45E', '#F2B234', CORAL), 'pink': ('#FBC4C0', '#EE9A98', '#FFFFFF'),
        'mint': ('#9FDCC9', '#6FBFA8', CREAM), 'blue': ('#A9CBEE', '#7EA9D8', GOLD)}

EW, EH = 200, 260          # the egg's canvas
CX, CY, RX, RY = 100, 138, 84, 112
SPLIT = 128                # the crack's middle height (svg y, down)


def svg(name, w, h, body, pivot='0.5,0.5'):
    with open(os.path.join(OUT, name + '.svg'), 'w') as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w} {h}" width="{w}" height="{h}" '
                f'data-pivot="{pivot}">\n{body}</svg>\n')


def star(cx, cy, r1, r2, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        r = r1 if i % 2 == 0 else r2
        a = math.radians(rot + i * 180 / n)
        pts.append(f'{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}')
    return ' '.join(pts)


def sparkle(x, y, s, fill=GOLD, sw=3):
    return (f'<path d="M{x} {y - s} L{x + s * 0.3} {y - s * 0.3} L{x + s} {y} L{x + s * 0.3} {y + s * 0.3} L{x} {y + s} '
            f'L{x - s * 0.3} {y + s * 0.3} L{x - s} {y} L{x - s * 0.3} {y - s * 0.3} Z" fill="{fill}" stroke="{INK}" '
            f'stroke-width="{sw}" stroke-linejoin="round"/>\n')


# ---------------------------------------------------------------- the egg

def egg_point(t):
    # t = 0 at the top, going clockwise; narrower at the top than at the foot.
    return (CX + RX * math.sin(t) * (1 - 0.14 * math.cos(t)), CY - RY * math.cos(t))


def outline(t0, t1, n=60):
    return [egg_point(t0 + (t1 - t0) * i / n) for i in range(n + 1)]


def split_angle():
    # Where the crack meets the rim: cos t = (CY - SPLIT) / RY.
    return math.acos((CY - SPLIT) / RY)


def zigzag(x0, x1, teeth=7, depth=11):
    pts = []
    for i in range(teeth * 2 + 1):
        x = x0 + (x1 - x0) * i / (teeth * 2)
        pts.append((x, SPLIT + (depth if i % 2 else -depth) * (0 if i in (0, teeth * 2) else 1)))
    return pts


def poly(pts, fill, extra=''):
    d = 'M' + ' L'.join(f'{x:.1f} {y:.1f}' for x, y in pts) + ' Z'
    return f'<path d="{d}" fill="{fill}" {ST}{extra}/>\n'


def dots(color, part):
    out = ''
    spots = [(64, 84, 9), (100, 66, 8), (136, 88, 9), (52, 172, 10), (92, 196, 9), (134, 178, 10), (112, 224, 7),
             (76, 226, 6)]
    for x, y, r in spots:
        if part == 'top' and y > SPLIT - 24 or part == 'bottom' and y < SPLIT + 24:
            continue
        out += f'<circle cx="{x}" cy="{y}" r="{r}" fill="{color}" stroke="{INK}" stroke-width="3"/>\n'
    return out


def shine(part):
    if part == 'bottom':
        return (f'<path d="M40 176 C42 198 54 214 70 224" fill="none" stroke="#FFFFFF" stroke-width="7" '
                f'stroke-linecap="round" stroke-opacity="0.7"/>\n')
    return (f'<ellipse cx="66" cy="70" rx="14" ry="24" transform="rotate(24 66 70)" fill="#FFFFFF" '
            f'fill-opacity="0.75"/>\n<circle cx="84" cy="44" r="5" fill="#FFFFFF" fill-opacity="0.75"/>\n')


def egg_whole(name, fill, shade, dot):
    body = f'<ellipse cx="{CX}" cy="{CY + 4}" rx="{RX}" ry="{RY}" fill="{shade}"/>\n'
    body += poly(outline(0, 2 * math.pi, 120), fill)
    # The shade along the right side, kept inside the rim.
    body += (f'<path d="M150 92 C168 130 170 190 140 226 C156 196 158 140 146 104 Z" fill="{shade}" '
             f'fill-opacity="0.8"/>\n')
    body += dots(dot, 'whole') + shine('top')
    svg(f'egg_{name}', EW, EH, body)


def egg_top(name, fill, shade, dot):
    ts = split_angle()
    left, right = egg_point(-ts), egg_point(ts)
    pts = outline(-ts, ts) + list(reversed(zigzag(left[0], right[0])))[1:-1]
    body = poly(pts, fill) + dots(dot, 'top') + shine('top')
    svg(f'egg_{name}_top', EW, EH, body)


def egg_bottom(name, fill, shade, dot):
    ts = split_angle()
    left, right = egg_point(-ts), egg_point(ts)
    # The inside of the cup, seen over its jagged rim.
    body = (f'<ellipse cx="{CX}" cy="{SPLIT + 6}" rx="{RX - 10}" ry="20" fill="{shade}" {ST}/>\n')
    body += poly(outline(ts, 2 * math.pi - ts) + zigzag(left[0], right[0])[1:-1], fill)
    body += dots(dot, 'bottom') + shine('bottom')
    svg(f'egg_{name}_bottom', EW, EH, body)


def crack():
    body = (f'<path d="M60 96 L78 116 L70 134 L92 150 L86 170" fill="none" stroke="{INK}" stroke-width="6" '
            f'stroke-linecap="round" stroke-linejoin="round"/>\n'
            f'<path d="M78 116 L100 110 L118 126 L140 116" fill="none" stroke="{INK}" stroke-width="5" '
            f'stroke-linecap="round" stroke-linejoin="round"/>\n'
            f'<path d="M92 150 L114 156" fill="none" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>\n')
    svg('crack', EW, EH, body)


def shard(name, fill):
    body = (f'<path d="M8 30 L20 6 L34 20 L46 10 L40 40 Z" fill="{fill}" stroke="{INK}" stroke-width="4" '
            f'stroke-linejoin="round"/>\n')
    svg(name, 54, 48, body)


def hammer():
    # A wooden mallet, its handle's end at the bottom middle, its head at the top.
    body = (f'<rect x="52" y="70" width="20" height="150" rx="9" fill="{TAN}" {ST}/>\n'
            f'<rect x="54" y="196" width="16" height="20" rx="6" fill="{BROWN}"/>\n'
            f'<rect x="8" y="14" width="108" height="66" rx="20" fill="{CORAL}" {ST}/>\n'
            f'<rect x="2" y="24" width="20" height="46" rx="8" fill="{CREAM}" {ST}/>\n'
            f'<rect x="102" y="24" width="20" height="46" rx="8" fill="{CREAM}" {ST}/>\n'
            f'<path d="M30 28 C40 22 60 22 80 24" fill="none" stroke="#FFFFFF" stroke-width="6" '
            f'stroke-linecap="round" stroke-opacity="0.7"/>\n')
    svg('hammer', 124, 226, body, '0.5,0')


def glow():
    body = ('<defs><radialGradient id="g" cx="50%" cy="50%" r="50%">'
            '<stop offset="0%" stop-color="#FFF3B0" stop-opacity="1"/>'
            '<stop offset="60%" stop-color="#FFE27A" stop-opacity="0.55"/>'
            '<stop offset="100%" stop-color="#FFE27A" stop-opacity="0"/></radialGradient></defs>\n'
            '<circle cx="150" cy="150" r="150" fill="url(#g)"/>\n')
    for i in range(10):
        a = math.radians(i * 36)
        x1, y1 = 150 + 70 * math.cos(a), 150 + 70 * math.sin(a)
        x2, y2 = 150 + 138 * math.cos(a), 150 + 138 * math.sin(a)
        body += (f'<line x1="{x1:.1f}" y1="{y1:.1f}" x2="{x2:.1f}" y2="{y2:.1f}" stroke="#FFF6D0" stroke-width="12" '
                 f'stroke-linecap="round" stroke-opacity="0.6"/>\n')
    svg('glow', 300, 300, body)


def shadow():
    svg('shadow', 180, 40, '<ellipse cx="90" cy="20" rx="86" ry="16" fill="#5A3A3C" fill-opacity="0.22"/>\n')


def sparkle_piece(name, fill):
    svg(name, 60, 60, sparkle(30, 30, 24, fill))


EGG_SKINS = list(EGGS)


def keys(tag, frames, curve=None):
    out = []
    for t, *v in frames:
        c = f' curve="{curve}"' if curve else ''
        if tag in ('translate', 'scale'):
            out.append(f'<key time="{t:g}" x="{v[0]:g}" y="{v[1]:g}"{c}/>')
        elif tag == 'rotate':
            out.append(f'<key time="{t:g}" value="{v[0]:g}"{c}/>')
        elif tag == 'attachment':
            out.append(f'<key time="{t:g}" name="{v[0]}"/>')
        else:
            out.append(f'<key time="{t:g}" color="{v[0]}"/>')
    return f"<{tag}>{''.join(out)}</{tag}>"


def fade(frames):
    return keys('color', [(t, f'#ffffff{round(a * 255):02x}') for t, a in frames])


def bone(name, *timelines):
    return f'<bone name="{name}">{"".join(timelines)}</bone>'


def slot(name, *timelines):
    return f'<slot name="{name}">{"".join(timelines)}</slot>'


def rig(comment, bones, slots, skins, clips):
    lines = ['<?xml version="1.0" encoding="utf-8"?>', f'<!-- {comment} Canvas pixels. Written by make_egg_art.py. -->',
             '<skeleton scale="0.01">', '  <bone name="root"/>']
    lines += [f'  <bone name="{b}" parent="{p}" x="{x:g}" y="{y:g}"/>' for b, p, x, y in bones]
    for s, b, a, c in slots:
        att = f' attachment="{a}"' if a else ''
        col = f' color="{c}"' if c else ''
        lines.append(f'  <slot name="{s}" bone="{b}"{att}{col}/>')
    for skin, atts in skins:
        lines.append(f'  <skin name="{skin}">')
        lines += [f'    <attachment slot="{s}" name="{n}" sprite="{sp}" x="{x:g}" y="{y:g}" width="{w:g}" '
                  f'height="{h:g}"/>' for s, n, sp, x, y, w, h in atts]
        lines.append('  </skin>')
    for name, duration, body in clips:
        lines.append(f'  <clip name="{name}" duration="{duration:g}">{body}</clip>')
    lines.append('</skeleton>')
    return '\n'.join(lines) + '\n'


SHARDS = 5
FOOT = -(CY + RY - EH / 2)     # the egg's foot below the origin, in rig y (up)
HINGE = (74, EH / 2 - SPLIT)    # the cap's hinge on the right rim, from the origin


def egg_rig():
    ease = 'bezier:0.42,0,0.58,1'
    bones = [('glow', 'root', 0, 10), ('shadow', 'root', 0, FOOT - 2), ('egg', 'root', 0, FOOT),
             ('cup', 'egg', 0, -FOOT), ('cap', 'egg', HINGE[0], HINGE[1] - FOOT), ('hammer', 'root', 150, -40)]
    bones += [(f'sh{i}', 'root', 0, 20) for i in range(SHARDS)]
    bones += [(f'sp{i}', 'root', 0, 20) for i in range(3)]
    slots = [('glow', 'glow', 'glow', '#ffffff00'), ('shadow', 'shadow', 'shadow', None), ('cup', 'cup', None, None),
             ('whole', 'cup', 'whole', None), ('crack', 'cup', None, None), ('cap', 'cap', None, None)]
    slots += [(f'sh{i}', f'sh{i}', 'shard' if i % 2 else 'shard_light', '#ffffff00') for i in range(SHARDS)]
    slots += [('hammer', 'hammer', 'hammer', '#ffffff00')]
    slots += [(f'sp{i}', f'sp{i}', 'sparkle', '#ffffff00') for i in range(3)]

    def shell(skin):
        return [('whole', 'whole', f'ui/egg/egg_{skin}', 0, 0, EW, EH),
                ('cup', 'cup', f'ui/egg/egg_{skin}_bottom', 0, 0, EW, EH),
                ('cap', 'cap', f'ui/egg/egg_{skin}_top', -HINGE[0], -HINGE[1], EW, EH)]

    common = [('glow', 'glow', 'ui/egg/glow', 0, 0, 300, 300), ('shadow', 'shadow', 'ui/egg/shadow', 0, 0, 180, 40),
              ('crack', 'crack', 'ui/egg/crack', 0, 0, EW, EH),
              ('hammer', 'hammer', 'ui/egg/hammer', 0, 113, 124, 226)]
    common += [(f'sh{i}', 'shard' if i % 2 else 'shard_light',
                'ui/egg/shard' if i % 2 else 'ui/egg/shard_light', 0, 0, 54, 48) for i in range(SHARDS)]
    common += [(f'sp{i}', 'sparkle', 'ui/egg/sparkle', 0, 0, 60, 60) for i in range(3)]
    skins = [('default', shell('gold') + common)] + [(s, shell(s)) for s in EGG_SKINS]

    def closed(t=0):
        # Every slot as a closed, quiet egg.
        out = slot('whole', keys('attachment', [(t, 'whole')])) + slot('cup', keys('attachment', [(t, '')]))
        out += slot('cap', keys('attachment', [(t, '')])) + slot('crack', keys('attachment', [(t, '')]))
        out += slot('glow', fade([(t, 0)])) + slot('hammer', fade([(t, 0)]))
        out += ''.join(slot(f'sh{i}', fade([(t, 0)])) for i in range(SHARDS))
        out += ''.join(slot(f'sp{i}', fade([(t, 0)])) for i in range(3))
        return out

    # Idle: the egg rocks on its foot, the shadow breathes with it.
    daiji = closed() + bone('egg', keys('rotate', [(0, 0), (0.5, 4), (1, 0), (1.5, -4), (2, 0)], ease),
                            keys('scale', [(0, 1, 1), (1, 1.02, 0.98), (2, 1, 1)], ease))
    daiji += bone('shadow', keys('scale', [(0, 1, 1), (0.5, 0.94, 1), (1, 1, 1), (1.5, 0.94, 1), (2, 1, 1)], ease))

    # Open: cap tilted up and floating over the cup, the glow and sparkles over the prize.
    def open_pose(t0, length):
        mid = t0 + length / 2
        out = bone('cap', keys('rotate', [(t0, -38), (mid, -32), (t0 + length, -38)], ease),
                   keys('translate', [(t0, 16, 58), (mid, 16, 70), (t0 + length, 16, 58)], ease))
        out += bone('glow', keys('scale', [(t0, 1, 1), (mid, 1.12, 1.12), (t0 + length, 1, 1)], ease),
                    keys('rotate', [(t0, 0), (t0 + length, 36)]))
        return out

    kai = slot('whole', keys('attachment', [(0, '')])) + slot('cup', keys('attachment', [(0, 'cup')]))
    kai += slot('cap', keys('attachment', [(0, 'cap')])) + slot('crack', keys('attachment', [(0, '')]))
    kai += slot('glow', fade([(0, 0.85), (0.8, 1), (1.6, 0.85)])) + slot('hammer', fade([(0, 0)]))
    kai += ''.join(slot(f'sh{i}', fade([(0, 0)])) for i in range(SHARDS))
    kai += open_pose(0, 1.6)
    for i, (x, y) in enumerate(((-90, 120), (96, 96), (-20, 170))):
        t = 0.05 + 0.4 * i
        kai += bone(f'sp{i}', keys('translate', [(0, x, y)]),
                    keys('scale', [(0, 0.3, 0.3), (t, 0.3, 0.3), (t + 0.3, 1, 1), (t + 0.7, 0.3, 0.3), (1.6, 0.3, 0.3)]),
                    keys('rotate', [(0, 0), (1.6, 90)]))
        kai += slot(f'sp{i}', fade([(0, 0), (t, 0), (t + 0.3, 1), (t + 0.7, 0), (1.6, 0)]))

    # Smash: the mallet swings in and down (hits at 0.3 s), the egg squashes and cracks, then breaks open.
    hit, burst, end = 0.3, 0.5, 0.9
    zajindan = slot('whole', keys('attachment', [(0, 'whole'), (burst, '')]))
    zajindan += slot('cup', keys('attachment', [(0, ''), (burst, 'cup')]))
    zajindan += slot('cap', keys('attachment', [(0, ''), (burst, 'cap')]))
    zajindan += slot('crack', keys('attachment', [(0, ''), (hit, 'crack'), (burst, '')]))
    zajindan += slot('hammer', fade([(0, 0), (0.06, 1), (burst + 0.1, 1), (end - 0.1, 0)]))
    zajindan += bone('hammer', keys('rotate', [(0, -10), (0.16, -22), (hit, 43), (burst, 30), (end, -10)],
                                    'bezier:0.5,0,0.9,0.6'),
                     keys('translate', [(0, 20, 40), (hit, 0, 0), (end, 40, 80)]))
    zajindan += bone('egg', keys('scale', [(0, 1, 1), (hit, 1, 1), (hit + 0.06, 1.16, 0.82), (hit + 0.14, 0.94, 1.08),
                                           (burst, 1.04, 0.96), (end, 1, 1)]),
                     keys('rotate', [(0, 0), (hit, 0), (hit + 0.05, -5), (hit + 0.1, 5), (hit + 0.15, -3),
                                     (burst, 0)]))
    zajindan += bone('cap', keys('rotate', [(0, 0), (burst, 0), (burst + 0.18, -60), (end, -38)], ease),
                     keys('translate', [(0, 0, 0), (burst, 0, 0), (burst + 0.18, 24, 110), (end, 16, 58)], ease))
    zajindan += bone('glow', keys('scale', [(0, 0.3, 0.3), (burst, 0.3, 0.3), (end, 1, 1)], 'bezier:0.2,0.8,0.4,1'))
    zajindan += slot('glow', fade([(0, 0), (burst, 0), (end, 0.85)]))
    for i in range(SHARDS):
        a = math.pi * (0.1 + 0.8 * i / (SHARDS - 1))
        x, y = 190 * math.cos(a), 30 + 150 * math.sin(a)
        zajindan += bone(f'sh{i}', keys('translate', [(0, 0, 10), (burst, 0, 10), (burst + 0.22, x, y),
                                                      (end, x * 1.15, y - 90)], 'bezier:0.2,0.7,0.5,1'),
                         keys('rotate', [(0, 0), (burst, 0), (end, 200 if i % 2 else -200)]),
                         keys('scale', [(0, 0.6, 0.6), (burst, 0.6, 0.6), (burst + 0.15, 1.1, 1.1), (end, 0.8, 0.8)]))
        zajindan += slot(f'sh{i}', fade([(0, 0), (burst, 0), (burst + 0.03, 1), (end - 0.12, 1), (end, 0)]))
    for i in range(3):
        zajindan += slot(f'sp{i}', fade([(0, 0)]))
    return rig('One egg of the egg game: "daiji" rocks it, "zajindan" smashes it open, "kai" holds it open.',
               bones, slots, skins,
               [('daiji', 2, daiji), ('zajindan', end, zajindan), ('kai', 1.6, kai)])


# ---------------------------------------------------------------- the bomb

def bomb():
    body = (f'<ellipse cx="84" cy="104" rx="66" ry="64" fill="#3F3A4A" {ST}/>\n'
            f'<rect x="64" y="22" width="40" height="30" rx="8" fill="{GREY}" {ST}/>\n'
            f'<path d="M84 22 C84 10 96 4 108 8" fill="none" stroke="{TAN}" stroke-width="7" stroke-linecap="round"/>\n'
            f'<ellipse cx="60" cy="80" rx="14" ry="20" transform="rotate(30 60 80)" fill="#FFFFFF" fill-opacity="0.45"/>\n'
            f'<circle cx="62" cy="112" r="8" fill="{INK}"/><circle cx="106" cy="112" r="8" fill="{INK}"/>\n'
            f'<circle cx="64" cy="109" r="3" fill="#FFFFFF"/><circle cx="108" cy="109" r="3" fill="#FFFFFF"/>\n'
            f'<path d="M70 136 C78 130 90 130 98 136" fill="none" stroke="{INK}" stroke-width="5" '
            f'stroke-linecap="round"/>\n'
            f'<path d="M52 96 L72 102 M116 96 L96 102" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>\n')
    svg('bomb', 168, 176, body)


def spark():
    body = (f'<polygon points="{star(30, 30, 28, 10, 8)}" fill="{GOLD}" stroke="{CORAL}" stroke-width="4" '
            f'stroke-linejoin="round"/>\n<circle cx="30" cy="30" r="8" fill="#FFFFFF"/>\n')
    svg('spark', 60, 60, body)


def blast():
    body = (f'<polygon points="{star(160, 160, 158, 92, 12, -90)}" fill="#FF9A3C" {ST}/>\n'
            f'<polygon points="{star(160, 160, 118, 70, 10, -72)}" fill="{GOLD}"/>\n'
            f'<circle cx="160" cy="160" r="52" fill="#FFF3B0"/>\n')
    svg('blast', 320, 320, body)


def smoke():
    body = (f'<path d="M30 86 C8 86 6 58 26 52 C24 28 54 16 70 32 C82 12 118 18 118 46 C140 48 142 84 118 86 Z" '
            f'fill="#D8D2DA" {ST}/>\n<path d="M40 56 C46 46 58 44 66 48" fill="none" stroke="#FFFFFF" '
            f'stroke-width="5" stroke-linecap="round"/>\n')
    svg('smoke', 150, 100, body)


def flash():
    body = ('<defs><radialGradient id="f" cx="50%" cy="50%" r="50%"><stop offset="0%" stop-color="#FFFFFF" '
            'stop-opacity="1"/><stop offset="100%" stop-color="#FFF6D0" stop-opacity="0"/></radialGradient></defs>\n'
            '<circle cx="150" cy="150" r="150" fill="url(#f)"/>\n')
    svg('flash', 300, 300, body)


def bomb_rig():
    bones = [('bomb', 'root', 0, 0), ('spark', 'bomb', 24, 80), ('flash', 'root', 0, 0), ('blast', 'root', 0, 0)]
    bones += [(f'p{i}', 'root', 0, 0) for i in range(4)]
    slots = [('flash', 'flash', 'flash', '#ffffff00'), ('blast', 'blast', 'blast', '#ffffff00')]
    slots += [(f'p{i}', f'p{i}', 'smoke', '#ffffff00') for i in range(4)]
    slots += [('bomb', 'bomb', 'bomb', None), ('spark', 'spark', 'spark', None)]
    atts = [('bomb', 'bomb', 'ui/egg/bomb', 0, 0, 168, 176), ('spark', 'spark', 'ui/egg/spark', 0, 0, 60, 60),
            ('flash', 'flash', 'ui/egg/flash', 0, 0, 300, 300), ('blast', 'blast', 'ui/egg/blast', 0, 0, 320, 320)]
    atts += [(f'p{i}', 'smoke', 'ui/egg/smoke', 0, 0, 150, 100) for i in range(4)]

    def quiet(t=0):
        out = slot('bomb', fade([(t, 1)])) + slot('flash', fade([(t, 0)])) + slot('blast', fade([(t, 0)]))
        return out + ''.join(slot(f'p{i}', fade([(t, 0)])) for i in range(4))

    jingzhi = quiet() + bone('spark', keys('scale', [(0, 1, 1), (0.2, 1.4, 1.4), (0.4, 0.8, 0.8), (0.6, 1.3, 1.3),
                                                     (0.8, 1, 1)]), keys('rotate', [(0, 0), (0.8, 90)]))
    jingzhi += slot('spark', fade([(0, 1), (0.2, 0.7), (0.4, 1), (0.6, 0.75), (0.8, 1)]))
    jingzhi += bone('bomb', keys('rotate', [(0, -3), (0.4, 3), (0.8, -3)], 'bezier:0.42,0,0.58,1'))

    boom, end = 0.45, 1.2
    zha = bone('bomb', keys('scale', [(0, 1, 1), (0.15, 1.12, 0.92), (0.3, 0.94, 1.1), (boom, 1.3, 1.3)]),
               keys('rotate', [(0, 0), (0.08, 8), (0.16, -8), (0.24, 10), (0.32, -10), (0.4, 6), (boom, 0)]))
    zha += slot('bomb', fade([(0, 1), (boom, 1), (boom + 0.02, 0)]))
    zha += bone('spark', keys('scale', [(0, 1.2, 1.2), (0.2, 2, 2), (boom, 2.4, 2.4)]))
    zha += slot('spark', fade([(0, 1), (boom, 1), (boom + 0.02, 0)]))
    zha += bone('flash', keys('scale', [(0, 0.2, 0.2), (boom, 0.2, 0.2), (boom + 0.15, 2.2, 2.2), (end, 2.6, 2.6)]))
    zha += slot('flash', fade([(0, 0), (boom, 0), (boom + 0.05, 1), (boom + 0.4, 0)]))
    zha += bone('blast', keys('scale', [(0, 0.1, 0.1), (boom, 0.1, 0.1), (boom + 0.18, 1.3, 1.3), (end, 1.5, 1.5)],
                              'bezier:0.2,0.8,0.4,1'), keys('rotate', [(0, 0), (boom, 0), (end, 30)]))
    zha += slot('blast', fade([(0, 0), (boom, 0), (boom + 0.03, 1), (boom + 0.35, 1), (end, 0)]))
    for i, (x, y) in enumerate(((-150, 90), (150, 110), (-110, -90), (120, -70))):
        t0 = boom + 0.08 + 0.04 * i
        zha += bone(f'p{i}', keys('translate', [(0, 0, 0), (t0, 0, 0), (end, x, y)], 'bezier:0.2,0.8,0.4,1'),
                    keys('scale', [(0, 0.3, 0.3), (t0, 0.3, 0.3), (end, 1.4, 1.4)]))
        zha += slot(f'p{i}', fade([(0, 0), (t0, 0), (t0 + 0.05, 1), (end - 0.25, 0.9), (end, 0)]))
    return rig('The bomb in a broken egg: "jingzhi" fizzes its fuse, "zha" blows it up.', bones, slots,
               [('default', atts)], [('jingzhi', 0.8, jingzhi), ('zha', end, zha)])


# ---------------------------------------------------------------- prizes, markers, cards, icon

def coin(cx, cy, r=30):
    return (f'<ellipse cx="{cx}" cy="{cy + 7}" rx="{r}" ry="{r * 0.55:.1f}" fill="#A9B4C2" {ST}/>\n'
            f'<ellipse cx="{cx}" cy="{cy}" rx="{r}" ry="{r * 0.55:.1f}" fill="#E4E9EF" {ST}/>\n'
            f'<polygon points="{star(cx, cy, r * 0.38, r * 0.16)}" fill="#B8C2CE" transform="scale(1 1)"/>\n')


def coins(name, pile):
    body = ''
    for x, y, r in pile:
        body += coin(x, y, r)
    body += sparkle(130, 30, 12, '#FFFFFF')
    svg(name, 160, 150, body)


def gem():
    body = (f'<polygon points="30,50 56,22 104,22 130,50 80,132" fill="#7FC8F0" {ST}/>\n'
            f'<polygon points="30,50 130,50 80,132" fill="#5BAEE0" stroke="{INK}" stroke-width="4" '
            f'stroke-linejoin="round"/>\n<polygon points="56,22 80,50 104,22" fill="#BFE6FA"/>\n'
            f'<path d="M56 50 L80 132 L104 50" fill="none" stroke="{INK}" stroke-width="3"/>\n'
            + sparkle(126, 22, 11, '#FFFFFF'))
    svg('gem', 160, 150, body)


def marker(name, fill, rim, glow_on):
    body = ''
    if glow_on:
        body += f'<circle cx="50" cy="50" r="48" fill="{GOLD}" fill-opacity="0.35"/>\n'
    body += f'<circle cx="50" cy="52" r="36" fill="{rim}"/>\n<circle cx="50" cy="48" r="36" fill="{fill}" {ST}/>\n'
    body += (f'<path d="M30 36 C34 28 42 24 50 24" fill="none" stroke="#FFFFFF" stroke-width="5" '
             f'stroke-linecap="round" stroke-opacity="0.8"/>\n')
    svg(name, 100, 100, body)


def marker_bomb():
    body = (f'<circle cx="22" cy="26" r="16" fill="#3F3A4A" stroke="{INK}" stroke-width="4"/>\n'
            f'<path d="M28 12 C30 6 36 4 40 6" fill="none" stroke="{TAN}" stroke-width="4" stroke-linecap="round"/>\n'
            f'<circle cx="40" cy="6" r="5" fill="{GOLD}"/>\n')
    svg('marker_bomb', 48, 46, body)


def tag():
    # The little mallet that marks the current level, its head pointing down at the marker.
    body = (f'<path d="M40 100 L26 80 L54 80 Z" fill="{CORAL}" {ST}/>\n'
            f'<rect x="8" y="8" width="64" height="72" rx="18" fill="{CORAL}" {ST}/>\n'
            f'<polygon points="{star(40, 44, 20, 9)}" fill="{CREAM}" stroke="{INK}" stroke-width="3" '
            f'stroke-linejoin="round"/>\n')
    svg('tag', 80, 104, body, '0.5,0')


def totals_bar():
    body = (f'<rect x="6" y="6" width="388" height="88" rx="44" fill="{CREAM}" {ST}/>\n'
            f'<rect x="22" y="18" width="356" height="10" rx="5" fill="#FFFFFF" fill-opacity="0.8"/>\n')
    with open(os.path.join(OUT, 'pill.svg'), 'w') as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 400 100" width="400" height="100" '
                f'data-pivot="0.5,0.5" data-border="48">\n{body}</svg>\n')


def basket():
    # The success picture: a basket of broken golden shells full of coins and gems.
    fill, shade, dot = EGGS['gold']
    body = f'<ellipse cx="170" cy="236" rx="130" ry="18" fill="{INK}" fill-opacity="0.2"/>\n'
    body += f'<polygon points="{star(170, 120, 110, 70, 12)}" fill="#FFE9A0"/>\n'
    for x, y in ((120, 130), (170, 112), (218, 130), (146, 100), (196, 98)):
        body += coin(x, y, 26)
    body += (f'<polygon points="150,70 166,54 186,54 202,70 176,104" fill="#7FC8F0" {ST}/>\n')
    body += (f'<path d="M50 140 L290 140 L262 228 L78 228 Z" fill="{TAN}" {ST}/>\n'
             f'<path d="M64 170 L276 170 M72 198 L268 198" stroke="{BROWN}" stroke-width="6" stroke-linecap="round"/>\n'
             f'<rect x="40" y="128" width="260" height="26" rx="12" fill="#E9B987" {ST}/>\n')
    body += sparkle(56, 70, 16) + sparkle(290, 84, 14) + sparkle(250, 40, 10, '#FFFFFF')
    svg('success', 340, 260, body)


def scorched():
    # The failure picture: a sooty egg cup in a puff of smoke, stars circling.
    body = f'<ellipse cx="170" cy="232" rx="110" ry="16" fill="{INK}" fill-opacity="0.2"/>\n'
    for x, y, s in ((90, 80, 1), (250, 70, 0.9), (170, 44, 1.1)):
        body += (f'<g transform="translate({x - 75 * s:.1f} {y - 50 * s:.1f}) scale({s})">'
                 f'<path d="M30 86 C8 86 6 58 26 52 C24 28 54 16 70 32 C82 12 118 18 118 46 C140 48 142 84 118 86 Z" '
                 f'fill="#BDB5C0" {ST}/></g>\n')
    body += (f'<path d="M86 150 L106 136 L126 152 L146 134 L170 152 L194 134 L214 152 L234 136 L254 150 '
             f'C256 200 220 230 170 230 C120 230 84 200 86 150 Z" fill="#6E6470" {ST}/>\n')
    body += (f'<circle cx="146" cy="184" r="7" fill="#FFFFFF"/><circle cx="194" cy="184" r="7" fill="#FFFFFF"/>\n'
             f'<path d="M150 210 C160 202 180 202 190 210" fill="none" stroke="#FFFFFF" stroke-width="5" '
             f'stroke-linecap="round"/>\n')
    for x, y in ((110, 120), (230, 116), (170, 104)):
        body += f'<polygon points="{star(x, y, 14, 6)}" fill="{GOLD}" stroke="{INK}" stroke-width="3"/>\n'
    svg('fail', 340, 260, body)


def confetti():
    body = ''
    colours = [CORAL, GOLD, MINT, BLUE, PLUM, PINK]
    for i in range(16):
        a = math.radians(i * 22.5 + 8)
        r = 40 + (i % 4) * 22
        x, y = 110 + r * math.cos(a), 110 + r * math.sin(a)
        c = colours[i % len(colours)]
        if i % 3 == 0:
            body += f'<circle cx="{x:.1f}" cy="{y:.1f}" r="8" fill="{c}" stroke="{INK}" stroke-width="3"/>\n'
        elif i % 3 == 1:
            body += (f'<rect x="{x - 5:.1f}" y="{y - 11:.1f}" width="10" height="22" rx="3" fill="{c}" stroke="{INK}" '
                     f'stroke-width="3" transform="rotate({i * 37} {x:.1f} {y:.1f})"/>\n')
        else:
            body += sparkle(round(x), round(y), 11, c)
    svg('confetti', 220, 220, body)


def hud_icon():
    fill, shade, dot = EGGS['gold']
    body = (f'<g transform="translate(10 14) scale(0.42)">'
            f'<path d="{egg_path()}" fill="{fill}" {ST}/>'
            f'<path d="M60 96 L78 116 L70 134 L92 150" fill="none" stroke="{INK}" stroke-width="7" '
            f'stroke-linecap="round" stroke-linejoin="round"/>'
            f'<circle cx="136" cy="176" r="11" fill="{dot}" stroke="{INK}" stroke-width="4"/>'
            f'<circle cx="64" cy="190" r="9" fill="{dot}" stroke="{INK}" stroke-width="4"/>'
            f'<ellipse cx="66" cy="70" rx="14" ry="24" transform="rotate(24 66 70)" fill="#FFFFFF" '
            f'fill-opacity="0.75"/></g>\n'
            f'<g transform="translate(62 6) rotate(30 30 50) scale(0.42)">'
            f'<rect x="52" y="70" width="20" height="150" rx="9" fill="{TAN}" {ST}/>'
            f'<rect x="8" y="14" width="108" height="66" rx="20" fill="{CORAL}" {ST}/></g>\n'
            + sparkle(18, 20, 9, '#FFFFFF'))
    svg('icon_egg', 120, 130, body)


def egg_path():
    pts = outline(0, 2 * math.pi, 120)
    return 'M' + ' L'.join(f'{x:.1f} {y:.1f}' for x, y in pts) + ' Z'


def main():
    os.makedirs(OUT, exist_ok=True)
    os.makedirs(SK, exist_ok=True)
    for name, (fill, shade, dot) in EGGS.items():
        egg_whole(name, fill, shade, dot)
        egg_top(name, fill, shade, dot)
        egg_bottom(name, fill, shade, dot)
    crack()
    shard('shard', '#FFE6A8')
    shard('shard_light', CREAM)
    hammer()
    glow()
    shadow()
    sparkle_piece('sparkle', GOLD)
    bomb()
    spark()
    blast()
    smoke()
    flash()
    coins('coins_s', [(80, 78, 54)])
    coins('coins_m', [(50, 98, 38), (110, 98, 38), (80, 62, 38)])
    coins('coins_l', [(34, 112, 30), (80, 114, 30), (126, 112, 30), (56, 80, 30), (104, 80, 30), (80, 48, 30)])
    gem()
    marker('marker', CREAM, SAND, False)
    marker('marker_on', GOLD, '#E5A92E', True)
    marker_bomb()
    tag()
    totals_bar()
    basket()
    scorched()
    confetti()
    hud_icon()
    with open(os.path.join(SK, 'egg.xml'), 'w') as f:
        f.write(egg_rig())
    with open(os.path.join(SK, 'egg_bomb.xml'), 'w') as f:
        f.write(bomb_rig())


if __name__ == '__main__':
    main()
