"""The music. Menus, garden and workshop share tempo, length and chords, so they can switch in phase."""

from . import synth
from .synth import SOUND, Tape, dice, hertz, level, save

# A chord is its bass note, then four notes to strum or spread.
CHORDS = {
    "C": "C3 G3 C4 E4 G4",
    "Dm": "D3 A3 D4 F4 A4",
    "E": "E2 G#3 B3 E4 G#4",
    "Em": "E3 G3 B3 E4 G4",
    "F": "F2 A3 C4 F4 A4",
    "G": "G2 G3 B3 D4 G4",
    "Am": "A2 A3 C4 E4 A4",
}

# Bars of four beats. A note is NAME or NAME:BEATS, and "-" is a rest. Two chords share their bar.
THEME_CHORDS = "C | Am | F | G | C | Am | F G | C | F | C | Dm | G | F | Em Am | Dm G | C"
THEME = """
    E5 G5 G5:.5 A5:.5 G5 | E5 C5 A4:2 | F5 A5 A5:.5 G5:.5 F5 | E5 D5:2 - |
    E5 G5 G5:.5 A5:.5 G5 | C6:1.5 B5:.5 A5:2 | A5 F5 G5 D5 | C5:3 - |
    A5:1.5 G5:.5 F5 A5 | G5:1.5 E5:.5 C5:2 | D5:.5 E5:.5 F5 A5 F5 | G5:3 - |
    A5:1.5 B5:.5 C6 A5 | G5 E5 E5:.5 D5:.5 C5 | D5 F5 E5 D5 | C5:3 -"""
ANSWER = """
    -:4 | -:2.5 C6:.5 E6:.5 C6:.5 | -:4 | -:2 B5:.5 D6:.5 G6 | -:4 | -:4 | -:4 | - G5:.5 C6:.5 E6 C6 |
    -:4 | -:2.5 G5:.5 C6:.5 E6:.5 | -:4 | - D6:.5 B5:.5 G5:.5 B5:.5 D6 | -:4 | -:4 | -:4 | - E6:.5 C6:.5 G5:2"""
TINKERING = """
    C5:.5 E5:.5 G5:.5 E5:.5 G5 - | A4:.5 C5:.5 E5:.5 C5:.5 E5 - | F5:.5 F5:.5 A5:.5 F5:.5 C5 F5 | D5:.5 E5:.5 D5:.5 B4:.5 G4 - |
    C5:.5 E5:.5 G5:.5 E5:.5 G5 - | A5:.5 G5:.5 E5:.5 C5:.5 E5 - | F5:.5 A5:.5 F5 D5:.5 G5:.5 B4 | C5 G4 C5 - |
    -:.5 A4:.5 C5:.5 F5:.5 A5 F5 | -:.5 G4:.5 C5:.5 E5:.5 G5 E5 | F5:.5 E5:.5 D5:.5 E5:.5 F5 A5 | G5:.5 D5:.5 B4:.5 D5:.5 G5 - |
    A5:.5 A5:.5 F5:.5 A5:.5 C6 A5 | G5:.5 E5:.5 B4 C5:.5 E5:.5 A5 | F5:.5 D5:.5 A4 B4:.5 D5:.5 G5 | C5 E5:.5 G4:.5 C5 -"""
CHASE_CHORDS = "Am | Am | Dm | E | Am | Am | Dm E | Am | C | G | F | C | Dm | Am | E | E"
CHASE = """
    A4:.5 -:.5 C5:.5 -:.5 E5:.5 D#5:.5 E5 | A5:.5 -:.5 E5:.5 -:.5 C5 - | D5:.5 -:.5 F5:.5 -:.5 A5:.5 G5:.5 F5 | E5:.5 D#5:.5 E5:.5 B4:.5 G#4 - |
    A4:.5 -:.5 C5:.5 -:.5 E5:.5 D#5:.5 E5 | A5:.5 B5:.5 C6:.5 B5:.5 A5 - | F5:.5 E5:.5 D5 E5:.5 D5:.5 B4 | A4 E5 A4 - |
    G5:.5 G5:.5 E5:.5 G5:.5 C6 G5 | G5:.5 G5:.5 D5:.5 G5:.5 B5 G5 | A5:.5 G5:.5 F5:.5 G5:.5 A5 C6 | G5 E5 C5 - |
    D5:.5 E5:.5 F5:.5 A5:.5 F5 D5 | C5:.5 D5:.5 E5:.5 A5:.5 E5 C5 | B4:.5 -:.5 E5:.5 -:.5 G#5:.5 -:.5 B5 | E5:.5 D5:.5 C5:.5 B4:.5 G#4 -"""


class Band:
    """Plays parts over a chord chart onto a looping tape."""

    def __init__(self, name, tempo, chart):
        self.name = name
        self.beat = 60 / tempo
        self.bars = [bar.split() for bar in chart.split("|")]
        self.tape = Tape(4 * len(self.bars) * self.beat, loops=True)
        self.dice = dice(name)

    def strike(self, beat, sound, gain, pan):
        """No two strokes are quite alike, as with a player's hand."""
        self.tape.add(beat * self.beat + self.dice.uniform(0, 0.008), sound, gain * self.dice.uniform(0.85, 1), pan)

    def melody(self, instrument, score, gain, pan=0, octave=0):
        for number, bar in enumerate(score.split("|")):
            beat = 4 * number
            for word in bar.split():
                note, _, beats = word.partition(":")
                beats = float(beats or 1)
                if note != "-":
                    self.strike(beat, instrument(hertz(note) * 2**octave, beats * self.beat * 0.95), gain, pan)
                beat += beats
            assert beat == 4 * number + 4, f"{self.name}: bar {number + 1} is not four beats long"

    def accompany(self, instrument, pattern, gain, pan=0, held=1):
        """The pattern divides a bar evenly; each word gives the chord's notes to play, 0 being its bass."""
        words = pattern.split()
        for number, chords in enumerate(self.bars):
            for step, word in enumerate(words):
                notes = CHORDS[chords[step * len(chords) // len(words)]].split()
                for finger, digit in enumerate(word.strip("-")):
                    sound = instrument(hertz(notes[int(digit)]), held * self.beat)
                    self.strike(4 * (number + step / len(words)) + 0.02 * finger, sound, gain, pan)

    def rhythm(self, sound, pattern, gain, pan=0):
        for number in range(len(self.bars)):
            for step, mark in enumerate(pattern):
                if mark != ".":
                    self.strike(4 * (number + step / len(pattern)), sound, gain * (1 if mark == "X" else 0.5), pan)

    def save(self):
        save(SOUND / "music" / f"{self.name}.ogg", level(self.tape.in_a_room(0.35), 0.07))


def make():
    band = Band("menus", 96, THEME_CHORDS)
    band.melody(synth.music_box, THEME, 0.6)
    band.accompany(synth.harp, "0 2 3 2", 0.3, -0.3)
    band.accompany(synth.strings, "123 123", 0.06, 0.3, held=2)
    band.save()

    band = Band("garden", 96, THEME_CHORDS)
    band.melody(synth.flute, THEME, 0.26, 0.1)
    band.melody(synth.music_box, ANSWER, 0.18, 0.5)
    band.accompany(synth.harp, "1 2 3 4 1 3 2 3", 0.22, -0.4)
    band.accompany(synth.bass, "0 0", 0.3, held=1.7)
    band.rhythm(synth.shaker(), "..Xx..Xx", 0.08, 0.4)
    band.save()

    band = Band("workshop", 96, THEME_CHORDS)
    band.melody(synth.marimba, TINKERING, 0.55, 0.15)
    band.accompany(synth.pizzicato, "- 123 - 234", 0.14, -0.4)
    band.accompany(synth.bass, "0 - 0 -", 0.36, held=0.8)
    band.rhythm(synth.woodblock(1050), "X...X...", 0.1, 0.6)
    band.rhythm(synth.woodblock(790), "..X...Xx", 0.1, -0.6)
    band.save()

    band = Band("wisps", 128, CHASE_CHORDS)
    band.melody(synth.clarinet, CHASE, 0.24, -0.15, octave=-1)
    band.melody(synth.marimba, CHASE, 0.35, 0.3)
    band.accompany(synth.pizzicato, "- 123 - 123 - 123 - 234", 0.11, -0.5)
    band.accompany(synth.bass, "0 0 0 0", 0.32, held=0.5)
    band.rhythm(synth.drum(), "X...X..x", 0.3)
    band.rhythm(synth.shaker(), "xXxXxXxX", 0.1, 0.5)
    band.save()

    band = Band("ending", 80, THEME_CHORDS)
    band.melody(synth.bell, THEME, 0.32, 0.2)
    band.melody(synth.flute, THEME, 0.18, -0.2, octave=-1)
    band.accompany(synth.harp, "0 1 2 3 4 3 2 1", 0.22, -0.4)
    band.accompany(synth.strings, "0134 0134", 0.1, 0.3, held=2)
    band.save()
