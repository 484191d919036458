"""Instruments and the few studio tools that music, ambiance and effects share."""

import subprocess
import zlib
from pathlib import Path

import numpy as np

ROOT = Path(__file__).resolve().parents[2]
SOUND = ROOT / "content" / "sound"
BUILD = ROOT / "build" / "release"
RATE = 48000


def save(path, samples, rate=RATE, quality=3):
    """Writes mono (n) or stereo (n, 2) samples as Ogg Vorbis. The same samples give the same file."""
    path.parent.mkdir(parents=True, exist_ok=True)
    pcm = (np.clip(samples, -1, 1) * 32767).astype("<i2").tobytes()
    subprocess.run(
        ["oggenc", "-Q", "-r", "-C", str(samples.ndim), "-R", str(rate), "-q", str(quality), "-s", "1", "-o", path, "-"],
        input=pcm,
        check=True,
    )
    print(f"{path.name}  {len(samples) / rate:.2f} s")


def dice(name):
    """A random generator that depends on nothing but the name."""
    return np.random.default_rng(zlib.crc32(name.encode()))


def clock(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def hertz(note):
    """Of a note such as "A4", "F#5" or "Bb3"."""
    step = "C D EF G A B".index(note[0]) + note.count("#") - note[1:].count("b")
    return 440 * 2 ** ((step - 9) / 12 + int(note[-1]) - 4)


def level(samples, loudness, peak=0.9):
    """Scales to a root-mean-square loudness, or less where that would pass the peak."""
    return samples * min(loudness / np.sqrt(np.mean(samples**2)), peak / np.abs(samples).max())


def fade(samples, attack=0.003, release=0.02, rate=RATE):
    t = np.arange(len(samples)) / rate
    gain = np.clip(t / attack, 0, 1) * np.clip(t[::-1] / release, 0, 1)
    return (samples.T * np.sin(gain * np.pi / 2) ** 2).T


def band(samples, low, high, rate=RATE):
    """Keeps what lies between two frequencies. It wraps round, so a loop stays a loop."""
    f = np.fft.rfftfreq(len(samples), 1 / rate) + 1e-6
    return np.fft.irfft(np.fft.rfft(samples) / np.sqrt((1 + (low / f) ** 4) * (1 + (f / high) ** 4)), len(samples))


def noise(seconds, low, high, name="noise"):
    samples = band(dice(name).standard_normal(len(clock(seconds))), low, high)
    return samples / samples.std() / 3


def glide(seconds, *frequencies):
    """A sine that slides through the frequencies."""
    t = clock(seconds)
    pitch = np.exp(np.interp(t, np.linspace(0, seconds, len(frequencies)), np.log(frequencies)))
    return np.sin(2 * np.pi * np.cumsum(pitch) / RATE)


def struck(samples, decay):
    """Dies away to a third every `decay` seconds."""
    return fade(samples * np.exp(-np.arange(len(samples)) / RATE / decay), 0.002)


def swell(samples):
    return samples * np.hanning(len(samples))


def ringing(frequency, seconds, partials):
    """The sum of (frequency ratio, strength, decay) partials."""
    t = clock(seconds)
    audible = [p for p in partials if p[0] * frequency < 12000]
    return fade(sum(a * np.sin(2 * np.pi * frequency * r * t) * np.exp(-t / d) for r, a, d in audible), 0.003, 0.06)


# An instrument takes a frequency and the seconds the note is held.


def music_box(frequency, _):
    return ringing(frequency, 2.4, [(1, 1, 0.6), (2, 0.18, 0.3), (4.02, 0.1, 0.1), (6.3, 0.04, 0.04)])


def bell(frequency, _):
    return ringing(frequency, 2.6, [(1, 1, 0.7), (2.003, 0.35, 0.5), (3.01, 0.15, 0.25), (5.4, 0.06, 0.1)])


def marimba(frequency, _):
    return ringing(frequency, 1, [(1, 1, 0.22), (4, 0.25, 0.05), (9.9, 0.05, 0.015)])


def harp(frequency, _):
    return ringing(frequency, 1.8, [(n, 1 / n**1.7, 0.55 / n**0.8) for n in range(1, 9)])


def pizzicato(frequency, _):
    return ringing(frequency, 0.5, [(n, 1 / n**1.2, 0.13 / n**0.6) for n in range(1, 9)])


def bass(frequency, held):
    return ringing(frequency, held + 0.06, [(1, 1, 0.7), (2, 0.5, 0.4), (3, 0.2, 0.2), (4, 0.08, 0.12)])


def blown(frequency, held, harmonics):
    t = clock(held + 0.05)
    vibrato = 1 + 0.004 * np.sin(2 * np.pi * 5 * t) * np.clip(t / 0.4 - 0.3, 0, 1)
    phase = 2 * np.pi * frequency * np.cumsum(vibrato) / RATE
    tone = sum(a * np.sin(n * phase) for n, a in enumerate(harmonics, 1))
    breath = 0.04 * noise(held + 0.05, frequency, frequency * 3)
    return fade((tone + breath) * (0.75 + 0.25 * np.exp(-t / 0.25)), 0.05, 0.12)


def flute(frequency, held):
    return blown(frequency, held, [1, 0.22, 0.08, 0.02])


def clarinet(frequency, held):
    return blown(frequency, held, [1, 0.04, 0.45, 0.04, 0.18, 0.02, 0.06])


def strings(frequency, held):
    t = clock(held + 0.5)
    detuned = (0.997, 1, 1.003)
    tone = sum(np.sin(2 * np.pi * frequency * d * n * t + n * d * 900) / n**2 for d in detuned for n in range(1, 6))
    return fade(tone / 3, 0.5, 0.6)


def woodblock(frequency):
    return ringing(frequency, 0.15, [(1, 1, 0.022), (2.6, 0.3, 0.01)])


def shaker():
    return fade(struck(noise(0.12, 4500, 9000), 0.03), 0.012)


def drum():
    return struck(glide(0.25, 150, 75, 60), 0.07)


class Tape:
    """A stereo recording. On a looping one, what runs past the end comes back at the start."""

    def __init__(self, seconds, loops=False):
        self.samples = np.zeros((len(clock(seconds)), 2))
        self.loops = loops

    def add(self, at, sound, gain=1, pan=0):
        angle = (pan + 1) * np.pi / 4
        places = round(at * RATE) + np.arange(len(sound))
        if not self.loops:
            places = places[places < len(self.samples)]
        self.samples[places % len(self.samples)] += np.outer(sound[: len(places)] * gain, [np.cos(angle), np.sin(angle)])
        return self

    def in_a_room(self, wet, decay=0.3):
        length = len(self.samples)
        size = length if self.loops else length + 2 * RATE
        dry = np.fft.rfft(self.samples.mean(axis=1), size)
        result = self.samples.copy()
        for side in range(2):
            echo = fade(struck(noise(1.8, 250, 3500, f"room {side}"), decay), 0.03)
            echo /= np.sqrt(np.sum(echo**2))
            result[:, side] += wet * np.fft.irfft(dry * np.fft.rfft(echo, size), size)[:length]
        return result if self.loops else fade(result, 0.001, 0.15)
