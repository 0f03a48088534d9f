#!/usr/bin/python3
"""Lays the baked pictures out on contact sheets, folder by folder, to be looked over by eye."""

import argparse
import fnmatch
import itertools
import pathlib

from PIL import Image, ImageDraw, ImageFont

import bake

SHEET = (1800, 1400)
CAPTION = 18


def sheet_of(names, folder, cell):
    columns = SHEET[0] // cell
    rows = -(-len(names) // columns)
    sheet = Image.new("RGBA", (min(columns, len(names)) * cell, rows * (cell + CAPTION)), "#dfe6ea")
    pen = ImageDraw.Draw(sheet)
    font = ImageFont.truetype("Quicksand-Bold.ttf", 11)
    for index, name in enumerate(names):
        left, top = index % columns * cell, index // columns * (cell + CAPTION)
        picture = Image.open(folder / f"{name}.png").convert("RGBA")
        picture.thumbnail((cell - 6, cell - 6), Image.LANCZOS)
        sheet.alpha_composite(picture, (left + (cell - picture.width) // 2, top + (cell - picture.height) // 2))
        pen.text((left + cell // 2, top + cell), name, fill="#234", font=font, anchor="mt")
    return sheet


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("pictures", type=pathlib.Path, help="the folder of baked pictures")
    parser.add_argument("sheets", type=pathlib.Path, help="where the sheets go")
    parser.add_argument("only", nargs="*", default=["*"], help="show only the pictures whose names match")
    parser.add_argument("--cell", type=int, default=180, help="room for one picture, in pixels")
    options = parser.parse_args()

    options.sheets.mkdir(parents=True, exist_ok=True)
    per_sheet = (SHEET[0] // options.cell) * (SHEET[1] // (options.cell + CAPTION))
    wanted = [name for name in bake.catalogue() if any(fnmatch.fnmatchcase(name, only) for only in options.only)]
    for family, members in itertools.groupby(wanted, lambda name: bake.catalogue()[name][0].split("/")[0]):
        names = list(members)
        for page, first in enumerate(range(0, len(names), per_sheet), 1):
            path = options.sheets / f"{family}-{page}.png"
            sheet_of(names[first:first + per_sheet], options.pictures, options.cell).save(path)
            print(path)


if __name__ == "__main__":
    main()
