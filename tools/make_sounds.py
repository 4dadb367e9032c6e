#!/usr/bin/env python3
"""Writes the game's short sound effects as WAV files in assets/Sound/ (one per SoundType name).

Each effect is a few synthesised tones with a quick fade, 22050 Hz mono 16-bit; the files are
committed so the build needs no Python. --out DIR writes into DIR instead of assets/.
"""
import math
import os
import random
import struct
import wave

from assets_out import assets_root, output_path

RATE = 22050


def tone(f0, f1, seconds, volume=0.5, noise=0.0, shape="sine"):
    rnd = random.Random(int(f0 * 1000 + f1))
    n = int(RATE * seconds)
    out, phase = [], 0.0
    for i in range(n):
        t = i / n
        f = f0 + (f1 - f0) * t
        phase += 2 * math.pi * f / RATE
        v = math.sin(phase) if shape == "sine" else (1.0 if math.sin(phase) >= 0 else -1.0) * 0.6
        v = v * (1 - noise) + (rnd.random() * 2 - 1) * noise
        env = min(1.0, i / (RATE * 0.005)) * (1 - t) ** 2
        out.append(v * env * volume)
    return out


def write(root, name, samples):
    path = output_path(root, os.path.join("Sound", name + ".wav"))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s)) * 32767)) for s in samples))
    print("wrote", os.path.normpath(path), "%.2fs" % (len(samples) / RATE))


if __name__ == "__main__":
    root = assets_root(__doc__)
    write(root, "Click", tone(1200, 900, 0.06, 0.4))
    write(root, "Eat", tone(500, 900, 0.09, 0.45))
    write(root, "Partner", tone(700, 1100, 0.08, 0.4) + tone(1100, 1500, 0.08, 0.35))
    write(root, "Evo", tone(400, 800, 0.12, 0.4) + tone(600, 1200, 0.12, 0.4) + tone(800, 1600, 0.16, 0.4))
    write(root, "Death", tone(300, 80, 0.35, 0.5, noise=0.3, shape="square"))
    write(root, "End", tone(660, 660, 0.15, 0.4) + tone(550, 550, 0.15, 0.4) + tone(440, 440, 0.3, 0.4))
