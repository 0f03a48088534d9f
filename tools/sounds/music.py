"""Plays ABC notation on the instruments of the FluidR3 sound font."""

import math
import pathlib
import re
import tempfile

import numpy as np

from audio import RATE, run, wrapped

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"


def perform(abc):
    """The piece in stereo, ringing out to its end, and the beat on which its last note starts."""
    with tempfile.TemporaryDirectory() as folder:
        score, midi, recording = (pathlib.Path(folder, name) for name in ("score.abc", "score.mid", "recording.raw"))
        score.write_text(abc)
        complaints = re.findall(r"^(?:Error|Warning).*", run("abc2midi", score, "-o", midi).decode(), re.M)
        if complaints:
            raise ValueError("\n".join(complaints))
        run("fluidsynth", "-niq", "-r", RATE, "-g", 0.5, "-C", 0, "-o", "synth.reverb.room-size=0.45",
            "-o", "synth.reverb.level=0.7", "-T", "raw", "-O", "float", "-F", recording, SOUND_FONT, midi)
        onsets = re.findall(r"^\s*([\d.]+)\s+Note on", run("midi2abc", midi, "-mftext").decode(), re.M)
        return np.fromfile(recording, "<f4").reshape(-1, 2).astype(float), max(map(float, onsets))


def loop(abc):
    """A tune in 4/4 time as a seamless loop of whole bars."""
    sound, last_beat = perform(abc)
    tempo = int(re.search(r"^Q:1/4=(\d+)", abc, re.M)[1])
    return wrapped(sound, (math.floor(last_beat / 4) + 1) * 4 * 60 / tempo)
