"""Short sounds. None is harsh: even a mistake sounds friendly."""

import numpy as np

from . import synth
from .synth import RATE, SOUND, Tape, fade, glide, hertz, noise, save, struck, swell, woodblock


def layers(*parts):
    """Mixes (start, sound, gain) parts."""
    tape = Tape(max(at + len(sound) / RATE for at, sound, _ in parts))
    for part in parts:
        tape.add(*part)
    return tape.samples.mean(axis=1)


def run(instrument, notes, gap, held=0.2):
    """The notes, one every `gap` seconds."""
    return layers(*((i * gap, instrument(hertz(note), held), 1) for i, note in enumerate(notes.split())))


def pop(pitch):
    return struck(glide(0.12, pitch, pitch * 2.4), 0.03)


def thud(pitch):
    return layers((0, struck(glide(0.2, pitch * 1.6, pitch, pitch * 0.9), 0.045), 1), (0, woodblock(pitch * 3.1), 0.4))


def footstep(number):
    rustle = struck(noise(0.12, 500, 1800 + 300 * number, f"step {number}"), 0.025)
    return layers((0, thud(95 + 12 * number), 0.6), (0.005, rustle, 0.8))


def giggle(pitch):
    hops = [pitch * 0.93**i for i in range(4)]
    return layers(*((i * 0.09, swell(glide(0.08, hop, hop * 1.3, hop)), 1) for i, hop in enumerate(hops)))


def whoosh(seconds, low, high):
    return swell(noise(seconds, low, high))


def sparkle():
    return run(synth.music_box, "C6 E6 G6 A6 C7 E7", 0.055)


def fanfare():
    chord = layers(*((0, synth.clarinet(hertz(note), 1), 1) for note in ("C4", "G4", "E5", "C6")))
    call = run(synth.clarinet, "G4 C5 E5 G5 E5 G5", 0.14, held=0.11)
    return layers((0, call, 1), (0.88, chord, 0.8), (0.88, synth.drum(), 0.8), (0.88, sparkle(), 0.4))


def lantern():
    """The lantern coming alight."""
    glow = layers(*((0, synth.strings(hertz(note), 1.6), 1) for note in ("C4", "G4", "E5")))
    return layers((0, run(synth.harp, "C4 E4 G4 C5 E5 G5 C6", 0.07), 1), (0, glow, 0.7), (0.5, sparkle(), 0.7))


def make():
    creak = swell(glide(0.45, 300, 380, 350, 470) * np.abs(glide(0.45, 20, 34)) ** 5)
    # name: (sound, peak)
    effects = {
        "click": (layers((0, pop(420), 1), (0, synth.marimba(hertz("G5"), 0), 0.5)), 0.4),
        "hover": (woodblock(1300), 0.12),
        "open": (run(synth.marimba, "C5 E5 G5", 0.06), 0.35),
        "close": (run(synth.marimba, "G5 E5 C5", 0.06), 0.3),
        "page": (layers((0, whoosh(0.22, 1200, 4500), 1), (0.16, whoosh(0.08, 500, 2000), 0.7)), 0.2),
        **{f"step{n}": (footstep(n), 0.13) for n in (1, 2, 3)},
        "door": (layers((0, woodblock(1700), 0.5), (0.09, woodblock(1250), 0.6), (0.2, creak, 0.4), (0.7, thud(110), 1)), 0.45),
        "locked": (layers((0, thud(170), 1), (0.13, thud(150), 0.8), (0.26, thud(170), 0.9)), 0.45),
        "hatch": (layers((0, creak, 0.6), (0.45, thud(90), 1), (0.45, synth.bell(196, 0), 0.25)), 0.45),
        "item": (run(synth.bell, "G5 C6 E6", 0.1), 0.4),
        "sticker": (layers((0, pop(500), 1), (0.08, sparkle(), 0.8)), 0.45),
        "sparkle": (sparkle(), 0.3),
        "success": (run(synth.bell, "C5 E5 G5 C6 E6", 0.11), 0.45),
        "fanfare": (fanfare(), 0.55),
        "lantern": (lantern(), 0.55),
        "splash": (layers((0, struck(noise(0.4, 600, 3500), 0.09), 0.7), (0.02, pop(300), 1), (0.17, pop(600), 0.4)), 0.35),
        "toot": (run(synth.flute, "G4 G4", 0.26), 0.3),
        "grab": (pop(330), 0.3),
        "plug-good": (layers((0, thud(240), 1), (0.06, run(synth.bell, "E5 A5", 0.09), 0.9)), 0.4),
        "plug-bad": (run(synth.marimba, "E4 C4", 0.15), 0.35),
        "unplug": (struck(glide(0.12, 700, 260), 0.04), 0.3),
        "paint": (whoosh(0.35, 900, 3000), 0.12),
        "colour": (layers((0, pop(260), 1), (0.07, pop(390), 0.7)), 0.35),
        "erase": (layers(*((i * 0.11, whoosh(0.12, 500 + 400 * (i % 2), 1900), 1) for i in range(4))), 0.2),
        "swing": (whoosh(0.18, 400, 1600), 0.22),
        "bonk": (layers((0, thud(200), 1), (0.01, struck(glide(0.3, 520, 330, 440, 300, 380), 0.1), 0.6)), 0.55),
        "clang": (synth.ringing(520, 0.6, [(1, 1, 0.12), (2.76, 0.5, 0.08), (5.4, 0.2, 0.04)]), 0.35),
        "wisp-appear": (swell(glide(0.22, 420, 620, 1100)), 0.22),
        "wisp-hide": (swell(glide(0.22, 1000, 600, 380)), 0.18),
        "wisp-giggle": (giggle(1150), 0.22),
        **{f"wisp-pop{n}": (layers((0, pop(380 + 70 * n), 1), (0.04, synth.music_box(hertz(note), 0), 0.5)), 0.45)
           for n, note in enumerate(("C6", "E6", "G6"), 1)},
        "king-appear": (layers((0, run(synth.clarinet, "A2 C3 E3 A3", 0.15), 1), (0.45, synth.drum(), 1)), 0.5),
        "king-laugh": (giggle(360), 0.35),
    }
    for name, (sound, peak) in effects.items():
        sound = sound / np.abs(sound).max()
        heard = np.flatnonzero(np.abs(sound) > 0.02)[-1]
        save(SOUND / "effects" / f"{name}.ogg", fade(sound[:heard], 0.001, heard / RATE / 4) * peak)
