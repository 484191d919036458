"""The spoken lines, and the voice profiles that lip sync compares them with."""

import json
import subprocess
import tempfile
from pathlib import Path

import numpy as np

from .synth import ROOT, SOUND, band, fade, level, save

RATE = 22050
LANGUAGES = ("en", "fr")

# The first word of a line's key names its speaker: (voice variant, pitch, words a minute).
SPEAKERS = {
    "neighbour": ("f2", 48, 140),
    "child": ("f4", 78, 148),
    "pip": ("f5", 92, 158),
    "king": ("m3", 30, 138),
}

# What each mouth shape sounds like, in the synthesiser's phoneme names.
SHAPES = {
    "en": {"A": "A:", "I": "i:", "U": "u:", "E": "E", "O": "O:", "N": "n"},
    "fr": {"A": "a", "I": "i", "U": "u", "E": "E", "O": "o", "N": "n"},
}


def speak(text, language, variant, pitch, speed):
    voice = f"{language}+{variant}"
    command = ["espeak-ng", "--stdout", "-a", "70", "-v", voice, "-p", str(pitch), "-s", str(speed)]
    wav = subprocess.run(command, input=text.encode(), capture_output=True, check=True).stdout
    samples = band(np.frombuffer(wav[44:], "<i2") / 32768, 90, 6000, RATE)
    heard = np.flatnonzero(np.abs(samples) > 0.004)
    return level(fade(samples[heard[0] : heard[-1]], 0.004, 0.02, RATE), 0.13)


def make_lines():
    for language in LANGUAGES:
        lines = json.loads((ROOT / "content" / "text" / f"lines.{language}.json").read_text())
        for key, text in lines.items():
            samples = speak(text.replace("\u00a0", " "), language, *SPEAKERS[key.split(".")[0]])
            save(SOUND / "voice" / language / f"{key}.ogg", np.pad(samples, RATE // 20), RATE)


def make_profiles():
    pass
