"""Speaks the lines of resources/sounds/voice/lines.txt.

Festival turns the words into speech sounds, and its SLT voice gives each 5 ms frame a timbre and a pitch. That voice
reads like a newsreader, so the pitch is redrawn here, higher and livelier, before the frames become sound.
"""

import dataclasses
import pathlib
import re
import tempfile

import numpy as np
from scipy import ndimage, signal

from audio import RATE, SOURCES, run, trimmed

MODEL = "/usr/share/festival/voices/us/cmu_us_slt_arctic_hts/hts/cmu_us_slt_arctic_hts.htsvoice"
MODEL_RATE, FRAME, COEFFICIENTS, WARPING = 32000, 160, 45, 0.45  # as that file's header gives them
LABEL_TIME = 1e-7 * MODEL_RATE / FRAME  # frames per unit of a label's times

PITCH = 205  # Hz; the voice's own is about 170
LIVELINESS = 1.4  # how much wider than its own the melody swings
EMPHASIS = 4.0  # semitones on a starred word
WARMTH = 0.95  # lowers the resonances of the mouth, so that the higher voice is not thin
BREATH_ABOVE = 5500  # Hz; from here up a vowel is more air than buzz
SPEEDS = np.arange(0.81, 1.2, 0.03)  # unhurried for small ears, if the line has the time

# The dictionary's "water" comes out with a hard t, like "watcher".
ANALYSIS = """
(voice_cmu_us_slt_arctic_hts)
(lex.add.entry '("water" nil (((w ao t) 1) ((er) 0))))
(set! line (SynthText "{words}"))
(hts_dump_feats line hts_feats_list "{labels}")
(mapcar (lambda (sound) (format t "%s %s %s\\n" (item.feat sound "R:SylStructure.parent.parent.name")
                                (item.feat sound "ph_vc") (item.feat sound "R:SylStructure.parent.stress")))
        (utt.relation.items line 'Segment))
"""


@dataclasses.dataclass
class Line:
    name: str
    seconds: float
    text: str

    @property
    def words(self):
        return self.text.replace("*", "")


def lines():
    rows = [row.split("|") for row in (SOURCES / "voice" / "lines.txt").read_text().splitlines()
            if row and not row.startswith("#")]
    return [Line(name.strip(), float(seconds), text.strip()) for name, seconds, text in rows]


def speak(line):
    with tempfile.TemporaryDirectory() as folder:
        script, labels, timing, timbre, pitch = (pathlib.Path(folder, name)
                                                 for name in ("script", "labels", "timing", "timbre", "pitch"))
        script.write_text(ANALYSIS.format(words=line.words, labels=labels))
        sounds = run("festival", "--batch", script).decode().lower().splitlines()
        stressed = [sounds.index(f"{word} + 1") for word in re.findall(r"\*(.+?)\*", line.text.lower())]
        for speed in SPEEDS:
            run("hts_engine", "-m", MODEL, "-r", speed, "-od", timing, "-om", timbre, "-of", pitch, labels)
            spans = np.loadtxt(timing, usecols=(0, 1), comments=None) * LABEL_TIME
            speech = vocode(np.fromfile(timbre, "f4").reshape(-1, COEFFICIENTS),
                            cheerful(np.fromfile(pitch, "f4"), spans[stressed].mean(axis=1)))
            # The first and last labels are pauses, which the voice fills with room noise.
            first, last = int(spans[0, 1]) - 4, int(spans[-1, 0]) + 10
            speech = trimmed(signal.resample_poly(speech[first * FRAME:last * FRAME], RATE, MODEL_RATE), below=-42)
            if len(speech) <= line.seconds * RATE:
                return levelled(speech)
    raise ValueError(f'"{line.words}" does not fit into {line.seconds} s')


def levelled(speech):
    """Lifts the weak syllables, which the music would cover."""
    strength = np.sqrt(ndimage.gaussian_filter1d(speech**2, 0.025 * RATE))
    return speech / np.sqrt(strength / strength.max() + 0.25)


def cheerful(log_pitch, stressed_frames):
    """The new pitch of each frame in Hz, 0 where the frame is unvoiced."""
    frames = np.arange(len(log_pitch))
    voiced = log_pitch > 0
    semitones = (log_pitch[voiced] - np.median(log_pitch[voiced])) * 12 / np.log(2)
    melody = ndimage.gaussian_filter1d(np.interp(frames, frames[voiced], semitones), 3)
    melody = 5 * np.tanh(LIVELINESS * melody / 5)
    for centre in stressed_frames:
        melody += EMPHASIS * np.exp(-0.5 * ((frames - centre) / 22) ** 2)
    voiced = ndimage.binary_closing(voiced, np.ones(6))  # a few stray unvoiced frames would crackle
    return np.where(voiced, PITCH * 2 ** (melody / 12), 0)


def vocode(cepstra, pitch):
    """Sends a pulse for each beat of the vocal cords, and some breath, through each frame's mel-cepstral filter."""
    size = 2048
    hertz = np.fft.rfftfreq(size, 1 / MODEL_RATE)
    angle = 2 * np.pi * hertz / MODEL_RATE
    lowered = angle / WARMTH
    warped = lowered + 2 * np.arctan2(WARPING * np.sin(lowered), 1 - WARPING * np.cos(lowered))
    basis = np.exp(-1j * np.outer(np.arange(COEFFICIENTS), warped))
    breathy = 0.9 / (1 + (BREATH_ABOVE / np.maximum(hertz, 1)) ** 4)
    no_rumble, no_thump = (1 - np.exp(-(hertz / lowest) ** 4) for lowest in (110, 450))
    lead = 128  # room before each pulse for the filters' ringing

    air = np.random.default_rng(0).standard_normal((len(pitch) + 8) * FRAME)
    speech = np.zeros(len(air) + size)
    time = 0.0
    while time < (len(pitch) - 1) * FRAME:
        frame, part = int(time // FRAME), time % FRAME / FRAME
        mouth = np.exp(((1 - part) * cepstra[frame] + part * cepstra[frame + 1]) @ basis)
        period = MODEL_RATE / pitch[frame] if pitch[frame] else FRAME / 2
        start = int(time)
        source = np.fft.rfft(air[start:int(time + period)], size) * no_thump
        if pitch[frame]:
            source = breathy * source + np.sqrt((1 - breathy**2) * period) * np.exp(-1j * angle * (time - start))
        speech[start:start + size] += np.fft.irfft(source * mouth * no_rumble * np.exp(-1j * angle * lead))
        time += period
    return speech[lead:]
