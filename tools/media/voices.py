"""The spoken lines, and the voice profiles that lip sync compares them with."""

import json
import subprocess
import tempfile
import wave
from pathlib import Path

import numpy as np

from .synth import BUILD, ROOT, SOUND, band, fade, level, save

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
    "en": {"A": "A:", "I": "i:", "U": "u:", "E": "E", "O": "O:", "N": "n-"},
    "fr": {"A": "a", "I": "i", "U": "u", "E": "E", "O": "o", "N": "n-"},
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


def held(shape, language, variant, pitch, speed):
    return speak(f"[['{SHAPES[language][shape]}::::]]", language, variant, pitch, speed)


def timbres(recordings):
    """Measures the recordings with the game's own analyser."""
    with tempfile.TemporaryDirectory() as folder:
        paths = [Path(folder) / f"{number}.wav" for number in range(len(recordings))]
        for path, samples in zip(paths, recordings):
            with wave.open(str(path), "wb") as file:
                file.setparams((1, 2, RATE, 0, "NONE", ""))
                file.writeframes((samples * 32767).astype("<i2").tobytes())
        output = subprocess.run([BUILD / "quorvel-calibrate", *paths], stdout=subprocess.PIPE, check=True, text=True)
    return [", ".join(line.split()) for line in output.stdout.splitlines()]


def make_profiles():
    subprocess.run(["cmake", "--build", BUILD, "--target", "quorvel-calibrate"], check=True)
    for language in LANGUAGES:
        phonemes = []
        for shape in SHAPES[language]:
            takes = [
                held(shape, language, variant, pitch + shift, 110)
                for variant, pitch, _ in SPEAKERS.values()
                for shift in (-16, -4, 7)
            ]
            rows = ",\n".join(f"      [{timbre}]" for timbre in timbres(takes))
            phonemes.append(f'    {{ "name": "{shape}", "timbres": [\n{rows} ] }}')
        phonemes = ",\n".join(phonemes)
        profile = f'{{ "type": "VoiceProfile",\n  "phonemes": [\n{phonemes} ] }}\n'
        (SOUND / "voice" / language / "profile.json").write_text(profile)

        # For the tests: a second for each shape and speaker, at a pitch and speed the profile has not heard.
        takes = [
            fade(held(shape, language, variant, pitch - 10, 135)[: RATE * 3 // 4], rate=RATE)
            for shape in SHAPES[language]
            for variant, pitch, _ in SPEAKERS.values()
        ]
        samples = np.concatenate([np.pad(take, (0, RATE))[:RATE] for take in takes])
        save(ROOT / "tests" / "data" / f"vowels.{language}.ogg", samples, RATE, quality=1)
