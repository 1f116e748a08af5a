#!/usr/bin/env python3
"""Synthesise the traditional "Happy Birthday" tune (public domain) as a WAV file.

Usage: melody.py OUT.wav [RATE]

Only the Python standard library is used. The timbre is a soft, bell-like
additive tone (a few harmonics, each fading at its own speed); make-media.sh
adds a little reverb with sox and encodes the result as MP3 with ffmpeg.
"""
import array
import math
import sys
import wave

RATE = int(sys.argv[2]) if len(sys.argv) > 2 else 44100
BEAT = 0.50  # seconds per quarter note (3/4 time)

# MIDI note numbers, C major: G4=67, A4=69, B4=71, C5=72, D5=74, E5=76, F5=77, G5=79
# (note, length in beats) - 25 notes
TUNE = [
    (67, 0.75), (67, 0.25), (69, 1), (67, 1), (72, 1), (71, 2),
    (67, 0.75), (67, 0.25), (69, 1), (67, 1), (74, 1), (72, 2),
    (67, 0.75), (67, 0.25), (79, 1), (76, 1), (72, 1), (71, 1), (69, 1.5),
    (77, 0.75), (77, 0.25), (76, 1), (72, 1), (74, 1), (72, 3),
]

# (harmonic number, level, decay time constant in seconds)
PARTIALS = [(1, 1.0, 0.9), (2, 0.32, 0.45), (3, 0.10, 0.25), (4, 0.04, 0.15)]
LEAD_IN = 0.15
TAIL = 0.9


def freq(midi):
    return 440.0 * 2 ** ((midi - 69) / 12)


def main():
    total_beats = sum(b for _, b in TUNE)
    length = int((LEAD_IN + total_beats * BEAT + TAIL) * RATE)
    buf = [0.0] * length
    start = LEAD_IN
    for midi, beats in TUNE:
        f = freq(midi)
        slot = beats * BEAT
        ring = slot + 0.35  # let each note ring a little into the next one
        first = int(start * RATE)
        count = min(int(ring * RATE), length - first)
        attack = int(0.012 * RATE)
        release = int(0.30 * RATE)
        w = 2 * math.pi * f / RATE
        for i in range(count):
            t = i / RATE
            env = 1.0
            if i < attack:
                env = i / attack
            if i > count - release:
                env *= max(0.0, (count - i) / release)
            s = 0.0
            for h, level, tau in PARTIALS:
                s += level * math.exp(-t / tau) * math.sin(w * h * i)
            buf[first + i] += env * s
        start += slot
    peak = max(abs(x) for x in buf) or 1.0
    scale = 0.8 * 32767 / peak
    pcm = array.array("h", (int(x * scale) for x in buf))
    if sys.byteorder == "big":
        pcm.byteswap()
    with wave.open(sys.argv[1], "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(pcm.tobytes())


if __name__ == "__main__":
    main()
