#!/usr/bin/env python3
"""Writes the people: every drawing under art/people/ and art/hairs/, the rigs person.xml, stylist_tony.xml,
stylist_monica.xml and hair_effect.xml, and the looks of the customer kinds (customers.xml).

Run from anywhere: python3 tools/art/make_people.py. Needs rsvg-convert, which measures each drawing
so that its picture is cut tight around what it shows.
Every drawing is authored in the space of the bone it hangs on, in SVG's y-down sense (the head's centre is the
origin of a head drawing, a hanging arm points to +y), so a picture lands where it is drawn."""
import math, pathlib, struct, subprocess, zlib

ASSETS = pathlib.Path(__file__).resolve().parents[2] / 'assets'
RIGS = ASSETS / 'skeletons' / 'people'
ART = ASSETS / 'art'

INK, CREAM, PAPER, BROWN = '#5A3A3C', '#FFF6E6', '#FBE7CB', '#7C5246'
CORAL, BLUE, MINT, GOLD, PLUM, GREEN, PINK = '#F2877C', '#679ACA', '#8FD3C1', '#FFC94D', '#A786D1', '#7CC66A', '#FBC4C0'
WOOD, STEEL, WHITE = '#D9A273', '#C9D3DE', '#FFFFFF'
SKIN_A, SKIN_B, SKIN_C, SKIN_D = '#FFDDBF', '#E7B287', '#B67B56', '#8A5A3C'
HAIR = '#8A5A44'  # the drawn hair colour when a look names none


def mix(c, d, t):
    a, b = [[int(x[i:i + 2], 16) for i in (1, 3, 5)] for x in (c, d)]
    return '#%02X%02X%02X' % tuple(round(p + (q - p) * t) for p, q in zip(a, b))


def dark(c, t=.2): return mix(c, '#5A2A50', t)
def light(c, t=.4): return mix(c, '#FFFFFF', t)


def paint(f, w, slot=None):
    s = f'fill="{f}"' + (f' data-slot="{slot}"' if slot else '')
    return s + (f' stroke="{INK}" stroke-width="{w}" stroke-linejoin="round" stroke-linecap="round"' if w else '')


def R(x, y, w, h, r, f, s=4, slot=None): return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" {paint(f, s, slot)}/>'
def E(x, y, a, b, f, s=4, slot=None): return f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{a}" ry="{b}" {paint(f, s, slot)}/>'
def C(x, y, r, f, s=4, slot=None): return E(x, y, r, r, f, s, slot)
def P(d, f, s=4, slot=None): return f'<path d="{d}" {paint(f, s, slot)}/>'
def L(d, c=INK, w=4, op=None):
    o = f' stroke-opacity="{op}"' if op else ''
    return f'<path d="{d}" fill="none" stroke="{c}" stroke-width="{w}"{o} stroke-linecap="round" stroke-linejoin="round"/>'
def O(a, body): return f'<g opacity="{a}">{body}</g>'
def G(x, y, body, k=1, rot=0): return f'<g transform="translate({x} {y}) rotate({rot}) scale({k})">{body}</g>'
def shade(d, t=.2): return f'<path d="{d}" fill="#5A2A50" fill-opacity="{t}"/>'
def HS(d, f): return P(d, f, 4, 'hair') if f is None else P(d, f)


def star(x, y, r, f, s=3):
    pts = [(x + math.sin(i * math.pi / 5) * (r if i % 2 == 0 else r * .5), y - math.cos(i * math.pi / 5) * (r if i % 2 == 0 else r * .5)) for i in range(10)]
    return P('M' + ' L'.join(f'{a:.1f} {b:.1f}' for a, b in pts) + ' Z', f, s)


def sparkle(x, y, r, f=WHITE): return P(f'M{x} {y - r} Q{x} {y} {x + r} {y} Q{x} {y} {x} {y + r} Q{x} {y} {x - r} {y} Q{x} {y} {x} {y - r} Z', f, 0)


# ---------------------------------------------------------------- measuring and writing drawings

def png_alpha_bounds(data):
    """(x0, y0, x1, y1) of the pixels with any alpha in an 8-bit RGBA PNG."""
    pos, w, h, idat = 8, 0, 0, b''
    while pos < len(data):
        n, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        if kind == b'IHDR': w, h = struct.unpack('>II', body[:8])
        elif kind == b'IDAT': idat += body
        pos += 12 + n
    raw, stride, prev = zlib.decompress(idat), w * 4, bytearray(w * 4)
    x0, y0, x1, y1 = w, h, -1, -1
    for y in range(h):
        f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - 4] if i >= 4 else 0
            b, c = prev[i], prev[i - 4] if i >= 4 else 0
            if f == 1: line[i] = (line[i] + a) & 255
            elif f == 2: line[i] = (line[i] + b) & 255
            elif f == 3: line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c; pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        alphas = line[3::4]
        if any(alphas):
            xs = [i for i, v in enumerate(alphas) if v]
            x0, x1, y0, y1 = min(x0, xs[0]), max(x1, xs[-1]), min(y0, y), y
        prev = line
    return x0, y0, x1, y1


def measure(body, span=260):
    svg = f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{-span} {-span} {2 * span} {2 * span}" width="{2 * span}" height="{2 * span}">{body}</svg>'
    png = subprocess.run(['rsvg-convert'], input=svg.encode(), capture_output=True, check=True).stdout
    x0, y0, x1, y1 = png_alpha_bounds(png)
    if x1 < 0: return (-1, -1, 1, 1)
    return (x0 - span - 2, y0 - span - 2, x1 - span + 3, y1 - span + 3)


written = set()


def drawing(name, body, box=None):
    """Writes art/NAME.svg around `body` (bone space, y down), in `box` (x, y, w, h) or cut tight, and returns the box."""
    if box: x0, y0, w, h = box
    else:
        x0, y0, x1, y1 = measure(body)
        w, h = x1 - x0, y1 - y0
    path = ART / f'{name}.svg'
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{x0} {y0} {w} {h}" width="{w}" height="{h}">\n'
                    + body.replace('><', '>\n<') + '\n</svg>\n')
    written.add(name)
    return (x0, y0, w, h)


class Part:
    """A drawing hung on a slot: where its box lies in the bone's space."""
    def __init__(self, sprite, body, box=None):
        self.sprite = sprite
        self.x, self.y, self.w, self.h = drawing(sprite, body, box)

    def xml(self, slot, name):
        cx, cy = self.x + self.w / 2, -(self.y + self.h / 2)
        return (f'    <attachment slot="{slot}" name="{name}" sprite="{self.sprite}" x="{cx:g}" y="{cy:g}" '
                f'width="{self.w}" height="{self.h}"/>')


parts = {}


def part(sprite, body, box=None):
    if sprite not in parts: parts[sprite] = Part(sprite, body, box)
    return parts[sprite]


BLANK = None  # made below: a transparent dot for slots a skin empties


# ---------------------------------------------------------------- body parts

def face(happy=False, blink=False):
    if happy: eyes = ''.join(L(f'M{x - 7} 8 Q{x} -2 {x + 7} 8') for x in (-11, 23))
    elif blink: eyes = ''.join(L(f'M{x - 6} 6 Q{x} 10 {x + 6} 6') for x in (-11, 23))
    else: eyes = ''.join(E(x, 5, 5.5, 7.5, INK, 0) + C(x + 2, 2, 2.2, WHITE, 0) for x in (-11, 23))
    mouth = P('M0 19 Q7 33 14 19 Z', '#E0605F', 3) if happy else L('M2 21 Q7 26 12 21', INK, 3)
    return (C(-44, 8, 9, SKIN_A, 4, 'skin') + E(0, 0, 46, 41, SKIN_A, 4, 'skin') + eyes
            + O(.45, E(-22, 19, 8, 5, CORAL, 0) + E(33, 19, 6, 5, CORAL, 0)) + mouth)


def lipstick_face():
    return face(True).replace(P('M0 19 Q7 33 14 19 Z', '#E0605F', 3), E(7, 22, 6, 5, '#D8435A', 3))


def torso(kind, top=CORAL):
    sh = lambda d='M-26 -14 Q0 -6 26 -14 L26 -6 Q0 3 -26 -6 Z': shade(d, .15)
    base = 'M-20 -52 Q0 -58 20 -52 Q28 -26 28 -4 Q0 6 -28 -4 Q-28 -26 -20 -52 Z'
    S = lambda d: P(d, top, 4, 'shirt')
    if kind == 'shirt': return S(base) + sh() + C(6, -36, 2.5, CREAM, 0) + C(7, -24, 2.5, CREAM, 0)
    if kind == 'tee': return S(base) + sh() + L('M-10 -52 Q0 -44 10 -52', INK, 3)
    if kind == 'tank': return S(base) + sh() + L('M-12 -53 Q0 -40 12 -53', INK, 3) + C(4, -28, 9, CREAM, 3) + L('M4 -33 L4 -23', INK, 3)
    if kind == 'chef': return (P(base, WHITE) + sh() + L('M-6 -50 L14 -8', '#D8DEE6', 3)
                               + ''.join(C(x, y, 2.6, '#C9D3DE', 0) for x in (-2, 14) for y in (-38, -26, -14)) + R(-16, -56, 32, 8, 4, WHITE, 3))
    if kind == 'stripes': return (S(base) + ''.join(L(f'M-27 {y} Q0 {y + 6} 27 {y}', WHITE, 5) for y in (-42, -30, -18)) + sh()
                                  + P('M-12 -53 L0 -42 L12 -53 Z', WHITE, 3))
    if kind == 'dress':
        d = 'M-18 -52 Q0 -58 18 -52 Q24 -36 22 -24 Q40 6 38 22 Q0 32 -38 22 Q-40 6 -22 -24 Q-24 -36 -18 -52 Z'
        return S(d) + shade('M-34 12 Q0 22 34 12 L38 22 Q0 32 -38 22 Z', .15) + L('M-22 -24 Q0 -18 22 -24', INK, 3)
    if kind == 'gown':
        d = 'M-18 -52 Q0 -58 18 -52 Q24 -36 22 -24 Q40 6 42 28 Q0 38 -42 28 Q-40 6 -22 -24 Q-24 -36 -18 -52 Z'
        return (S(d) + shade('M-38 18 Q0 28 38 18 L42 28 Q0 38 -42 28 Z', .15)
                + ''.join(sparkle(x, y, 4) for x, y in ((-14, -36), (10, -14), (-20, 6), (18, 14), (0, 20))))
    if kind == 'cardigan': return (S(base) + sh() + P('M-6 -55 L6 -55 L8 -2 Q1 2 -6 -2 Z', CREAM, 3)
                                   + ''.join(C(11, y, 2.6, INK, 0) for y in (-40, -28, -16)))
    if kind == 'robe': return (S(base) + sh() + P('M-14 -54 L2 -28 L16 -54', WHITE, 3) + R(-27, -26, 54, 8, 4, light(top, .3), 3)
                               + L('M-4 -18 L-10 -4 M4 -18 L10 -4', INK, 3))
    if kind == 'coat': return (S(base) + sh() + P('M-8 -55 L8 -55 L6 -20 L0 -16 L-6 -20 Z', WHITE, 3)
                               + P('M-9 -54 L-2 -30 L-18 -42 Z', dark(top, .25), 3) + P('M9 -54 L2 -30 L18 -42 Z', dark(top, .25), 3)
                               + C(0, -10, 2.6, GOLD, 0))
    if kind == 'stars': return S(base) + sh() + ''.join(star(x, y, 5, GOLD, 0) for x, y in ((-12, -40), (12, -32), (-4, -20), (16, -12)))
    if kind == 'jacket': return (S(base) + sh() + L('M0 -54 L0 -2', INK, 3) + R(-20, -30, 12, 8, 3, dark(top, .15), 2.5)
                                 + R(8, -30, 12, 8, 3, dark(top, .15), 2.5) + P('M-12 -56 Q0 -46 12 -56 L10 -60 Q0 -54 -10 -60 Z', dark(top, .2), 3))
    raise KeyError(kind)


def arm(kind='sleeve', top=CORAL):
    hand = C(0, 30, 8, SKIN_A, 4, 'skin')
    if kind == 'bare': return hand + R(-7, -6, 14, 32, 7, SKIN_A, 4, 'skin')
    if kind == 'short': return hand + R(-7, 4, 14, 24, 7, SKIN_A, 4, 'skin') + R(-8, -6, 16, 16, 8, top, 4, 'shirt')
    return hand + R(-8, -6, 16, 32, 8, top, 4, 'shirt')


def leg(kind='long', c=BLUE):
    if kind == 'shorts': return R(-7, 6, 14, 20, 7, SKIN_A, 4, 'skin') + R(-8, -4, 16, 16, 6, c, 4, 'pants')
    return R(-8, -4, 16, 28, 7, c, 4, 'pants')


def shoe(kind='sneaker'):
    if kind == 'boot': return P('M-10 30 Q-10 12 2 14 Q16 18 17 30 Z', WHITE, 4, 'shoes') + L('M-9 25 L16 25', INK, 2.5)
    if kind == 'heel': return P('M-8 30 Q-8 18 2 19 Q15 22 16 30 Z', WHITE, 4, 'shoes') + C(4, 24, 2.5, GOLD, 0)
    return P('M-10 30 Q-10 17 2 18 Q16 19 16 30 Z', CREAM, 4, 'shoes')


# ---------------------------------------------------------------- hair: (behind the head, in front of it), head centre = origin

def H(d, f=None, s=4): return P(d, f or HAIR, s, None if f else 'hair')
def shine(d='M-24 -36 Q-10 -46 8 -44', c=WHITE): return L(d, c, 5, .5)
FRINGE = 'M-48 0 Q-54 -52 0 -52 Q54 -52 48 0 Q44 -16 30 -24 Q14 -8 -10 -20 Q-30 -8 -38 -14 Z'
CAP = 'M-48 -2 Q-54 -54 0 -54 Q54 -54 48 -2 Q40 -26 14 -30 Q-20 -32 -40 -20 Z'


def hair_shapes(f=None):
    """Every hairstyle, keyed by name; `f` fixes the colour of all of them (for icons), else they take the hair slot."""
    h = lambda d, c=None, s=4: H(d, c or f, s)
    hb = lambda d, c=None, s=4: H(d, c or f, s) + shade(d)
    # a hair-coloured stroke with its ink edge
    hl = lambda d, w=6: L(d, INK, w + 4) + (L(d, f, w) if f else L(d, HAIR, w).replace('stroke=', 'data-stroke-slot="hair" stroke=', 1))
    S = {}
    S['tidy'] = (hb('M-50 -6 Q-54 -54 0 -54 Q54 -54 50 -6 Q50 4 44 8 L-44 8 Q-52 4 -50 -6 Z'),
                 h('M-48 -2 Q-54 -54 0 -54 Q54 -54 48 -2 Q44 -18 32 -26 Q10 -20 -14 -26 Q-34 -20 -40 -12 Z') + shine())
    S['bob'] = (hb('M-52 -8 Q-56 -56 0 -56 Q56 -56 52 -8 Q60 34 40 38 L-40 38 Q-60 34 -52 -8 Z'), h(FRINGE) + shine())
    S['sidepart'] = (hb('M-50 -6 Q-54 -54 0 -54 Q54 -54 50 -6 Q48 12 42 16 L-42 16 Q-52 12 -50 -6 Z'),
                     h('M-48 -4 Q-54 -54 -4 -56 Q54 -56 49 -4 Q40 -30 6 -32 L-14 -44 Q-30 -28 -40 -14 Z')
                     + L('M-14 -44 Q-20 -50 -24 -53', INK, 3) + shine('M0 -46 Q20 -50 36 -40'))
    S['pixie'] = (hb('M-48 -10 Q-52 -52 0 -54 Q52 -52 48 -10 Q46 6 38 10 L-38 10 Q-50 6 -48 -10 Z'),
                  h('M-48 -2 L-52 -24 Q-50 -54 0 -56 Q50 -54 52 -24 L48 -4 L40 -22 L30 -12 L24 -28 L12 -14 L4 -30 L-8 -16 L-16 -30 L-26 -14 L-34 -26 Z') + shine())
    S['buzz'] = ('', h('M-46 -10 Q-50 -50 0 -50 Q50 -50 46 -10 Q40 -30 0 -32 Q-40 -30 -46 -10 Z', s=3) + O(.35, h('M-47 -8 Q-48 6 -44 14 L-40 -4 Z', s=0))
                 + L('M-30 -42 Q-10 -47 10 -46', WHITE, 3, .4))
    S['ponytail'] = (hb('M-40 -40 Q-76 -58 -92 -26 Q-100 4 -88 40 Q-80 20 -76 0 Q-70 -20 -44 -24 Z') + C(-44, -36, 8, CORAL, 3),
                     h('M-48 0 Q-54 -54 0 -54 Q54 -54 48 0 Q42 -22 20 -30 Q-10 -28 -40 -14 Z') + shine())
    S['curls'] = (''.join(h(f'M{50 * math.cos(a) - 22} {-12 - 44 * math.sin(a)} a22 22 0 1 0 44 0 a22 22 0 1 0 -44 0 Z') for a in [i * .5 - .43 for i in range(9)])
                  + ''.join(h(f'M{x - 16} 30 a16 16 0 1 0 32 0 a16 16 0 1 0 -32 0 Z') for x in (-48, 48)),
                  h('M-46 -8 Q-52 -50 0 -52 Q52 -50 46 -8 Q36 -12 32 -24 Q20 -14 10 -26 Q-4 -14 -14 -26 Q-26 -14 -34 -22 Q-38 -10 -46 -8 Z', s=0) + shine())
    S['quiff'] = (hb('M-50 -6 Q-52 -40 -30 -48 L-30 10 L-44 14 Q-52 8 -50 -6 Z'),
                  h('M-47 2 Q-56 -44 -18 -52 Q10 -76 54 -60 Q66 -40 44 -26 Q10 -16 -30 -24 L-36 2 Z') + shine('M-8 -50 Q18 -64 42 -54'))
    S['crownbraid'] = (hb('M-50 -6 Q-54 -54 0 -54 Q54 -54 50 -6 Q48 12 40 14 L-40 14 Q-52 12 -50 -6 Z'),
                       h('M-46 -10 Q-52 -52 0 -52 Q52 -52 46 -10 Q30 -30 0 -32 Q-30 -30 -46 -10 Z')
                       + ''.join(h(f'M{x - 11} {y} a11 9 {r} 1 0 22 0 a11 9 {r} 1 0 -22 0 Z', s=3) for x, y, r in
                                 ((-44, -28, 60), (-34, -44, 40), (-18, -54, 15), (0, -58, 0), (18, -54, -15), (34, -44, -40), (44, -28, -60)))
                       + hl('M-44 -8 Q-52 6 -44 16') + hl('M44 -8 Q52 6 44 16') + shine('M-12 -58 Q0 -62 12 -58'))
    S['shaggy'] = (hb('M-52 -10 L-60 10 L-50 8 L-56 30 L-40 20 L-38 36 L-26 18 L-26 -30 Z'),
                   h('M-48 6 L-60 -12 L-50 -20 L-58 -42 L-36 -42 L-30 -64 L-10 -52 L6 -70 L20 -52 L44 -58 L42 -38 L60 -28 L48 -16 L50 2 L34 -18 L22 -8 L10 -22 L-6 -8 L-16 -22 L-34 -10 Z'))
    S['balletbun'] = (hb('M-48 -8 Q-52 -52 0 -52 Q52 -52 48 -8 Q40 4 30 4 L-30 4 Q-44 4 -48 -8 Z') + h('M-64 -38 a18 18 0 1 0 36 0 a18 18 0 1 0 -36 0 Z') + shade('M-64 -38 a18 18 0 1 0 36 0 Z', .15),
                      h('M-47 -2 Q-52 -52 0 -52 Q52 -52 47 -2 Q38 -28 0 -30 Q-38 -28 -47 -2 Z') + L('M-30 -40 Q0 -50 30 -40', INK, 2.5, .5) + shine())
    S['fingerwaves'] = (hb('M-50 -6 Q-54 -54 0 -54 Q54 -54 50 -6 Q50 10 42 14 L-42 14 Q-52 10 -50 -6 Z'),
                        h('M-48 0 Q-54 -54 0 -54 Q54 -54 48 0 Q46 -10 38 -14 Q30 -4 20 -16 Q10 -28 0 -16 Q-10 -4 -20 -18 Q-30 -30 -40 -16 Q-44 -8 -48 0 Z')
                        + L('M-40 -32 Q-30 -44 -18 -34 Q-6 -24 6 -36 Q18 -48 30 -36 Q38 -28 44 -34', INK, 3) + shine('M-30 -44 Q-20 -50 -10 -46'))
    S['mullet'] = (hb('M-52 -10 Q-54 -40 -30 -48 L-26 20 Q-30 46 -44 60 Q-50 44 -60 50 Q-56 24 -52 -10 Z'),
                   h('M-48 -4 Q-54 -54 0 -54 Q54 -54 48 -4 Q44 -22 30 -28 Q8 -22 -14 -28 Q-34 -22 -40 -12 Z') + shine())
    S['undercut'] = ('', O(.45, h('M-48 -4 Q-52 -40 -20 -46 L20 -46 Q50 -40 48 -4 Q40 -30 0 -32 Q-40 -30 -48 -4 Z', s=0))
                     + h('M-40 -30 Q-44 -60 0 -62 Q40 -64 62 -40 Q70 -24 56 -14 Q40 -34 10 -36 Q-20 -36 -40 -30 Z') + shine('M-10 -54 Q14 -58 38 -48'))
    S['beehive'] = (hb('M-50 -6 Q-54 -40 -40 -46 L40 -46 Q54 -40 50 -6 Q48 10 40 12 L-40 12 Q-52 10 -50 -6 Z'),
                    h('M-46 -4 Q-58 -40 -44 -70 Q-40 -130 0 -132 Q40 -130 44 -70 Q58 -40 46 -4 Q38 -28 0 -32 Q-38 -28 -46 -4 Z')
                    + L('M-30 -70 Q0 -60 30 -70 M-36 -96 Q0 -86 36 -96', INK, 2.5, .4) + shine('M-22 -112 Q-8 -124 10 -122'))
    S['spacebuns'] = (hb('M-50 -6 Q-54 -54 0 -54 Q54 -54 50 -6 Q48 10 40 12 L-40 12 Q-52 10 -50 -6 Z'),
                      h('M-50 -52 a20 20 0 1 0 40 0 a20 20 0 1 0 -40 0 Z') + h('M12 -56 a20 20 0 1 0 40 0 a20 20 0 1 0 -40 0 Z')
                      + h('M-48 0 Q-54 -52 0 -52 Q54 -52 48 0 Q44 -16 30 -24 Q14 -10 -10 -20 Q-30 -10 -38 -14 Z') + shine('M-40 -60 Q-34 -68 -26 -68') + shine('M22 -64 Q28 -72 36 -72'))
    S['wolf'] = (hb('M-52 -16 L-64 8 L-52 6 L-60 34 L-44 22 L-42 44 L-30 26 L-20 42 L-14 20 L-14 -40 Z'),
                 h('M-50 8 L-62 -10 L-52 -18 L-62 -40 L-40 -40 L-40 -62 L-18 -54 L-2 -72 L14 -56 L36 -66 L38 -46 L58 -44 L50 -26 L58 -14 L46 -10 L48 6 L36 -12 L30 2 L20 -16 L12 -4 L4 -20 L-8 -6 L-16 -22 L-26 -6 L-34 -18 Z')
                 + shine('M-26 -50 Q-10 -58 6 -56'))
    afro = [(70 * math.cos(a), -20 - 66 * math.sin(a)) for a in [i * math.pi / 8 - math.pi / 8 for i in range(10)]]
    S['afro'] = (h('M-76 -20 a76 72 0 1 0 152 0 a76 72 0 1 0 -152 0 Z') + ''.join(h(f'M{x - 20} {y} a20 20 0 1 0 40 0 a20 20 0 1 0 -40 0 Z', s=0) for x, y in afro)
                 + shade('M-60 20 Q0 60 60 20 Q70 30 60 44 Q0 70 -60 44 Q-70 30 -60 20 Z', .12),
                 h('M-48 -6 Q-54 -54 0 -56 Q54 -54 48 -6 Q40 -16 34 -26 Q22 -16 12 -28 Q0 -16 -12 -28 Q-24 -16 -34 -26 Q-40 -16 -48 -6 Z', s=0) + shine('M-30 -70 Q-10 -84 14 -80'))
    silver = '#D5DAE4'
    S['pompadour'] = (hb('M-50 -6 Q-52 -44 -30 -52 L-30 10 L-44 14 Q-52 8 -50 -6 Z', silver),
                      h('M-47 0 Q-58 -50 -30 -70 Q-10 -112 40 -106 Q74 -96 60 -66 Q50 -50 40 -44 Q10 -32 -32 -26 L-38 0 Z', silver)
                      + L('M-20 -72 Q10 -98 46 -90 M-26 -50 Q6 -70 50 -66', '#9AA3B5', 3) + shine('M-6 -94 Q20 -104 44 -98'))
    rainbow = ''.join(L(f'M{x} {-50 + abs(x) * .1} Q{x * 1.1} 10 {x * 1.04} 70', c, 6) for x, c in ((-44, '#F0504F'), (-36, '#FFA040'), (40, GREEN), (46, PLUM)))
    S['rainbow'] = (hb('M-52 -10 Q-56 -56 0 -56 Q56 -56 52 -10 Q60 40 54 76 L-54 76 Q-60 40 -52 -10 Z') + rainbow,
                    h('M-48 0 Q-54 -54 0 -54 Q54 -54 48 0 Q46 -20 40 -30 Q20 -24 0 -30 Q-20 -24 -40 -30 Q-46 -20 -48 0 Z')
                    + L('M-30 -48 Q-40 -30 -44 -8', '#F0504F', 5) + L('M30 -48 Q40 -30 44 -8', GREEN, 5) + shine())
    S['mohawk'] = (O(.5, h('M-46 -10 Q-50 -44 -20 -50 L20 -50 Q50 -44 46 -10 Q40 -30 0 -32 Q-40 -30 -46 -10 Z', s=0)),
                   '<defs><linearGradient id="sun" x1="0%" y1="100%" x2="0%" y2="0%"><stop offset="0%" stop-color="#FFC94D"/><stop offset="100%" stop-color="#F27CA8"/></linearGradient></defs>'
                   + P('M-30 -40 L-44 -74 L-22 -64 L-18 -100 L0 -70 L8 -106 L18 -66 L36 -92 L34 -56 L54 -66 L40 -34 Q0 -30 -30 -40 Z', 'url(#sun)'))
    S['bowl'] = (hb('M-54 -4 Q-56 -58 0 -58 Q56 -58 54 -4 Z'),
                 h('M-55 -14 Q-58 -62 0 -62 Q58 -62 55 -14 Q56 -8 48 -8 L-48 -8 Q-56 -8 -55 -14 Z') + L('M-44 -18 L44 -18', INK, 2.5, .35)
                 + shine('M-30 -42 Q-10 -52 14 -50'))
    S['waterfall'] = (hb('M-52 -8 Q-56 -56 0 -56 Q56 -56 52 -8 Q58 30 50 60 L40 44 L30 66 L-30 66 L-40 44 L-50 60 Q-58 30 -52 -8 Z'),
                      h(FRINGE) + ''.join(h(f'M{x - 9} {y} a9 7 30 1 0 18 0 a9 7 30 1 0 -18 0 Z', s=3) for x, y in ((-44, -16), (-38, -32), (-28, -44), (-14, -52)))
                      + hl('M38 -20 Q48 10 42 40 M44 -10 Q56 20 50 54', 5) + shine('M0 -44 Q16 -48 30 -40'))
    S['pearlupdo'] = (hb('M-50 -6 Q-54 -54 0 -54 Q54 -54 50 -6 Q48 10 40 12 L-40 12 Q-52 10 -50 -6 Z'),
                      ''.join(h(f'M{x - 18} {y} a18 18 0 1 0 36 0 a18 18 0 1 0 -36 0 Z', s=3) for x, y in ((-26, -64), (0, -74), (26, -64), (-12, -92), (14, -92), (0, -108)))
                      + h('M-46 -4 Q-52 -52 0 -54 Q52 -52 46 -4 Q36 -28 0 -30 Q-36 -28 -46 -4 Z')
                      + ''.join(C(x, y, 3.6, WHITE, 2) for x, y in ((-26, -74), (8, -82), (26, -60), (-6, -100), (14, -104), (-34, -50), (36, -46))))
    comet = '#4FA6F0'
    S['comet'] = (hb('M-30 -50 Q-80 -64 -150 -34 Q-110 -30 -130 -10 Q-90 -18 -60 6 L-44 -6 Q-52 -40 -30 -50 Z', comet)
                  + L('M-60 -44 Q-100 -46 -136 -30 M-56 -26 Q-80 -26 -110 -14', light(comet, .5), 4),
                  h('M-48 0 Q-54 -56 0 -56 Q50 -56 54 -20 Q40 -34 14 -30 Q-20 -20 -40 -14 Z', comet) + shine('M-20 -46 Q0 -52 24 -48'))
    green = '#6FB86A'
    S['topiary'] = (hb('M-50 -6 Q-54 -44 -40 -48 L40 -48 Q54 -44 50 -6 Q48 10 40 12 L-40 12 Q-52 10 -50 -6 Z', green),
                    h('M-48 -4 Q-58 -48 -40 -54 L40 -54 Q58 -48 48 -4 Q38 -30 0 -32 Q-38 -30 -48 -4 Z', green)
                    + R(-36, -86, 72, 34, 16, green) + R(-24, -114, 48, 30, 14, light(green, .1)) + C(0, -126, 14, light(green, .2))
                    + L('M-26 -74 L-18 -74 M8 -72 L16 -72 M-10 -100 L-2 -100', dark(green, .3), 3) + shine('M-24 -80 Q-10 -84 4 -82'))
    gold = '#F3C35B'
    beads = ''.join(C(x, y, 4, '#FFF3B0', 2) + sparkle(x + 6, y - 6, 3) for x, y in ((-46, 6), (-50, 34), (46, 10), (50, 40), (-20, -46), (24, -44)))
    S['lantern'] = (hb('M-52 -8 Q-56 -56 0 -56 Q56 -56 52 -8 Q66 20 56 40 Q64 54 52 64 L-52 64 Q-64 54 -56 40 Q-66 20 -52 -8 Z', gold),
                    h('M-48 2 Q-56 -54 0 -54 Q56 -54 48 2 Q44 -18 30 -26 Q16 -12 -6 -24 Q-24 -12 -38 -16 Z', gold) + beads + shine())
    sea = '#5FC4B4'
    S['tidal'] = (hb('M-50 -6 Q-54 -54 0 -54 Q54 -54 50 -6 Q48 10 40 12 L-40 12 Q-52 10 -50 -6 Z', sea),
                  h('M-48 0 Q-56 -50 -20 -58 Q0 -110 50 -100 Q88 -86 72 -52 Q62 -34 42 -42 Q30 -50 40 -62 Q50 -70 58 -60 Q52 -80 30 -78 Q8 -74 4 -44 Q-20 -24 -40 -14 Z', sea)
                  + L('M-16 -58 Q6 -92 44 -92', WHITE, 4, .6) + C(50, -54, 4, WHITE, 0))
    aurora = '<defs><linearGradient id="aurora" x1="0%" y1="0%" x2="100%" y2="100%"><stop offset="0%" stop-color="#7CE0A8"/><stop offset="100%" stop-color="#A786D1"/></linearGradient></defs>'
    S['aurora'] = (hb('M-50 -6 Q-54 -54 0 -54 Q54 -54 50 -6 Q48 10 40 12 L-40 12 Q-52 10 -50 -6 Z', '#8EB6C8'),
                   aurora + h('M-46 -4 Q-52 -52 0 -54 Q52 -52 46 -4 Q36 -28 0 -30 Q-36 -28 -46 -4 Z', 'url(#aurora)')
                   + ''.join(P(f'M{x - 12} {y} a12 10 {r} 1 0 24 0 a12 10 {r} 1 0 -24 0 Z', 'url(#aurora)', 3) for x, y, r in
                             ((-40, -56, 60), (-30, -74, 40), (-14, -86, 15), (4, -90, 0), (22, -84, -15), (36, -70, -40), (42, -52, -60)))
                   + sparkle(-20, -96, 6) + sparkle(30, -94, 5))
    night = '#34408A'
    glitter = ''.join(C(x, y, 2.2, '#E8ECFF', 0) for x, y in ((-56, 14), (-50, 44), (-40, 80), (-54, 70), (54, 24), (48, 60), (52, 84), (40, 40), (-20, -44), (20, -48)))
    S['starlight'] = (hb('M-52 -10 Q-56 -56 0 -56 Q56 -56 52 -10 Q62 40 58 96 Q40 106 30 90 L-30 90 Q-40 106 -58 96 Q-62 40 -52 -10 Z', night) + glitter,
                      h('M-48 0 Q-54 -54 0 -54 Q54 -54 48 0 Q44 -16 30 -24 Q14 -8 -10 -20 Q-30 -8 -38 -14 Z', night) + glitter[:0]
                      + sparkle(-22, -44, 5, '#E8ECFF') + sparkle(22, -46, 4, '#E8ECFF') + shine())
    # shapes worn only by customer kinds
    S['bun'] = (h('M-26 -62 a22 22 0 1 0 44 0 a22 22 0 1 0 -44 0 Z') + R(-20, -52, 32, 10, 5, CORAL, 3), h(FRINGE) + shine())
    S['tails'] = (''.join(hb(f'M{s * 42} -30 Q{s * 84} -34 {s * 76} 14 Q{s * 74} 40 {s * 58} 48 Q{s * 62} 20 {s * 44} 0 Z') + C(s * 48, -26, 8, GOLD, 3) for s in (-1, 1)),
                  h(FRINGE) + shine())
    S['long'] = (hb('M-50 -10 Q-56 -56 0 -56 Q56 -56 50 -10 Q66 30 54 66 Q40 76 30 60 L-30 60 Q-40 76 -54 66 Q-66 30 -50 -10 Z'), h(FRINGE) + shine())
    S['spiky'] = S['shaggy']
    S['bald'] = ('', h('M-47 -2 Q-50 -24 -40 -30 L-36 -6 Z', s=3) + L('M-20 -34 Q-6 -40 8 -38', WHITE, 4, .5))
    S['oldcurls'] = (''.join(h(f'M{x - 16} {y} a16 16 0 1 0 32 0 a16 16 0 1 0 -32 0 Z', s=3) for x, y in ((-46, -6), (-40, 14), (46, -6), (40, 14))),
                     ''.join(h(f'M{x - 17} {y} a17 17 0 1 0 34 0 a17 17 0 1 0 -34 0 Z', s=3) for x, y in ((-36, -34), (-14, -48), (10, -50), (34, -38), (46, -18), (-46, -14))))
    return S


# The 30 hairstyles of the table, in order of group (group / 100 = the index).
STYLES = ['tidy', 'bob', 'sidepart', 'pixie', 'buzz', 'ponytail', 'curls', 'quiff', 'crownbraid', 'shaggy',
          'balletbun', 'fingerwaves', 'mullet', 'undercut', 'beehive', 'spacebuns', 'wolf', 'afro', 'pompadour', 'rainbow',
          'mohawk', 'bowl', 'waterfall', 'pearlupdo', 'comet', 'topiary', 'lantern', 'tidal', 'aurora', 'starlight']
# Earlier skin names kept for the layouts that use them.
ALIASES = {'bun': 'bun', 'tails': 'tails', 'curls': 'curls', 'quiff': 'quiff', 'shaggy': 'shaggy', 'long': 'long'}


# ---------------------------------------------------------------- accessories

def face_acc(kind):
    frames = lambda f, lens: ''.join(E(x, 5, 12, 11, lens, 3.5) for x in (-11, 23)) + L('M1 4 L11 4', INK, 3.5) + L('M-23 2 L-42 0', INK, 3.5)
    if kind == 'glasses': return ''.join(C(x, 5, 11.5, WHITE, 3.5) for x in (-11, 23)).replace(f'fill="{WHITE}"', f'fill="{WHITE}" fill-opacity="0.25"') + L('M0.5 4 L11.5 4', INK, 3.5) + L('M-22.5 2 L-42 0', INK, 3.5)
    if kind == 'shades': return frames(INK, INK).replace(f'fill="{INK}"', f'fill="{INK}"', 1) + L('M-16 0 L-8 -2 M18 0 L26 -2', WHITE, 2.5, .6)
    if kind == 'hearts': return (''.join(P(f'M{x} 16 Q{x - 16} 6 {x - 12} -2 Q{x - 6} -8 {x} -1 Q{x + 6} -8 {x + 12} -2 Q{x + 16} 6 {x} 16 Z', '#F0507F', 3.5) for x in (-11, 23))
                                 + L('M1 2 L11 2', INK, 3.5) + L('M-23 0 L-42 0', INK, 3.5))
    if kind == 'beard': return (P('M-30 8 Q-30 46 4 48 Q36 46 40 10 Q30 30 8 28 Q-14 30 -30 8 Z', '#EEF0F4')
                                + P('M-4 18 Q8 10 22 18 Q10 24 -4 18 Z', '#EEF0F4', 3))
    if kind == 'mustache': return P('M6 18 Q-6 12 -14 22 Q-6 20 6 22 Q18 20 26 22 Q20 12 8 18 Z', INK, 2)
    if kind == 'monocle': return C(23, 5, 11, WHITE, 3.5).replace(f'fill="{WHITE}"', f'fill="{WHITE}" fill-opacity="0.3"') + L('M30 14 Q34 40 20 56', GOLD, 2.5)
    raise KeyError(kind)


def head_acc(kind):
    if kind == 'chefhat': return (R(-34, -72, 68, 22, 6, WHITE) + P('M-34 -70 Q-56 -84 -40 -104 Q-34 -122 -12 -116 Q0 -136 16 -118 Q40 -124 42 -102 Q58 -86 34 -70 Z', WHITE)
                                  + L('M-14 -72 L-12 -90 M12 -72 L10 -90', '#D8DEE6', 3))
    if kind == 'captain': return (P('M-50 -38 Q-50 -74 0 -76 Q50 -74 50 -38 Z', WHITE) + R(-52, -42, 104, 14, 6, '#3C4A7A') + P('M-10 -30 Q30 -30 62 -26 Q40 -16 -6 -22 Z', '#2C3660', 3)
                                  + star(0, -56, 8, GOLD, 2.5))
    if kind == 'headband': return R(-50, -44, 100, 14, 7, '#F0504F') + L('M-44 -38 L44 -38', WHITE, 3)
    if kind == 'veil': return (P('M-30 -48 Q-90 -40 -96 60 Q-70 40 -50 64 Q-46 10 -36 -10 Z', WHITE, 3).replace(f'fill="{WHITE}"', f'fill="{WHITE}" fill-opacity="0.8"')
                               + P('M-26 -52 L-18 -68 L-8 -56 L0 -74 L8 -56 L18 -68 L26 -52 Q0 -58 -26 -52 Z', GOLD, 3) + C(0, -62, 3, '#8FD3F1', 0))
    if kind == 'cap': return (P('M-50 -30 Q-52 -76 0 -76 Q52 -76 50 -30 Z', MINT) + P('M20 -34 Q50 -40 76 -30 Q60 -20 20 -24 Z', dark(MINT, .15))
                              + C(0, -76, 6, dark(MINT, .1), 3) + L('M-20 -60 Q0 -68 20 -62', WHITE, 4, .5))
    if kind == 'rose': return C(-36, -44, 12, '#E04060', 3) + L('M-40 -46 Q-36 -52 -32 -44', dark('#E04060', .3), 2.5) + P('M-24 -40 Q-12 -44 -10 -34 Q-20 -32 -24 -40 Z', GREEN, 2.5)
    if kind == 'towel': return (P('M-54 -14 Q-60 -70 0 -72 Q60 -70 54 -14 Q40 -26 0 -28 Q-40 -26 -54 -14 Z', '#FBC4C0')
                                + P('M-40 -60 Q-10 -110 40 -78 Q30 -58 -10 -60 Z', light('#FBC4C0', .2)) + L('M-40 -46 Q0 -56 40 -46', '#F2A0A0', 3))
    if kind == 'tophat': return (R(-52, -56, 104, 14, 7, '#3A3340') + R(-34, -120, 68, 68, 6, '#3A3340') + R(-34, -72, 68, 12, 0, '#D8435A', 3)
                                 + L('M-22 -110 L-22 -80', WHITE, 4, .3))
    if kind == 'beanie': return (P('M-52 -20 Q-54 -84 0 -84 Q54 -84 52 -20 Z', '#F2877C') + R(-54, -30, 108, 18, 9, light('#F2877C', .3))
                                 + C(0, -90, 12, CREAM) + L('M-30 -50 L-30 -70 M-10 -50 L-10 -78 M10 -50 L10 -78 M30 -50 L30 -70', dark('#F2877C', .2), 3))
    if kind == 'bow': return (P('M0 -56 Q-30 -86 -36 -58 Q-30 -34 0 -56 Z', '#F0507F') + P('M0 -56 Q30 -86 36 -58 Q30 -34 0 -56 Z', '#F0507F')
                              + C(0, -56, 8, dark('#F0507F', .15), 3))
    if kind == 'hairpin': return star(-30, -48, 10, GOLD, 3) + sparkle(-16, -58, 5)
    if kind == 'festive': return (L('M-47 -18 Q-40 -54 0 -56 Q40 -54 47 -18', INK, 14) + L('M-47 -18 Q-40 -54 0 -56 Q40 -54 47 -18', '#E0404A', 7)
                                  + star(0, -58, 13, GOLD) + sparkle(-24, -60, 6, GOLD) + sparkle(26, -60, 5, GOLD) + C(-36, -44, 4, GOLD, 2.5) + C(36, -44, 4, GOLD, 2.5))
    raise KeyError(kind)


def body_acc(kind):
    if kind == 'straps': return L('M-14 -52 Q-18 -30 -16 -6 M14 -52 Q18 -30 16 -6', '#7C5246', 7) + R(-24, -30, 10, 8, 3, GOLD, 2)
    if kind == 'tie': return P('M-5 -52 L5 -52 L3 -46 L8 -16 L0 -8 L-8 -16 L-3 -46 Z', '#3C4A7A', 3) + P('M-12 -56 L0 -48 L12 -56 Z', WHITE, 3)
    if kind == 'headphones': return (L('M-26 -50 Q0 -30 26 -50', INK, 10) + L('M-26 -50 Q0 -30 26 -50', '#F0504F', 4)
                                     + R(-36, -62, 18, 22, 8, '#F0504F', 3.5) + R(18, -62, 18, 22, 8, '#F0504F', 3.5)
                                     + R(-31, -57, 8, 12, 4, '#3A3340', 0) + R(23, -57, 8, 12, 4, '#3A3340', 0))
    if kind == 'camera': return L('M-18 -54 L18 -18', INK, 4) + R(4, -28, 26, 18, 4, '#3A3340', 3) + C(17, -19, 6, STEEL, 2.5) + R(8, -32, 8, 5, 2, '#3A3340', 2)
    if kind == 'bowtie': return P('M0 -50 L-14 -58 L-14 -42 Z', '#D8435A', 3) + P('M0 -50 L14 -58 L14 -42 Z', '#D8435A', 3) + C(0, -50, 4, dark('#D8435A', .2), 2)
    if kind == 'pearls': return ''.join(C(14 * math.sin(a), -52 + 12 * math.cos(a) - 2, 3.6, WHITE, 2) for a in [i * .38 - 1.33 for i in range(8)])
    if kind == 'scarf': return (P('M-24 -56 Q0 -44 24 -56 L26 -46 Q0 -32 -26 -46 Z', '#679ACA') + R(8, -46, 12, 30, 5, '#679ACA')
                                + L('M10 -20 L10 -14 M14 -20 L14 -14 M18 -20 L18 -14', INK, 2))
    if kind == 'pendant': return L('M-14 -54 Q0 -36 14 -54', GOLD, 2.5) + R(-6, -42, 12, 14, 4, '#B9E4F2', 2.5) + R(-3, -46, 6, 5, 1.5, GOLD, 2)
    if kind == 'shawl': return P('M-30 -50 Q0 -40 30 -50 Q30 -30 0 -14 Q-30 -30 -30 -50 Z', '#B89AD8') + L('M-20 -34 L-22 -26 M0 -20 L0 -12 M20 -34 L22 -26', INK, 2)
    if kind == 'apron': return (P('M-14 -44 L16 -44 L22 -2 Q2 4 -18 -2 Z', CREAM, 3) + R(-8, -24, 18, 12, 4, PINK, 2.5)
                                + L('M-14 -44 L-20 -56 M16 -44 L20 -56', CREAM, 3) + L('M-18 -28 L-26 -30', CREAM, 3))
    if kind == 'sash': return P('M-24 -52 L-16 -56 L26 -12 L18 -6 Z', GOLD, 3) + star(2, -30, 7, '#E0404A', 2)
    if kind == 'bag': return L('M-18 -54 L16 -20', '#7C5246', 5) + R(6, -24, 22, 18, 5, '#D9A273', 3)
    raise KeyError(kind)


# ---------------------------------------------------------------- the rig

BONES = '''  <bone name="root"/>
  <bone name="hip" parent="root" y="30"/>
  <bone name="leg_back" parent="hip" x="10" length="30"/>
  <bone name="leg_front" parent="hip" x="-11" length="30"/>
  <bone name="body" parent="hip" y="-4" length="60"/>
  <bone name="head" parent="body" y="88" length="50"/>
  <bone name="arm_back" parent="body" x="20" y="44" rotation="14" length="38"/>
  <bone name="arm_front" parent="body" x="-18" y="44" rotation="-14" length="38"/>
  <bone name="tool" parent="arm_back" y="-30"/>'''

SLOTS = [('shadow', 'root', 'shadow'), ('hair_back', 'head', 'hair_back'), ('newhair_back', 'head', None), ('arm_back', 'arm_back', 'arm_back'),
         ('leg_back', 'leg_back', 'leg_back'), ('shoe_back', 'leg_back', 'shoe'), ('leg_front', 'leg_front', 'leg_front'),
         ('shoe_front', 'leg_front', 'shoe'), ('body', 'body', 'body'), ('body_acc', 'body', 'body_acc'), ('face', 'head', 'face'),
         ('face_acc', 'head', 'face_acc'), ('hair_front', 'head', 'hair_front'), ('newhair_front', 'head', None),
         ('head_acc', 'head', 'head_acc'), ('arm_front', 'arm_front', 'arm_front'), ('tool', 'tool', None)]


def slots_xml():
    return '\n'.join(f'  <slot name="{n}" bone="{b}"' + (f' attachment="{a}"' if a else '') + '/>' for n, b, a in SLOTS)


def hair_parts(style):
    back, front = hair_shapes()[style]
    return (part(f'people/hair/{style}_back', back) if back else BLANK, part(f'people/hair/{style}_front', front) if front else BLANK)


def hair_skin_lines(style, own=True, new=True, clear_hat=True):
    b, f = hair_parts(style)
    out = []
    if own: out += [b.xml('hair_back', 'hair_back'), f.xml('hair_front', 'hair_front')]
    if new: out += [b.xml('newhair_back', 'newhair_back'), f.xml('newhair_front', 'newhair_front')]
    if clear_hat: out.append(BLANK.xml('head_acc', 'head_acc'))
    return out


def base_parts():
    return {
        'shadow': part('people/shadow', O(.18, E(0, 0, 38, 10.6, INK, 0)), (-39, -12, 78, 24)),
        'arm': part('people/arm', arm()), 'arm_short': part('people/arm_short', arm('short')), 'arm_bare': part('people/arm_bare', arm('bare')),
        'leg': part('people/leg', leg()), 'leg_shorts': part('people/leg_shorts', leg('shorts')),
        'shoe': part('people/shoe', shoe()), 'boot': part('people/boot', shoe('boot')), 'heel': part('people/heel', shoe('heel')),
        'face': part('people/face', face()), 'face_happy': part('people/face_happy', face(True)), 'face_calm': part('people/face_calm', face(blink=True)),
        'face_lipstick': part('people/face_lipstick', lipstick_face()),
    }


def default_skin_lines(B, top='shirt'):
    body = part(f'people/body_{top}', torso(top))
    return [B['shadow'].xml('shadow', 'shadow'), B['arm'].xml('arm_back', 'arm_back'), B['arm'].xml('arm_front', 'arm_front'),
            B['leg'].xml('leg_back', 'leg_back'), B['leg'].xml('leg_front', 'leg_front'), B['shoe'].xml('shoe_back', 'shoe'),
            B['shoe'].xml('shoe_front', 'shoe'), body.xml('body', 'body'), B['face'].xml('face', 'face'),
            B['face_happy'].xml('face', 'face_happy'), B['face_calm'].xml('face', 'face_calm'), B['face_lipstick'].xml('face', 'face_lipstick'),
            BLANK.xml('body_acc', 'body_acc'), BLANK.xml('face_acc', 'face_acc'), BLANK.xml('head_acc', 'head_acc')] + hair_skin_lines('bob', clear_hat=False)


# ---------------------------------------------------------------- clips

EASE = 'bezier:0.42,0,0.58,1'


def keys(kind, frames):
    out = []
    for f in frames:
        t, v = f[0], f[1:]
        if kind == 'rotate': attrs = f'value="{v[0]:g}"'
        else: attrs = f'x="{v[0]:g}" y="{v[1]:g}"'
        curve = f' curve="{v[-1]}"' if isinstance(v[-1], str) else f' curve="{EASE}"'
        out.append(f'<key time="{t:g}" {attrs}{curve}/>')
    return ''.join(out)


class Clip:
    def __init__(self, name, duration, note):
        self.name, self.duration, self.note, self.bones, self.slots, self.events = name, duration, note, {}, {}, []

    def rot(self, bone, *frames): self.bones.setdefault(bone, {})['rotate'] = frames; return self
    def move(self, bone, *frames): self.bones.setdefault(bone, {})['translate'] = frames; return self
    def scale(self, bone, *frames): self.bones.setdefault(bone, {})['scale'] = frames; return self
    def show(self, slot, *frames): self.slots.setdefault(slot, {})['attachment'] = frames; return self
    def tint(self, slot, *frames): self.slots.setdefault(slot, {})['color'] = frames; return self
    def event(self, name, t): self.events.append((name, t)); return self

    def xml(self):
        s = [f'  <!-- {self.note} -->', f'  <clip name="{self.name}" duration="{self.duration:g}">']
        for b, tl in self.bones.items():
            s.append(f'    <bone name="{b}">' + ''.join(f'<{k}>{keys(k, v)}</{k}>' for k, v in tl.items()) + '</bone>')
        for sl, tl in self.slots.items():
            inner = ''
            if 'attachment' in tl: inner += '<attachment>' + ''.join(f'<key time="{t:g}" name="{n}"/>' for t, n in tl['attachment']) + '</attachment>'
            if 'color' in tl: inner += '<color>' + ''.join(f'<key time="{t:g}" color="{c}"/>' for t, c in tl['color']) + '</color>'
            s.append(f'    <slot name="{sl}">{inner}</slot>')
        for n, t in self.events: s.append(f'    <event name="{n}" time="{t:g}"/>')
        s.append('  </clip>')
        return '\n'.join(s)


def loop3(t, a, b): return ((0, a), (t / 2, b), (t, a))


def idle(name, note, happy=False):
    c = Clip(name, 1.6, note)
    c.scale('body', (0, 1, 1), (.8, 1.01, 1.025), (1.6, 1, 1)).rot('head', *loop3(1.6, 0, 2))
    c.rot('arm_back', *loop3(1.6, 0, 3)).rot('arm_front', *loop3(1.6, 0, -3))
    if happy:
        c.move('hip', (0, 0, 0), (.4, 0, 3), (.8, 0, 0), (1.2, 0, 3), (1.6, 0, 0)).show('face', (0, 'face_happy'))
    return c


def walk(name, note, happy=False, bob=4):
    c = Clip(name, .8, note)
    c.move('hip', (0, 0, 0), (.2, 0, bob), (.4, 0, 0), (.6, 0, bob), (.8, 0, 0))
    c.rot('leg_front', *loop3(.8, 24, -24)).rot('leg_back', *loop3(.8, -24, 24))
    c.rot('arm_front', *loop3(.8, -24, 24)).rot('arm_back', *loop3(.8, 24, -24))
    c.rot('head', (0, 0), (.2, -2), (.4, 0), (.6, -2), (.8, 0))
    c.rot('body', (0, 0), (.2, 1.5), (.4, 0), (.6, -1.5), (.8, 0))
    if happy: c.show('face', (0, 'face_happy'))
    return c


# Seated on a chair that stands where the figure stands: the hip rises to the seat and the legs hang in front of it.
SEAT = {'hip': 30, 'leg_front': 28, 'leg_back': 18, 'arm_front': 34, 'arm_back': 26}


def sit_down(name, note):
    c = Clip(name, .4, note)
    # a little hop up onto the seat
    c.move('hip', (0, 0, 0), (.1, 0, -4), (.28, 0, SEAT['hip'] + 8), (.4, 0, SEAT['hip']))
    for b in ('leg_front', 'leg_back', 'arm_front', 'arm_back'): c.rot(b, (0, 0), (.28, SEAT[b] * 1.2), (.4, SEAT[b]))
    c.rot('body', (0, 0), (.2, -4), (.4, 0))
    return c


def seated(name, note, d=2):
    c = Clip(name, d, note)
    c.move('hip', (0, 0, SEAT['hip']))
    for b in ('arm_front', 'arm_back'): c.rot(b, (0, SEAT[b]))
    # the feet swing a little, out of step
    c.rot('leg_front', *loop3(d, SEAT['leg_front'], SEAT['leg_front'] + 8)).rot('leg_back', *loop3(d, SEAT['leg_back'] + 8, SEAT['leg_back']))
    c.rot('head', *loop3(d, 0, 3)).scale('body', (0, 1, 1), (d / 2, 1.01, 1.02), (d, 1, 1))
    return c


def xin(c):
    """The look once the new hairstyle is chosen: the own hair (and any hat on it) gives way to the new hair."""
    c.show('hair_back', (0, '')).show('hair_front', (0, '')).show('head_acc', (0, ''))
    c.show('newhair_back', (0, 'newhair_back')).show('newhair_front', (0, 'newhair_front'))
    return c


def customer_clips():
    cs = [idle('daiji', 'standing idle'), walk('zoulu', 'walking, with a bob and swinging arms and legs'),
          xin(idle('daiji_xin', 'standing idle in the new hairstyle, pleased', True)),
          xin(walk('zoulu_xin', 'walking in the new hairstyle, with a springier step', True, 6)),
          sit_down('zuoxia', 'sitting down, played once'), seated('zuozhe', 'seated, looping'),
          xin(sit_down('zuoxia_xin', 'sitting down in the new hairstyle, once')),
          xin(seated('zuozhe_xin', 'seated in the new hairstyle, looping').show('face', (0, 'face_happy')))]
    # being cut, once: eyes shut, the head tipped one way and the other as the stylist works round it
    c = seated('lifazhong', 'seated while the hair is cut, played once', 2.4)
    c.bones['head'] = {'rotate': ((0, 0), (.5, -5), (1.1, -5), (1.5, 4), (2.0, 4), (2.4, 0))}
    c.show('face', (0, 'face_calm'), (2.2, 'face_happy'))  # and so into the pleased seated loop that follows
    cs.append(c)
    k = Clip('kaixin', 1, 'a happy hop with both arms up')
    k.move('hip', (0, 0, 0), (.25, 0, 14), (.5, 0, 0), (.75, 0, 14), (1, 0, 0))
    k.rot('arm_front', (0, 0), (.25, -118), (.5, -100), (.75, -118), (1, 0)).rot('arm_back', (0, 0), (.25, 118), (.5, 100), (.75, 118), (1, 0))
    k.rot('head', (0, 0), (.25, 6), (.5, -4), (.75, 6), (1, 0)).show('face', (0, 'face_happy')).event('cheer', .25)
    cs.append(k)
    t = Clip('tukouhong', 2.4, 'putting on lipstick, once: hand to the mouth, a look in a small mirror, a pleased smile')
    t.rot('arm_front', (0, 0), (.4, 150), (1.8, 150), (2.4, 0)).rot('arm_back', (0, 0), (.4, -60), (1.8, -60), (2.4, 0))
    t.rot('head', (0, 0), (.4, 4), (1.0, -2), (1.6, 4), (2.4, 0))
    t.show('face', (0, 'face'), (.5, 'face_lipstick'), (1.9, 'face_happy'), (2.4, 'face'))
    cs.append(t)
    return cs


def stylist_clips():
    cs = [idle('daiji', 'standing idle'), walk('zoulu', 'walking, with a bob and swinging arms and legs'),
          idle('daiji_xin', 'standing idle, pleased', True), walk('zoulu_xin', 'walking, pleased', True, 6)]
    cut, lift = 118, (8, 18)  # the near arm raised past the big head towards a seated guest's hair
    a = Clip('lifa', .5, 'picking up the scissors and raising them to the guest, once')
    a.rot('arm_back', (0, 0), (.25, cut + 16), (.5, cut)).rot('arm_front', (0, 0), (.5, 36)).move('arm_back', (0, 0, 0), (.5, *lift))
    a.rot('body', (0, 0), (.5, -4)).rot('head', (0, 0), (.5, -6))
    a.show('tool', (0, ''), (.15, 'scissors_open'))
    cs.append(a)
    z = Clip('lifazhong', .9, 'cutting: the scissors snip three times while the arm works along the hair')
    z.move('arm_back', (0, *lift)).rot('arm_back', (0, cut), (.3, cut + 8), (.6, cut - 6), (.9, cut)).rot('arm_front', (0, 36), (.45, 30), (.9, 36))
    z.rot('body', (0, -4), (.45, -2), (.9, -4)).rot('head', (0, -6), (.45, -4), (.9, -6))
    z.rot('tool', (0, 0), (.15, -10), (.3, 0), (.45, -10), (.6, 0), (.75, -10), (.9, 0))
    z.show('tool', (0, 'scissors_open'), (.12, 'scissors_shut'), (.3, 'scissors_open'), (.42, 'scissors_shut'), (.6, 'scissors_open'), (.72, 'scissors_shut'))
    z.show('tuft', (0, ''), (.12, 'tuft'), (.9, ''))
    z.move('tuft', (0, 0, 0, 'stepped'), (.12, 0, 0), (.9, -47, 37))  # straight down, in the raised hand's space
    z.tint('tuft', (0, '#ffffffff'), (.7, '#ffffffff'), (.9, '#ffffff00'))
    for t in (.12, .42, .72): z.event('snip', t)
    cs.append(z)
    d = Clip('tiaowu', 1.6, 'a little dance: sway, arms up in turn, a spin and a bow, once')
    d.move('hip', (0, 0, 0), (.2, 0, 8), (.4, 0, 0), (.6, 0, 8), (.8, 0, 0), (1.0, 0, 12), (1.2, 0, 0), (1.6, 0, 0))
    d.rot('body', (0, 0), (.2, 8), (.4, 0), (.6, -8), (.8, 0), (1.4, 6), (1.6, 0))
    d.rot('arm_front', (0, 0), (.2, -118), (.4, -20), (.6, -40), (.8, 0), (1.0, -118), (1.2, -118), (1.6, 0))
    d.rot('arm_back', (0, 0), (.2, 40), (.4, 20), (.6, 118), (.8, 0), (1.0, 118), (1.2, 118), (1.6, 0))
    d.rot('leg_front', (0, 0), (.2, 14), (.4, 0), (.6, -6), (.8, 0), (1.6, 0)).rot('leg_back', (0, 0), (.2, 6), (.4, 0), (.6, -14), (.8, 0), (1.6, 0))
    d.scale('root', (0, 1, 1), (.9, 1, 1), (1.05, -1, 1), (1.2, 1, 1), (1.6, 1, 1))
    d.rot('head', (0, 0), (.2, 8), (.4, 0), (.6, -8), (.8, 0), (1.4, 10), (1.6, 0))
    d.show('face', (0, 'face_happy'), (1.6, 'face')).event('cheer', 1.0)
    cs.append(d)
    k = Clip('kaixin', 1, 'a happy hop with both arms up')
    k.move('hip', (0, 0, 0), (.25, 0, 14), (.5, 0, 0), (.75, 0, 14), (1, 0, 0))
    k.rot('arm_front', (0, 0), (.25, -118), (.5, -100), (.75, -118), (1, 0)).rot('arm_back', (0, 0), (.25, 118), (.5, 100), (.75, 118), (1, 0))
    k.rot('head', (0, 0), (.25, 6), (.5, -4), (.75, 6), (1, 0)).show('face', (0, 'face_happy')).event('cheer', .25)
    cs.append(k)
    return cs


def write_rig(path, header, skins, clips, extra_bones='', extra_slots=None):
    slots = slots_xml() + ''.join(f'\n  <slot name="{n}" bone="{b}"/>' for n, b in (extra_slots or []))
    body = ['<?xml version="1.0" encoding="utf-8"?>', f'<!-- {header} Written by make_people.py: change that and run it. -->',
            '<skeleton scale="0.01">', BONES + extra_bones, slots]
    for name, lines in skins:
        body += [f'  <skin name="{name}">'] + lines + ['  </skin>']
    body += [c.xml() for c in clips] + ['</skeleton>', '']
    path.write_text('\n'.join(body))


# ---------------------------------------------------------------- customers

# group: (own hair, top, arms, legs, shoes, face, head, body accessory, colours)
CUSTOMERS = {
    100: ('tidy', 'tee', 'short', 'long', 'sneaker', None, None, None, dict(skin=SKIN_A, hair='#8A5A44', shirt=GREEN, pants=BLUE, shoes=CREAM)),
    900: ('shaggy', 'tee', 'sleeve', 'long', 'sneaker', 'glasses', None, 'straps', dict(skin=SKIN_B, hair='#3E3038', shirt=GOLD, pants='#5C6F9E', shoes='#F2877C')),
    1000: ('sidepart', 'shirt', 'sleeve', 'long', 'sneaker', None, None, 'tie', dict(skin=SKIN_A, hair='#4B4660', shirt='#E9EEF4', pants='#5B5F6E', shoes='#4A3A40')),
    1100: ('ponytail', 'tank', 'bare', 'shorts', 'sneaker', None, 'headband', None, dict(skin=SKIN_C, hair='#2E2428', shirt=MINT, pants='#5C6F9E', shoes=WHITE)),
    1200: ('tidy', 'chef', 'sleeve', 'long', 'sneaker', None, 'chefhat', None, dict(skin=SKIN_A, hair='#C8683F', shirt=WHITE, pants='#6B6470', shoes='#4A3A40')),
    1300: ('bald', 'stripes', 'short', 'long', 'boot', 'beard', 'captain', None, dict(skin=SKIN_B, hair='#D5DAE4', shirt='#3C4A7A', pants='#E9EEF4', shoes='#4A3A40')),
    1400: ('spiky', 'tee', 'short', 'long', 'boot', None, None, 'headphones', dict(skin=SKIN_A, hair='#A786D1', shirt='#3A3340', pants='#5B5F6E', shoes='#3A3340')),
    1500: ('long', 'dress', 'bare', 'long', 'heel', None, 'veil', None, dict(skin=SKIN_A, hair='#F3C35B', shirt=WHITE, pants=SKIN_A, shoes=WHITE)),
    1600: ('bun', 'cardigan', 'sleeve', 'long', 'sneaker', 'glasses', None, None, dict(skin=SKIN_B, hair='#7C5246', shirt=PLUM, pants='#6B6470', shoes='#7C5246')),
    1700: ('tidy', 'jacket', 'sleeve', 'long', 'boot', None, 'cap', 'bag', dict(skin=SKIN_C, hair='#4A3433', shirt='#7CC66A', pants='#8A6A4E', shoes='#7C5246')),
    1800: ('balletbun', 'gown', 'bare', 'long', 'heel', None, 'rose', None, dict(skin=SKIN_A, hair='#2E2428', shirt='#E04060', pants=SKIN_A, shoes=GOLD)),
    1900: ('bob', 'tee', 'short', 'long', 'sneaker', 'shades', None, 'camera', dict(skin=SKIN_B, hair='#F08FB0', shirt=CREAM, pants='#8FD3C1', shoes='#F08FB0')),
    2000: ('tidy', 'robe', 'sleeve', 'long', 'sneaker', None, 'towel', None, dict(skin=SKIN_A, hair='#8A5A44', shirt=PINK, pants=SKIN_A, shoes=WHITE)),
    2100: ('sidepart', 'coat', 'sleeve', 'long', 'boot', 'mustache', 'tophat', 'bowtie', dict(skin=SKIN_A, hair='#2E2428', shirt='#3A3340', pants='#3A3340', shoes='#2E2428')),
    2200: ('oldcurls', 'gown', 'bare', 'long', 'heel', None, 'hairpin', 'pearls', dict(skin=SKIN_D, hair='#4A3433', shirt='#A786D1', pants=SKIN_D, shoes=PLUM)),
    2300: ('wolf', 'stars', 'sleeve', 'long', 'sneaker', 'glasses', None, None, dict(skin=SKIN_B, hair='#C9D3DE', shirt='#34408A', pants='#5B5F6E', shoes=CREAM)),
    2400: ('tidy', 'jacket', 'sleeve', 'long', 'boot', None, 'beanie', 'scarf', dict(skin=SKIN_C, hair='#8A5A44', shirt='#FF9A40', pants='#5C6F9E', shoes='#7C5246')),
    2500: ('bob', 'shirt', 'sleeve', 'long', 'heel', None, None, 'pendant', dict(skin=SKIN_A, hair='#3E3038', shirt='#C9B6E8', pants='#FFF6E6', shoes='#A786D1')),
    2600: ('oldcurls', 'dress', 'short', 'long', 'heel', 'monocle', None, 'shawl', dict(skin=SKIN_A, hair='#E4E4EC', shirt='#F2877C', pants=SKIN_A, shoes='#7C5246')),
    2700: ('curls', 'jacket', 'sleeve', 'long', 'sneaker', 'hearts', 'bow', None, dict(skin=SKIN_C, hair='#4A3433', shirt='#FFC94D', pants='#F08FB0', shoes=WHITE)),
}
NAMES = {}


def customer_skin(group, B):
    hair, top, arms, legs, shoes, fa, ha, ba, _ = CUSTOMERS[group]
    body = part(f'people/body_{top}', torso(top))
    a = B['arm' if arms == 'sleeve' else f'arm_{arms}']
    l = B['leg' if legs == 'long' else f'leg_{legs}']
    s = B[{'sneaker': 'shoe', 'boot': 'boot', 'heel': 'heel'}[shoes]]
    lines = [body.xml('body', 'body'), a.xml('arm_back', 'arm_back'), a.xml('arm_front', 'arm_front'),
             l.xml('leg_back', 'leg_back'), l.xml('leg_front', 'leg_front'), s.xml('shoe_back', 'shoe'), s.xml('shoe_front', 'shoe')]
    lines += hair_skin_lines(hair, clear_hat=False)
    lines.append((part(f'people/acc/{fa}', face_acc(fa)) if fa else BLANK).xml('face_acc', 'face_acc'))
    lines.append((part(f'people/acc/{ha}', head_acc(ha)) if ha else BLANK).xml('head_acc', 'head_acc'))
    lines.append((part(f'people/acc/{ba}', body_acc(ba)) if ba else BLANK).xml('body_acc', 'body_acc'))
    return lines


def colors_attr(c): return ';'.join(f'{k}={v}' for k, v in c.items())


# ---------------------------------------------------------------- stylists

def stylist_skin(look):
    """A look's drawings carry their colours, so switching the rig needs no colour list."""
    if look == 'tony':
        top, pants, skin, hair, style, acc, hat = '#4B5A7A', '#3A3340', SKIN_A, '#3E3038', 'quiff', 'apron', None
    else:
        top, pants, skin, hair, style, acc, hat = '#E0404A', '#3A3340', SKIN_B, '#C8683F', 'bun', 'sash', 'festive'
    rec = lambda s: s.replace(f'fill="{SKIN_A}" data-slot="skin"', f'fill="{skin}" data-slot="skin"')
    col = lambda s, slot, c, default: s.replace(f'fill="{default}" data-slot="{slot}"', f'fill="{c}" data-slot="{slot}"')
    pre = f'people/stylist/{look}_'
    body = part(pre + 'body', col(torso('shirt' if look == 'tony' else 'coat', top), 'shirt', top, top))
    armp = part(pre + 'arm', rec(col(arm('sleeve', top), 'shirt', top, top)))
    legp = part(pre + 'leg', col(leg('long', pants), 'pants', pants, pants))
    shoep = part(pre + 'shoe', col(shoe('sneaker' if look == 'tony' else 'heel'), 'shoes', '#2E2428' if look == 'tony' else GOLD, CREAM if look == 'tony' else WHITE))
    faces = [(n, part(pre + n, rec(face(*a)))) for n, a in (('face', ()), ('face_happy', (True,)), ('face_calm', (False, True)))]
    back, front = hair_shapes()[style]
    tint = lambda s: s.replace(f'fill="{HAIR}" data-slot="hair"', f'fill="{hair}" data-slot="hair"')
    hb = part(pre + 'hair_back', tint(back)) if back else BLANK
    hf = part(pre + 'hair_front', tint(front))
    lines = [parts['people/shadow'].xml('shadow', 'shadow'), armp.xml('arm_back', 'arm_back'), armp.xml('arm_front', 'arm_front'),
             legp.xml('leg_back', 'leg_back'), legp.xml('leg_front', 'leg_front'), shoep.xml('shoe_back', 'shoe'), shoep.xml('shoe_front', 'shoe'),
             body.xml('body', 'body'), part(f'people/acc/{acc}', body_acc(acc)).xml('body_acc', 'body_acc'), BLANK.xml('face_acc', 'face_acc'),
             (part(f'people/acc/{hat}', head_acc(hat)) if hat else BLANK).xml('head_acc', 'head_acc'),
             hb.xml('hair_back', 'hair_back'), hf.xml('hair_front', 'hair_front'), hb.xml('newhair_back', 'newhair_back'), hf.xml('newhair_front', 'newhair_front')]
    lines += [p.xml('face', n) for n, p in faces]
    lines += [SCISSORS_OPEN.xml('tool', 'scissors_open'), SCISSORS_SHUT.xml('tool', 'scissors_shut'), TUFT.xml('tuft', 'tuft')]
    return lines


def scissors(open_):
    a = 16 if open_ else 4
    blade = lambda s: G(0, 0, P('M-3 0 L3 0 L2 30 Q0 34 -2 30 Z', STEEL, 3), 1, s * a)
    return blade(1) + blade(-1) + ''.join(G(0, 0, C(0, -9, 6.5, CORAL, 3) + C(0, -9, 2.2, CREAM, 0), 1, s * 28) for s in (-1, 1)) + C(0, 2, 2.2, INK, 0)


def tuft_drawing(c=HAIR):
    return ''.join(L(d, INK, 4.5) + L(d, c, 2.2) for d in ('M-6 -2 Q-2 -7 4 -5', 'M-4 3 Q1 0 6 3', 'M1 -9 Q4 -12 8 -10'))


# ---------------------------------------------------------------- hair effect: tufts while cutting, sparkles when shown

def effect_rig():
    tufts = [(-30, 140), (26, 150), (-8, 160), (40, 126), (-44, 124)]
    lines, slots, bones = [], [], ''
    for i, (x, y) in enumerate(tufts):
        bones += f'\n  <bone name="tuft{i}" parent="root" x="{x}" y="{y}"/>'
        slots.append((f'tuft{i}', f'tuft{i}', 'tuft'))
    for i, (x, y, r) in enumerate(((-52, 150, 12), (48, 168, 10), (0, 196, 14), (58, 118, 8))):
        bones += f'\n  <bone name="spark{i}" parent="root" x="{x}" y="{y}"/>'
        slots.append((f'spark{i}', f'spark{i}', 'spark'))
    tuft = part('people/effect_tuft', P('M-12 -4 Q-2 -16 12 -9 Q3 -3 -12 -4 Z M-8 7 Q3 -1 13 5 Q3 10 -8 7 Z', HAIR, 2, 'hair'))
    spark = part('people/effect_spark', sparkle(0, 0, 17, GOLD).replace('/>', f' stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>') + sparkle(0, 0, 8, WHITE), (-19, -19, 38, 38))
    lines = [tuft.xml(f'tuft{i}', 'tuft') for i in range(len(tufts))] + [spark.xml(f'spark{i}', 'spark') for i in range(4)]
    lifa = Clip('lifa', 1.2, 'hair tufts snipped off the head drift down, looping')
    D, T = 70, 1.2
    for i, (x, y) in enumerate(tufts):
        p = (i * .37) % 1  # how far down the tuft is when the loop starts
        sway = (-1) ** i * 10
        tb = round((1 - p) * T, 3)
        pos = lambda q: (sway * math.sin(q * math.pi * 2), -D * q)
        alpha = lambda q: '#ffffff%02x' % round(255 * (min(1, q / .1) if q < .1 else min(1, (1 - q) / .25)))
        mv, tn = [], []
        times = sorted({round(k * .1, 3) for k in range(13) if abs(k * .1 - tb) > .02} | ({tb, round(tb + .01, 3)} if tb < T else set()))
        for t in times:
            if t < tb: q = t / T + p
            elif abs(t - tb) < 1e-6 and tb < T:
                mv.append((t, *pos(1.0), 'stepped')); tn.append((t, '#ffffff00')); continue
            else: q = (t - tb) / T if tb < T else 1.0
            mv.append((t, *pos(q), 'linear')); tn.append((t, alpha(q)))
        lifa.move(f'tuft{i}', *mv)
        lifa.rot(f'tuft{i}', (0, 0), (T, (-1) ** i * 90))
        lifa.tint(f'tuft{i}', *tn)
    for i in range(4): lifa.show(f'spark{i}', (0, ''))
    zs = Clip('zhanshi', 1.0, 'sparkles twinkling round the new hairstyle, looping')
    for i in range(len(tufts)): zs.show(f'tuft{i}', (0, ''))
    for i in range(4):
        # each sparkle swells and shrinks in its own half of the loop, sampled so that the loop closes
        size = lambda t: .15 + .95 * max(0, math.sin(2 * math.pi * ((t + i * .27) % 1)))
        zs.scale(f'spark{i}', *[(k / 10, size(k / 10), size(k / 10), 'linear') for k in range(11)])
        zs.rot(f'spark{i}', (0, 0), (1, 90))
    return bones, slots, lines, [lifa, zs]


# ---------------------------------------------------------------- icons

def icon(i, style):
    fixed = {'pompadour', 'mohawk', 'comet', 'topiary', 'lantern', 'tidal', 'aurora', 'starlight'}
    back, front = hair_shapes(None if style in fixed else HAIR)[style]
    head = back + face(True).replace('data-slot="skin" ', '') + front
    x0, y0, x1, y1 = measure(head)
    k = min(.62, 100 / max(x1 - x0, y1 - y0), 124 / math.hypot(x1 - x0, y1 - y0))  # inside the ring, corners too
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    bg = C(0, 0, 58, '#FFF6E6') + C(0, 0, 50, ['#CDEBDD', '#FBC4C0', '#D9E4F5', '#FBE7CB', '#E3D7F2'][i % 5], 0)
    body = bg + G(round(-cx * k, 1), round(-cy * k, 1), head, round(k, 3))
    drawing(f'hairs/hair_{i}', body, (-62, -62, 124, 124))


def main():
    global BLANK, SCISSORS_OPEN, SCISSORS_SHUT, TUFT
    BLANK = part('people/blank', '', (-1, -1, 2, 2))
    B = base_parts()
    SCISSORS_OPEN = part('people/scissors_open', scissors(True))
    SCISSORS_SHUT = part('people/scissors_shut', scissors(False))
    TUFT = part('people/tuft', tuft_drawing())
    # person.xml
    skins = [('default', default_skin_lines(B))]
    for i, st in enumerate(STYLES, 1): skins.append((f'hair_{i}', hair_skin_lines(st)))
    for alias, st in ALIASES.items(): skins.append((alias, hair_skin_lines(st, clear_hat=False)))
    for g in CUSTOMERS: skins.append((f'guest_{g}', customer_skin(g, B)))
    write_rig(RIGS / 'person.xml', 'A person: one rig for guests and visitors. Skins: guest_GROUP dresses a customer kind, '
              'hair_N gives hairstyle N (Hair group N * 100), and the older hair skins bun, tails, curls, quiff, shaggy and long.',
              skins, customer_clips())
    # stylists: two rigs on the same bones, one a look
    for look, note in (('tony', 'The everyday stylist look: uniform and apron.'), ('monica', 'The festive stylist look: red and gold with a star band.')):
        write_rig(RIGS / f'stylist_{look}.xml', note, [('default', stylist_skin(look))], stylist_clips(),
                  '\n  <bone name="tuft" parent="tool" y="-30"/>', [('tuft', 'tuft')])
    # the hair effect
    bones, slots, lines, clips = effect_rig()
    body = ['<?xml version="1.0" encoding="utf-8"?>',
            '<!-- Over a seated guest (origin at his feet): falling hair tufts while he is cut, sparkles when he is shown. Written by make_people.py. -->',
            '<skeleton scale="0.01">', '  <bone name="root"/>' + bones] + [f'  <slot name="{n}" bone="{b}" attachment="{a}"/>' for n, b, a in slots]
    body += ['  <skin name="default">'] + lines + ['  </skin>'] + [c.xml() for c in clips] + ['</skeleton>', '']
    (RIGS / 'hair_effect.xml').write_text('\n'.join(body))
    # customers.xml
    L = ['<?xml version="1.0" encoding="utf-8"?>',
         '<!-- The look of each customer kind: the skin and the colours to give the person rig, as a Skeleton takes them:',
         '     <Skeleton data="people/person" skin="guest_900" colors="..."/>. After a haircut the kind keeps its colours and',
         '     wears the hairstyle skin in front of its own: skins "hair_N,guest_GROUP". Written by make_people.py. -->', '<customers>']
    for g, c in CUSTOMERS.items():
        L.append(f'  <customer group="{g}" skin="guest_{g}" colors="{colors_attr(c[8])}"/>')
    L += ['</customers>', '']
    (RIGS / 'customers.xml').write_text('\n'.join(L))
    for i, st in enumerate(STYLES, 1): icon(i, st)
    # drawings no rig names any more, in the folders this script writes; other scripts' folders (the portraits, the
    # staff) are theirs to tidy
    own = {str(pathlib.PurePosixPath(n).parent) for n in written}
    for f in (ART / 'people').rglob('*.svg'):
        name = str(f.relative_to(ART))[:-4]
        if str(pathlib.PurePosixPath(name).parent) in own and name not in written: f.unlink()


if __name__ == '__main__':
    main()
