#!/usr/bin/env python3
"""Turns the SVG sheets of assets/art into atlases, single pictures or a contact sheet. See docs/art.md."""

import argparse
import json
import re
import shutil
import sys
from pathlib import Path
from xml.sax.saxutils import escape

from packing import pack
from rendering import compose, extruded_image, image, render_sprites
from sheets import ArtError, load_sprites

ART_FOLDER = Path(__file__).resolve().parents[2] / "assets" / "art"


def build_atlas(art_folder, name, output):
    sprites = load_sprites(art_folder, art_folder / name)
    pages = pack(sprites)
    pictures = render_sprites(sprites)
    index = {"pages": [f"{name}.{number}.png" for number in range(len(pages))], "sprites": {}}
    (output / name).parent.mkdir(parents=True, exist_ok=True)
    for stale in output.glob(f"{name}.*.png"):
        stale.unlink()
    for number, page in enumerate(pages):
        markup = [extruded_image(pictures[sprite.name], x, y, *sprite.pixels) for sprite, x, y in page.placed]
        shutil.copyfile(compose(*page.pixels, markup, art_folder / name), output / index["pages"][number])
        for sprite, x, y in page.placed:
            index["sprites"][sprite.name] = {"page": number, "rect": [x, y, *sprite.pixels], "size": sprite.size,
                                             "pivot": sprite.pivot, "slice": sprite.slice}
    (output / f"{name}.json").write_text(json.dumps(index, sort_keys=True) + "\n")


def build_pictures(art_folder, name, output):
    output.mkdir(parents=True, exist_ok=True)
    for sprite, picture in render_sprites(load_sprites(art_folder, art_folder / name)).items():
        shutil.copyfile(picture, output / f"{sprite}.png")


def preview(art_folder, source, output, only, largest, background):
    sheet_width, gap, caption = 1600, 14, 34
    sprites = [sprite for sprite in load_sprites(art_folder, source) if re.search(only, sprite.name)]
    pictures = render_sprites(sprites)
    markup = [f'<rect width="100%" height="100%" fill="{background}"/>']
    x, y, row_height = gap, gap, 0
    for sprite in sprites:
        zoom = min(1, largest / max(sprite.size))
        width, height = (round(side * zoom) for side in sprite.size)
        cell_width = max(width, 8 * len(sprite.name), 60)
        if x + cell_width > sheet_width:
            x, y, row_height = gap, y + row_height + caption + gap, 0
        markup.append(f'<g transform="translate({x} {y})" font-family="sans-serif" font-size="14" fill="#FFF">'
                      f'<rect width="{width}" height="{height}" fill-opacity="0.12"/>'
                      f'{image(pictures[sprite.name], 0, 0, width, height)}'
                      f'<circle cx="{sprite.pivot[0] * width}" cy="{(1 - sprite.pivot[1]) * height}" r="2" '
                      'fill="#F0F"/>'
                      f'<text y="{height + 15}">{escape(sprite.name)}</text>'
                      f'<text y="{height + 31}">{sprite.size[0]:g}×{sprite.size[1]:g}</text></g>')
        x, row_height = x + cell_width + gap, max(row_height, height)
    shutil.copyfile(compose(sheet_width, y + row_height + caption + gap, markup, source), output)


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--art-folder", type=Path, default=ART_FOLDER)
    commands = parser.add_subparsers(required=True)
    for name, run, purpose in (("atlas", build_atlas, "pack a folder's sprites into pages and an index"),
                               ("pictures", build_pictures, "write each of a folder's sprites as a picture")):
        command = commands.add_parser(name, help=purpose)
        command.add_argument("name", help="the folder, relative to the art folder")
        command.add_argument("output", type=Path)
        command.set_defaults(run=run)
    command = commands.add_parser("preview", help="draw a labelled contact sheet")
    command.add_argument("source", type=Path, help="a sheet or an atlas folder")
    command.add_argument("output", type=Path)
    command.add_argument("--only", default="", help="a regular expression that sprite names must contain")
    command.add_argument("--largest", type=int, default=400, help="larger sprites are shrunk to this many pixels")
    command.add_argument("--background", default="#7A6FC4")
    command.set_defaults(run=preview)
    return vars(parser.parse_args())


if __name__ == "__main__":
    arguments = parse_arguments()
    try:
        arguments.pop("run")(**arguments)
    except (ArtError, OSError) as error:
        sys.exit(str(error))
