"""What the sound tools share: the folders, the balance of the mix, measuring, and reading and writing sound files.

A sound is a NumPy array of samples between -1 and 1 at RATE: one value per sample, or two for stereo.
"""

import pathlib
import subprocess
import sys
import tempfile

import numpy as np
from scipy import ndimage, signal

RATE = 44100
SOURCES = pathlib.Path(__file__).resolve().parents[2] / "resources" / "sounds"

# The game plays every file at full volume, so the balance is in the files. Levels are `level()`'s decibels.
# The peaks leave room for a voice, the music, any effect and the success chime at the same instant.
VOICE_LEVEL, VOICE_PEAK = -16, 0.48
MUSIC_LEVEL, MUSIC_PEAK = -34, 0.15
EFFECT_PEAK = 0.24
# Hz: where one word is told from another.
WORDS_BAND = (500, 4000)
# The voice speaks over the music, so the music is this many dB softer from the words' band up, where the voice's
# vowels, consonants and hiss are, and keeps its strength in its bass.
MUSIC_DIP = 10

MP3_FRAME = 1152


def run(*command, **options):
    """Runs a program and returns what it printed; ends with its complaint if it fails."""
    result = subprocess.run([str(word) for word in command], capture_output=True, check=False, **options)
    if result.returncode:
        sys.exit(f"{command[0]} failed:\n{(result.stdout + result.stderr).decode(errors='replace')}")
    return result.stdout


def samples(seconds):
    return round(seconds * RATE)


def decibels(amplitude):
    return 20 * np.log10(np.maximum(amplitude, 1e-9))


def peak(sound):
    return np.abs(sound).max()


def level(sound):
    """How loud the loudest 0.3 s are, in dB below full scale, weighted like the ear: less bass, more treble."""
    channels = sound.reshape(len(sound), -1)
    heard = signal.sosfilt(signal.butter(2, 60, "highpass", fs=RATE, output="sos"), channels, axis=0)
    heard += 0.58 * signal.sosfilt(signal.butter(1, 1700, "highpass", fs=RATE, output="sos"), heard, axis=0)
    power = ndimage.uniform_filter1d((heard**2).mean(axis=1), samples(0.3), mode="constant")
    return decibels(np.sqrt(power.max()))


def balanced(sound, wanted_level, highest_peak):
    """The sound at the wanted level, turned down smoothly for the moments that would pass the peak."""
    sound = sound * 10 ** ((wanted_level - level(sound)) / 20)
    swing = np.abs(sound).reshape(len(sound), -1).max(axis=1)
    ceiling = 0.93 * highest_peak  # MP3 coding overshoots a little
    gain = ndimage.minimum_filter1d(ceiling / np.maximum(swing, ceiling), samples(0.012), mode="wrap")
    return (sound.T * ndimage.uniform_filter1d(gain, samples(0.01), mode="wrap")).T


def dipped(sound, band, decibels):
    """Softer in that band, and half an octave either side of it less so. The filter works round a loop, seamlessly."""
    octaves = np.log2(np.maximum(np.fft.rfftfreq(len(sound), 1 / RATE), 1))
    inside = np.clip(np.minimum(octaves - np.log2(band[0]), np.log2(band[1]) - octaves) / 0.5 + 0.5, 0, 1)
    gain = 10 ** (-decibels * np.sin(inside * np.pi / 2) ** 2 / 20)
    return np.fft.irfft(np.fft.rfft(sound, axis=0) * gain.reshape(-1, *[1] * (sound.ndim - 1)), len(sound), axis=0)


def faded(sound, rise, fall):
    time = np.arange(len(sound)) / RATE
    return sound * np.sin(np.clip(np.minimum(time / rise, time[::-1] / fall), 0, 1) * np.pi / 2) ** 2


def trimmed(sound, below=-50):
    """Without the silence before and after it."""
    audible = np.flatnonzero(decibels(np.abs(sound) / peak(sound)) > below)
    return faded(sound[max(audible[0] - samples(0.002), 0):audible[-1]], 0.002, 0.02)


def wrapped(sound, seconds):
    """A loop of that length: whatever rings on past its end is heard over its beginning."""
    loop = np.zeros((samples(seconds), *sound.shape[1:]))
    np.add.at(loop, np.arange(len(sound)) % len(loop), sound)
    return loop


def write_mp3(path, sound, loops=False):
    """Encodes a sound so that it decodes to exactly its own number of samples."""
    if loops:
        # An encoder smears the edges of what it is given, so it gets a frame of the loop's other end on each side.
        sound = np.concatenate([sound[-MP3_FRAME:], sound, sound[:MP3_FRAME]])
    with tempfile.NamedTemporaryFile() as encoded:
        run("lame", "--quiet", "-r", "-s", RATE / 1000, "--resample", RATE / 1000, "-V", 3, "--noreplaygain",
            "-m", "j" if sound.ndim == 2 else "m", "-", encoded.name,
            input=np.round(sound * 32767).astype("<i2").tobytes())
        mp3 = bytearray(encoded.read())
    if loops:
        skip_at_both_ends(mp3, MP3_FRAME)
    path.write_bytes(mp3)


def skip_at_both_ends(mp3, count):
    """Adds to the delay and padding (12 bits each) in the LAME header, which decoders leave out, and renews its CRC."""
    header = mp3.index(b"LAME")
    gaps, checksum = slice(header + 21, header + 24), slice(header + 34, header + 36)
    mp3[gaps] = (int.from_bytes(mp3[gaps], "big") + (count << 12) + count).to_bytes(3, "big")
    crc = 0
    for byte in mp3[:checksum.start]:
        crc ^= byte
        for _ in range(8):
            crc = crc >> 1 ^ (0xA001 if crc & 1 else 0)
    mp3[checksum] = crc.to_bytes(2, "big")
