#!/usr/bin/env python3
"""Writes the game's sound effects and the two placeholder music loops as 16-bit mono WAV files.

Every sound is a recipe of plain math below (sines, a triangle, filtered noise, envelopes), so a sound can be tuned
here and made again:  python3 tools/sound/make_sounds.py [assets/sounds]

Each file is normalised to a peak of -3 dBFS; the script prints peak and RMS levels and fails if any sample clips.
"""
import math
import os
import random
import struct
import sys
import wave

RATE = 22050
PEAK = 10 ** (-3 / 20)  # -3 dBFS


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def mix_into(buf, sound, at=0.0, gain=1.0):
    start = int(at * RATE)
    need = start + len(sound)
    if need > len(buf):
        buf.extend([0.0] * (need - len(buf)))
    for i, s in enumerate(sound):
        buf[start + i] += s * gain
    return buf


def env(i, n, attack, release_shape=4.0):
    """A quick attack and an exponential fall over the note's length."""
    t = i / RATE
    a = min(1.0, t / attack) if attack > 0 else 1.0
    return a * math.exp(-release_shape * i / n)


def tone(freq, seconds, attack=0.005, decay=4.0, partials=((1, 1.0),), glide=1.0, vibrato=(0, 0)):
    n = int(seconds * RATE)
    out = []
    phase = [0.0] * len(partials)
    vib_rate, vib_depth = vibrato
    for i in range(n):
        t = i / RATE
        f = freq * (glide ** (i / n)) * (1 + vib_depth * math.sin(2 * math.pi * vib_rate * t))
        s = 0.0
        for k, (mult, amp) in enumerate(partials):
            phase[k] += 2 * math.pi * f * mult / RATE
            s += amp * math.sin(phase[k])
        out.append(s * env(i, n, attack, decay))
    return out


def triangle(freq, seconds, attack=0.01, decay=2.5):
    n = int(seconds * RATE)
    out = []
    for i in range(n):
        p = (i * freq / RATE) % 1.0
        s = 4 * abs(p - 0.5) - 1
        out.append(s * env(i, n, attack, decay))
    return out


def noise(seconds, rng, attack=0.001, decay=8.0, smooth=0.0):
    """White noise through a one-pole low-pass (`smooth` near 1 is darker)."""
    n = int(seconds * RATE)
    out, last = [], 0.0
    for i in range(n):
        last = smooth * last + (1 - smooth) * rng.uniform(-1, 1)
        out.append(last * env(i, n, attack, decay))
    return out


def highpass(sound, amount=0.9):
    out, prev_in, prev_out = [], 0.0, 0.0
    for s in sound:
        y = amount * (prev_out + s - prev_in)
        prev_in, prev_out = s, y
        out.append(y)
    return out


def note(name):
    names = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = names[name[0]] + (1 if "#" in name else 0) + 12 * (int(name[-1]) - 4)
    return 440.0 * 2 ** (semis / 12)


BELL = ((1, 1.0), (2.0, 0.35), (3.01, 0.18), (4.2, 0.08))
COIN = ((1, 1.0), (1.5, 0.5), (2.76, 0.25))


# ---- Effects.

def btn_click(rng):
    s = tone(1800, 0.045, attack=0.001, decay=9, partials=((1, 1.0), (2.3, 0.3)))
    return mix_into(s, highpass(noise(0.012, rng, decay=12)), 0, 0.25)


def silver(rng):
    s = silence(0.4)
    mix_into(s, tone(2637, 0.18, decay=6, partials=COIN), 0.0, 0.8)
    mix_into(s, tone(3520, 0.3, decay=5, partials=COIN), 0.07, 0.9)
    return s


def gold(rng):
    s = silence(0.6)
    for k, n in enumerate(("E6", "G#6", "B6")):
        mix_into(s, tone(note(n), 0.35, decay=5, partials=BELL), 0.06 * k, 0.7)
    mix_into(s, tone(note("E7"), 0.45, decay=4, partials=BELL), 0.18, 0.6)
    return s


def cut(rng):
    s = silence(0.3)
    for at in (0.0, 0.13):
        mix_into(s, highpass(noise(0.06, rng, decay=10, smooth=0.2), 0.8), at, 0.8)
        mix_into(s, tone(4200, 0.03, decay=10), at + 0.01, 0.2)
    return s


def haircut_completed(rng):
    s = silence(0.9)
    for k, n in enumerate(("C5", "E5", "G5", "C6")):
        mix_into(s, triangle(note(n), 0.4 if k < 3 else 0.55, decay=3.5), 0.09 * k, 0.6)
        mix_into(s, tone(note(n) * 2, 0.3, decay=6), 0.09 * k, 0.15)
    return s


def rubbish(rng):
    s = tone(520, 0.22, attack=0.002, decay=5, glide=0.35)
    return mix_into(s, noise(0.18, rng, decay=7, smooth=0.6), 0.01, 0.5)


def attack(rng):
    s = tone(170, 0.3, attack=0.002, decay=6, glide=0.4, partials=((1, 1.0), (2, 0.3)))
    return mix_into(s, noise(0.12, rng, decay=9, smooth=0.75), 0, 0.9)


def clown(rng):
    return tone(330, 0.6, attack=0.01, decay=3, glide=1.6, vibrato=(11, 0.08), partials=((1, 1.0), (2, 0.25)))


def putup(rng):
    s = tone(300, 0.12, attack=0.002, decay=4, glide=2.6)
    return mix_into(s, tone(1200, 0.05, decay=8), 0.08, 0.3)


def yanhua(rng):
    s = tone(900, 0.45, attack=0.02, decay=0.6, glide=2.2)
    s = [x * 0.35 for x in s]
    mix_into(s, noise(0.18, rng, decay=6, smooth=0.5), 0.45, 1.0)
    for k in range(14):
        mix_into(s, highpass(noise(0.02, rng, decay=10)), 0.55 + k * 0.045 + rng.uniform(0, 0.02), 0.5 * (1 - k / 16))
    return s


def awheel(rng):
    """Ticks of a wheel that spins down: close together first, then further apart."""
    s = silence(2.4)
    t, gap = 0.0, 0.045
    while t < 2.2:
        mix_into(s, tone(2400, 0.025, attack=0.0005, decay=10, partials=((1, 1.0), (1.7, 0.4))), t, 0.7)
        t += gap
        gap *= 1.07
    return s


def awheel_award(rng):
    s = silence(1.3)
    for k, n in enumerate(("G5", "C6", "E6", "G6")):
        mix_into(s, tone(note(n), 0.5, decay=4, partials=BELL), 0.1 * k, 0.5)
    for n in ("C6", "E6", "G6", "C7"):
        mix_into(s, tone(note(n), 0.9, decay=3, partials=BELL), 0.45, 0.3)
    return s


# ---- Music: short placeholder loops, a whole number of bars so that they join without a seam.

def loop(melody, bass, bpm, bars, voice, bell=False):
    beat = 60.0 / bpm
    length = int(bars * 4 * beat * RATE)
    s = [0.0] * length
    def place(events, gain, fn):
        for at_beat, name, beats in events:
            sound = fn(note(name), beats * beat)
            start = int(at_beat * beat * RATE)
            for i, x in enumerate(sound):
                s[(start + i) % length] += x * gain  # a tail past the end wraps to the start
    place(melody, 0.5, voice)
    place(bass, 0.35, lambda f, d: triangle(f, d, attack=0.01, decay=2.0))
    if bell:
        place([(b * 4 + 3.5, "E6", 0.5) for b in range(bars)], 0.12, lambda f, d: tone(f, d, decay=5, partials=BELL))
    return s


def bgm(rng):
    melody = []
    phrase = ["E5", "G5", "A5", "G5", "E5", "D5", "C5", "D5", "E5", "G5", "C6", "B5", "A5", "G5", "E5", "G5"]
    for bar in range(8):
        for k in range(4):
            melody.append((bar * 4 + k, phrase[(bar * 4 + k) % len(phrase)], 0.9))
    roots = ["C3", "A2", "F2", "G2"] * 2
    bass = [(bar * 4 + k * 2, roots[bar], 1.8) for bar in range(8) for k in range(2)]
    return loop(melody, bass, 100, 8, lambda f, d: triangle(f, d, attack=0.01, decay=2.8))


def new_year_bgm(rng):
    phrase = ["G5", "A5", "C6", "A5", "G5", "E5", "D5", "E5", "G5", "A5", "G5", "E5", "D5", "C5", "D5", "E5"]
    melody = [(bar * 4 + k, phrase[(bar * 4 + k) % len(phrase)], 0.8) for bar in range(8) for k in range(4)]
    roots = ["C3", "G2", "A2", "E2"] * 2
    bass = [(bar * 4 + k * 2, roots[bar], 1.8) for bar in range(8) for k in range(2)]
    return loop(melody, bass, 112, 8, lambda f, d: tone(f, d, decay=3.5, partials=BELL), bell=True)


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
    "music/bgm.wav": bgm,
    "music/new_year_bgm.wav": new_year_bgm,
}


def fade_edges(s, seconds=0.003):
    """No click at the ends of a one-shot."""
    n = min(int(seconds * RATE), len(s) // 2)
    for i in range(n):
        s[i] *= i / n
        s[-1 - i] *= i / n
    return s


def write(path, samples):
    peak = max(abs(x) for x in samples) or 1.0
    scaled = [x * PEAK / peak for x in samples]
    ints = [int(round(x * 32767)) for x in scaled]
    if any(abs(v) >= 32767 for v in ints):
        raise SystemExit(f"{path}: clips")
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(struct.pack(f"<{len(ints)}h", *ints))
    rms = math.sqrt(sum(x * x for x in scaled) / len(scaled))
    return 20 * math.log10(max(abs(x) for x in scaled)), 20 * math.log10(rms), len(ints) / RATE


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "assets", "sounds")
    for name, recipe in SOUNDS.items():
        path = os.path.join(out, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        samples = recipe(random.Random(name))
        if not name.startswith("music/"):
            samples = fade_edges(samples)
        peak, rms, seconds = write(path, samples)
        print(f"{name:32s} {seconds:5.2f} s  peak {peak:6.1f} dBFS  rms {rms:6.1f} dBFS")


if __name__ == "__main__":
    main()
