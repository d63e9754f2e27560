"""Reads a music score (a .score file beside this one) and renders it as a seamless loop.

The notation, one statement a line, '#' after a space or at the start of a line begins a comment:

    tempo 92                      beats a minute; every bar has four beats
    swing 0.58                    where the off-beat eighth falls within the beat (0.5 is straight)
    room 0.8                      size of the reverb room (0..1)
    voice lead epiano gain=0.5 reverb=0.25 [lowpass=1800] [low=F3]
                                  a part, its instrument, its level, how much of it goes to the reverb, an optional
                                  low-pass on the part, and for chord symbols the lowest note of their voicing
    section A1                    the lines after it, up to the next section, belong to section A1
    lead  | E5q. F5e E5q C5q | D5q. E5e D5q A4q |
    pad   | [Fmaj7]w | [Em7]h [A7]h |
    drums | k.h.s.h.h.k.s.h. |
    bell = lead                   this part plays the same notes as `lead` in this section
    form A1 A2 B1 A1              the order the sections play in; after the last the loop comes round to the first

A note is a pitch and a length: C4 is middle C, sharps '#', flats 'b'; lengths w h q e s (whole, half, quarter,
eighth, sixteenth), a '.' after makes it half as long again, a '3' after makes it a triplet. 'r' is a rest,
'-' holds the note before ('-q' holds it a quarter longer). Pitches joined by '+' sound together: C4+E4+G4h. A chord
symbol in brackets is voiced by the score: [Bbmaj7]w, [Am7]h, [C7sus]q; the kinds are listed in CHORDS.
A drum line has sixteen steps a bar: k kick, s brush, c clap, h hat, o open hat, j sleigh bells, w woodblock,
'.' nothing; a capital letter is an accent. Lines of the same part in a section continue one another, and every bar
between two '|' must add up to four beats, so a slip in the score is caught when it is read.
"""
import math
import re

import synth

BEATS_PER_BAR = 4
LENGTHS = {"w": 4.0, "h": 2.0, "q": 1.0, "e": 0.5, "s": 0.25}
CHORDS = {
    "": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "maj7": (0, 4, 7, 11), "m7": (0, 3, 7, 10),
    "6": (0, 4, 7, 9), "m6": (0, 3, 7, 9), "9": (0, 4, 10, 14), "maj9": (0, 4, 11, 14), "m9": (0, 3, 10, 14),
    "sus2": (0, 2, 7), "sus4": (0, 5, 7), "7sus": (0, 5, 7, 10), "add9": (0, 4, 7, 14), "dim": (0, 3, 6),
    "m7b5": (0, 3, 6, 10),
}
NOTE_RE = re.compile(r"^(r|-|[A-G][#b]?\d(?:\+[A-G][#b]?\d)*|\[([A-G][#b]?)([a-z0-9]*)\])([whqes])(\.?)(3?)$")


class ScoreError(ValueError):
    pass


class Voice:
    def __init__(self, name, instrument, params):
        self.name = name
        self.instrument = instrument
        self.gain = float(params.get("gain", 0.3))
        self.reverb = float(params.get("reverb", 0.2))
        self.lowpass = float(params["lowpass"]) if "lowpass" in params else None
        self.low = synth.midi(params.get("low", "F3"))


class Score:
    def __init__(self):
        self.tempo = 100.0
        self.swing = 0.5
        self.room = 0.8
        self.voices = {}
        self.sections = {}  # name -> {voice: [bar text, ...]}
        self.form = []

    @property
    def beat(self):
        return 60.0 / self.tempo

    def bars(self):
        count = 0
        for name in self.form:
            lines = self.sections[name]
            count += max(len(bars) for bars in lines.values())
        return count

    def seconds(self):
        return self.bars() * BEATS_PER_BAR * self.beat


def parse(text, where="score"):
    score = Score()
    section = None
    copies = []
    for number, raw in enumerate(text.splitlines(), 1):
        line = re.sub(r"(^|\s)#.*", "", raw).strip()  # a sharp sign inside a note is no comment
        if not line:
            continue
        here = f"{where}:{number}"
        words = line.split()
        head = words[0]
        try:
            if head == "tempo":
                score.tempo = float(words[1])
            elif head == "swing":
                score.swing = float(words[1])
            elif head == "room":
                score.room = float(words[1])
            elif head == "voice":
                instrument = words[2]
                if instrument not in synth.INSTRUMENTS and instrument != "kit":
                    raise ScoreError(f"{here}: no instrument '{instrument}'")
                params = dict(w.split("=", 1) for w in words[3:])
                score.voices[words[1]] = Voice(words[1], instrument, params)
            elif head == "section":
                section = score.sections.setdefault(words[1], {})
            elif head == "form":
                score.form = words[1:]
            elif len(words) == 3 and words[1] == "=":
                if section is None:
                    raise ScoreError(f"{here}: a part outside a section")
                copies.append((section, head, words[2], here))
            else:
                if section is None:
                    raise ScoreError(f"{here}: a part outside a section")
                if head not in score.voices:
                    raise ScoreError(f"{here}: no voice '{head}'")
                body = line[len(head):].strip().strip("|")
                bars = [b.strip() for b in body.split("|")]
                for b in bars:
                    check_bar(score.voices[head], b, here)
                section.setdefault(head, []).extend(bars)
        except (IndexError, ValueError) as e:
            if isinstance(e, ScoreError):
                raise
            raise ScoreError(f"{here}: cannot read '{line}' ({e})")
    for section, name, source, here in copies:
        if name not in score.voices or source not in section:
            raise ScoreError(f"{here}: cannot copy '{source}' to '{name}'")
        section[name] = list(section[source])
    for name in score.form:
        if name not in score.sections:
            raise ScoreError(f"{where}: the form names a section '{name}' that is not there")
        lengths = {len(bars) for bars in score.sections[name].values()}
        if len(lengths) != 1:
            raise ScoreError(f"{where}: the parts of section {name} are of different lengths")
    if not score.form:
        raise ScoreError(f"{where}: no form")
    return score


def length_of(token):
    m = NOTE_RE.match(token)
    if not m:
        raise ScoreError(f"cannot read the note '{token}'")
    beats = LENGTHS[m.group(4)]
    if m.group(5):
        beats *= 1.5
    if m.group(6):
        beats *= 2.0 / 3.0
    return beats


def check_bar(voice, bar, here):
    if voice.instrument == "kit":
        steps = bar.replace(" ", "")
        if len(steps) != 16 or any(c.lower() not in synth.KIT and c != "." for c in steps):
            raise ScoreError(f"{here}: the drum bar '{bar}' needs sixteen steps of {''.join(synth.KIT)}.")
        return
    try:
        total = sum(length_of(t) for t in bar.split())
        for t in bar.split():
            kind = NOTE_RE.match(t).group(3)
            if kind is not None and kind not in CHORDS:
                raise ScoreError(f"no chord kind '{kind}' in '{t}'")
    except ScoreError as e:
        raise ScoreError(f"{here}: {e}")
    if abs(total - BEATS_PER_BAR) > 1e-6:
        raise ScoreError(f"{here}: the bar '{bar}' lasts {total:g} beats, not {BEATS_PER_BAR}")


def chord_notes(root, kind, low):
    """A chord symbol's notes, each placed in the octave above `low`, so that chords change by small steps."""
    if kind not in CHORDS:
        raise ScoreError(f"no chord kind '{kind}'")
    base = synth.midi(root + "4") % 12
    notes = []
    for interval in CHORDS[kind]:
        pc = (base + interval) % 12
        m = low + (pc - low) % 12
        notes.append(m)
    return sorted(notes)


def bars_of(score, voice):
    """Each bar of one part over the whole form with the beat it starts on; a section the part sits out is silence."""
    at = 0.0
    for name in score.form:
        bars = score.sections[name].get(voice.name)
        if bars is None:
            at += max(len(b) for b in score.sections[name].values()) * BEATS_PER_BAR
            continue
        for bar in bars:
            yield at, bar
            at += BEATS_PER_BAR


def events(score, voice):
    """The notes of one part over the whole form: (start beat, length in beats, [midi notes], velocity)."""
    out = []
    for bar_start, bar in bars_of(score, voice):
        at = bar_start
        for token in bar.split():
            m = NOTE_RE.match(token)
            beats = length_of(token)
            pitch = m.group(1)
            if pitch == "-":
                if out:
                    s, l, n, v = out[-1]
                    out[-1] = (s, l + beats, n, v)
            elif pitch != "r":
                if m.group(2):
                    notes = chord_notes(m.group(2), m.group(3), voice.low)
                else:
                    notes = [synth.midi(p) for p in pitch.split("+")]
                out.append((at, beats, notes, accent(at - bar_start)))
            at += beats
    return out


def drum_hits(score, voice):
    out = []
    for at, bar in bars_of(score, voice):
        for step, c in enumerate(bar.replace(" ", "")):
            if c != ".":
                out.append((at + step * 0.25, c.lower(), 1.0 if c.isupper() else 0.65))
    return out


def accent(pos):
    """A little weight on the strong beats of the bar."""
    if abs(pos) < 1e-6:
        return 1.0
    if abs(pos - 2) < 1e-6:
        return 0.95
    if abs(pos - round(pos)) < 1e-6:
        return 0.9
    return 0.82


def swung(score, beat_pos):
    """Moves off-beat eighths later within each beat by the score's swing."""
    whole = math.floor(beat_pos)
    f = beat_pos - whole
    sw = score.swing
    if f <= 0.5:
        g = f * (sw / 0.5)
    else:
        g = sw + (f - 0.5) * ((1 - sw) / 0.5)
    return whole + g


def render_voice(score, voice, length):
    bus = [0.0] * length
    rng = synth.rng_for(voice.name)
    beat = score.beat
    if voice.instrument == "kit":
        for at, kind, vel in drum_hits(score, voice):
            start = swung(score, at) * beat + rng.uniform(-0.002, 0.002)
            hit = synth.KIT[kind](vel * rng.uniform(0.9, 1.0), rng)
            synth.mix_wrapped(bus, hit, int(round(start * synth.RATE)))
        return bus
    play = synth.INSTRUMENTS[voice.instrument]
    for at, beats, notes, vel in events(score, voice):
        start = swung(score, at) * beat
        end = swung(score, at + beats) * beat
        held = max(0.03, end - start - 0.02)
        v = vel * rng.uniform(0.93, 1.0)
        for k, m in enumerate(notes):
            strum = k * (0.01 if voice.instrument in ("pad", "epiano") else 0.003)  # a chord rolls a little
            sound = play(synth.hz(m), held, v, rng)
            synth.mix_wrapped(bus, sound, int(round((start + strum + rng.uniform(0, 0.003)) * synth.RATE)))
    return bus


def render(score, report=None):
    """The whole form as one loop, the tails of the last notes and of the reverb carried round to its start."""
    length = int(round(score.seconds() * synth.RATE))
    dry = [0.0] * length
    send = [0.0] * length
    for voice in score.voices.values():
        bus = render_voice(score, voice, length)
        if voice.lowpass:
            bus = synth.circular(lambda b: synth.lowpass(b, voice.lowpass), bus, 0.05)
        if report is not None:
            report[voice.name] = math.sqrt(sum(x * x for x in bus) / length) * voice.gain
        dry = [d + b * voice.gain for d, b in zip(dry, bus)]
        if voice.reverb:
            send = [s + b * voice.gain * voice.reverb for s, b in zip(send, bus)]
    wet = synth.circular(lambda b: synth.reverb(b, score.room), send, 4.0)
    mix = [d + w for d, w in zip(dry, wet)]
    # No rumble or offset below hearing.
    return synth.circular(lambda b: synth.highpass(b, 25.0), mix, 1.0)
