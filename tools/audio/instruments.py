"""The instruments. Each returns one mono note or hit as an array that starts and ends in silence."""

import numpy as np

RATE = 44100
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}

_random = np.random.default_rng(0)


def reseed(seed):
    """Makes the noise that follows repeatable, so that changing one sound leaves the others as they are."""
    global _random
    _random = np.random.default_rng(seed)


def between(low, high):
    return _random.uniform(low, high)


def one_of(choices):
    return choices[_random.integers(len(choices))]


def hertz(note):
    """The pitch of a note such as "A4". Only the white keys exist: everything is in C major or A minor."""
    return 440 * 2 ** ((SEMITONES[note[0]] + 12 * (int(note[1]) - 4) - 9) / 12)


def samples(seconds):
    return round(seconds * RATE)


def timeline(seconds):
    return np.arange(samples(seconds)) / RATE


def faded(signal, attack, release):
    """Rounds off both ends, which is what keeps every sound free of clicks."""
    envelope = np.ones(len(signal))
    rise, fall = min(samples(attack), len(signal)), min(samples(release), len(signal))
    envelope[:rise] *= np.sin(np.linspace(0, np.pi / 2, rise)) ** 2
    envelope[len(signal) - fall:] *= np.cos(np.linspace(0, np.pi / 2, fall)) ** 2
    return signal * envelope


def noise(seconds, centre, octaves=1.0):
    """Noise in a band around a pitch. It repeats without a seam."""
    count = samples(seconds)
    pitches = np.maximum(np.fft.rfftfreq(count, 1 / RATE), 1)
    band = np.exp(-0.5 * (np.log2(pitches / centre) / (octaves / 2)) ** 2) / np.sqrt(pitches)
    signal = np.fft.irfft(np.fft.rfft(_random.standard_normal(count)) * band, count)
    return signal / signal.std()


def struck(pitch, modes, attack):
    """A body that rings in modes of (pitch ratio, strength, decay time)."""
    seconds = 6 * max(decay for _, _, decay in modes)
    t = timeline(seconds)
    signal = sum(strength * np.sin(2 * np.pi * pitch * ratio * t) * np.exp(-t / decay)
                 for ratio, strength, decay in modes if pitch * ratio < 11000)
    return faded(signal, attack, seconds / 4)


def marimba(note, ring=1.0):
    decay = ring * 0.2 * (440 / hertz(note)) ** 0.45
    return struck(hertz(note), [(1, 1, decay), (4, 0.22, decay / 4), (9.8, 0.04, decay / 12)], 0.003)


def bell(note, ring=1.0):
    decay = ring * 0.34
    modes = [(1, 0.6, decay), (1.002, 0.15, decay), (2, 0.16, decay / 2), (3, 0.05, decay / 4), (5.4, 0.03, decay / 8)]
    return struck(hertz(note), modes, 0.003)


def pluck(note, ring=1.0):
    modes = [(n, 0.7 * np.sin(np.pi * n * 0.23) / n ** 1.35, ring * 0.24 / n ** 0.8) for n in range(1, 13)]
    return struck(hertz(note), modes, 0.004)


def bass(note, ring=1.0):
    # The overtones carry the line on a phone's speaker.
    modes = [(n, strength, ring * 0.26 / n ** 0.6) for n, strength in enumerate([1, 0.6, 0.3, 0.14, 0.06], 1)]
    return struck(hertz(note), modes, 0.008)


def coin(note):
    return struck(hertz(note), [(1, 0.6, 0.07), (1.5, 0.2, 0.05), (2.76, 0.12, 0.025), (4.1, 0.05, 0.012)], 0.0015)


def wood(note):
    return struck(hertz(note), [(1, 1, 0.018), (2.3, 0.35, 0.009), (3.9, 0.12, 0.005)], 0.0015)


def metal(note, ring=1.0):
    modes = [(1, 0.7, 0.2), (2, 0.3, 0.14), (2.42, 0.3, 0.09), (3.01, 0.2, 0.08), (4.52, 0.12, 0.04), (6.3, 0.05, 0.02)]
    return struck(hertz(note), [(ratio, strength, decay * ring) for ratio, strength, decay in modes], 0.002)


def phase_of(pitches):
    return 2 * np.pi * np.cumsum(pitches) / RATE


def held_phase(note, t, vibrato):
    return phase_of(hertz(note) * (1 + vibrato * np.minimum(t / 0.4, 1) * np.sin(2 * np.pi * 5.2 * t)))


def flute(note, seconds=0.3):
    t = timeline(seconds + 0.08)
    phase = held_phase(note, t, 0.005)
    breath = 0.02 * noise(seconds + 0.08, hertz(note) * 2)
    tone = np.sin(phase) + 0.16 * np.sin(2 * phase) + 0.06 * np.sin(3 * phase) + breath
    return 0.5 * faded(tone * np.exp(-t / 2.5), 0.045, 0.12)


def horn(note, seconds=0.2):
    t = timeline(seconds + 0.08)
    swell = faded(0.7 + 0.3 * np.exp(-t / 0.15), 0.03, 0.12)
    phase = held_phase(note, t, 0.003)
    return 0.5 * sum(swell ** (1 + n / 3) * np.sin(n * phase) / n ** 1.3 for n in range(1, 9))


def glide(start, end, seconds):
    """A round whistle from one note to another; a short one is a bubble."""
    phase = phase_of(np.geomspace(hertz(start), hertz(end), samples(seconds)))
    return 0.6 * faded(np.sin(phase) + 0.12 * np.sin(2 * phase), seconds * 0.15, seconds * 0.7)


def drum(note, ring=1.0):
    t = timeline(0.5 * ring)
    phase = phase_of(hertz(note) * (1 + 0.9 * np.exp(-t / 0.018)))
    skin = np.sin(phase) + 0.35 * np.sin(2 * phase) * np.exp(-t / 0.05)
    return faded(skin * np.exp(-t / (0.085 * ring)), 0.002, 0.1 * ring)


def puff(centre, decay, octaves=1.6, attack=0.004):
    """A burst of air, earth or rattling seeds."""
    seconds = 6 * decay
    return 0.3 * faded(noise(seconds, centre, octaves) * np.exp(-timeline(seconds) / decay), attack, decay)


def whoosh(start, end, seconds):
    """Rushing air whose pitch moves between two frequencies."""
    bands = np.geomspace(start, end, 8)
    position = np.linspace(0, len(bands) - 1, samples(seconds))
    air = sum(noise(seconds, centre, 0.9) * np.exp(-(position - index) ** 2) for index, centre in enumerate(bands))
    return 0.22 * faded(air, seconds * 0.45, seconds * 0.55)


def propeller(start, end, seconds, beats=22):
    """A toy aeroplane. Held on one note with whole beats, it repeats without a seam."""
    t = timeline(seconds)
    pitches = np.geomspace(round(hertz(start)), round(hertz(end)), len(t))
    hum = sum(np.sin(n * (phase_of(pitches) + np.pi)) / n ** 1.4 for n in range(1, 9)) + 0.12 * noise(seconds, 700, 2)
    return 0.4 * hum * (0.7 + 0.3 * np.sin(2 * np.pi * beats * t))
