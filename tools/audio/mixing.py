"""Places hits in time, gives them a room, and measures how loud the result is."""

import numpy as np

from instruments import RATE, between, noise, one_of, samples, timeline


def mix(*layers):
    """Adds up layers of (start in seconds, signal, gain)."""
    result = np.zeros(max(samples(start) + len(signal) for start, signal, _ in layers))
    for start, signal, gain in layers:
        result[samples(start):samples(start) + len(signal)] += gain * signal
    return result


def run(instrument, notes, step, **playing):
    """Plays notes one after another; a step of 0 makes a chord."""
    return mix(*[(index * step, instrument(note, **playing), 1) for index, note in enumerate(notes.split())])


def scatter(make_hit, count, seconds):
    """A shower of hits that thins out."""
    moments = [(index + between(0, 0.8)) / count for index in range(count)]
    return mix(*[(seconds * at ** 1.4, make_hit(), between(0.55, 1) * (1 - 0.65 * at)) for at in moments])


def shower(instrument, notes, count, seconds, **playing):
    return scatter(lambda: instrument(one_of(notes.split()), **playing), count, seconds)


def in_room(signal, amount, decay=0.11):
    seconds = 6 * decay
    t = timeline(seconds)
    echoes = noise(seconds, 1500, 4) * np.exp(-t / decay) * np.minimum(t / 0.02, 1)
    count = len(signal) + len(echoes)
    size = 1 << count.bit_length()
    wet = np.fft.irfft(np.fft.rfft(signal, size) * np.fft.rfft(echoes, size), size)[:count]
    return mix((0, signal, 1), (0, wet, amount * np.linalg.norm(signal) / np.linalg.norm(wet)))


def wrapped(signal, seconds):
    """Makes a loop: whatever rings past the end sounds at the beginning."""
    length = samples(seconds)
    return np.pad(signal, (0, -len(signal) % length)).reshape(-1, length).sum(axis=0)


def loudness(signal, window=None):
    """Decibels below full scale as the ear weighs them, over the whole signal or its loudest window of seconds."""
    channels = np.atleast_2d(signal.T)
    size = 1 << (channels.shape[1] + RATE // 2).bit_length()
    pitch = np.fft.rfftfreq(size, 1 / RATE)
    ear = pitch ** 2 / (pitch ** 2 + 60 ** 2) * np.sqrt((1 + (pitch / 1200) ** 2) / (1 + (pitch / 1900) ** 2))
    power = (np.fft.irfft(np.fft.rfft(channels, size) * ear, size) ** 2).mean(axis=0)
    if window is None:
        return 10 * np.log10(power.sum() / channels.shape[1])
    energy = np.concatenate([[0], np.cumsum(power)])
    return 10 * np.log10((energy[samples(window):] - energy[:-samples(window)]).max() / samples(window))
