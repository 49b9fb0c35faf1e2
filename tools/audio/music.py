"""The two themes. A melody is written as note:beats, with "-" for a rest; a chord lasts one bar of four beats."""

import numpy as np

from instruments import bass, bell, between, drum, flute, marimba, pluck, puff, wood
from mixing import in_room, mix, wrapped

# Root and fifth for the bass, then the voicing for the strings.
CHORDS = {
    "C": ("C3", "G2", "G3 C4 E4 G4"),
    "Dm": ("D3", "A2", "A3 D4 F4 A4"),
    "Em": ("E2", "B2", "G3 B3 E4 G4"),
    "F": ("F2", "C3", "A3 C4 F4 A4"),
    "G": ("G2", "D3", "G3 B3 D4 G4"),
    "Am": ("A2", "E2", "A3 C4 E4 A4"),
}


class Score:
    def __init__(self, tempo, swing, chords):
        self.beat = 60 / tempo
        self.swing = swing
        self.bars = [CHORDS[name] for name in chords.split()]
        self.hits = []

    def play(self, bar, beat, signal, gain, pan=0.0):
        """Off-beats come late by the swing, and no two hits are quite alike in time or strength."""
        lateness = self.swing if beat % 1 == 0.5 else 0
        start = (4 * bar + beat + lateness) * self.beat + between(0, 0.008)
        self.hits.append((start, signal, gain * between(0.88, 1), pan))

    def melody(self, bar, notes, voice, gain, pan=0.0):
        beat = 0
        for note, beats in (entry.split(":") for entry in notes.split()):
            if note != "-":
                self.play(bar, beat, voice(note, float(beats) * self.beat), gain, pan)
            beat += float(beats)
        assert beat % 4 == 0, f"the melody at bar {bar} does not fill its last bar"

    def render(self):
        def channel(side):
            dry = mix(*[(start, signal, gain * np.sqrt(1 + side * pan)) for start, signal, gain, pan in self.hits])
            return wrapped(in_room(dry, 0.26, decay=0.22), 4 * len(self.bars) * self.beat)

        return np.stack([channel(-1), channel(1)], axis=1)


def mallets(note, _seconds):
    return marimba(note, 1.4)


def chimes(note, _seconds):
    return bell(note, 1.5)


def strum(notes, ring):
    return mix(*[(0.012 * index, pluck(note, ring), 1) for index, note in enumerate(notes.split())])


def main_theme():
    """A stroll through the village: the tune, the tune again with bells, a flute's answer, and a rest from it all."""
    verse, bridge = "C Am F G C Em G C ", "F G Em Am Dm G C G "
    score = Score(96, 0.09, verse + verse + bridge + "C Am F G Am F Dm G")
    opening = "E5:1 G5:.5 E5:.5 D5:.5 C5:1.5  E5:1 A5:1 G5:.5 E5:1.5  A4:.5 C5:.5 F5:1 E5:.5 C5:1.5  D5:1 B4:.5 G4:2.5 "
    score.melody(0, opening + "E5:1 G5:.5 E5:.5 D5:.5 C5:1 E5:.5  G5:1 B5:1 G5:.5 E5:1.5 "
                              "D5:.5 E5:.5 G5:1 D5:1 B4:1  C5:4", mallets, 0.5, -0.15)
    score.melody(8, opening + "C5:.5 D5:.5 E5:1 G5:.5 A5:.5 G5:1  E5:1 G5:1 B4:2  G4:.5 B4:.5 D5:1 E5:.5 D5:1.5  C5:4",
                 mallets, 0.5, -0.15)
    score.melody(8, "G5:4 C6:4 A5:4 -:2 B5:1 D6:1  C6:4 B5:4 G5:4 -:1 G5:1 C6:1 E6:1", chimes, 0.17, 0.5)
    score.melody(16, "A5:1.5 G5:.5 F5:1 C5:1  D5:1.5 E5:.5 G5:2  G5:1.5 E5:.5 B4:1 D5:1  C5:1.5 D5:.5 E5:2 "
                     "F5:1.5 E5:.5 D5:1 A4:1  B4:1 D5:1 G5:1 F5:1  E5:1.5 D5:.5 C5:1 E5:1  D5:3 -:1", flute, 0.36, 0.1)
    score.melody(24, "G5:2 E5:2 -:2 C5:1 E5:1  A5:2 F5:2 -:2 D5:1 G5:1  E5:2 C5:2 -:2 A4:1 C5:1  D5:2 F5:2 G5:4",
                 chimes, 0.3, 0.3)

    for bar, (root, fifth, voicing) in enumerate(score.bars):
        score.play(bar, 0, bass(root, 1.3), 0.36)
        score.play(bar, 2, bass(fifth, 1.1), 0.28)
        if bar < 16:
            for beat, gain in [(1, 0.2), (2.5, 0.11), (3, 0.18)]:
                score.play(bar, beat, strum(voicing, 0.8), gain, 0.35)
        else:
            for step, string in enumerate([0, 1, 2, 3, 2, 1, 2, 1]):
                score.play(bar, step / 2, pluck(voicing.split()[string], 1.6), 0.27, -0.35)
        if 4 <= bar < 24 or bar >= 30:
            for step in range(8):
                score.play(bar, step / 2, puff(6000, 0.02, 1, 0.012), 0.05 if step % 2 else 0.09, -0.5)
            score.play(bar, 3, wood("G5"), 0.07, 0.5)
    return score.render()


def special_theme():
    """Mischief in somebody else's village: tiptoeing strings over hand drums."""
    score = Score(120, 0.04, "Am Am Dm Am F G Am Em " * 2 + "F G Am Am F G Em Em")
    tune = ("A4:.5 -:.5 C5:.5 E5:1 D5:.5 C5:1  A4:1 E4:1 A4:.5 B4:.5 C5:1  D5:.5 -:.5 F5:.5 A5:1 G5:.5 F5:1 "
            "E5:1 C5:1 A4:2  F5:.5 E5:.5 F5:1 C5:1 A4:1  G5:.5 F5:.5 G5:1 D5:1 B4:1 "
            "C5:.5 D5:.5 E5:1 C5:1 A4:1  B4:1 G4:1 E4:2")
    score.melody(0, tune, lambda note, _seconds: pluck(note, 0.8), 0.8, 0.15)
    score.melody(8, tune, mallets, 0.5, -0.15)
    score.melody(16, "C5:3 A4:1  B4:2 D5:2  E5:3 D5:.5 C5:.5  A4:3 -:1  C5:2 F5:2  D5:2 G5:2  E5:3 D5:1  B4:3 -:1",
                 flute, 0.36)

    for bar, (root, fifth, voicing) in enumerate(score.bars):
        for beat, note in [(0, root), (1.5, root), (2, fifth), (3, root)]:
            score.play(bar, beat, bass(note, 0.6), 0.36)
        for beat in (0.5, 2.5, 3.5):
            score.play(bar, beat, strum(voicing, 0.35), 0.15, 0.4)
        fill = [(3, "A3"), (3.25, "A3"), (3.5, "E3")] if bar % 4 == 3 else [(3.5, "E3")]
        for beat, note in [(0, "A2"), (1, "E3"), (2, "A2"), *fill]:
            score.play(bar, beat, drum(note, 0.7), 0.2, -0.25)
        for step in range(8):
            score.play(bar, step / 2, puff(5500, 0.016, 1, 0.008), 0.1 if step % 2 else 0.05, -0.5)
    return score.render()


THEMES = {"music_main": main_theme, "music_special": special_theme}
