#!/usr/bin/python3
"""Remakes the MP3 files in resources/sounds from the sources beside them. The same sources give the same bytes.

    voice/lines.txt      the spoken lines
    music/*.abc          the tune
    effects/recipes.py   the effects

It names the Debian packages that it needs if any is missing. Afterwards, run check.py.
"""

import argparse
import fnmatch

import packages

packages.require(packages.MAKING)

import audio
import foley
import music
import voice


def make_line(path, line):
    audio.write_mp3(path, audio.balanced(voice.speak(line), audio.VOICE_LEVEL, audio.VOICE_PEAK))


def make_tune(path, score):
    sound = audio.dipped(music.loop(score.read_text()), (audio.WORDS_BAND[0], float("inf")), audio.MUSIC_DIP)
    audio.write_mp3(path, audio.balanced(sound, audio.MUSIC_LEVEL, audio.MUSIC_PEAK), loops=True)


def make_effect(path, effect):
    audio.write_mp3(path, audio.balanced(effect.make(), effect.level, audio.EFFECT_PEAK), effect.loops)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("pattern", nargs="?", default="*", help="only these sounds, such as 'voice/lolly_*'")
    pattern = parser.parse_args().pattern

    jobs = [(f"voice/{line.name}.mp3", make_line, line) for line in voice.lines()]
    jobs += [(f"music/{score.stem}.mp3", make_tune, score) for score in (audio.SOURCES / "music").glob("*.abc")]
    jobs += [(f"effects/{effect.name}.mp3", make_effect, effect) for effect in foley.effects()]
    jobs = [job for job in jobs if fnmatch.fnmatch(job[0], pattern)]
    for done, (name, make, source) in enumerate(jobs, 1):
        make(audio.SOURCES / name, source)
        print(f"[{done}/{len(jobs)}] {name}", flush=True)


if __name__ == "__main__":
    main()
