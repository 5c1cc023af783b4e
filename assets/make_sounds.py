#!/usr/bin/python3
"""Synthesises assets/sounds/: the game's effects, as mono 16-bit WAV files.

    /usr/bin/python3 assets/make_sounds.py [name ...]

Needs the Debian package python3-numpy. The clips are committed, so building the game does not.

Things that are struck are sums of decaying modes; things that rub are filtered noise. All tunes are
in C, so two that overlap still agree. Times are in seconds and pitches in hertz or by note name. A
decay is the time a sound takes to fall by 60 dB.
"""

import sys
import wave
import zlib
from pathlib import Path

import numpy as np

RATE = 44100
OUTPUT = Path(__file__).parent / "sounds"

LOUDNESS = -16  # Decibels below full scale, as `loudness` measures them.
GENTLE_LOUDNESS = -21
GENTLE = {"step", "scroll"}  # These repeat many times a second.
CEILING = 0.84
RUN_OUT = 0.12  # Silence at the end: Qt drops the last tenth of a second, still in its buffer.


# Signals


def times(length):
    return np.arange(round(length * RATE)) / RATE


def hertz(pitch):
    if not isinstance(pitch, str):
        return pitch
    semitone = "C D EF G A B".index(pitch[0]) + pitch.count("#") - pitch.count("b")
    return 440 * 2 ** (int(pitch[-1]) - 4 + (semitone - 9) / 12)


def curve(length, *values):
    """Passes through the values at even intervals."""
    return np.interp(times(length), np.linspace(0, length, len(values)), values)


def phase(frequencies):
    return 2 * np.pi * np.cumsum(frequencies) / RATE


def held(length, attack, release):
    t = times(length)
    return np.sin(np.pi / 2 * np.clip(np.minimum(t / attack, (length - t) / release), 0, 1)) ** 2


def struck(decay, attack=0.0006):
    return 1000 ** (-times(decay) / decay) * held(decay, attack, decay / 10)


def mix(*parts):
    """Adds signals; a part is a signal, or (start, signal)."""
    parts = [part if isinstance(part, tuple) else (0, part) for part in parts]
    parts = [np.pad(signal, (round(start * RATE), 0)) for start, signal in parts]
    length = max(map(len, parts))
    return sum(np.pad(part, (0, length - len(part))) for part in parts)


def series(interval, signals):
    return mix(*((n * interval, signal) for n, signal in enumerate(signals)))


def tune(voice, notes, interval, *settings):
    """Plays the notes one after another, or as a chord if the interval is 0."""
    return series(interval, [voice(note, *settings) for note in notes.split()])


def band(signal, low, high):
    frequency = np.fft.rfftfreq(len(signal), 1 / RATE) + 1e-6
    gain = 1 / np.sqrt((1 + (low / frequency) ** 4) * (1 + (frequency / high) ** 6))
    return np.fft.irfft(np.fft.rfft(signal) * gain, len(signal))


def hiss(rng, length, low, high):
    signal = band(rng.standard_normal(len(times(length))), low, high)
    return signal / (3 * signal.std())


# Instruments


def modes(pitch, decay, partials, attack=0.0006):
    """Partials are (ratio, level); the higher ones die sooner."""
    envelopes = [(ratio, level * struck(decay / ratio**0.7, attack)) for ratio, level in partials]
    return mix(
        *(
            envelope * np.sin(phase(np.full(len(envelope), hertz(pitch) * ratio)))
            for ratio, envelope in envelopes
            if hertz(pitch) * ratio < 14000
        )
    )


def marimba(pitch, decay=0.5):
    return modes(pitch, decay, [(1, 1), (3.98, 0.3), (9.2, 0.05)], attack=0.002)


def glass(pitch, decay=0.8):
    return modes(pitch, decay, [(1, 1), (2.76, 0.18), (5.4, 0.05)], attack=0.001)


def bell(pitch, decay=1.0):
    return modes(pitch, decay, [(1, 1), (1.003, 0.4), (2, 0.4), (3.01, 0.2), (4.2, 0.14)])


def pluck(pitch, decay=0.7):
    partials = [(n, np.sin(0.7 * n) / n**1.3) for n in range(1, 13)]
    return modes(pitch, decay, partials, attack=0.002)


def steel_drum(pitch, decay=0.6):
    return modes(pitch, decay, [(1, 1), (2.005, 0.7), (2.99, 0.3), (4.02, 0.1)], attack=0.008)


def horn(pitch, length, brightness=0.6, sag=0.0):
    """Brighter the harder it blows; `sag` is the share of its pitch lost by the end."""
    breath = held(length, 0.025, length / 3)
    vibrato = 0.005 * np.sin(2 * np.pi * 5.5 * times(length)) * curve(length, 0, 1)
    angle = phase(hertz(pitch) * (curve(length, 1, 1, 1 - sag) + vibrato))
    return breath * sum((brightness * breath) ** n * np.sin((n + 1) * angle) for n in range(12)) / 2


def bubble(start, end, decay):
    return struck(decay, 0.002) * np.sin(phase(curve(decay, start, end, end)))


# Things on the table


def knock(rng, pitch, decay=0.12):
    """Wood on wood."""
    body = modes(pitch, decay, [(1, 1), (1.58, 0.6), (2.31, 0.45), (3.4, 0.25), (4.9, 0.12)])
    return mix(body / 2, 0.5 * hiss(rng, decay / 4, pitch, 6 * pitch) * struck(decay / 4))


def clack(rng, pitch):
    """Something small and hard, which rings differently each time it is hit."""
    partials = [(ratio, rng.uniform(0.2, 0.6)) for ratio in rng.uniform(1, 2.6, 6)]
    return mix(modes(pitch, 0.04, partials) / 2, hiss(rng, 0.02, pitch / 2, 7000) * struck(0.02))


def coin(rng, pitch, decay=0.3):
    partials = [(ratio, rng.uniform(0.4, 1) / ratio) for ratio in (1, 1.012, 1.73, 2.33, 3.91)]
    return mix(modes(pitch, decay, partials) / 2, 0.25 * clack(rng, 2600))


def swish(rng, length, start, end):
    """Paper through the air, its colour gliding from one pitch to the other."""
    centres = np.geomspace(start, end, 5)
    layers = (
        hiss(rng, length, 0.7 * centre, 1.5 * centre) * curve(length, *weights)
        for centre, weights in zip(centres, np.eye(5))
    )
    return sum(layers) * held(length, 0.6 * length, 0.4 * length)


def rub(rng, length, low, high):
    """One stroke over the tooth of paper."""
    tooth = np.abs(1 + 1.6 * hiss(rng, length, 30, 220))
    return hiss(rng, length, low, high) * tooth * held(length, length / 3, length / 2)


def scatter(rng, count, length, sound):
    """Pieces that land thick and loud at first, then thin out."""
    moments = np.linspace(0, 1, count) + rng.uniform(0, 0.8 / count, count)
    return mix(*((length * t**1.5, (1.1 - 0.8 * t) * sound()) for t in moments))


def ratchet(rng, interval, pitches):
    return series(interval, [0.6 * clack(rng, pitch) for pitch in pitches])


# The effects that take more than a line


def dice(rng):
    """Two dice, each bouncing ever lower and faster until it chatters to rest."""
    hits = []
    for start, gap, pitch in ((0, 0.17, 1500), (0.055, 0.2, 1800)):
        for bounce in range(11):
            board = knock(rng, rng.uniform(290, 360), 0.09) * 0.85**bounce
            hit = mix(clack(rng, pitch), 0.7 * board)
            hits.append((start, 0.86**bounce * rng.uniform(0.7, 1) * hit))
            start += max(0.02, gap * 0.76**bounce) * rng.uniform(0.8, 1.2)
    return mix(*hits)


def shake(rng):
    def rattle():
        return scatter(rng, 5, 0.06, lambda: mix(clack(rng, 1900), 0.35 * knock(rng, 620, 0.05)))

    return series(0.125, [force * rattle() for force in (0.7, 1, 0.75, 1)])


def taxi(rng):
    revs = phase(curve(0.8, 55, 90, 120, 100, 125))
    engine = sum(np.sin(n * revs + rng.uniform(0, 6)) / n for n in range(2, 12))
    return mix(
        tune(horn, "F4 A4", 0, 0.11, 0.72),
        (0.16, tune(horn, "F4 A4", 0, 0.2, 0.72)),
        (0.22, 0.45 * engine * held(0.8, 0.25, 0.5)),
    )


def crush(rng):
    return mix(
        knock(rng, 130, 0.45),
        1.3 * hiss(rng, 0.6, 200, 2600) * struck(0.6, 0.002),
        0.4 * modes(310, 0.8, [(ratio, 0.4) for ratio in rng.uniform(1, 6, 9)]),
        (0.1, 0.22 * scatter(rng, 10, 0.5, lambda: coin(rng, rng.uniform(2400, 4400), 0.18))),
    )


def destroy(rng):
    rubble = scatter(rng, 12, 0.42, lambda: knock(rng, rng.uniform(220, 700), 0.1))
    return mix(rubble, 0.5 * hiss(rng, 0.7, 120, 900) * struck(0.7, 0.02))


def achieve(rng):
    return mix(
        tune(horn, "G4 C5 E5", 0.1, 0.12),
        (0.3, 0.55 * tune(horn, "C4 E4 C5 G5", 0, 0.6)),
        (0.3, 0.3 * tune(glass, "C6 E6 G6 C7", 0.07, 0.9)),
    )


def gameover(rng):
    last = mix(horn("C4", 0.7, sag=0.04), 0.5 * horn("C3", 0.7, sag=0.04))
    return mix(tune(horn, "G4 Eb4 D4", 0.22, 0.24), (0.66, last))


def rent(rng):
    return scatter(rng, 7, 0.33, lambda: coin(rng, rng.uniform(2000, 3100)))


def start(rng):
    """A till: the drawer, then its bell."""
    drawer = mix(ratchet(rng, 0.03, (1100, 1400, 1250)), 0.6 * knock(rng, 260))
    return mix(drawer, (0.1, 0.35 * tune(bell, "G6 C7", 0.07, 0.8)))


def firm(rng):
    """A seal comes down, and a chord of bells rises from it."""
    return mix(1.6 * knock(rng, 170, 0.22), (0.1, 0.4 * tune(bell, "C4 G4 C5 E5", 0.06, 1.1)))


def machine(rng):
    return mix(ratchet(rng, 0.04, range(900, 1400, 100)), (0.23, coin(rng, hertz("G5"), 0.4)))


def maincard(rng):
    return mix(swish(rng, 0.2, 700, 2800), (0.17, 0.45 * knock(rng, 240, 0.1)))


def pen(rng):
    strokes = ((0, 0.09, 2200), (0.1, 0.06, 3000), (0.17, 0.07, 2400), (0.27, 0.17, 2800))
    return mix(*((at, rub(rng, length, low, 1.5 * low)) for at, length, low in strokes))


def timer(rng):
    ticks = series(0.2, [knock(rng, hertz(note), 0.09) for note in ("C6", "G5", "C6", "G5")])
    return mix(ticks, 0.25 * bell("A5", 0.8))


EFFECTS = {
    "achieve": achieve,
    "alert": lambda rng: series(0.13, [tune(horn, "A3 C4", 0, 0.1, 0.55)] * 2),
    "ambulance": lambda rng: tune(horn, "A5 F5 A5 F5", 0.2, 0.24, 0.3),
    "auction": lambda rng: series(0.19, [force * knock(rng, 410, 0.2) for force in (0.7, 0.7, 1)]),
    "button": lambda rng: mix(knock(rng, 640, 0.08), 0.5 * marimba("C5", 0.14)),
    "cancel": lambda rng: tune(marimba, "E4 C4", 0.09, 0.35),
    "chance": lambda rng: tune(glass, "C5 E5 G5 A5 D6 E6", 0.055, 0.7),
    "change": lambda rng: tune(bell, "G4 C5", 0.13, 0.75),
    "choose": lambda rng: tune(pluck, "D5 G5", 0.07, 0.35),
    "click": lambda rng: mix(knock(rng, 1150, 0.08), 0.3 * clack(rng, 2000)),
    "confirm": lambda rng: tune(marimba, "C5 E5 G5", 0.065, 0.4),
    "connect": lambda rng: mix(tune(steel_drum, "C4 G4 D5", 0.1), (0.3, tune(glass, "G5 C6", 0))),
    "crush": crush,
    "destroy": destroy,
    "dialog": lambda rng: series(0.085, [bubble(420, 660, 0.12), bubble(560, 880, 0.18)]),
    "dice": dice,
    "drip": lambda rng: mix(bubble(600, 1900, 0.16), (0.07, 0.3 * glass("G6", 0.6))),
    "endTurn": lambda rng: mix(knock(rng, 300), (0.05, 0.6 * tune(marimba, "G3 G4", 0, 0.35))),
    "erase": lambda rng: series(0.095, [rub(rng, 0.1, low, 2 * low) for low in (700, 1000) * 2]),
    "firm": firm,
    "gameover": gameover,
    "hollidays": lambda rng: tune(steel_drum, "E5 G5 A5 G5 C6", 0.115),
    "machine": machine,
    "maincard": maincard,
    "menu": lambda rng: mix(swish(rng, 0.13, 400, 1300), (0.08, 0.5 * marimba("A4", 0.28))),
    "minus": lambda rng: bubble(700, 290, 0.24),
    "note": lambda rng: mix(0.6 * rub(rng, 0.07, 1500, 4000), (0.04, 0.5 * glass("E6", 0.4))),
    "pen": pen,
    "rent": rent,
    "return": lambda rng: mix(swish(rng, 0.16, 2200, 600), (0.1, 0.6 * pluck("G4", 0.35))),
    "revers": lambda rng: mix(swish(rng, 0.1, 1400, 4000), (0.08, swish(rng, 0.09, 2600, 900))),
    "rule": lambda rng: mix(rub(rng, 0.3, 900, 3800), (0.12, 0.5 * tune(pluck, "C5 D5 A5", 0.05))),
    "scroll": lambda rng: marimba("A5", 0.06),
    "shake": shake,
    "shtraf": lambda rng: mix(tune(pluck, "Eb4 D4", 0.15, 0.3), (0.3, tune(pluck, "C3 Ab3", 0, 1))),
    "start": start,
    "step": lambda rng: modes(470, 0.09, [(1, 1), (1.58, 0.5), (2.31, 0.3)], attack=0.001),
    "taxi": taxi,
    "timer": timer,
    "toggle": lambda rng: series(0.045, [0.7 * knock(rng, 780, 0.05), knock(rng, 1040, 0.08)]),
    "trade": lambda rng: mix(tune(pluck, "A4 E5 G4 D5", 0.09), (0.36, 0.6 * coin(rng, 2350))),
}


# Mastering


def in_room(rng, signal):
    """Adds the faint echo of one small room, so that all effects sound in the same place."""
    echo = hiss(rng, 0.35, 250, 4500) * struck(0.35, 0.012)
    return mix(signal, (0.008, 0.16 * np.convolve(signal, echo / np.linalg.norm(echo))))


def loudness(signal):
    """The level of the loudest tenth of a second, with treble counting 4 dB more, as to the ear."""
    window = RATE // 10
    signal = np.pad(signal, window)
    treble = (np.fft.rfftfreq(len(signal), 1 / RATE) / 1600) ** 4
    gain = np.sqrt((1 + 2.5 * treble) / (1 + treble))
    energy = np.cumsum(np.fft.irfft(np.fft.rfft(signal) * gain) ** 2)
    return 10 * np.log10(np.max(energy[window:] - energy[:-window]) / window)


def limited(signal, reach=64):
    """Turns the level down smoothly around each peak that would pass the ceiling."""
    needed = np.pad(CEILING / np.maximum(np.abs(signal), CEILING), 2 * reach, constant_values=1)
    gain = np.lib.stride_tricks.sliding_window_view(needed, 2 * reach + 1).min(axis=1)
    smooth = np.hanning(2 * reach + 1)
    return signal * np.convolve(gain, smooth / smooth.sum(), "valid")


def mastered(signal, target):
    margin, lead_in = RATE // 10, RATE // 500  # The filter rings on both sides of a sound.
    signal = band(np.pad(signal, margin), 60, 11000)[margin - lead_in :]
    signal = signal[: np.flatnonzero(np.abs(signal) > np.abs(signal).max() / 300)[-1]]
    signal *= held(len(signal) / RATE, 0.002, 0.03)
    for _ in range(5):  # Limiting costs loudness, which the next round makes up.
        signal = limited(signal * 10 ** ((target - loudness(signal)) / 20))
    return np.pad(signal, (0, round(RUN_OUT * RATE)))


def main():
    for name in sys.argv[1:] or EFFECTS:
        rng = np.random.default_rng(zlib.crc32(name.encode()))
        target = GENTLE_LOUDNESS if name in GENTLE else LOUDNESS
        signal = mastered(in_room(rng, EFFECTS[name](rng)), target)
        with wave.open(str(OUTPUT / f"{name}.wav"), "wb") as file:
            file.setparams((1, 2, RATE, 0, "NONE", ""))
            file.writeframes(np.round(32767 * signal).astype("<i2").tobytes())


if __name__ == "__main__":
    main()
