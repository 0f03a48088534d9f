"""The ingredients of the recipes in resources/sounds/effects: noises, bubbles, knocks, grains and instruments.

Times are seconds, pitches are Hz. Every ingredient is equally loud by `audio.level`, so the gains in a `mix` say how
they compare. Where a value is a list, it glides evenly through the list.
"""

import dataclasses
import runpy
import typing
import zlib

import numpy as np
from scipy import signal

import music
from audio import RATE, SOURCES, faded, level, samples, trimmed, wrapped

CELESTA, GLOCKENSPIEL, MARIMBA, HARP = 8, 9, 12, 46  # General MIDI programs

_chance = np.random.RandomState()


@dataclasses.dataclass
class Effect:
    name: str
    level: float
    seconds: float
    loops: bool
    repeats: float
    recipe: typing.Callable

    def make(self):
        _chance.seed(zlib.crc32(self.name.encode()))
        sound = self.recipe()
        if self.loops:
            return wrapped(sound, self.seconds)
        if self.repeats:
            # Each stroke's start fades in as the one before fades out, and the two add up to the loop's own strength.
            stroke = wrapped(sound, self.repeats)
            overlap = samples(self.seconds - self.repeats)
            return faded(np.concatenate([stroke, stroke[:overlap]]), overlap / RATE, overlap / RATE)
        fitted = np.pad(sound, (0, samples(self.seconds)))[:samples(self.seconds)]
        return trimmed(faded(fitted, 0.001, self.seconds / 5))


def effect(name, level, seconds, loops=False, repeats=None):
    """Marks the recipe of `name`.mp3. `seconds` is the length of a loop, or the most that another effect lasts.

    An effect that the game starts again every `repeats` s, for as long as the child keeps at it, rings on over the next
    start: each stroke fades out as the next fades in.
    """
    return lambda recipe: Effect(name, level, seconds, loops, repeats, recipe)


def effects():
    recipes = runpy.run_path(SOURCES / "effects" / "recipes.py")
    return [value for value in recipes.values() if isinstance(value, Effect)]


def between(low, high):
    """A random value, the same in every making."""
    return low * (high / low) ** _chance.uniform()


def _glide(values, count):
    values = np.atleast_1d(values)
    return np.interp(np.linspace(0, 1, count), np.linspace(0, 1, len(values)), values)


def _even(sound):
    return sound / 10 ** (level(sound) / 20)


def _sum(timed_sounds):
    total = np.zeros(max(samples(start) + len(sound) for start, sound in timed_sounds))
    for start, sound in timed_sounds:
        total[samples(start):samples(start) + len(sound)] += sound
    return total


def mix(*layers):
    """Layers of (start, gain, sound) together."""
    return _even(_sum([(start, gain * sound) for start, gain, sound in layers]))


def shaped(sound, loudness):
    return _even(sound * _glide(loudness, len(sound)) ** 2)


def above(pitch, sound):
    """Only what lies above a pitch: everything below is cut away steeply."""
    return _even(signal.sosfiltfilt(signal.butter(8, pitch, "highpass", fs=RATE, output="sos"), sound))


def dying(sound):
    """Struck: at full strength at once, and gone by the end."""
    return _even(faded(sound * np.exp(-6 * np.linspace(0, 1, len(sound))), 0.0008, 0.003))


def noise(seconds, pitch, octaves=1.0):
    """A band of noise round a pitch."""
    count = samples(seconds)
    hertz, _, spectra = signal.stft(_chance.standard_normal(max(count, 512)), RATE, nperseg=512)
    distance = np.log2(np.maximum(hertz, 1)[:, None] / _glide(pitch, spectra.shape[1])) / octaves
    return _even(signal.istft(spectra * np.exp(-2 * distance**2), RATE)[1][:count])


def tone(seconds, pitch):
    return _even(np.sin(2 * np.pi * np.cumsum(_glide(pitch, samples(seconds))) / RATE))


def bubble(pitch, seconds=None, rise=1.5):
    """A bubble rings at a pitch that rises as it nears the surface. Small ones ring shorter; syrup damps them all."""
    return dying(tone(seconds or 2 / pitch**0.55, [pitch, pitch * rise]))


def knock(pitch, seconds, overtones=(2.4, 3.9, 5.6)):
    """A tap on something hard: dull like wood when short, ringing like china when long."""
    rings = [(0, 1 / ratio**1.5, dying(tone(seconds / ratio**0.5, pitch * ratio))) for ratio in (1, *overtones)]
    return mix(*rings, (0, 0.2, grain(min(pitch * 3, 6000))))


def grain(pitch, seconds=0.008):
    """The tiniest tick: a crystal landing or breaking."""
    return dying(noise(seconds, pitch))


def scatter(seconds, per_second, make):
    """Many sounds from `make`, at uneven times and strengths."""
    count = round(seconds * per_second)
    starts = (np.arange(count) + _chance.uniform(0, 2, count)) / per_second
    return _even(_sum([(start, between(0.25, 1) * make()) for start in starts]))


def flow(seconds, pitches, octaves=1.0):
    """A steady, gently wavering hiss between two pitches, made of overlapping puffs so that it can loop."""
    return scatter(seconds, 30, lambda: shaped(noise(0.3, between(*pitches), octaves), [0, 0.8, 1, 0.8, 0]))


def notes(program, abc, per_second):
    """A phrase of ABC notation in C major, the key of the game's tune."""
    sound, _ = music.perform(f"X:1\nM:none\nL:1/4\nQ:1/4={per_second * 60}\nK:C\n%%MIDI program {program}\n"
                             f"%%MIDI beat 80 80 80 1\n{abc} z{per_second * 2}\n")
    return _even(trimmed(sound.mean(axis=1), below=-60))
