#!/usr/bin/env python3
"""Writes the calculator's two clicks beside this script, as 16-bit mono WAV files at 44.1 kHz:

- first.wav, the click of a key or title item that a rest fires;
- repeat.wav, the softer click of the same rest firing its key again: a quarter of the
  first's amplitude (12 dB down), higher and shorter, so that a user tells them apart by ear.

Each is a struck tone: a sine with its octave, a 1 ms rise and an exponential decay, faded
to silence by the end so that it stops without a click of its own. The native calculator
plays the files as they are installed; vitrino.exe carries them as resources. Run it again
after changing a sound and commit the .wav files with it.
"""
import math
import os
import struct
import wave

RATE = 44100
FULL_SCALE = 32767


def click(frequency, peak, decay_ms, length_ms):
    samples = []
    count = RATE * length_ms // 1000
    for n in range(count):
        t = n / RATE
        rise = min(1.0, t / 0.001)
        fade = min(1.0, (count - n) / (RATE * 0.004))  # the last 4 ms fade out
        envelope = rise * math.exp(-t / (decay_ms / 1000)) * fade
        tone = 0.8 * math.sin(2 * math.pi * frequency * t) + 0.2 * math.sin(4 * math.pi * frequency * t)
        samples.append(round(FULL_SCALE * peak * envelope * tone))
    return samples


SOUNDS = {
    "first.wav": click(frequency=1760, peak=0.8, decay_ms=9, length_ms=45),
    "repeat.wav": click(frequency=2350, peak=0.2, decay_ms=6, length_ms=30),
}


def write(path, samples):
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(struct.pack(f"<{len(samples)}h", *samples))


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    for name, samples in SOUNDS.items():
        write(os.path.join(here, name), samples)
