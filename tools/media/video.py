"""The ending's film, and a small video for the tests."""

import subprocess

from .synth import ROOT


def encode(path, *arguments):
    path.parent.mkdir(parents=True, exist_ok=True)
    codecs = ["-c:v", "libtheora", "-pix_fmt", "yuv420p", "-c:a", "libvorbis", "-fflags", "+bitexact"]
    subprocess.run(["ffmpeg", "-v", "error", "-y", *arguments, *codecs, path], check=True)
    print(path.relative_to(ROOT))


def make_counter():
    """Its pictures show their own numbers: the top half is a grey of 8 times that, the bottom half red."""
    pictures = "color=s=64x36:r=10:d=3,format=gbrp,geq=r='if(lt(Y,18),8*N,255)':g='lt(Y,18)*8*N':b='lt(Y,18)*8*N'"
    inputs = ["-f", "lavfi", "-i", pictures, "-f", "lavfi", "-i", "sine=440:r=22050:d=3"]
    encode(ROOT / "tests" / "data" / "counter.ogv", *inputs, "-q:v", "10", "-g", "8")


def make():
    make_counter()
