#!/usr/bin/python3
"""Measures the MP3 files in resources/sounds as the game's own mixer decodes them, and fails if one is faulty.

For each it reports length, peak and level; for a loop, its seam; for a spoken line, what a speech recogniser hears.
It also draws sheets of spectrograms to look at.
"""

import argparse
import concurrent.futures
import ctypes
import difflib
import os
import pathlib
import re
import sys
import tempfile

import packages

packages.require(packages.CHECKING)

import numpy as np
from PIL import Image, ImageDraw
from scipy import signal

import audio
import foley
import voice

MOST_BYTES = 5_000_000
SHORTEST_TUNE = 45
VOICE_LEAD = 5  # dB by which the softest line stands above everything else
LEAST_UNDERSTOOD = 0.75  # of a line's words


class Chunk(ctypes.Structure):
    _fields_ = [("allocated", ctypes.c_int), ("bytes", ctypes.c_void_p), ("size", ctypes.c_uint32)]


def decode(paths):
    """Each file's stereo samples, by its name."""
    os.environ["SDL_AUDIODRIVER"] = "dummy"
    mixer = ctypes.CDLL("libSDL2_mixer-2.0.so.0")
    mixer.SDL_RWFromFile.restype = ctypes.c_void_p
    mixer.Mix_LoadWAV_RW.restype = ctypes.POINTER(Chunk)
    signed_16_bit = 0x8010
    if mixer.Mix_OpenAudio(audio.RATE, signed_16_bit, 2, 1024):
        sys.exit("SDL2_mixer does not start")
    sounds = {}
    for path in paths:
        chunk = mixer.Mix_LoadWAV_RW(ctypes.c_void_p(mixer.SDL_RWFromFile(bytes(path), b"rb")), 1)
        if not chunk:
            sys.exit(f"SDL2_mixer cannot read {path}")
        sounds[path.stem] = np.frombuffer(ctypes.string_at(chunk[0].bytes, chunk[0].size), "<i2").reshape(-1, 2) / 32768
    mixer.Mix_CloseAudio()
    return sounds


def seam(loop):
    """The jolt where a loop's end meets its start, against the strong ones in the 0.1 s around. Above 2 is a click."""
    reach = audio.samples(0.05)
    jolts = np.abs(np.diff(np.concatenate([loop[-reach:], loop[:reach]]), 2, axis=0)).max(axis=1)
    return jolts[reach - 2:reach].max() / max(np.percentile(jolts, 99), 4 / 32768)


def hear(sound):
    quiet = np.zeros(audio.samples(0.4))
    speech = signal.resample_poly(np.concatenate([quiet, sound.mean(axis=1), quiet]), 16000, audio.RATE)
    speech += np.random.default_rng(0).normal(0, 2e-4, len(speech))  # the recogniser has never heard perfect silence
    with tempfile.TemporaryDirectory() as folder:
        np.round(speech * 32767).astype("<i2").tofile(f"{folder}/line.raw")
        pathlib.Path(folder, "list").write_text("line\n")
        model = "/usr/share/pocketsphinx/model/en-us"
        audio.run("pocketsphinx_batch", "-adcin", "yes", "-cepdir", ".", "-cepext", ".raw", "-ctl", "list",
                  "-hyp", "heard", "-hmm", f"{model}/en-us", "-lm", f"{model}/en-us.lm.bin",
                  "-dict", f"{model}/cmudict-en-us.dict", cwd=folder)
        return pathlib.Path(folder, "heard").read_text().split("(")[0].strip()


def understood(said, heard):
    """How many of the words were heard, and how many were said."""
    words = re.findall(r"[a-z']+", said.lower())
    runs = difflib.SequenceMatcher(None, words, heard.split()).get_matching_blocks()
    return sum(run.size for run in runs), len(words)


def spectrogram(name, sound, width):
    """60 Hz to 16 kHz in even octaves, over the outline of the wave."""
    mono = sound.mean(axis=1)
    hertz, _, spectra = signal.stft(mono, audio.RATE, nperseg=768, nfft=2048,
                                    noverlap=768 - np.clip(len(mono) // width, 16, 512))
    rows = np.searchsorted(hertz, np.geomspace(16000, 60, 160))
    heat = np.clip((audio.decibels(np.abs(spectra[rows])) + 90) / 70, 0, 1)
    colours = np.clip(3 * heat[..., None] - [0.4, 1.2, 2], 0, 1) + np.multiply.outer(heat * (1 - heat), [0, 0, 1.6])
    picture = Image.new("RGB", (width, 220))
    picture.paste(Image.fromarray(np.uint8(255 * colours.clip(0, 1))).resize((width - 6, 160)), (0, 14))
    pen = ImageDraw.Draw(picture)
    for x, part in enumerate(np.array_split(mono, width - 6)):
        pen.line([x, 197 - 20 * part.max() / audio.peak(mono), x, 197 - 20 * part.min() / audio.peak(mono)], "skyblue")
    pen.text((2, 2), f"{name}  {len(mono) / audio.RATE:.2f} s")
    return picture


def draw_sheet(path, sounds):
    columns = min(len(sounds), 4)
    width = 1800 // columns
    sheet = Image.new("RGB", (1800, 220 * -(-len(sounds) // columns)))
    for index, (name, sound) in enumerate(sounds.items()):
        sheet.paste(spectrogram(name, sound, width), (index % columns * width, index // columns * 220))
    sheet.save(path)


class Report:
    """Prints the measurements and collects the faults."""

    def __init__(self):
        self.faults = []

    def expect(self, condition, fault):
        if not condition:
            self.faults.append(fault)

    def measure(self, name, sound, shortest, longest, loops=False, remark=""):
        if loops:
            remark = f"seam {seam(sound):.2f}"
            self.expect(seam(sound) < 2, f"{name} clicks where it loops")
        seconds = len(sound) / audio.RATE
        self.expect(shortest <= seconds <= longest, f"{name} lasts {seconds:.4f} s, not {shortest} to {longest} s")
        print(f"{name:22} {seconds:6.2f} s  peak {audio.decibels(audio.peak(sound)):5.1f} dB"
              f"  level {audio.level(sound):5.1f} dB  {remark}")

    def lines(self, lines, sounds):
        with concurrent.futures.ThreadPoolExecutor(4) as pool:
            hearings = list(pool.map(lambda line: hear(sounds[line.name]), lines))
        scores = [understood(line.words, heard) for line, heard in zip(lines, hearings)]
        for line, heard, (right, said) in zip(lines, hearings, scores):
            self.measure(line.name, sounds[line.name], 0.4, line.seconds, remark=f'{right}/{said} "{heard}"')
            self.expect(right >= LEAST_UNDERSTOOD * said, f'"{line.words}" was heard as "{heard}"')
        print("Words understood: {} of {}\n".format(*np.sum(scores, axis=0)))

    def balance(self, voices, tunes, effects, chime):
        lead = min(map(audio.level, voices)) - max(map(audio.level, tunes + effects))
        together = sum(max(map(audio.peak, group)) for group in (voices, tunes, effects, [chime]))
        print(f"\nThe softest line is {lead:.1f} dB above the loudest other sound.")
        print(f"A voice, the music, an effect and the chime together reach at most {together:.2f} of full scale.")
        self.expect(lead >= VOICE_LEAD, "the voice does not stand out")
        self.expect(together <= 1, "sounds played together can clip")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--sheets", type=pathlib.Path, default=audio.SOURCES.parents[1] / "build" / "spectrograms",
                        help="where the spectrograms go (default: build/spectrograms)")
    sheets = parser.parse_args().sheets

    lines, effects = voice.lines(), foley.effects()
    groups = {"voice": [line.name for line in lines],
              "music": [score.stem for score in audio.SOURCES.glob("music/*.abc")],
              "effects": [effect.name for effect in effects]}
    paths = {audio.SOURCES / group / f"{name}.mp3" for group, names in groups.items() for name in names}
    if odd := paths ^ set(audio.SOURCES.rglob("*.mp3")):
        sys.exit("Not made, or without a source: " + ", ".join(sorted(path.name for path in odd)))
    sounds = decode(paths)

    report = Report()
    report.lines(lines, sounds)
    for name in groups["music"]:
        report.measure(name, sounds[name], SHORTEST_TUNE, np.inf, loops=True)
    for effect in effects:
        # A loop that decodes to more than its own length has a gap.
        shortest = effect.seconds if effect.loops else 0.05
        report.measure(effect.name, sounds[effect.name], shortest, effect.seconds, effect.loops)
    report.balance(*([sounds[name] for name in names] for names in groups.values()), chime=sounds["particle"])
    size = sum(path.stat().st_size for path in paths)
    report.expect(size < MOST_BYTES, "the files are too large")

    sheets.mkdir(parents=True, exist_ok=True)
    for group, names in groups.items():
        draw_sheet(sheets / f"{group}.png", {name: sounds[name] for name in names})
    print(f"{len(paths)} files, {size / 1e6:.2f} MB. Spectrograms are in {sheets}.")
    sys.exit("\n".join(f"FAULT: {fault}" for fault in report.faults) or 0)


if __name__ == "__main__":
    main()
