#!/usr/bin/env python3
"""Writes the buttons' click, a short soft tick, as the WAV file named by the argument."""

import math
import struct
import sys
import wave

RATE = 44100
SECONDS = 0.04
ATTACK = 0.0005
# Frequency in Hz, amplitude, and the seconds in which it decays to a third.
PARTIALS = ((1250, 0.22, 0.006), (2900, 0.10, 0.003))


def level(time):
    ring = sum(
        amplitude * math.exp(-time / decay) * math.sin(math.tau * frequency * time)
        for frequency, amplitude, decay in PARTIALS)
    return ring * min(1, time / ATTACK)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: click.py FILE")
    samples = [round(32767 * level(index / RATE)) for index in range(int(RATE * SECONDS))]
    with wave.open(sys.argv[1], "wb") as sound:
        sound.setnchannels(1)
        sound.setsampwidth(2)
        sound.setframerate(RATE)
        sound.writeframes(struct.pack(f"<{len(samples)}h", *samples))


if __name__ == "__main__":
    main()
