#!/usr/bin/python3
"""Measures the MP3 files in resources/sounds as the game's own mixer decodes them, and fails if one is faulty.

For each it reports length, peak and level; for a loop, its seam; for a spoken line, what a speech recogniser hears,
alone and in the game's mix: over the tune at every point of it, and with the chime that starts with it. It also plays
the stirring sounds as the child keeps them going, and draws sheets of spectrograms to look at.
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
from scipy import ndimage, signal

import audio
import foley
import voice

MOST_BYTES = 5_000_000
SHORTEST_TUNE = 45
VOICE_LEAD = 5  # dB by which the softest line stands above everything else
LEAST_UNDERSTOOD = 0.75  # of a line's words

# The game plays every sound at full volume, so a mix is the plain sum of its files.
CHIMED = {"Chocolate_candy", "lollypop candy", "Gummy Candy", "awesome", "fabuslous", "fantastic", "have_so_much_funn",
          "impressive", "nicework", "perfect-04", "thank_kindly", "woderful"}  # the chime starts with each of these
FRAME = 0.02
VOICED = 20  # dB: the frames of a line within this of its loudest, in audio.WORDS_BAND
CLEAR_LEAD, CLEAR_SHARE = 6, 0.9  # dB by which the voice leads everything else there, in this share of its frames
TYPICAL_LEAD = 12  # dB: the median lead over every voiced frame of every mix
KEPT_WORDS, LEAST_KEPT = 0.85, 0.5  # of the words heard from the lines alone: over all mixes, and in each line
HEARD_POINTS = 8  # evenly spread points of the tune at which each line is heard, besides its worst
FRAMES_PER_SECOND = 60  # the game's; a wait ends on a frame
SPAN, DEEPEST_HOLE = 0.05, 20  # s, dB: while the child stirs, no span falls this far below the sound's own median
QUICKEST_RISE, AUDIBLE = 0.01, 0.01  # s in which an effect reaches -40 dBFS
WORKERS = min(8, os.cpu_count() or 1)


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


def hear(sound, around=None):
    """What the recogniser makes of a line, in 0.4 s of silence or of whatever `around` plays with it."""
    quiet = audio.samples(0.4)
    heard = np.pad(mono(sound), quiet)
    if around is not None:
        heard += around[:len(heard)]
    speech = signal.resample_poly(heard, 16000, audio.RATE)
    speech += np.random.default_rng(0).normal(0, 2e-4, len(speech))  # the recogniser has never heard perfect silence
    with tempfile.TemporaryDirectory() as folder:
        np.round(speech * 32767).astype("<i2").tofile(f"{folder}/line.raw")
        pathlib.Path(folder, "list").write_text("line\n")
        model = "/usr/share/pocketsphinx/model/en-us"
        audio.run("pocketsphinx_batch", "-adcin", "yes", "-cepdir", ".", "-cepext", ".raw", "-ctl", "list",
                  "-hyp", "heard", "-hmm", f"{model}/en-us", "-lm", f"{model}/en-us.lm.bin",
                  "-dict", f"{model}/cmudict-en-us.dict", cwd=folder)
        return pathlib.Path(folder, "heard").read_text().split("(")[0].strip()


def mono(sound):
    """As the game's mixer plays it."""
    return sound.reshape(len(sound), -1).mean(axis=1)


def understood(said, heard):
    """How many of the words were heard, and how many were said."""
    words = re.findall(r"[a-z']+", said.lower())
    runs = difflib.SequenceMatcher(None, words, heard.split()).get_matching_blocks()
    return sum(run.size for run in runs), len(words)


def in_frames(sound):
    """Its 20 ms frames, one a row."""
    size = audio.samples(FRAME)
    return sound[:len(sound) // size * size].reshape(-1, size)


def words_band(sound):
    return signal.sosfiltfilt(signal.butter(4, audio.WORDS_BAND, "bandpass", fs=audio.RATE, output="sos"), sound)


class Mixes:
    """Each line over the tune, started at every frame of it, with the chime if the chime starts with it."""

    def __init__(self, tune, chime, longest):
        self.whole_tune, self.whole_chime = mono(tune), mono(chime)
        loop = self.whole_tune
        # Filtered three times round, so that the middle round has no edges.
        loop = words_band(np.tile(loop, 3))[len(loop):2 * len(loop)]
        self.points = len(loop) // audio.samples(FRAME)
        self.tune = in_frames(np.concatenate([loop, loop[:audio.samples(longest + FRAME)]]))
        self.tune_power = (self.tune**2).mean(axis=1)
        self.chime = words_band(np.pad(mono(chime), (0, audio.samples(longest))))

    def leads(self, name, line):
        """For every point of the tune, the voice's lead in dB over everything else in each voiced frame."""
        voice = (in_frames(words_band(mono(line)))**2).mean(axis=1)
        voiced = voice >= voice.max() * 10 ** (-VOICED / 10)
        frames = np.arange(len(voice))
        under = np.arange(self.points)[:, None] + frames
        others = self.tune_power[under]
        if name in CHIMED:
            chime = in_frames(self.chime)[:len(voice)]
            # The power of the sum: each part's own, and twice what they share.
            others = others + (chime**2).mean(axis=1) + 2 * (self.tune @ chime.T / chime.shape[1])[under, frames]
        return audio.decibels(np.sqrt(voice / np.maximum(others, 1e-18)))[:, voiced]

    def around(self, name, point, length):
        """What plays with a line that starts `point` frames into the tune, from 0.4 s before it to 0.4 s after it."""
        quiet = audio.samples(0.4)
        start = point * audio.samples(FRAME) - quiet
        sound = np.take(self.whole_tune, np.arange(start, start + length + 2 * quiet), mode="wrap")
        if name in CHIMED:
            sound[quiet:] += np.pad(self.whole_chime, (0, len(sound)))[:len(sound) - quiet]
        return sound


def strokes(sound, every, count=6):
    """The sound started again every `every` s, as a stirring child keeps it going."""
    stroke = mono(sound)
    return sum(np.pad(stroke, (audio.samples(index * every), audio.samples((count - index) * every)))
               for index in range(count))


def span_levels(sound):
    power = ndimage.uniform_filter1d(sound**2, audio.samples(SPAN), mode="constant")
    return audio.decibels(np.sqrt(np.maximum(power, 0)[audio.samples(SPAN / 2):-audio.samples(SPAN / 2)]))


def spectrogram(name, sound, width):
    """60 Hz to 16 kHz in even octaves, over the outline of the wave."""
    wave = mono(sound)
    hertz, _, spectra = signal.stft(wave, audio.RATE, nperseg=768, nfft=2048,
                                    noverlap=768 - np.clip(len(wave) // width, 16, 512))
    rows = np.searchsorted(hertz, np.geomspace(16000, 60, 160))
    heat = np.clip((audio.decibels(np.abs(spectra[rows])) + 90) / 70, 0, 1)
    colours = np.clip(3 * heat[..., None] - [0.4, 1.2, 2], 0, 1) + np.multiply.outer(heat * (1 - heat), [0, 0, 1.6])
    picture = Image.new("RGB", (width, 220))
    picture.paste(Image.fromarray(np.uint8(255 * colours.clip(0, 1))).resize((width - 6, 160)), (0, 14))
    pen = ImageDraw.Draw(picture)
    for x, part in enumerate(np.array_split(wave, width - 6)):
        pen.line([x, 197 - 20 * part.max() / audio.peak(wave), x, 197 - 20 * part.min() / audio.peak(wave)], "skyblue")
    pen.text((2, 2), f"{name}  {len(wave) / audio.RATE:.2f} s")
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

    def measure(self, name, sound, shortest, longest, loops=False, rises=False, remark=""):
        if loops:
            remark = f"seam {seam(sound):.2f}"
            self.expect(seam(sound) < 2, f"{name} clicks where it loops")
        if rises:
            rise = np.argmax(np.abs(mono(sound)) >= AUDIBLE) / audio.RATE
            remark = f"rises in {rise * 1000:.0f} ms"
            self.expect(rise <= QUICKEST_RISE, f"{name} takes {rise * 1000:.0f} ms to be heard")
        seconds = len(sound) / audio.RATE
        self.expect(shortest <= seconds <= longest, f"{name} lasts {seconds:.4f} s, not {shortest} to {longest} s")
        print(f"{name:22} {seconds:6.2f} s  peak {audio.decibels(audio.peak(sound)):5.1f} dB"
              f"  level {audio.level(sound):5.1f} dB  {remark}")

    def lines(self, lines, sounds):
        """The words that the recogniser hears in each line alone."""
        with concurrent.futures.ThreadPoolExecutor(WORKERS) as pool:
            hearings = list(pool.map(lambda line: hear(sounds[line.name]), lines))
        scores = [understood(line.words, heard) for line, heard in zip(lines, hearings)]
        for line, heard, (right, said) in zip(lines, hearings, scores):
            self.measure(line.name, sounds[line.name], 0.4, line.seconds, remark=f'{right}/{said} "{heard}"')
            self.expect(right >= LEAST_UNDERSTOOD * said, f'"{line.words}" was heard as "{heard}"')
        print("Words understood: {} of {}\n".format(*np.sum(scores, axis=0)))
        return {line.name: right for line, (right, _) in zip(lines, scores)}

    def mixes(self, lines, sounds, tune, chime, alone):
        """Each line in the game's mix: the voice's lead at every point of the tune, and what is heard at a few.

        Returns each line's mix at its worst point, to be looked at.
        """
        mixes = Mixes(tune, chime, max(len(sounds[line.name]) for line in lines) / audio.RATE)
        spread = np.linspace(0, mixes.points, HEARD_POINTS, endpoint=False).astype(int)
        every_lead, points, jobs = [], {}, []
        for line in lines:
            leads = mixes.leads(line.name, sounds[line.name])
            clear = np.percentile(leads, 100 * (1 - CLEAR_SHARE), axis=1)
            every_lead.append(leads.ravel())
            points[line.name] = (clear.argmin(), clear.min(), np.median(leads))
            jobs += [(line, point) for point in sorted({*spread, clear.argmin()})]

        def hear_in_mix(job):
            line, point = job
            sound = sounds[line.name]
            return hear(sound, mixes.around(line.name, point, len(sound)))

        with concurrent.futures.ThreadPoolExecutor(WORKERS) as pool:
            hearings = list(pool.map(hear_in_mix, jobs))
        kept = {line.name: [] for line in lines}
        for (line, point), heard in zip(jobs, hearings):
            kept[line.name].append((understood(line.words, heard)[0], point, heard))

        print(f"{'In the mix':22} {'worst at':>8}  {'lead there':>10}  {'median':>6}  words heard at "
              f"{len(spread)} points and the worst")
        looks = {}
        for line in lines:
            worst, lead, median = points[line.name]
            right, point, heard = min(kept[line.name], key=lambda hearing: hearing[0])
            total = sum(hearing[0] for hearing in kept[line.name])
            print(f"{line.name:22} {worst * FRAME:6.2f} s  {lead:7.1f} dB  {median:6.1f}  "
                  f"{total}/{alone[line.name] * len(kept[line.name])}, least {right} at {point * FRAME:.2f} s"
                  f' "{heard}"')
            self.expect(lead >= CLEAR_LEAD, f"{line.name}: the voice leads by {lead:.1f} dB in {CLEAR_SHARE:.0%} of "
                        f"its frames, {worst * FRAME:.2f} s into the tune")
            self.expect(total >= LEAST_KEPT * alone[line.name] * len(kept[line.name]),
                        f'{line.name} loses most of its words in the mix, such as "{heard}" {point * FRAME:.2f} s '
                        f"into the tune")
            looks[f"{line.name} at {worst * FRAME:.2f}"] = np.pad(mono(sounds[line.name]), audio.samples(0.4)) + \
                mixes.around(line.name, worst, len(sounds[line.name]))
        median = np.median(np.concatenate(every_lead))
        heard = sum(hearing[0] for hearings in kept.values() for hearing in hearings)
        possible = sum(alone[name] * len(hearings) for name, hearings in kept.items())
        print(f"Over every mix, the voice leads by a median {median:.1f} dB between {audio.WORDS_BAND[0]} and "
              f"{audio.WORDS_BAND[1]} Hz. Words heard in the mixes: {heard} of the {possible} heard alone "
              f"({heard / possible:.0%}).\n")
        self.expect(median >= TYPICAL_LEAD, f"the voice leads the rest of the mix by a median {median:.1f} dB only")
        self.expect(heard >= KEPT_WORDS * possible, f"only {heard / possible:.0%} of the words are heard in the mix")
        return looks

    def stirring(self, name, sound, every):
        """The sound started again every `every` s, on the first frame after, or a frame later still."""
        own = np.median(span_levels(mono(sound)))
        looks = {}
        for late in (0, 1):
            period = (np.ceil(every * FRAMES_PER_SECOND - 1e-6) + late) / FRAMES_PER_SECOND
            stream = strokes(sound, period)
            between = span_levels(stream)[audio.samples(period / 2):audio.samples(5.5 * period)]
            depth = own - between.min()
            print(f"{name} every {period:.3f} s: at worst {depth:.1f} dB below its median")
            self.expect(depth <= DEEPEST_HOLE, f"{name} every {period:.3f} s falls {depth:.1f} dB between strokes")
            looks[f"{name} every {period:.3f} s"] = stream
        return looks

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
    alone = report.lines(lines, sounds)
    tune = sounds[groups["music"][0]]
    looks = report.mixes(lines, sounds, tune, sounds["particle"], alone)
    for name in groups["music"]:
        report.measure(name, sounds[name], SHORTEST_TUNE, np.inf, loops=True)
    for effect in effects:
        # A loop that decodes to more than its own length has a gap.
        shortest = effect.seconds if effect.loops else 0.05
        rises = not (effect.loops or effect.repeats)  # a stroke fades in under the one before
        report.measure(effect.name, sounds[effect.name], shortest, effect.seconds, effect.loops, rises)
        if effect.repeats:
            looks |= report.stirring(effect.name, sounds[effect.name], effect.repeats)
    report.balance(*([sounds[name] for name in names] for names in groups.values()), chime=sounds["particle"])
    size = sum(path.stat().st_size for path in paths)
    report.expect(size < MOST_BYTES, "the files are too large")

    sheets.mkdir(parents=True, exist_ok=True)
    for group, names in groups.items():
        draw_sheet(sheets / f"{group}.png", {name: sounds[name] for name in names})
    draw_sheet(sheets / "mixes.png", looks)
    print(f"{len(paths)} files, {size / 1e6:.2f} MB. Spectrograms are in {sheets}.")
    sys.exit("\n".join(f"FAULT: {fault}" for fault in report.faults) or 0)


if __name__ == "__main__":
    main()
