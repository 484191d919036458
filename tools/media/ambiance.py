"""Loops that lie under a scene."""

import numpy as np

from .synth import SOUND, Tape, clock, dice, glide, level, noise, save, struck, swell, woodblock

SECONDS = 24


def air(name, low, high, gain):
    """A tape of slowly breathing noise."""
    tape = Tape(SECONDS, loops=True)
    turn = 2 * np.pi * clock(SECONDS) / SECONDS
    for pan in (-0.8, 0.8):
        gusts = 1 + 0.4 * np.sin(2 * turn + pan) + 0.25 * np.sin(5 * turn - pan)
        tape.add(0, noise(SECONDS, low, high, f"{name} {pan}") * gusts, gain, pan)
    return tape


def garden(roll):
    tape = air("garden", 200, 900, 0.05)
    for call in range(9):
        at, pan, pitch = call * 2.6 + roll.uniform(0, 1.4), roll.uniform(-0.9, 0.9), roll.uniform(2200, 3300)
        shape = [(1, 1.35, 1.1), (1.3, 0.9), (1, 1.1, 1.4)][call % 3]
        length = roll.uniform(0.07, 0.15)
        for chirp in range(roll.integers(2, 6)):
            tape.add(at + chirp * length * 1.5, swell(glide(length, *(pitch * s for s in shape))), 0.12, pan)
    return level(tape.in_a_room(0.3), 0.014)


def pond(roll):
    tape = air("pond", 500, 2200, 0.03)
    for _ in range(260):
        pitch = roll.uniform(450, 1500)
        bubble = struck(glide(0.08, pitch, pitch * 1.8), 0.018)
        tape.add(roll.uniform(0, SECONDS), bubble, roll.uniform(0.02, 0.14), roll.uniform(-0.5, 0.5))
    t = clock(0.2)
    croak = swell((glide(0.2, 420, 520) + 0.5 * glide(0.2, 1260, 1560)) * np.sin(np.pi * 42 * t) ** 6)
    for at in (2, 2.3, 9.5, 15, 15.3, 20.5):
        tape.add(at, croak, 0.25)
    return level(tape.in_a_room(0.2), 0.035)


def workshop(_):
    tape = air("workshop", 80, 260, 0.03)
    for tick in range(SECONDS):
        tape.add(tick, woodblock(1500 if tick % 2 else 1180), 0.1, -0.4)
    return level(tape.in_a_room(0.4), 0.007)


def pipes(roll):
    tape = air("pipes", 90, 320, 0.08)
    for _ in range(20):
        pitch = roll.uniform(700, 1400)
        tape.add(roll.uniform(0, SECONDS), struck(glide(0.12, pitch, pitch * 1.7), 0.03), 0.25, roll.uniform(-1, 1))
    return level(tape.in_a_room(0.9, decay=0.5), 0.014)


def night(roll):
    tape = air("night", 150, 600, 0.03)
    for pitch, pan, chirps in ((3900, -0.6, 27), (4400, 0.7, 21)):
        for chirp in range(chirps):
            at = chirp * SECONDS / chirps + roll.uniform(0, 0.08)
            for pulse in range(3):
                tape.add(at + pulse * 0.045, swell(glide(0.035, pitch, pitch)), 0.04, pan)
    return level(tape.in_a_room(0.3), 0.008)


def make():
    for place in (garden, pond, workshop, pipes, night):
        save(SOUND / "ambiance" / f"{place.__name__}.ogg", place(dice(place.__name__)), quality=1)
