"""The ending's film, and a small video for the tests."""

import json
import math
import subprocess
import tempfile
from pathlib import Path

from . import effects, synth
from .synth import BUILD, ROOT, Tape, hertz, save

SECONDS, FRAME_RATE = 11, 30
LANTERN = (0.44, 2.15)
LIGHTS_UP = 7.4  # seconds
# (colour, size, seconds at which it dives into the lantern); the last is the king.
WISPS = [("#bfe6ee", 0.7, 4.4), ("#f4a6a0", 0.6, 4.85), ("#c4e59a", 0.7, 5.3), ("#ffe29a", 0.6, 5.75),
         ("#bfe6ee", 0.55, 6.2), ("#cdb6ec", 1.15, LIGHTS_UP)]


def encode(path, *arguments):
    path.parent.mkdir(parents=True, exist_ok=True)
    codecs = ["-c:v", "libtheora", "-pix_fmt", "yuv420p", "-c:a", "libvorbis", "-fflags", "+bitexact"]
    subprocess.run(["ffmpeg", "-v", "error", "-y", *arguments, *codecs, path], check=True)
    print(path.name)


def make_counter():
    """Its pictures show their own numbers: the top half is a grey of 8 times that, the bottom half red."""
    pictures = "color=s=64x36:r=10:d=3,format=gbrp,geq=r='if(lt(Y,18),8*N,255)':g='lt(Y,18)*8*N':b='lt(Y,18)*8*N'"
    inputs = ["-f", "lavfi", "-i", pictures, "-f", "lavfi", "-i", "sine=440:r=22050:d=3"]
    encode(ROOT / "tests" / "data" / "counter.ogv", *inputs, "-q:v", "10", "-g", "8")


def flight(size, arrival):
    """Curves for a wisp that comes in from the right, and circles the lantern ever closer."""
    positions, scales = [], []
    for step in range(101):
        left = 1 - step / 100
        angle, reach = -3.6 * math.pi * left**0.75 - 0.4 * math.pi, 2.9 * left**0.45 + 9 * left**7
        time = arrival - 4.3 * left
        positions.append([time, [LANTERN[0] + reach * math.cos(angle), LANTERN[1] + 0.55 * reach * math.sin(angle)]])
        squash = 1 + 0.06 * math.sin(11 * time)
        shrunk = size * min(1, 14 * left)
        scales.append([time, [shrunk * squash, shrunk / squash]])
    return {
        "Transform.localPosition": positions,
        "Transform.localScale": scales,
        "SceneObject.active": [[0, False], [positions[0][0], True], [arrival, False]],
    }


def film_set():
    """A scene in which night falls and the wisps light the lantern. It ends on the shot that the ending opens with."""
    objects = [
        {"name": "Camera", "id": "camera", "components": [{"type": "Camera"}]},
        {"template": "templates/ending/NightGarden.json", "id": "garden"},
        {"name": "Flash", "id": "flash", "position": LANTERN, "components": [
            {"type": "GlowLight", "color": "#ffe9a0", "radius": 8, "order": 2200},
            {"type": "ParticleSystem", "sprite": "art/effects/spark.svg", "color": "#ffe9a0", "order": 2210, "rate": 0,
             "lifetime": [1.2, 2.6], "speed": [1, 4], "size": [0.4, 1.2], "gravity": [0, -1.2], "spin": [-180, 180]}]},
    ]
    switch_on = [[0, False], [LIGHTS_UP, True]]
    flashes = [[0, 0]]
    curves = {
        "camera": {
            "Camera.halfHeight": [[0, 5.4], [3.4, 3.3, "InOutSine"], [LIGHTS_UP, 2.9], [SECONDS - 1, 5.4, "InOutSine"]],
            "Transform.localPosition": [
                [0, [0, 0]], [3.4, [0.4, 1.9], "InOutSine"], [LIGHTS_UP, [0.4, 2]], [SECONDS - 1, [0, 0], "InOutSine"]],
        },
        "garden/sky": {"SpriteRenderer.color": [[0.4, "#ffffff00"], [3, "#ffffff"]]},
        "garden/moon": {"Transform.localPosition": [[0, [-2.4, 0.6]], [1.6, [-2.4, 0.6]], [4, [-2, 4.3], "OutSine"]]},
        "garden/darkness": {"SpriteRenderer.color": [
            [0.4, "#ffffff00"], [3, "#ffffff96"], [LIGHTS_UP, "#ffffff96"], [LIGHTS_UP + 1, "#ffffff78"]]},
        "garden/light": {"GlowLight.intensity": [[LIGHTS_UP, 0], [LIGHTS_UP + 1, 0.42]]},
        "garden/lantern/lit": {"SceneObject.active": switch_on},
        "garden/lantern/dark": {"SceneObject.active": [[time, not on] for time, on in switch_on]},
        "flash": {"GlowLight.intensity": flashes},
    }
    bursts = []
    for number, (colour, size, arrival) in enumerate(WISPS):
        is_king = arrival == LIGHTS_UP
        objects.append({"template": "templates/ending/Wisp.json", "id": f"wisp{number}", "overrides": {
            "SpriteRenderer": {"color": colour}, "ParticleSystem": {"rate": 22}, "crown": {"active": is_king}}})
        curves[f"wisp{number}"] = flight(size, arrival)
        # Soft and slow: a hard flash is no good for young eyes.
        flashes += [[arrival - 0.1, 0], [arrival + 0.3, 0.5], [arrival + 1.8, 0]] if is_king else []
        bursts.append({"type": "CallClip", "start": arrival, "calls": [
            {"target": "#flash", "call": "ParticleSystem.Emit", "with": 90 if is_king else 8}]})

    tracks = [{"type": "CallTrack", "clips": bursts}]
    for target, fields in curves.items():
        animation = {"type": "AnimationClip", "curves": [{"field": name, "keys": keys} for name, keys in fields.items()]}
        clip = {"type": "AnimationTrackClip", "duration": SECONDS, "animation": animation}
        tracks.append({"type": "AnimationTrack", "binding": f"#{target}", "clips": [clip]})
    director = {"type": "TimelineDirector", "playOnStart": True, "timeline": {"type": "Timeline", "tracks": tracks}}
    return {"objects": [*objects, {"name": "Director", "components": [director]}]}


def soundtrack():
    tape = Tape(SECONDS)
    for (_, _, arrival), note in zip(WISPS[:-1], "C5 D5 E5 G5 A5".split()):
        tape.add(arrival - 3.4, effects.giggle(2 * hertz(note)), 0.05, 0.6)
        tape.add(arrival, synth.bell(hertz(note), 0), 0.16)
    tape.add(LIGHTS_UP - 3.4, effects.giggle(360), 0.16, 0.6)
    tape.add(LIGHTS_UP - 0.4, effects.lantern(), 0.32)
    return tape.in_a_room(0.3)


def make_ending():
    """The game itself films the set, one screenshot a picture."""
    subprocess.run(["cmake", "--build", BUILD, "--target", "quorvel-drive"], check=True)
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        for entry in (ROOT / "content").iterdir():
            (folder / entry.name).symlink_to(entry)
        (folder / "Set.json").write_text(json.dumps(film_set()))
        shots = (f"frames {60 // FRAME_RATE}\nscreenshot {folder}/{n:03}.png\n" for n in range(SECONDS * FRAME_RATE))
        drive = [BUILD / "quorvel-drive", "--strict", "--content", folder, "--scene", "Set.json", "-"]
        subprocess.run(drive, input="".join(shots), text=True, check=True)
        save(folder / "sound.ogg", soundtrack(), quality=10)
        inputs = ["-r", str(FRAME_RATE), "-i", folder / "%03d.png", "-i", folder / "sound.ogg"]
        encode(ROOT / "content" / "video" / "ending.ogv", *inputs, "-s", "1024x576", "-q:v", "5", "-g", "60")


def make():
    make_counter()
    make_ending()
