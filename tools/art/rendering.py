"""Renders SVG documents to PNG through a cache that every build tree of the user shares."""

import functools
import hashlib
import os
import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from packing import PADDING
from sheets import SVG_NAMESPACE, ArtError


@functools.cache
def cache_folder():
    folder = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache", "zandor", "art")
    folder.mkdir(parents=True, exist_ok=True)
    return folder


@functools.cache
def renderer_version():
    return subprocess.run(["rsvg-convert", "--version"], capture_output=True, check=True).stdout


def render(document, where):
    """The cached picture of a document, which may show other cached pictures by their file names."""
    content = document.encode()
    picture = cache_folder() / f"{hashlib.sha256(renderer_version() + content).hexdigest()[:32]}.png"
    if picture.exists():
        return picture
    with tempfile.NamedTemporaryFile(dir=cache_folder(), suffix=".svg") as source:
        source.write(content)
        source.flush()
        draft = Path(source.name).with_suffix(".png")
        result = subprocess.run(["rsvg-convert", source.name, "--output", draft], capture_output=True, text=True)
    if result.returncode != 0:
        draft.unlink(missing_ok=True)
        raise ArtError(f"{where}: {result.stderr.strip()}")
    # Another build may be reading the cache, so the picture appears whole or not at all.
    return draft.replace(picture)


def render_sprites(sprites):
    """Pictures by sprite name."""
    with ThreadPoolExecutor(max_workers=4) as pool:
        pictures = pool.map(lambda sprite: render(sprite.document, sprite.where), sprites)
        return {sprite.name: picture for sprite, picture in zip(sprites, pictures)}


def compose(width, height, markup, where):
    return render(f'<svg xmlns="{SVG_NAMESPACE}" width="{width}" height="{height}">{"".join(markup)}</svg>', where)


def image(picture, x, y, width, height):
    return (f'<image href="{picture.name}" x="{x}" y="{y}" width="{width}" height="{height}" '
            'preserveAspectRatio="none"/>')


def extruded_image(picture, x, y, width, height):
    """The picture with its edges repeated across its padding, so that filtering never reads the gap beside it."""
    def bands(start, length):
        """(start, length, shift) of the picture itself and of each line of padding on either side."""
        return [(start, length, 0)] + [band for step in range(1, PADDING + 1)
                                       for band in ((start - step, 1, -step), (start + length - 1 + step, 1, step))]

    edges = [(left, top, across, down, dx, dy)
             for left, across, dx in bands(x, width) for top, down, dy in bands(y, height) if dx or dy]
    strips = [f'<svg x="{left}" y="{top}" width="{across}" height="{down}">'
              f'{image(picture, x + dx - left, y + dy - top, width, height)}</svg>'
              for left, top, across, down, dx, dy in edges]
    return "".join(strips) + image(picture, x, y, width, height)
