#!/usr/bin/python3
"""Makes the story's voices, voice profiles, music, ambiance, effects and video.

    tools/make_media.py [voices] [profiles] [music] [ambiance] [effects] [video]

Without arguments it makes everything. The results are committed, so playing needs none of this.
It needs numpy, espeak-ng, oggenc and ffmpeg; the profiles and the video also need a configured release build.
"""

import sys

from media import ambiance, effects, music, video, voices

JOBS = {
    "voices": voices.make_lines,
    "profiles": voices.make_profiles,
    "music": music.make,
    "ambiance": ambiance.make,
    "effects": effects.make,
    "video": video.make,
}

if __name__ == "__main__":
    names = sys.argv[1:] or list(JOBS)
    if not set(names) <= set(JOBS):
        sys.exit(__doc__)
    for name in names:
        JOBS[name]()
