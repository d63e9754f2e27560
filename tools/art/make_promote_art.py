#!/usr/bin/env python3
"""Draws the promotion button's pictures into assets/art/hud/promote/ and writes their three rigs into
assets/skeletons/hud/: the button's idle loop (promote.xml, one skin for each kind of promotion), the burst of a
click (promote_click.xml) and the burst of a bonus guest (promote_finish.xml). Every rig plays the clip
"animation". Lengths are canvas pixels (the rigs are shown at scale 1 on the HUD's 1080 x 1920 canvas); the
button's picture is about 150 x 124 with its origin at the bottom middle."""
import math
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets")
ART = os.path.join(ROOT, "art", "hud", "promote")
RIGS = os.path.join(ROOT, "skeletons", "hud")
O = "#5A3A3C"
SHINE = '<path d="{}" stroke="#FFFFFF" stroke-width="{}" stroke-linecap="round" stroke-opacity="0.7" fill="none"/>'
SKINS = ["chuandan", "zhaopai", "dianshi", "wangluo"]

# The drawings' sizes; the build effects' own ones are borrowed too.
sizes = {"effects/sparkle": (48, 48), "effects/star": (52, 52), "effects/ring": (200, 200), "effects/glow": (200, 200)}


def svg(name, w, h, body, desc):
    """A drawing centred on its middle, its viewBox running from -w/2, -h/2."""
    os.makedirs(ART, exist_ok=True)
    with open(os.path.join(ART, name + ".svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{-w / 2:g} {-h / 2:g} {w} {h}" width="{w}" '
                f'height="{h}">\n<desc>{desc}; pivot in the middle</desc>\n{body}</svg>\n')
    sizes[name] = (w, h)


def stroke(w=4):
    return f'stroke="{O}" stroke-width="{w}" stroke-linejoin="round" stroke-linecap="round"'


# ---- Shared pieces.
svg("blank", 4, 4, '<rect x="-2" y="-2" width="4" height="4" fill="#FFFFFF" fill-opacity="0"/>\n',
    "Nothing: what a slot of another skin shows")


def heart(cx, cy, s, fill="#F2877C", w=4):
    return (f'<path d="M{cx} {cy + 12 * s} C{cx - 16 * s} {cy + 2 * s} {cx - 16 * s} {cy - 12 * s} {cx - 7 * s} '
            f'{cy - 12 * s} C{cx - 3 * s} {cy - 12 * s} {cx} {cy - 9 * s} {cx} {cy - 6 * s} C{cx} {cy - 9 * s} '
            f'{cx + 3 * s} {cy - 12 * s} {cx + 7 * s} {cy - 12 * s} C{cx + 16 * s} {cy - 12 * s} {cx + 16 * s} '
            f'{cy + 2 * s} {cx} {cy + 12 * s} Z" fill="{fill}" {stroke(w)}/>\n')


def flyer_body(x, y, w, h, band="#F2877C"):
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="6" fill="#FFFFFF" {stroke()}/>\n'
            f'<rect x="{x + 6}" y="{y + 6}" width="{w - 12}" height="{h * 0.22:.1f}" rx="3" fill="{band}"/>\n'
            + heart(x + w / 2, y + h * 0.52, w / 64) +
            f'<path d="M{x + 10} {y + h * 0.8:.1f} L{x + w - 10} {y + h * 0.8:.1f}" stroke="#D9A273" '
            'stroke-width="4" stroke-linecap="round"/>\n')


# ---- Street flyers: a stack on the pavement, a hand holding one out, one fluttering away.
svg("flyer_stack", 96, 64,
    '<g transform="rotate(-8)">' + flyer_body(-40, -24, 62, 44, "#679ACA") + '</g>\n'
    '<g transform="rotate(6)">' + flyer_body(-26, -28, 62, 44, "#7CC66A") + '</g>\n'
    + flyer_body(-14, -22, 62, 44) +
    f'<path d="M-44 28 L44 28" {stroke(5)}/>\n', "A stack of flyers")
svg("flyer", 46, 58, flyer_body(-20, -26, 40, 52), "One flyer")
svg("flyer_hand", 88, 70,
    # Fingers behind the flyer's edge, the flyer, then the palm and the thumb over it, the cuff and the sleeve.
    f'<rect x="-2" y="-18" width="18" height="30" rx="8" fill="#FBE7CB" {stroke()}/>\n'
    + flyer_body(-42, -31, 44, 56, "#FFC94D") +
    f'<path d="M2 -12 C14 -14 22 -8 22 2 C22 12 14 18 2 16 Z" fill="#FBE7CB" {stroke()}/>\n'
    f'<ellipse cx="-3" cy="-6" rx="9" ry="6" fill="#FBE7CB" {stroke()}/>\n'
    f'<rect x="18" y="-12" width="10" height="30" rx="4" fill="#FFF6E6" {stroke()}/>\n'
    f'<path d="M44 -10 L28 -8 L28 22 L44 24 Z" fill="#679ACA" {stroke()}/>\n', "A hand holding out a flyer")

# ---- Shop sign: a post with an arm, a board swinging on two chains, a twinkle.
svg("sign_post", 120, 128,
    f'<rect x="-52" y="-58" width="16" height="116" rx="7" fill="#7C5246" {stroke(5)}/>\n'
    f'<rect x="-56" y="-62" width="110" height="14" rx="7" fill="#7C5246" {stroke(5)}/>\n'
    f'<ellipse cx="-44" cy="58" rx="22" ry="6" fill="#D9A273" {stroke()}/>\n'
    f'<circle cx="50" cy="-55" r="5" fill="#FFC94D" {stroke(3)}/>\n'
    + SHINE.format("M-48 -40 L-48 10", 4), "A signpost with an arm")
svg("sign_board", 100, 92,
    f'<path d="M-30 -44 L-36 -14 M30 -44 L36 -14" {stroke(4)} fill="none"/>\n'
    f'<rect x="-46" y="-18" width="92" height="62" rx="16" fill="#F2877C" {stroke(5)}/>\n'
    f'<rect x="-36" y="-9" width="72" height="44" rx="10" fill="#FFF6E6" {stroke(3)}/>\n'
    # Scissors: two rings and crossed blades.
    f'<path d="M-14 -2 L10 22 M-14 22 L10 -2" {stroke(5)}/>\n'
    f'<circle cx="-18" cy="-2" r="6" fill="#FFF6E6" {stroke(4)}/><circle cx="-18" cy="22" r="6" fill="#FFF6E6" '
    f'{stroke(4)}/>\n'
    f'<path d="M20 0 L20 24 M26 0 L26 24" stroke="#A786D1" stroke-width="5" stroke-linecap="round"/>\n'
    + SHINE.format("M-34 -10 L-12 -10", 4), "A shop sign with scissors")

# ---- TV advert: a little set on legs, two antennas, an advert on the screen.
svg("tv", 132, 104,
    f'<path d="M-36 40 L-46 52 M36 40 L46 52" {stroke(6)}/>\n'
    f'<rect x="-62" y="-44" width="124" height="86" rx="20" fill="#A786D1" {stroke(5)}/>\n'
    f'<rect x="-50" y="-33" width="78" height="64" rx="14" fill="#8FD3C1" {stroke(4)}/>\n'
    f'<circle cx="45" cy="-16" r="7" fill="#FFC94D" {stroke(3)}/><circle cx="45" cy="6" r="7" fill="#FFC94D" '
    f'{stroke(3)}/>\n'
    f'<path d="M38 24 L52 24" {stroke(4)}/>\n'
    + SHINE.format("M-40 -24 L-22 -24", 5), "A little TV set")
svg("tv_antenna", 16, 56,
    f'<path d="M0 26 L0 -16" {stroke(5)}/>\n'
    f'<circle cx="0" cy="-19" r="7" fill="#F2877C" {stroke(4)}/>\n', "A TV antenna, its foot at the bottom")
svg("tv_ad", 60, 48,
    heart(-6, 2, 1.2) +
    f'<path d="M16 -16 L19 -9 L26 -8 L21 -3 L22 4 L16 1 L10 4 L11 -3 L6 -8 L13 -9 Z" fill="#FFC94D" {stroke(3)}/>\n'
    + SHINE.format("M-14 -6 L-10 -10", 3), "The advert on the TV screen")

# ---- Online buzz: a phone, and hearts and likes popping out of it.
svg("phone", 72, 116,
    f'<rect x="-32" y="-54" width="64" height="108" rx="14" fill="#679ACA" {stroke(5)}/>\n'
    f'<rect x="-24" y="-42" width="48" height="78" rx="6" fill="#FFF6E6" {stroke(3)}/>\n'
    f'<circle cx="0" cy="45" r="4" fill="#FFF6E6" {stroke(2)}/>\n'
    + heart(0, -10, 1.1) +
    f'<path d="M-14 16 L14 16 M-14 26 L6 26" stroke="#C9D3DE" stroke-width="5" stroke-linecap="round"/>\n'
    + SHINE.format("M-26 -48 L-10 -48", 4), "A phone with a heart on its screen")
svg("heart", 38, 34, heart(0, 2, 1.25), "A heart")
svg("like", 44, 44,
    f'<circle cx="0" cy="0" r="19" fill="#FFC94D" {stroke(4)}/>\n'
    f'<path d="M-9 -2 L-9 11 L-3 11 L-3 -2 Z M-3 -2 L2 -12 C6 -12 6 -8 5 -4 L10 -4 C13 -4 13 0 12 2 L10 9 C9 11 8 '
    f'11 6 11 L-3 11" fill="#FFFFFF" {stroke(3)}/>\n', "A thumbs-up like")

# ---- Bursts.
svg("plus_one", 72, 54,
    f'<path d="M-26 0 L-2 0 M-14 -12 L-14 12 M12 -10 L22 -18 L22 20" fill="none" stroke="{O}" stroke-width="17" '
    'stroke-linecap="round" stroke-linejoin="round"/>\n'
    '<path d="M-26 0 L-2 0 M-14 -12 L-14 12 M12 -10 L22 -18 L22 20" fill="none" stroke="#FFC94D" stroke-width="9" '
    'stroke-linecap="round" stroke-linejoin="round"/>\n'
    + SHINE.format("M-24 -3 L-18 -3", 3), "A plus one")
svg("guest", 84, 100,
    # Arms up, a round head with a bun, a coral dress, a big smile: a guest delighted to come in.
    f'<path d="M-16 4 L-34 -26 M16 4 L34 -26" {stroke(12)}/>\n'
    '<path d="M-16 4 L-34 -26 M16 4 L34 -26" stroke="#FBE7CB" stroke-width="6" stroke-linecap="round"/>\n'
    f'<path d="M-24 46 L-16 0 L16 0 L24 46 Z" fill="#F2877C" {stroke(5)}/>\n'
    f'<circle cx="0" cy="-20" r="20" fill="#FBE7CB" {stroke(5)}/>\n'
    f'<path d="M-20 -24 C-20 -44 20 -44 20 -24 C12 -32 -12 -32 -20 -24 Z" fill="#7C5246" {stroke(4)}/>\n'
    f'<circle cx="0" cy="-42" r="7" fill="#7C5246" {stroke(4)}/>\n'
    f'<path d="M-10 -18 Q-7 -22 -4 -18 M4 -18 Q7 -22 10 -18" fill="none" {stroke(3)}/>\n'
    f'<path d="M-8 -10 Q0 -2 8 -10 Z" fill="#FFFFFF" {stroke(3)}/>\n'
    '<ellipse cx="-13" cy="-10" rx="4" ry="3" fill="#FBC4C0"/><ellipse cx="13" cy="-10" rx="4" ry="3" '
    'fill="#FBC4C0"/>\n', "A happy guest with her arms up")
for n, c in enumerate(["#FFC94D", "#8FD3C1", "#F2877C", "#A786D1"]):
    svg(f"confetti{n}", 18, 12, f'<rect x="-7" y="-4" width="14" height="8" rx="3" fill="{c}" {stroke(2.5)}/>\n',
        "A confetti chip")


# ---- Rigs.
class Rig:
    def __init__(self, note):
        self.note = note
        self.bones = []
        self.slots = []
        self.skins = {}
        self.timelines = []

    def bone(self, name, x=0, y=0, parent="root", rotation=0):
        rot = f' rotation="{rotation:g}"' if rotation else ""
        self.bones.append(f'  <bone name="{name}" parent="{parent}" x="{x:g}" y="{y:g}"{rot}/>')

    def slot(self, name, bone, attachment, color="#ffffff"):
        self.slots.append(f'  <slot name="{name}" bone="{bone}" attachment="{attachment}" color="{color}"/>')

    def attach(self, skin, slot, name, sprite, x=0, y=0, scale=1):
        w, h = sizes[sprite]
        path = sprite if "/" in sprite else "hud/promote/" + sprite
        self.skins.setdefault(skin, []).append(
            f'    <attachment slot="{slot}" name="{name}" sprite="{path}" x="{x:g}" y="{y:g}" '
            f'width="{w * scale:g}" height="{h * scale:g}"/>')

    def line(self, text):
        self.timelines.append("    " + text)

    def write(self, name, duration):
        out = ['<?xml version="1.0" encoding="utf-8"?>', f"<!-- {self.note} Written by tools/art/make_promote_art.py. -->",
               '<skeleton scale="0.01">', '  <bone name="root"/>'] + self.bones + self.slots
        for skin in ["default"] + [s for s in self.skins if s != "default"]:
            out += [f'  <skin name="{skin}">'] + self.skins.get(skin, []) + ["  </skin>"]
        out += [f'  <clip name="animation" duration="{duration:g}">'] + self.timelines + ["  </clip>", "</skeleton>"]
        os.makedirs(RIGS, exist_ok=True)
        with open(os.path.join(RIGS, name + ".xml"), "w") as f:
            f.write("\n".join(out) + "\n")


def keys(kind, frames, attr="value", curve="bezier:0.42,0,0.58,1"):
    """Timeline keys: frames are (time, value) or (time, x, y); eased in and out unless a frame says otherwise."""
    parts = []
    # A frame at the time of the one before it replaces it, so that a part starting at 0 needs no special case.
    merged = []
    for f in frames:
        if merged and abs(merged[-1][0] - f[0]) < 1e-9:
            merged[-1] = f
        else:
            merged.append(f)
    for f in merged:
        t = f[0]
        if attr == "xy":
            v = f'x="{f[1]:g}" y="{f[2]:g}"'
        elif attr == "color":
            v = f'color="{f[1]}"'
        else:
            v = f'value="{f[1]:g}"'
        parts.append(f'<key time="{t:g}" {v} curve="{curve}"/>')
    return f"<{kind}>" + "".join(parts) + f"</{kind}>"


def bone_line(rig, bone, *timelines):
    rig.line(f'<bone name="{bone}">' + "".join(timelines) + "</bone>")


def fade(rig, slot, frames):
    rig.line(f'<slot name="{slot}">' + keys("color", frames, "color", "linear") + "</slot>")


LOOP = 1.6


def icon_rig():
    r = Rig("The promotion button's picture: street flyers, a shop sign, a TV advert or online buzz, one skin each, "
            "looping gently.")
    # Each skin draws on its own slots; the default shows nothing in them, so the other skins' parts stay empty.
    parts = {
        "chuandan": [("cd_stack", "cd_stack", -22, 30, "flyer_stack"), ("cd_fly", "cd_fly", -10, 50, "flyer"),
                     ("cd_hand", "cd_hand", 38, 62, "flyer_hand")],
        "zhaopai": [("zp_post", "zp_post", 0, 0, "sign_post"), ("zp_board", "zp_board", 0, 0, "sign_board"),
                    ("zp_twinkle", "zp_twinkle", 0, 0, "sparkle")],
        "dianshi": [("ds_antenna_l", "ds_antenna_l", 0, 0, "tv_antenna"),
                    ("ds_antenna_r", "ds_antenna_r", 0, 0, "tv_antenna"), ("ds_tv", "ds_tv", 0, 0, "tv"),
                    ("ds_ad", "ds_ad", 0, 0, "tv_ad")],
        "wangluo": [("wl_phone", "wl_phone", 0, 0, "phone"), ("wl_heart1", "wl_heart1", 0, 0, "heart"),
                    ("wl_heart2", "wl_heart2", 0, 0, "heart"), ("wl_like", "wl_like", 0, 0, "like")],
    }
    # Bones: where each part turns.
    r.bone("cd_stack", -26, 36)
    r.bone("cd_fly", -14, 58)
    r.bone("cd_hand", 34, 66)
    r.bone("zp_post", 0, 64)
    r.bone("zp_board", 14, 120)  # the arm, where the chains hang
    r.bone("zp_twinkle", 50, 100)
    r.bone("ds_tv", 0, 0)
    r.bone("ds_antenna_l", -14, 96, "ds_tv", 18)
    r.bone("ds_antenna_r", 10, 96, "ds_tv", -20)
    r.bone("ds_ad", -10, 54, "ds_tv")
    r.bone("wl_phone", -8, 4)
    r.bone("wl_heart1", 24, 70)
    r.bone("wl_heart2", 40, 60)
    r.bone("wl_like", -42, 58)
    for skin, slots in parts.items():
        for slot, name, _, _, sprite in slots:
            r.slot(slot, slot, name)
            r.attach("default", slot, name, "blank")
    # Attachments in their bones' space.
    r.attach("chuandan", "cd_stack", "cd_stack", "flyer_stack", 0, 0, 1.15)
    r.attach("chuandan", "cd_fly", "cd_fly", "flyer", 0, 0, 0.8)
    r.attach("chuandan", "cd_hand", "cd_hand", "flyer_hand", 0, 0, 1.15)
    r.attach("zhaopai", "zp_post", "zp_post", "sign_post", -10, 0)
    r.attach("zhaopai", "zp_board", "zp_board", "sign_board", 0, -50)
    r.attach("zhaopai", "zp_twinkle", "zp_twinkle", "effects/sparkle", 0, 0, 0.7)
    r.attach("dianshi", "ds_tv", "ds_tv", "tv", 0, 44)
    r.attach("dianshi", "ds_antenna_l", "ds_antenna_l", "tv_antenna", 0, 26)
    r.attach("dianshi", "ds_antenna_r", "ds_antenna_r", "tv_antenna", 0, 26)
    r.attach("dianshi", "ds_ad", "ds_ad", "tv_ad")
    r.attach("wangluo", "wl_phone", "wl_phone", "phone", 0, 58)
    r.attach("wangluo", "wl_heart1", "wl_heart1", "heart")
    r.attach("wangluo", "wl_heart2", "wl_heart2", "heart", 0, 0, 0.75)
    r.attach("wangluo", "wl_like", "wl_like", "like")
    L = LOOP
    # Flyers: the hand reaches out and back; a flyer flutters up out of the stack and fades.
    bone_line(r, "cd_hand", keys("translate", [(0, 0, 0), (L * 0.5, -14, 4), (L, 0, 0)], "xy"),
              keys("rotate", [(0, 0), (L * 0.5, 8), (L, 0)]))
    bone_line(r, "cd_fly", keys("translate", [(0, 0, 0), (L * 0.7, 30, 60), (L, 30, 60)], "xy", "linear"),
              keys("rotate", [(0, 0), (L * 0.7, -40), (L, -40)], curve="linear"),
              keys("scale", [(0, 0.6, 0.6), (L * 0.35, 1, 1), (L, 1, 1)], "xy"))
    fade(r, "cd_fly", [(0, "#ffffff00"), (L * 0.15, "#ffffffff"), (L * 0.5, "#ffffffff"), (L * 0.7, "#ffffff00"),
                       (L, "#ffffff00")])
    bone_line(r, "cd_stack", keys("scale", [(0, 1, 1), (L * 0.1, 1.04, 0.96), (L * 0.25, 1, 1), (L, 1, 1)], "xy"))
    # Sign: the board swings on its chains; a twinkle on the corner.
    bone_line(r, "zp_board", keys("rotate", [(0, 9), (L * 0.5, -9), (L, 9)]))
    bone_line(r, "zp_twinkle", keys("scale", [(0, 0.3, 0.3), (L * 0.25, 1.1, 1.1), (L * 0.5, 0.3, 0.3), (L, 0.3, 0.3)],
                                    "xy"), keys("rotate", [(0, 0), (L, 90)], curve="linear"))
    # TV: the antennas wiggle out of step, the set bobs, the advert pulses.
    bone_line(r, "ds_antenna_l", keys("rotate", [(0, 0), (L * 0.25, 14), (L * 0.5, -4), (L * 0.75, 10), (L, 0)]))
    bone_line(r, "ds_antenna_r", keys("rotate", [(0, 0), (L * 0.25, -10), (L * 0.5, 6), (L * 0.75, -14), (L, 0)]))
    bone_line(r, "ds_tv", keys("scale", [(0, 1, 1), (L * 0.5, 1.03, 0.97), (L, 1, 1)], "xy"))
    bone_line(r, "ds_ad", keys("scale", [(0, 0.85, 0.85), (L * 0.25, 1.12, 1.12), (L * 0.5, 0.85, 0.85),
                                         (L * 0.75, 1.12, 1.12), (L, 0.85, 0.85)], "xy"))
    # Phone: it rocks; hearts and a like pop out and float up, one after another.
    bone_line(r, "wl_phone", keys("rotate", [(0, -4), (L * 0.5, 4), (L, -4)]))
    for slot, start, dx in (("wl_heart1", 0.0, 10), ("wl_heart2", 0.5, 14), ("wl_like", 0.25, -4)):
        t0, t1 = start * L, start * L + L * 0.5
        bone_line(r, slot, keys("translate", [(0, 0, 0), (t0, 0, 0), (t1, dx, 40), (L, dx, 40)], "xy", "linear"),
                  keys("scale", [(0, 0.2, 0.2), (t0, 0.2, 0.2), (t0 + L * 0.12, 1.1, 1.1), (t1, 0.9, 0.9),
                                 (L, 0.9, 0.9)], "xy"))
        fade(r, slot, [(0, "#ffffff00"), (t0, "#ffffff00"), (t0 + L * 0.06, "#ffffffff"), (t1 - L * 0.12, "#ffffffff"),
                       (t1, "#ffffff00"), (L, "#ffffff00")])
    r.write("promote", L)


def click_rig():
    r = Rig("A promotion click: sparkles thrown out and a plus one rising, gone at the end.")
    D = 0.4
    r.bone("ring", 0, 60)
    r.bone("plus", 2, 86)
    r.slot("ring", "ring", "ring", "#ffffff00")
    r.attach("default", "ring", "ring", "effects/ring", 0, 0, 0.6)
    for n in range(5):
        a = math.radians(90 + n * 72)
        r.bone(f"spark{n}", 0, 60)
        r.slot(f"spark{n}", f"spark{n}", "spark", "#ffffff00")
        r.attach("default", f"spark{n}", "spark", "effects/star" if n % 2 == 0 else "effects/sparkle", 0, 0,
                 0.65 if n % 2 == 0 else 0.75)
        dx, dy = math.cos(a) * 70, math.sin(a) * 50
        bone_line(r, f"spark{n}", keys("translate", [(0, 0, 0), (D * 0.7, dx, dy), (D, dx * 1.1, dy * 1.1)], "xy",
                                        "bezier:0.2,0.8,0.3,1"),
                  keys("scale", [(0, 0.3, 0.3), (D * 0.4, 1.1, 1.1), (D, 0.6, 0.6)], "xy"),
                  keys("rotate", [(0, 0), (D, 90 if n % 2 else -90)], curve="linear"))
        fade(r, f"spark{n}", [(0, "#ffffffff"), (D * 0.6, "#ffffffff"), (D, "#ffffff00")])
    r.slot("plus", "plus", "plus", "#ffffff00")
    r.attach("default", "plus", "plus", "plus_one")
    bone_line(r, "ring", keys("scale", [(0, 0.3, 0.3), (D, 1.3, 1.3)], "xy", "bezier:0.2,0.8,0.3,1"))
    fade(r, "ring", [(0, "#ffffffcc"), (D, "#ffffff00")])
    bone_line(r, "plus", keys("translate", [(0, 0, 0), (D, 0, 36)], "xy", "bezier:0.2,0.8,0.3,1"),
              keys("scale", [(0, 0.5, 0.5), (D * 0.3, 1.15, 1.15), (D * 0.5, 1, 1), (D, 1, 1)], "xy"))
    fade(r, "plus", [(0, "#ffffffff"), (D * 0.7, "#ffffffff"), (D, "#ffffff00")])
    r.write("promote_click", D)


def finish_rig():
    r = Rig("A bonus guest earned: a happy guest pops up with the promotion's token, hearts, stars and confetti "
            "fly, and all is gone at the end. One skin for each kind of promotion.")
    D = 1.3
    r.bone("guest", 0, 40)
    r.bone("token", 52, 90)
    r.bone("heart", -46, 100)
    r.slot("glow", "guest", "glow", "#ffffff00")
    r.attach("default", "glow", "glow", "effects/glow", 0, 10, 0.95)
    chips = []
    for n in range(10):
        a = math.radians(20 + n * 14)
        r.bone(f"chip{n}", 0, 60)
        r.slot(f"chip{n}", f"chip{n}", "chip", "#ffffff00")
        r.attach("default", f"chip{n}", "chip", f"confetti{n % 4}")
        chips.append((n, a))
    r.slot("guest", "guest", "guest", "#ffffff00")
    r.attach("default", "guest", "guest", "guest")
    r.slot("token", "token", "token", "#ffffff00")
    # The token of each promotion: a flyer, a little sign, a TV, a phone.
    r.attach("default", "token", "token", "blank")
    for skin, sprite, s in (("chuandan", "flyer", 0.9), ("zhaopai", "sign_board", 0.55), ("dianshi", "tv", 0.42),
                            ("wangluo", "phone", 0.45)):
        r.attach(skin, "token", "token", sprite, 0, 0, s)
    r.slot("heart", "heart", "heart", "#ffffff00")
    r.attach("default", "heart", "heart", "heart")
    for n, a in chips:
        dx, dy = math.cos(a) * (90 + 12 * (n % 3)), math.sin(a) * (90 + 10 * (n % 4))
        t0 = 0.02 * (n % 5)
        bone_line(r, f"chip{n}", keys("translate", [(0, 0, 0), (t0, 0, 0), (t0 + 0.45, dx, dy),
                                                    (D, dx * 1.15, dy - 70)], "xy", "bezier:0.1,0.7,0.4,1"),
                  keys("rotate", [(0, 0), (D, 300 if n % 2 else -300)], curve="linear"))
        fade(r, f"chip{n}", [(0, "#ffffff00"), (t0 + 0.02, "#ffffffff"), (D * 0.75, "#ffffffff"), (D, "#ffffff00")])
    bone_line(r, "guest", keys("translate", [(0, 0, -30), (0.3, 0, 12), (0.45, 0, 0), (0.8, 0, 6), (D, 0, 0)], "xy"),
              keys("scale", [(0, 0.3, 0.3), (0.3, 1.15, 1.15), (0.45, 0.95, 1.05), (0.6, 1, 1), (D, 1, 1)], "xy"))
    fade(r, "guest", [(0, "#ffffff00"), (0.08, "#ffffffff"), (D * 0.78, "#ffffffff"), (D, "#ffffff00")])
    fade(r, "glow", [(0, "#ffffff00"), (0.2, "#ffffffcc"), (D * 0.6, "#ffffff99"), (D, "#ffffff00")])
    bone_line(r, "token", keys("translate", [(0, -40, -40), (0.35, 0, 0), (D, 6, 14)], "xy", "bezier:0.2,0.8,0.3,1"),
              keys("rotate", [(0, -30), (0.35, 10), (0.6, -6), (D, 0)]),
              keys("scale", [(0, 0.2, 0.2), (0.35, 1.1, 1.1), (0.5, 1, 1), (D, 1, 1)], "xy"))
    fade(r, "token", [(0, "#ffffff00"), (0.1, "#ffffffff"), (D * 0.78, "#ffffffff"), (D, "#ffffff00")])
    bone_line(r, "heart", keys("translate", [(0, 30, -40), (0.25, 30, -40), (0.7, 0, 0), (D, -6, 30)], "xy",
                               "bezier:0.2,0.8,0.3,1"),
              keys("scale", [(0, 0.2, 0.2), (0.25, 0.2, 0.2), (0.5, 1.2, 1.2), (0.7, 1, 1), (D, 1, 1)], "xy"))
    fade(r, "heart", [(0, "#ffffff00"), (0.25, "#ffffff00"), (0.3, "#ffffffff"), (D * 0.8, "#ffffffff"),
                      (D, "#ffffff00")])
    r.write("promote_finish", D)


icon_rig()
click_rig()
finish_rig()
