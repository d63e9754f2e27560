#!/usr/bin/env python3
"""Writes the game's sound effects and its two music loops as 16-bit mono WAV files at 22050 Hz.

The effects are recipes of plain math below; the music is written as scores (bgm.score, new_year_bgm.score beside
this file, notation in score.py) rendered with the instruments of synth.py. Tune a sound here or in its score and
make them again:

    python3 tools/sound/make_sounds.py [assets/sounds] [name ...]

where a name such as 'cut' or 'bgm' makes only the files whose names contain it.

Each file is normalised to a peak of -3 dBFS. The script prints every file's length, peak, RMS, how loud its loudest
0.4 s sounds (ear-weighted RMS, "loud") and where its energy lies, and fails when a sample clips, a file has an offset, a loop does not join its
own start without a step, the two loops differ in loudness by more than 2 dB, or an effect is much louder than the
music.
"""
import math
import os
import struct
import sys
import wave
from concurrent.futures import ProcessPoolExecutor

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import score  # noqa: E402
from synth import (RATE, bandpass, fade_edges, glock, highpass, lowpass, marimba, mix_into, noise,  # noqa: E402
                   partials_tone, rng_for, samples, scale, shape, silence, epiano, hz)

PEAK = 10 ** (-3 / 20)  # -3 dBFS
HERE = os.path.dirname(os.path.abspath(__file__))


def shaped(sound, env):
    return [s * e for s, e in zip(sound, env)]


def burst(rng, sec, centre, q=1.0, attack=0.001, decay=0.02, release=0.01):
    """A short puff of noise around `centre` Hz."""
    env = shape(samples(sec), attack=attack, decay=decay, release=release)
    return shaped(bandpass(noise(len(env), rng), centre, q), env)


def ring(freq, sec, modes, attack=0.001, release=0.02):
    """A struck metal or wooden body: [(ratio, amplitude, decay seconds), ...]."""
    env = shape(samples(sec), attack=attack, decay=None, release=release)
    return partials_tone(freq, env, modes)


COIN = [(1.0, 1.0, 0.14), (1.51, 0.55, 0.1), (2.17, 0.35, 0.07), (2.98, 0.18, 0.04)]
SMALL_COIN = [(1.0, 1.0, 0.09), (1.51, 0.55, 0.07), (2.17, 0.35, 0.05), (2.98, 0.18, 0.03)]


# ---- Effects.

def btn_click(rng):
    """A soft, short tock: a small wooden knock with a pitch that falls a little."""
    env = shape(samples(0.045), attack=0.0008, decay=0.012, release=0.012)
    s = partials_tone(1150, env, [(1.0, 1.0, None), (2.3, 0.25, 0.005)], glide=0.82)
    return mix_into(s, burst(rng, 0.006, 3500, 1.5, decay=0.002, release=0.002), 0, 0.25)


def silver(rng):
    """Two small coins touching: a bright ching, then a second, higher one."""
    s = silence(0.5)
    mix_into(s, burst(rng, 0.006, 6000, 1.0, decay=0.002), 0.0, 0.45)
    mix_into(s, ring(2900, 0.3, SMALL_COIN), 0.0, 0.6)
    mix_into(s, burst(rng, 0.006, 6500, 1.0, decay=0.002), 0.075, 0.45)
    mix_into(s, ring(3400, 0.4, SMALL_COIN), 0.075, 0.65)
    return s


def gold(rng):
    """A handful of gold: coins clinking, then a rising sparkle of bells."""
    s = silence(0.9)
    for k, (at, f) in enumerate(((0.0, 2500), (0.04, 3100), (0.085, 2800))):
        mix_into(s, burst(rng, 0.006, 6000, 1.0, decay=0.002), at, 0.25)
        mix_into(s, ring(f, 0.3, COIN), at, 0.5)
    for k, n in enumerate(("E6", "G#6", "B6", "E7")):
        mix_into(s, glock(hz(n), 0.3 if k < 3 else 0.45, 0.8, rng), 0.12 + 0.06 * k, 0.3)
    return s


def cut(rng):
    """Scissors, snip snip: each blade stroke a rising metallic hiss ending in the click of the blades meeting."""
    s = silence(0.36)
    for at in (0.0, 0.15):
        stroke = samples(0.035)
        env = [min(1.0, (i / stroke) ** 2) for i in range(stroke)] + shape(samples(0.004), 0.0005, 0.001, 0, 0.003)
        hiss = shaped(bandpass(noise(len(env), rng), 5200, 1.6), env)
        mix_into(s, hiss, at, 0.35)
        close = at + 0.035
        mix_into(s, burst(rng, 0.008, 3000, 0.8, decay=0.0015, release=0.004), close, 1.6)
        mix_into(s, ring(4300, 0.12, [(1.0, 1.0, 0.03), (1.43, 0.5, 0.018)]), close, 0.3)
    return s


def haircut_completed(rng):
    """A small cheerful flourish: a marimba run up the major chord, a bell on top, a soft chord underneath."""
    s = silence(1.3)
    for k, n in enumerate(("C5", "E5", "G5", "C6")):
        mix_into(s, marimba(hz(n), 0.25 if k < 3 else 0.6, 0.9, rng), 0.075 * k, 0.55)
    mix_into(s, glock(hz("E6"), 0.5, 0.7, rng), 0.3, 0.25)
    mix_into(s, glock(hz("G6"), 0.5, 0.7, rng), 0.3, 0.2)
    for n in ("C4", "E4", "G4"):
        mix_into(s, epiano(hz(n), 0.5, 0.6, rng), 0.3, 0.25)
    return s


def rubbish(rng):
    """Rubbish into a bin: a dull thud, crumpled paper, and the tonk of a tin among it."""
    s = silence(0.5)
    env = shape(samples(0.18), attack=0.002, decay=0.05, release=0.04)
    mix_into(s, partials_tone(180, env, [(1.0, 1.0, None), (2.1, 0.3, 0.03)], glide=0.55), 0.0, 0.6)
    mix_into(s, shaped(lowpass(noise(len(env), rng), 700), env), 0.0, 0.6)
    at = 0.01
    for k in range(7):
        mix_into(s, burst(rng, 0.02, rng.uniform(1500, 3500), 1.2, decay=0.006), at, 0.9 * (1 - k / 9))
        at += rng.uniform(0.018, 0.045)
    mix_into(s, ring(620, 0.25, [(1.0, 1.0, 0.06), (2.44, 0.5, 0.035), (3.9, 0.2, 0.02)]), 0.05, 0.35)
    return s


def attack(rng):
    """A cartoon whack: a quick whoosh, then a punchy thump with a crack on top."""
    s = silence(0.45)
    n = samples(0.08)
    env = [(i / n) ** 2 for i in range(n)]
    mix_into(s, shaped(bandpass(noise(n, rng), 1800, 0.8), env), 0.0, 0.35)
    env = shape(samples(0.3), attack=0.001, decay=0.07, release=0.05)
    mix_into(s, partials_tone(250, env, [(1.0, 1.0, None), (1.6, 0.5, 0.04), (2.3, 0.25, 0.02)], glide=0.45), 0.08,
             1.0)
    mix_into(s, shaped(lowpass(noise(len(env), rng), 1400), shape(samples(0.12), 0.001, 0.03, 0, 0.03)), 0.08,
             1.0)
    mix_into(s, burst(rng, 0.015, 3000, 1.0, decay=0.004), 0.08, 0.9)
    return s


def clown(rng):
    """A clown's squeeze horn, honk honk: a reedy tone whose pitch dips as the bulb is squeezed."""
    s = silence(0.62)
    for at, f in ((0.0, 392.0), (0.27, 440.0)):
        env = shape(samples(0.2), attack=0.012, decay=0.09, sustain=0.25, release=0.05)
        modes = []
        for k in range(1, 16):
            formant = math.exp(-((k * f - 1300) / 700) ** 2)  # the horn's bell sings round 1.3 kHz
            modes.append((k, (0.6 / k + formant) * (1 if k % 2 else 0.7), None))
        honk = partials_tone(f, env, modes, glide=0.94, vibrato=(28, 0.006))
        mix_into(s, honk, at, 0.6)
    return s


def putup(rng):
    """Something set in its place: a soft knock and a little rising pop."""
    s = silence(0.22)
    env = shape(samples(0.05), attack=0.001, decay=0.015, release=0.015)
    mix_into(s, partials_tone(520, env, [(1.0, 1.0, None), (2.6, 0.3, 0.008)]), 0.0, 0.8)
    env = shape(samples(0.1), attack=0.003, decay=0.04, release=0.03)
    mix_into(s, partials_tone(700, env, [(1.0, 1.0, None), (2.0, 0.2, None)], glide=2.0), 0.03, 0.6)
    return s


def yanhua(rng):
    """A firework: the whistle of the rising rocket, the bang, then sparks crackling and glittering as they fall."""
    s = silence(2.3)
    rise = samples(0.55)
    env = [min(1.0, i / (0.1 * RATE)) * (0.4 + 0.6 * i / rise) for i in range(rise)] + shape(
        samples(0.01), 0.001, 0.003, 0, 0.01)
    mix_into(s, partials_tone(900, env, [(1.0, 1.0, None), (2.0, 0.12, None)], glide=2.6), 0.0, 0.22)
    mix_into(s, shaped(highpass(noise(len(env), rng), 3000), env), 0.0, 0.08)
    bang = 0.56
    env = shape(samples(0.6), attack=0.002, decay=0.16, release=0.1)
    mix_into(s, shaped(lowpass(lowpass(noise(len(env), rng), 900), 900), env), bang, 2.4)
    mix_into(s, partials_tone(75, env, [(1.0, 1.0, None)], glide=0.6), bang, 0.7)
    mix_into(s, burst(rng, 0.03, 2200, 0.7, decay=0.01), bang, 0.5)
    t = bang + 0.1
    k = 0
    while t < 2.0:
        fade = 1 - (t - bang) / 1.5
        mix_into(s, burst(rng, 0.012, rng.uniform(3000, 7000), 2.0, decay=0.002, release=0.004), t, 1.3 * fade)
        if k % 4 == 0:
            mix_into(s, glock(rng.uniform(2200, 3600), 0.08, 0.5, rng), t + 0.01, 0.3 * fade)
        t += rng.uniform(0.012, 0.05) * (1 + 1.5 * (t - bang))
        k += 1
    return s


def awheel(rng):
    """The lucky wheel turning: the pointer ticks over the pegs, quickly at first, further apart as it slows."""
    s = silence(3.2)
    t, gap = 0.0, 0.05
    tick_modes = [(1.0, 1.0, 0.012), (1.73, 0.5, 0.007), (2.9, 0.2, 0.004)]
    while t < 2.95:
        mix_into(s, burst(rng, 0.004, 4000, 1.0, decay=0.001, release=0.002), t, 0.4)
        mix_into(s, ring(2100, 0.03, tick_modes, release=0.01), t, 0.8)
        t += gap
        gap *= 1.045
    return s


def awheel_award(rng):
    """A prize: a bright fanfare up the chord and a ringing chord with sparkles on top."""
    s = silence(1.7)
    for k, n in enumerate(("G5", "C6", "E6", "G6")):
        mix_into(s, marimba(hz(n), 0.22, 0.9, rng), 0.08 * k, 0.5)
        mix_into(s, glock(hz(n), 0.2, 0.6, rng), 0.08 * k, 0.15)
    for n in ("C5", "E5", "G5", "C6"):
        mix_into(s, epiano(hz(n), 0.9, 0.8, rng), 0.34, 0.22)
    for n in ("C7", "E7", "G7"):
        mix_into(s, glock(hz(n) / 2, 0.8, 0.6, rng), 0.34, 0.12)
    for k in range(6):
        mix_into(s, glock(rng.uniform(2600, 4200), 0.1, 0.5, rng), 0.45 + 0.09 * k, 0.08)
    return s


# ---- Music.

def music(score_file):
    def recipe(rng):
        path = os.path.join(HERE, score_file)
        with open(path) as f:
            return score.render(score.parse(f.read(), score_file))
    return recipe


SOUNDS = {
    "effects/btn_click.wav": btn_click,
    "effects/silver.wav": silver,
    "effects/gold.wav": gold,
    "effects/cut.wav": cut,
    "effects/haircut_completed.wav": haircut_completed,
    "effects/rubbish.wav": rubbish,
    "effects/attack.wav": attack,
    "effects/clown.wav": clown,
    "effects/putup.wav": putup,
    "effects/yanhua.wav": yanhua,
    "effects/awheel.wav": awheel,
    "effects/awheel_award.wav": awheel_award,
    "music/bgm.wav": music("bgm.score"),
    "music/new_year_bgm.wav": music("new_year_bgm.score"),
}


def start_at_zero(loop):
    """Turns the loop round by a few milliseconds either way so that it starts just after a rising zero crossing,
    the one with the smallest step within 60 ms of the first downbeat: its first and last samples are then next to
    zero, and the join is as smooth as any other step."""
    best, best_cost = 0, None
    for k in range(-samples(0.06), samples(0.06)):
        if loop[k - 1] < 0 <= loop[k]:
            cost = abs(loop[k - 1]) + abs(loop[k])
            if best_cost is None or cost < best_cost:
                best, best_cost = k, cost
    return loop[best:] + loop[:best]


# ---- Checks.

def db(x):
    return 20 * math.log10(max(x, 1e-9))


def rms(s):
    return math.sqrt(sum(x * x for x in s) / len(s))


def biquad(x, b0, b1, b2, a0, a1, a2):
    b0, b1, b2, a1, a2 = b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0
    y = [0.0] * len(x)
    x1 = x2 = y1 = y2 = 0.0
    for i, v in enumerate(x):
        o = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, v, y1, o
        y[i] = o
    return y


def ear(s):
    """Weights a signal roughly as the ear hears loudness (the usual broadcast weighting: +4 dB above 1.7 kHz,
    nothing much below 40 Hz), so that a bright coin and a warm tune can be compared."""
    a = 10 ** (4 / 40)
    w = 2 * math.pi * 1681 / RATE
    c, sa = math.cos(w), 2 * math.sqrt(a) * math.sin(w) / 2 * math.sqrt(2)
    s = biquad(s, a * ((a + 1) + (a - 1) * c + sa), -2 * a * ((a - 1) + (a + 1) * c), a * ((a + 1) + (a - 1) * c - sa),
               (a + 1) - (a - 1) * c + sa, 2 * ((a - 1) - (a + 1) * c), (a + 1) - (a - 1) * c - sa)
    w = 2 * math.pi * 38 / RATE
    c, al = math.cos(w), math.sin(w)
    return biquad(s, (1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + al, -2 * c, 1 - al)


def loudest(s, window=0.4):
    """How loud the loudest 0.4 s sounds: the RMS of the ear-weighted signal over that window (a shorter sound is
    measured as heard within the window)."""
    s = ear(s)
    n = samples(window)
    if len(s) < n:
        return math.sqrt(sum(x * x for x in s) / n)
    if len(s) <= n:
        return rms(s)
    best, acc = 0.0, sum(x * x for x in s[:n])
    best = acc
    for i in range(n, len(s)):
        acc += s[i] * s[i] - s[i - n] * s[i - n]
        best = max(best, acc)
    return math.sqrt(max(best, 0.0) / n)


def bands(s):
    """Share of the energy below 250 Hz, 250 Hz to 2 kHz, 2 to 6 kHz, above 6 kHz."""
    low = lowpass(lowpass(s, 250), 250)
    rest = [a - b for a, b in zip(s, low)]
    mid = lowpass(lowpass(rest, 2000), 2000)
    rest = [a - b for a, b in zip(rest, mid)]
    high = lowpass(lowpass(rest, 6000), 6000)
    top = [a - b for a, b in zip(rest, high)]
    e = [sum(x * x for x in b) for b in (low, mid, high, top)]
    total = sum(e) or 1.0
    return [100 * x / total for x in e]


def worst_step(s):
    """The largest jump between neighbouring samples, measured on the signal with its smooth part taken off, where a
    click stands out."""
    d = [s[i + 1] - s[i] for i in range(len(s) - 1)]
    return max(abs(x) for x in d)


def seam_report(loop):
    """Plays the loop twice in a row and compares the step and the bend (second difference) across the join with
    those everywhere else: a click at the join would stand out as a step or a bend far above the usual."""
    twice = loop + loop
    n = len(loop)
    join_step = abs(twice[n] - twice[n - 1])
    join_bend = max(abs(twice[i + 1] - 2 * twice[i] + twice[i - 1]) for i in (n - 1, n))
    steps = sorted(abs(twice[i + 1] - twice[i]) for i in range(n - 1))
    bends = sorted(abs(twice[i + 1] - 2 * twice[i] + twice[i - 1]) for i in range(1, n - 1))
    return join_step, steps[int(0.99 * len(steps))], join_bend, bends[int(0.99 * len(bends))]


def render(name):
    samples_ = SOUNDS[name](rng_for(name))
    if name.startswith("music/"):
        samples_ = start_at_zero(samples_)
    else:
        samples_ = fade_edges(samples_)
    peak = max(abs(x) for x in samples_) or 1.0
    return [x * PEAK / peak for x in samples_]


def write(path, scaled):
    ints = [int(round(x * 32767)) for x in scaled]
    if any(abs(v) >= 32767 for v in ints):
        raise SystemExit(f"{path}: clips")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(struct.pack(f"<{len(ints)}h", *ints))
    return [v / 32767 for v in ints]


def measure(name, s):
    m = {"seconds": len(s) / RATE, "peak": db(max(abs(x) for x in s)), "rms": db(rms(s)), "loud": db(loudest(s)),
         "offset": sum(s) / len(s), "bands": bands(s)}
    if name.startswith("music/"):
        m["seam"] = seam_report(s)
        m["ends"] = (s[0], s[-1])
    return m


def job(args):
    out, name = args
    s = write(os.path.join(out, name), render(name))
    return name, measure(name, s)


def main():
    args = sys.argv[1:]
    out = args.pop(0) if args and os.path.isdir(args[0]) else os.path.join(HERE, "..", "..", "assets", "sounds")
    names = [n for n in SOUNDS if not args or any(a in n for a in args)]
    with ProcessPoolExecutor() as pool:
        results = dict(pool.map(job, [(out, n) for n in names]))
    faults = []
    print(f"{'file':30s} {'length':>7s} {'peak':>6s} {'rms':>6s} {'loud':>6s}   energy <250 / <2k / <6k / above")
    for name in names:
        m = results[name]
        b = " / ".join(f"{x:3.0f}%" for x in m["bands"])
        print(f"{name:30s} {m['seconds']:6.2f}s {m['peak']:6.1f} {m['rms']:6.1f} {m['loud']:6.1f}   {b}")
        if abs(m["offset"]) > 0.002:
            faults.append(f"{name}: an offset of {m['offset']:.4f}")
        if "seam" in m:
            step, steps, bend, bends = m["seam"]
            print(f"{'':30s} played twice, at the join: step {step:.4f} (99% of all are under {steps:.4f}), bend "
                  f"{bend:.4f} (under {bends:.4f}); first and last samples {m['ends'][0]:+.4f} {m['ends'][1]:+.4f}")
            if step > steps or bend > bends or max(abs(e) for e in m["ends"]) > 0.02:
                faults.append(f"{name}: the loop does not join its start smoothly")
    loops = [results[n] for n in names if n.startswith("music/")]
    if len(loops) == 2 and abs(loops[0]["rms"] - loops[1]["rms"]) > 2.0:
        faults.append("the two music loops differ in loudness by more than 2 dB")
    if loops:
        music_loud = min(m["loud"] for m in loops)
        for name in names:
            if name.startswith("effects/") and results[name]["loud"] > music_loud + 3.0:
                faults.append(f"{name}: much louder than the music")
    if faults:
        raise SystemExit("\n".join(faults))


if __name__ == "__main__":
    main()
