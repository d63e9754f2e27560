#!/usr/bin/env python3
"""Draws the sign-in, main-task and help windows' pictures: the day tiles, the taken stamp, the goal badge, the
rating stars, the exit door and the eight help pictures, small scenes of the salon. Standard library only; run from
the repository root. Writes assets/art/ui/signin/, ui/main_task/ and ui/help/."""
import math
import os

OUT = "#5A3A3C"
BROWN, CREAM, SAND, TAN = "#7C5246", "#FFF6E6", "#FBE7CB", "#D9A273"
CORAL, PINK, GOLD, GREEN = "#F2877C", "#FBC4C0", "#FFC94D", "#7CC66A"
MINT, BLUE, PLUM, GREY = "#8FD3C1", "#679ACA", "#A786D1", "#C9D3DE"
ST = f'stroke="{OUT}" stroke-width="5" stroke-linejoin="round" stroke-linecap="round"'


def svg(w, h, body, extra=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w} {h}" width="{w}" height="{h}"{extra}>\n'
            + "\n".join(body) + "\n</svg>\n")


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def shine(x1, y1, x2, y2):
    return (f'<path d="M{x1} {y1} L{x2} {y2}" fill="none" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round" '
            f'stroke-opacity="0.7"/>')


def star(cx, cy, r, fill=GOLD):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.48
        pts.append(f"{cx + rr * math.cos(a):.1f},{cy + rr * math.sin(a):.1f}")
    return f'<polygon points="{" ".join(pts)}" fill="{fill}" {ST}/>'


def tile(fill, rim):
    # A rounded card that stretches: data-border keeps its corners.
    return svg(160, 200, [f'<rect x="5" y="5" width="150" height="190" rx="30" fill="{fill}" stroke="{rim}" '
                          f'stroke-width="6"/>', shine(30, 22, 70, 22)], ' data-border="44"')


def person(x, y, hair, shirt, s=1.0):
    # A guest or stylist in the salon's cut-out style, about 60 px tall at scale 1.
    return [f'<g transform="translate({x} {y}) scale({s})">',
            f'<path d="M-16 60 L-14 30 Q0 22 14 30 L16 60 Z" fill="{shirt}" {ST}/>',
            f'<circle cx="0" cy="12" r="15" fill="#FCD9B8" {ST}/>',
            f'<path d="M-16 10 Q-14 -8 0 -6 Q16 -8 16 10 Q8 0 -16 10 Z" fill="{hair}" {ST}/>',
            '<circle cx="-5" cy="14" r="2" fill="#5A3A3C"/><circle cx="5" cy="14" r="2" fill="#5A3A3C"/>',
            '</g>']


def scene(body):
    # A help picture: a 320x200 window onto the salon with a cream floor and a pink wall.
    base = [f'<rect x="4" y="4" width="312" height="192" rx="28" fill="{PINK}" {ST}/>',
            f'<path d="M6 130 L314 130 L314 168 Q314 194 288 194 L32 194 Q6 194 6 168 Z" fill="{SAND}"/>',
            f'<path d="M6 130 L314 130" stroke="{TAN}" stroke-width="4"/>']
    return svg(320, 200, base + body + [f'<rect x="4" y="4" width="312" height="192" rx="28" fill="none" {ST}/>'])


def coin(x, y, r=12, fill="#E5E9EF"):
    return f'<circle cx="{x}" cy="{y}" r="{r}" fill="{fill}" {ST}/>'


def chair(x, y):
    return [f'<rect x="{x - 28}" y="{y - 40}" width="56" height="44" rx="14" fill="{CORAL}" {ST}/>',
            f'<rect x="{x - 34}" y="{y}" width="68" height="18" rx="8" fill="{CORAL}" {ST}/>',
            f'<path d="M{x} {y + 18} L{x} {y + 44} M{x - 20} {y + 46} L{x + 20} {y + 46}" fill="none" {ST}/>']


def mirror(x, y):
    return [f'<ellipse cx="{x}" cy="{y}" rx="26" ry="34" fill="{MINT}" {ST}/>', shine(x - 10, y - 16, x - 4, y - 24)]


def help_pictures():
    pics = {}
    # 1 chairs and haircuts: a chair, a mirror, a guest and the coins she pays.
    pics["help_1"] = scene(mirror(110, 70) + chair(110, 130) + person(110, 64, BROWN, BLUE)
                           + person(190, 84, GOLD, GREEN) + [coin(250, 150), coin(272, 160), coin(262, 138)])
    # 2 customers and visitors: a queue of three different guests at the door.
    pics["help_2"] = scene([f'<rect x="230" y="40" width="66" height="100" rx="10" fill="{TAN}" {ST}/>',
                            f'<circle cx="284" cy="92" r="5" fill="{GOLD}" {ST}/>']
                           + person(80, 86, PLUM, CORAL) + person(140, 86, GOLD, MINT)
                           + person(200, 86, "#5A3A3C", BLUE))
    # 3 staff: an employee with a name badge and a broom beside a sparkle.
    pics["help_3"] = scene(person(130, 70, BROWN, GREEN, 1.3)
                           + [f'<path d="M190 60 L212 170" fill="none" {ST}/>',
                              f'<path d="M198 168 L228 168 L234 186 L192 186 Z" fill="{GOLD}" {ST}/>',
                              f'<rect x="118" y="120" width="24" height="14" rx="4" fill="{CREAM}" {ST}/>',
                              star(260, 70, 18), star(80, 50, 12, CREAM)])
    # 4 the back yard: a wishing pool with a tree and the fence.
    pics["help_4"] = scene([f'<rect x="6" y="6" width="308" height="124" rx="24" fill="#CDEBC6"/>',
                            f'<path d="M20 110 L300 110 M40 92 L40 128 M100 92 L100 128 M160 92 L160 128 '
                            f'M220 92 L220 128 M280 92 L280 128" fill="none" {ST}/>',
                            f'<ellipse cx="150" cy="160" rx="80" ry="22" fill="{BLUE}" {ST}/>',
                            f'<ellipse cx="150" cy="156" rx="56" ry="12" fill="{MINT}"/>',
                            coin(150, 150, 9, GOLD), f'<rect x="254" y="60" width="16" height="70" fill="{BROWN}" {ST}/>',
                            f'<circle cx="262" cy="52" r="34" fill="{GREEN}" {ST}/>'])
    # 5 money and prestige: stacks of silver and gold under a star.
    pics["help_5"] = scene([coin(90, 150, 22), coin(90, 128, 22), coin(150, 150, 22, GOLD), coin(150, 128, 22, GOLD),
                            coin(150, 106, 22, GOLD), f'<path d="M210 120 L250 160 L290 120 L250 96 Z" fill="{BLUE}" {ST}/>',
                            star(160, 50, 32), shine(240, 110, 250, 104)])
    # 6 mail and recipe books: the postman's letter and an open book.
    pics["help_6"] = scene([f'<rect x="60" y="60" width="110" height="76" rx="8" fill="{CREAM}" {ST}/>',
                            f'<path d="M60 64 L115 104 L170 64" fill="none" {ST}/>',
                            f'<circle cx="115" cy="104" r="10" fill="{CORAL}" {ST}/>',
                            f'<path d="M200 150 Q230 136 256 150 L256 96 Q230 82 200 96 Z" fill="{PLUM}" {ST}/>',
                            f'<path d="M256 150 Q282 136 310 150 L300 96 Q280 82 256 96 Z" fill="{PINK}" {ST}/>'])
    # 7 spices and perfumes: three spice jars and a perfume bottle.
    pics["help_7"] = scene(spices_and_bottle())
    # 8 mini games and cats: an egg, a wheel and a sleeping cat.
    wheel = [f'<circle cx="90" cy="90" r="48" fill="{CREAM}" {ST}/>']
    for i, c in enumerate([CORAL, GOLD, MINT, BLUE, PLUM, GREEN]):
        a1, a2 = i * math.pi / 3, (i + 1) * math.pi / 3
        wheel.append(f'<path d="M90 90 L{90 + 44 * math.cos(a1):.1f} {90 + 44 * math.sin(a1):.1f} A44 44 0 0 1 '
                     f'{90 + 44 * math.cos(a2):.1f} {90 + 44 * math.sin(a2):.1f} Z" fill="{c}" {ST}/>')
    pics["help_8"] = scene(wheel + [f'<ellipse cx="180" cy="150" rx="24" ry="32" fill="{CREAM}" {ST}/>',
                                    f'<ellipse cx="256" cy="166" rx="44" ry="20" fill="{TAN}" {ST}/>',
                                    f'<path d="M224 156 L228 136 L240 150 L254 136 L256 156" fill="{TAN}" {ST}/>',
                                    f'<path d="M236 160 Q240 164 244 160" fill="none" {ST}/>'])
    return pics


def spices_and_bottle():
    out = []
    for i, c in enumerate([CORAL, GOLD, GREEN]):
        x = 60 + i * 56
        out += [f'<rect x="{x}" y="100" width="44" height="56" rx="10" fill="{c}" {ST}/>',
                f'<rect x="{x + 4}" y="88" width="36" height="16" rx="5" fill="{TAN}" {ST}/>']
    out += [f'<path d="M244 78 L244 62 L262 62 L262 78 Q290 92 284 130 Q280 160 253 160 Q226 160 222 130 '
            f'Q216 92 244 78 Z" fill="{PLUM}" {ST}/>', f'<rect x="240" y="44" width="26" height="20" rx="6" '
            f'fill="{GOLD}" {ST}/>', shine(236, 104, 240, 92)]
    return out


def main():
    root = "assets/art/ui"
    write(f"{root}/signin/tile_next.svg", tile(CREAM, TAN))
    write(f"{root}/signin/tile_today.svg", tile("#FFF1C2", GOLD))
    write(f"{root}/signin/tile_taken.svg", tile("#E4F3DD", GREEN))
    write(f"{root}/signin/tile_last.svg", svg(160, 200, [
        f'<rect x="5" y="5" width="150" height="190" rx="30" fill="#F1E6FA" stroke="{PLUM}" stroke-width="6"/>',
        star(30, 30, 14), star(132, 34, 10), shine(50, 22, 90, 22)], ' data-border="44"'))
    write(f"{root}/signin/taken.svg", svg(120, 120, [f'<circle cx="60" cy="60" r="50" fill="{GREEN}" {ST}/>',
                                                     f'<path d="M36 62 L54 80 L86 42" fill="none" stroke="#FFFFFF" '
                                                     f'stroke-width="12" stroke-linecap="round" stroke-linejoin="round"/>']))
    write(f"{root}/signin/calendar.svg", svg(200, 200, [
        f'<rect x="20" y="40" width="160" height="140" rx="24" fill="{CREAM}" {ST}/>',
        f'<path d="M20 64 Q20 40 44 40 L156 40 Q180 40 180 64 L180 84 L20 84 Z" fill="{CORAL}" {ST}/>',
        f'<rect x="54" y="22" width="14" height="36" rx="7" fill="{TAN}" {ST}/>',
        f'<rect x="132" y="22" width="14" height="36" rx="7" fill="{TAN}" {ST}/>', star(100, 132, 34)]))
    write(f"{root}/main_task/goal.svg", svg(200, 200, [
        f'<path d="M40 30 L160 30 L160 160 Q100 196 40 160 Z" fill="{BLUE}" {ST}/>',
        f'<path d="M60 50 L140 50 L140 146 Q100 170 60 146 Z" fill="{CREAM}" {ST}/>', star(100, 98, 32),
        shine(70, 60, 70, 100)]))
    write(f"{root}/main_task/ribbon.svg", svg(200, 100, [
        f'<rect x="5" y="5" width="190" height="90" rx="40" fill="{SAND}" stroke="{TAN}" stroke-width="5"/>'],
        ' data-border="46"'))
    write(f"{root}/help/praise.svg", svg(360, 140, [star(60, 76, 50), star(180, 66, 60), star(300, 76, 50)]))
    write(f"{root}/help/exit.svg", svg(200, 200, [
        f'<rect x="50" y="24" width="100" height="156" rx="12" fill="{TAN}" {ST}/>',
        f'<path d="M62 36 L126 48 L126 170 L62 170 Z" fill="{BROWN}" {ST}/>', f'<circle cx="112" cy="110" r="7" '
        f'fill="{GOLD}" {ST}/>', f'<path d="M150 104 L188 104 M172 88 L188 104 L172 120" fill="none" {ST}/>']))
    write(f"{root}/help/next.svg", svg(120, 120, [f'<circle cx="60" cy="60" r="50" fill="{GOLD}" {ST}/>',
                                                  f'<path d="M48 34 L76 60 L48 86" fill="none" stroke="#FFFFFF" '
                                                  f'stroke-width="12" stroke-linecap="round" stroke-linejoin="round"/>']))
    write(f"{root}/help/line.svg", svg(200, 20, [f'<rect x="4" y="6" width="192" height="8" rx="4" fill="{TAN}"/>'],
                                       ' data-border="8"'))
    write(f"{root}/help/perfume_making.svg", scene(
        [f'<rect x="40" y="110" width="240" height="30" rx="10" fill="{TAN}" {ST}/>']
        + [f'<circle cx="{70 + i * 40}" cy="92" r="16" fill="{c}" {ST}/>' for i, c in enumerate([CORAL, GOLD, GREEN])]
        + [f'<path d="M186 92 L214 92 M204 82 L214 92 L204 102" fill="none" {ST}/>',
           f'<path d="M244 60 L244 48 L258 48 L258 60 Q280 72 276 100 Q272 118 251 118 Q230 118 226 100 '
           f'Q222 72 244 60 Z" fill="{PLUM}" {ST}/>', star(290, 40, 14)]))
    write(f"{root}/help/icon_help.svg", svg(120, 120, [
        f'<path d="M60 10 Q108 10 108 54 Q108 96 62 98 L40 112 L44 94 Q12 86 12 54 Q12 10 60 10 Z" fill="{BLUE}" {ST}/>',
        f'<path d="M44 42 Q44 26 60 26 Q76 26 76 40 Q76 50 62 56 L62 64" fill="none" stroke="#FFFFFF" stroke-width="11" '
        f'stroke-linecap="round" stroke-linejoin="round"/>', '<circle cx="62" cy="80" r="7" fill="#FFFFFF"/>']))
    for name, text in help_pictures().items():
        write(f"{root}/help/{name}.svg", text)


if __name__ == "__main__":
    main()
