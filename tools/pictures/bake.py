#!/usr/bin/python3
"""Bakes the SVG templates in resources/pictures into the PNG files that the game loads.

A template `bowl.svg` makes `bowl.png`. A template that makes other or several pictures lists them:

    {# picture: gummy_candy{shape}_{flavour}.png for shape in 1..5, flavour in 1..8 #}
    {# picture: BT_Home.png with symbol = home, colour = lime #}

The template sees those variables, and `picture`, its output's name without the ending. Besides Jinja's own it has
`sin`, `cos`, `sqrt`, `rng(seed)` for scatter that is the same in every bake, and `place(...)` to use another picture.
"""

import argparse
import base64
import fnmatch
import functools
import hashlib
import itertools
import json
import math
import multiprocessing
import pathlib
import random
import re
import subprocess
import sys

import jinja2

SOURCES = pathlib.Path(__file__).resolve().parents[2] / "resources" / "pictures"
DECLARATION = re.compile(r"\{#\s*picture:\s*(\S+)\.png(.*?)#\}", re.S)


def declared(template):
    """Yields the name and the variables of each picture that a template makes."""
    for pattern, clauses in DECLARATION.findall(template.read_text()) or [(template.stem, "")]:
        choices = {key: range(int(first), int(last) + 1)
                   for key, first, last in re.findall(r"(\w+) in (\d+)\.\.(\d+)", clauses)}
        choices |= {key: [int(value) if value.isdigit() else value]
                    for key, value in re.findall(r"(\w+) = ([\w-]+)", clauses)}
        for values in itertools.product(*choices.values()):
            variables = dict(zip(choices, values))
            yield pattern.format(**variables), variables


@functools.cache
def catalogue():
    pictures = {}
    for template in sorted(SOURCES.rglob("*.svg")):
        for name, variables in declared(template):
            if name in pictures:
                sys.exit(f"{name}.png is made by both {pictures[name][0]} and {template}")
            pictures[name] = (template.relative_to(SOURCES).as_posix(), variables)
    return pictures


def place(name, x, y, scale=1, turn=0):
    """Another picture, with its centre at (x, y) and turned clockwise."""
    svg = drawing(name)
    width, height = map(float, re.search(r'<svg[^>]*? width="([\d.]+)" height="([\d.]+)"', svg).groups())
    data = base64.b64encode(svg.encode()).decode()
    return (f'<image transform="translate({x} {y}) rotate({turn}) scale({scale})" x="{-width / 2}" y="{-height / 2}" '
            f'width="{width}" height="{height}" href="data:image/svg+xml;base64,{data}"/>')


@functools.cache
def templates():
    environment = jinja2.Environment(loader=jinja2.FileSystemLoader(SOURCES), undefined=jinja2.StrictUndefined,
                                     finalize=lambda value: round(value, 3) if isinstance(value, float) else value)
    environment.globals.update(place=place, rng=random.Random, sqrt=math.sqrt,
                               sin=lambda degrees: math.sin(math.radians(degrees)),
                               cos=lambda degrees: math.cos(math.radians(degrees)))
    return environment


@functools.cache
def drawing(name):
    template, variables = catalogue()[name]
    return templates().get_template(template).render(picture=name, **variables).strip()


def bake(job):
    """Renders one picture unless its drawing is unchanged. Returns its name, fingerprint and error."""
    name, known, folder = job
    try:
        svg = drawing(name).encode()
        fingerprint = hashlib.sha256(svg).hexdigest()
        target = folder / f"{name}.png"
        if fingerprint != known or not target.exists():
            png = subprocess.run(["rsvg-convert", "--unlimited"], input=svg, capture_output=True, check=True).stdout
            target.write_bytes(png)
        return name, fingerprint, None
    except subprocess.CalledProcessError as error:
        return name, None, error.stderr.decode().strip()
    except (jinja2.TemplateError, LookupError, TypeError) as error:
        return name, None, repr(error)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("folder", type=pathlib.Path, help="where the PNG files go")
    parser.add_argument("only", nargs="*", default=["*"], help="bake only the pictures whose names match")
    options = parser.parse_args()

    options.folder.mkdir(parents=True, exist_ok=True)
    ledger = options.folder / ".baked.json"
    baked = json.loads(ledger.read_text()) if ledger.exists() else {}
    for name in baked.keys() - catalogue().keys():
        (options.folder / f"{name}.png").unlink(missing_ok=True)
        del baked[name]

    jobs = [(name, baked.get(name), options.folder) for name in catalogue()
            if any(fnmatch.fnmatchcase(name, pattern) for pattern in options.only)]
    failed = False
    with multiprocessing.Pool() as pool:
        for done, (name, fingerprint, error) in enumerate(pool.imap_unordered(bake, jobs, chunksize=4), 1):
            baked[name] = fingerprint
            if error:
                failed = True
                print(f"{catalogue()[name][0]}: {name}.png: {error}", file=sys.stderr)
            if done % 100 == 0 or done == len(jobs):
                print(f"Pictures: {done} of {len(jobs)}", flush=True)
    ledger.write_text(json.dumps(baked, indent=0))
    return failed


if __name__ == "__main__":
    sys.exit(main())
