"""The instruments and filters the sound recipes and the music scores are made of: plain math on lists of floats
at 22050 samples a second, no libraries.

Every instrument returns one note as a list of samples that starts and ends at silence: a short attack ramp at the
front and a release ramp after the held length, so that notes never click where they join.
"""
import math
import random

RATE = 22050
NYQUIST_GUARD = 10000.0  # partials above this are left out (they would fold back below the Nyquist frequency)
TWO_PI = 2 * math.pi


def seconds(n):
    return n / RATE


def samples(sec):
    return max(1, int(round(sec * RATE)))


def silence(sec):
    return [0.0] * samples(sec)


def mix_into(buf, sound, at=0.0, gain=1.0):
    """Adds `sound` into `buf` from `at` seconds on, growing `buf` as needed."""
    start = int(round(at * RATE))
    need = start + len(sound)
    if need > len(buf):
        buf.extend([0.0] * (need - len(buf)))
    buf[start:need] = [a + b * gain for a, b in zip(buf[start:need], sound)]
    return buf


def mix_wrapped(buf, sound, start, gain=1.0):
    """Adds `sound` into the circular `buf` from sample `start`: whatever runs past the end goes on at the start."""
    n = len(buf)
    start %= n
    pos = 0
    while pos < len(sound):
        take = min(len(sound) - pos, n - start)
        buf[start:start + take] = [a + b * gain for a, b in zip(buf[start:start + take], sound[pos:pos + take])]
        pos += take
        start = 0
    return buf


def scale(sound, gain):
    return [x * gain for x in sound]


# ---- Envelopes.

def shape(n_hold, attack=0.004, decay=None, sustain=0.0, release=0.05, curve=None):
    """An amplitude curve: a linear attack, then an exponential fall toward `sustain` with time constant `decay`
    (None holds at 1), held for `n_hold` samples, then a raised-cosine release to zero."""
    n_att = max(1, samples(attack))
    n_rel = max(1, samples(release))
    out = []
    k = math.exp(-1.0 / (decay * RATE)) if decay else 1.0
    level = 1.0
    for i in range(n_hold):
        a = i / n_att if i < n_att else 1.0
        out.append(a * (sustain + (1 - sustain) * level))
        level *= k
    last = out[-1] if out else 0.0
    for i in range(n_rel):
        out.append(last * 0.5 * (1 + math.cos(math.pi * (i + 1) / n_rel)))
    return out


def fade_edges(s, sec=0.003):
    n = min(samples(sec), len(s) // 2)
    for i in range(n):
        g = i / n
        s[i] *= g
        s[-1 - i] *= g
    return s


# ---- Oscillators.

def partials_tone(freq, env, partials, glide=1.0, vibrato=(0.0, 0.0), phase_seed=None):
    """A sum of sine partials [(ratio, amplitude, decay seconds or None), ...] under `env`; the frequency may glide
    by a factor over the note and wobble by a vibrato (rate Hz, depth as a fraction)."""
    n = len(env)
    out = [0.0] * n
    vib_rate, vib_depth = vibrato
    for ratio, amp, dec in partials:
        if freq * ratio * max(1.0, glide) > NYQUIST_GUARD:
            continue
        phase = 0.0 if phase_seed is None else phase_seed.uniform(0, TWO_PI)
        w0 = TWO_PI * freq * ratio / RATE
        k = math.exp(-1.0 / (dec * RATE)) if dec else 1.0
        level = amp
        if glide == 1.0 and vib_depth == 0.0:
            for i in range(n):
                out[i] += level * math.sin(phase + w0 * i)
                level *= k
        else:
            gstep = glide ** (1.0 / n)
            g = 1.0
            vw = TWO_PI * vib_rate / RATE
            for i in range(n):
                phase += w0 * g * (1 + vib_depth * math.sin(vw * i))
                out[i] += level * math.sin(phase)
                level *= k
                g *= gstep
    return [o * e for o, e in zip(out, env)]


def fm_tone(freq, env, ratio=1.0, index=1.5, index_decay=0.3, index_floor=0.2):
    """Two-operator FM: a sine whose phase is pushed by another; the push fades, so the tone starts bright and
    mellows (the electric-piano tine and bell sounds)."""
    n = len(env)
    wc = TWO_PI * freq / RATE
    wm = wc * ratio
    k = math.exp(-1.0 / (index_decay * RATE))
    idx = index - index_floor
    out = [0.0] * n
    sin = math.sin
    for i in range(n):
        out[i] = env[i] * sin(wc * i + (index_floor + idx) * sin(wm * i))
        idx *= k
    return out


_SAW_TABLES = {}


def saw_table(harmonics, size=2048):
    """One period of a band-limited saw with `harmonics` partials."""
    key = (harmonics, size)
    if key not in _SAW_TABLES:
        _SAW_TABLES[key] = [sum(math.sin(TWO_PI * h * i / size) / h for h in range(1, harmonics + 1)) * 0.6
                            for i in range(size)]
    return _SAW_TABLES[key]


def saw(freq, n, rng, detune_cents=0.0):
    harmonics = max(1, min(24, int(NYQUIST_GUARD / (freq * 1.01))))
    table = saw_table(harmonics)
    size = len(table)
    step = freq * 2 ** (detune_cents / 1200) * size / RATE
    pos = rng.uniform(0, size)
    out = [0.0] * n
    for i in range(n):
        j = int(pos)
        frac = pos - j
        j %= size
        a = table[j]
        out[i] = a + (table[(j + 1) % size] - a) * frac
        pos += step
    return out


def noise(n, rng):
    u = rng.uniform
    return [u(-1, 1) for _ in range(n)]


# ---- Filters.

def lowpass(sound, cutoff, state=0.0):
    """One-pole low-pass at `cutoff` Hz."""
    a = math.exp(-TWO_PI * cutoff / RATE)
    b = 1 - a
    out = [0.0] * len(sound)
    y = state
    for i, x in enumerate(sound):
        y = b * x + a * y
        out[i] = y
    return out


def highpass(sound, cutoff):
    """One-pole high-pass at `cutoff` Hz."""
    a = math.exp(-TWO_PI * cutoff / RATE)
    out = [0.0] * len(sound)
    px = py = 0.0
    for i, x in enumerate(sound):
        py = a * (py + x - px)
        px = x
        out[i] = py
    return out


def bandpass(sound, centre, q=2.0):
    """A two-pole resonant band-pass (biquad, constant peak gain)."""
    w = TWO_PI * centre / RATE
    alpha = math.sin(w) / (2 * q)
    b0, b2 = alpha, -alpha
    a0, a1, a2 = 1 + alpha, -2 * math.cos(w), 1 - alpha
    b0, b2, a1, a2 = b0 / a0, b2 / a0, a1 / a0, a2 / a0
    out = [0.0] * len(sound)
    x1 = x2 = y1 = y2 = 0.0
    for i, x in enumerate(sound):
        y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1 = x1, x
        y2, y1 = y1, y
        out[i] = y
    return out


def reverb(sound, room=0.8, damp=0.35):
    """A small room: four damped feedback combs in parallel, then two all-passes (the classic Schroeder layout).
    Returns only the wet signal."""
    combs = [557, 593, 641, 677]
    allpasses = [278, 171]
    n = len(sound)
    wet = [0.0] * n
    for d in combs:
        line = [0.0] * d
        pos = 0
        store = 0.0
        for i in range(n):
            y = line[pos]
            store = y * (1 - damp) + store * damp
            line[pos] = sound[i] + store * room
            pos += 1
            if pos == d:
                pos = 0
            wet[i] += y
    for d in allpasses:
        line = [0.0] * d
        pos = 0
        for i in range(n):
            b = line[pos]
            x = wet[i]
            line[pos] = x + b * 0.5
            wet[i] = b - x
            pos += 1
            if pos == d:
                pos = 0
    return [w * 0.12 for w in wet]


def circular(process, buf, warm_seconds):
    """Runs a filter over a loop as if it had been playing round and round: the filter first hears the loop's last
    `warm_seconds`, so its state at the start is what it would be coming round from the end."""
    warm = min(len(buf), samples(warm_seconds))
    out = process(buf[len(buf) - warm:] + buf)
    return out[warm:]


def soft_clip(sound, drive=1.0):
    t = math.tanh
    return [t(drive * x) / drive for x in sound]


# ---- Pitch.

_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def midi(name):
    """'C4' is 60, 'A4' 69; sharps '#', flats 'b': 'F#3', 'Bb2'."""
    letter, rest = name[0].upper(), name[1:]
    semis = _NAMES[letter]
    while rest and rest[0] in "#b":
        semis += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + semis


def hz(note):
    m = midi(note) if isinstance(note, str) else note
    return 440.0 * 2 ** ((m - 69) / 12)


# ---- Instruments: (freq Hz, held seconds, velocity 0..1, rng) -> samples.

def epiano(freq, held, vel, rng):
    """A soft electric piano: an FM tine that starts bright and mellows, a little body an octave up."""
    dec = 1.6 * (261.0 / freq) ** 0.35
    env = shape(samples(held), attack=0.004, decay=dec, sustain=0.0, release=0.09)
    tine = fm_tone(freq, env, ratio=1.0, index=0.6 + 1.4 * vel, index_decay=0.25, index_floor=0.25)
    bell = fm_tone(freq * 4.0, shape(samples(min(held, 0.2)), attack=0.002, decay=0.06, release=0.03),
                   ratio=1.0, index=0.5) if freq * 4.0 < NYQUIST_GUARD else []
    out = scale(tine, vel)
    if bell:
        mix_into(out, bell, 0, 0.08 * vel)
    return out


def marimba(freq, held, vel, rng):
    """A wooden bar: the fundamental and its fourth-harmonic overtone, which dies quickly, with a soft mallet."""
    dec = 0.45 * (392.0 / freq) ** 0.5
    env = shape(samples(held), attack=0.002, decay=dec, release=0.06)
    return scale(partials_tone(freq, env, [(1.0, 1.0, None), (3.93, 0.35, 0.05), (9.2, 0.08, 0.015)]), vel)


def pluck(freq, held, vel, rng):
    """A plucked silk string (zither-like): many harmonics, the high ones fading fast, a hint of pitch settling."""
    dec = 1.2 * (440.0 / freq) ** 0.4
    env = shape(samples(held), attack=0.002, decay=None, release=0.12)
    parts = []
    for k in range(1, 11):
        amp = abs(math.sin(math.pi * k * 0.18)) / k
        parts.append((k * 1.0008 ** (k - 1), amp, dec / (1 + 0.35 * (k - 1) ** 1.3)))
    return scale(partials_tone(freq, env, parts, glide=0.997), vel)


def glock(freq, held, vel, rng):
    """A glockenspiel bar: its inharmonic modes, ringing long."""
    env = shape(samples(held), attack=0.001, decay=None, release=0.25)
    return scale(partials_tone(freq, env, [(1.0, 1.0, 1.1), (2.76, 0.35, 0.35), (5.40, 0.18, 0.12),
                                           (8.93, 0.08, 0.05)]), vel)


def pad(freq, held, vel, rng):
    """A soft string pad: three band-limited saws a few cents apart (a gentle chorus that never beats down to
    silence), a slow swell and a slow release."""
    n = samples(held)
    env = shape(n, attack=min(0.35, held * 0.5), decay=None, release=0.7)
    a = saw(freq, len(env), rng, 0)
    b = saw(freq, len(env), rng, -6)
    c = saw(freq, len(env), rng, +6)
    return [(x + 0.6 * (y + z)) * 0.45 * e * vel for x, y, z, e in zip(a, b, c, env)]


def bass(freq, held, vel, rng):
    """A round bass: a sine with a little second and third harmonic (so a small speaker still carries it), a gentle
    pluck that settles to a sustained level."""
    env = shape(samples(held), attack=0.008, decay=0.35, sustain=0.55, release=0.07)
    tone = partials_tone(freq, env, [(1.0, 1.0, None), (2.0, 0.45, 0.6), (3.0, 0.22, 0.25), (4.0, 0.08, 0.1)])
    return scale(soft_clip(tone, 1.2), vel)


INSTRUMENTS = {"epiano": epiano, "marimba": marimba, "pluck": pluck, "glock": glock, "pad": pad, "bass": bass}


# ---- Percussion: (velocity, rng) -> samples.

def kick(vel, rng):
    n = samples(0.28)
    env = shape(n, attack=0.002, decay=0.09, release=0.03)
    body = partials_tone(95.0, env, [(1.0, 1.0, None)], glide=0.52)
    return scale(body, vel)


def brush(vel, rng):
    """A brush on a snare: a short swish of band-limited noise."""
    n = samples(0.18)
    env = shape(n, attack=0.006, decay=0.06, release=0.04)
    hiss = bandpass(noise(len(env), rng), 3200, 0.7)
    return [h * e * vel * 1.6 for h, e in zip(hiss, env)]


def clap(vel, rng):
    """Hands: three quick bursts of mid noise and a short tail."""
    out = silence(0.2)
    for k, at in enumerate((0.0, 0.011, 0.022)):
        env = shape(samples(0.008 if k < 2 else 0.05), attack=0.001, decay=0.012 if k < 2 else 0.04, release=0.02)
        burst = bandpass(noise(len(env), rng), 1500, 1.2)
        mix_into(out, [b * e for b, e in zip(burst, env)], at, 1.0)
    return scale(out, vel * 1.8)


def hat(vel, rng, open_=False):
    n = samples(0.14 if open_ else 0.04)
    env = shape(n, attack=0.001, decay=0.07 if open_ else 0.012, release=0.03 if open_ else 0.01)
    hiss = highpass(highpass(noise(len(env), rng), 6000), 6000)
    return [h * e * vel * 1.4 for h, e in zip(hiss, env)]


def jingle(vel, rng):
    """Sleigh bells: a few tiny bells struck at once, slightly apart, over a high hiss."""
    out = silence(0.16)
    for k in range(4):
        f = rng.uniform(4200, 7800)
        env = shape(samples(0.08), attack=0.001, decay=0.03, release=0.03)
        mix_into(out, partials_tone(f, env, [(1.0, 1.0, None), (1.41, 0.4, 0.02)]), rng.uniform(0, 0.012), 0.3)
    env = shape(samples(0.05), attack=0.002, decay=0.015, release=0.02)
    mix_into(out, [h * e for h, e in zip(highpass(noise(len(env), rng), 5000), env)], 0, 0.5)
    return scale(out, vel)


def woodblock(vel, rng):
    env = shape(samples(0.06), attack=0.001, decay=0.025, release=0.02)
    return scale(partials_tone(1180.0, env, [(1.0, 1.0, None), (2.7, 0.3, 0.01)]), vel)


KIT = {"k": kick, "s": brush, "c": clap, "h": hat, "o": lambda v, r: hat(v, r, True), "j": jingle,
       "w": woodblock}


def rng_for(name):
    return random.Random(name)
