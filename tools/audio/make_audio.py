#!/usr/bin/python3 -B
"""Synthesises the game's sounds and music into assets/audio/, then decodes each file and checks it.

The files are committed, so only somebody who changes a sound needs python3-numpy and vorbis-tools.
"""

import argparse
import re
import subprocess
import sys
import zlib
from pathlib import Path

import numpy as np

import instruments
from effects import EFFECTS
from instruments import RATE, faded
from mixing import in_room, loudness
from music import THEMES

FOLDER = Path(__file__).resolve().parents[2] / "assets" / "audio"
MUSIC_LEVEL = -28
EFFECT_WINDOW = 0.2


def decibels(amplitude):
    return 20 * np.log10(max(amplitude, 1e-6))


def trimmed(signal):
    """Cuts the inaudible tail, since the game waits for some sounds to end."""
    audible = np.flatnonzero(np.abs(signal) > np.abs(signal).max() / 250)
    lead_in = np.zeros(instruments.samples(0.004))
    return np.concatenate([lead_in, faded(signal[:audible[-1]], 0.001, 0.04)])


def synthesise(key):
    instruments.reseed(zlib.crc32(key.encode()))
    if key in THEMES:
        return THEMES[key]()
    effect = EFFECTS[key]
    return effect.make() if effect.loops else trimmed(in_room(effect.make(), effect.room))


def encode(signal, path):
    channels = 1 if signal.ndim == 1 else 2
    pcm = np.round(np.clip(signal, -1, 1) * 32767).astype("<i2").tobytes()
    subprocess.run(["oggenc", "--quiet", "--raw", f"--raw-chan={channels}", f"--raw-rate={RATE}", "--quality=3",
                    "--serial=1", "--output", path, "-"], input=pcm, check=True)


def decode(path, channels):
    pcm = subprocess.run(["oggdec", "--quiet", "--raw", "--output", "-", path], capture_output=True, check=True).stdout
    return np.frombuffer(pcm, "<i2").reshape(-1, channels) / 32768


def seam(signal):
    """The step where a loop starts over, as a share of the largest step in the moments around it."""
    reach = instruments.samples(0.005)
    steps = np.abs(np.diff(np.concatenate([signal[-reach:], signal[:reach]]), axis=0)).max(axis=1)
    return steps[reach - 1] / np.delete(steps, reach - 1).max()


def check(key, signal, level, window, loops):
    """Prints the measurements and returns whether they are sound."""
    peak, heard = decibels(np.abs(signal).max()), loudness(signal, window)
    edge = decibels(np.abs(signal[[0, -1]]).max())
    faults = [name for name, is_faulty in [("clips", peak > -1), ("off level", abs(heard - level) > 1),
                                           ("off centre", abs(signal.mean()) > 0.002),
                                           ("clicks", seam(signal) > 1 if loops else edge > -54)] if is_faulty]
    ends = f"seam {seam(signal):5.2f}" if loops else f"ends {edge:5.0f} dB"
    print(f"{key:30} {len(signal) / RATE:5.2f} s  loudness {heard:5.1f} dB  peak {peak:5.1f} dB  {ends}",
          ", ".join(faults).upper())
    return not faults


def make(key):
    if key in THEMES:
        level, window, loops = MUSIC_LEVEL, None, True
    else:
        level, window, loops = EFFECTS[key].level, EFFECT_WINDOW, EFFECTS[key].loops
    signal = synthesise(key)
    path = FOLDER / f"{key}.ogg"
    encode(signal * 10 ** ((level - loudness(signal, window)) / 20), path)
    return check(key, decode(path, signal.ndim), level, window, loops)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("pattern", nargs="?", default="", help="make only the keys that match")
    pattern = parser.parse_args().pattern
    results = [make(key) for key in [*EFFECTS, *THEMES] if re.search(pattern, key)]
    return 0 if results and all(results) else 1


if __name__ == "__main__":
    sys.exit(main())
