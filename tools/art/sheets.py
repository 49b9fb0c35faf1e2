"""Reads art sheets and turns each sprite into an SVG document that stands alone."""

import math
import re
from dataclasses import dataclass
from pathlib import Path
from xml.etree import ElementTree
from xml.etree.ElementTree import Element, SubElement
from xml.parsers import expat

SVG_NAMESPACE = "http://www.w3.org/2000/svg"
OUTLINE = "#4A2238"
PAINT_REFERENCE = re.compile(r"url\(#([^)]+)\)")


class ArtError(Exception):
    """A fault in the art; the message starts with the file and line."""


class SourceElement(Element):
    """An element that remembers where it was written."""

    where = ""

    def error(self, message):
        return ArtError(f"{self.where}: {message}")

    def numbers(self, attribute, count, default=None):
        if attribute not in self.attrib and default is not None:
            return default
        try:
            values = [float(word) for word in self.get(attribute, "").replace(",", " ").split()]
        except ValueError:
            values = []
        if len(values) != count:
            raise self.error(f"{attribute} needs {count} number(s)")
        return values


def parse(path):
    builder = ElementTree.TreeBuilder(element_factory=SourceElement)
    parser = expat.ParserCreate()

    def start(tag, attributes):
        if "xlink:href" in attributes:
            attributes["href"] = attributes.pop("xlink:href")
        builder.start(tag, attributes).where = f"{path}:{parser.CurrentLineNumber}"

    parser.StartElementHandler = start
    parser.EndElementHandler = builder.end
    parser.CharacterDataHandler = builder.data
    try:
        parser.Parse(path.read_bytes(), True)
    except expat.ExpatError as error:
        raise ArtError(f"{path}:{error.lineno}: {expat.ErrorString(error.code)}") from None
    return builder.close()


def add_unique(index, name, item):
    if name in index:
        raise ArtError(f"{item.where}: '{name}' is already defined at {index[name].where}")
    index[name] = item


class Library:
    """What the <defs> of some files offer: elements by id, and style rules."""

    def __init__(self, roots):
        self.styles = [style.text or "" for root in roots for style in root.iter("style")]
        self.elements = {}
        for root in roots:
            for element in root.iterfind(".//defs/*[@id]"):
                add_unique(self.elements, element.get("id"), element)


@dataclass
class Sprite:
    name: str
    where: str
    size: list
    pivot: list
    slice: list
    pixels: tuple
    document: str


class Sheet:
    """One SVG file of sprites. A name means the sheet's own definition, else a shared part, else a sprite."""

    def __init__(self, path, parts):
        self.root = parse(path)
        own = Library([self.root])
        self.styles = parts.styles + own.styles
        self.symbols = self.root.findall("symbol")
        inner = {item.get("id"): item for item in self.root.iterfind(".//*[@id]")}
        self.elements = inner | parts.elements | own.elements

    def sprites(self):
        for symbol in self.symbols:
            if not symbol.get("id"):
                raise symbol.error("a sprite needs an id")
            yield self._sprite(symbol, symbol.get("id"))
            if "data-blur" in symbol.attrib:
                yield self._sprite(symbol, symbol.get("id") + "_blur", *symbol.numbers("data-blur", 1))

    def _sprite(self, symbol, name, blur=0):
        left, top, width, height = symbol.numbers("viewBox", 4)
        (scale,) = symbol.numbers("data-scale", 1, [1])
        borders = symbol.numbers("data-slice", 4, [0, 0, 0, 0])
        if min(width, height, scale) <= 0:
            raise symbol.error("size and scale must be above zero")
        if borders[0] + borders[2] > width or borders[1] + borders[3] > height:
            raise symbol.error("data-slice is larger than the sprite")

        pixels = (math.ceil(width * scale), math.ceil(height * scale))
        svg = Element("svg", {"stroke-linejoin": "round", "stroke-linecap": "round"}, xmlns=SVG_NAMESPACE,
                      width=str(pixels[0]), height=str(pixels[1]), viewBox=symbol.get("viewBox"),
                      preserveAspectRatio="none")
        SubElement(svg, "style").text = "".join(self.styles)
        definitions = SubElement(svg, "defs")
        drawing = SubElement(svg, "g")
        drawing.append(Flattener(self.elements, definitions).flatten(symbol))
        if blur:
            smear = SubElement(definitions, "filter", {"color-interpolation-filters": "sRGB"}, id="motion.blur",
                               y="-50%", height="200%")
            SubElement(smear, "feGaussianBlur", stdDeviation=f"0.01 {blur}")
            drawing.set("filter", "url(#motion.blur)")
        return Sprite(name, symbol.where, [width, height], [-left / width, (top + height) / height], borders, pixels,
                      ElementTree.tostring(svg, encoding="unicode"))


class Flattener:
    """Copies a drawing as plain SVG, and everything it refers to into `definitions`."""

    def __init__(self, elements, definitions):
        self._elements = elements
        self._definitions = definitions
        self._copied = set()
        self._open = []
        self._clips = 0

    def flatten(self, source):
        attributes = {key: value for key, value in source.items() if key != "id" and not key.startswith("data-")}
        for key, value in attributes.items():
            for name in [value.removeprefix("#")] if key == "href" else PAINT_REFERENCE.findall(value):
                self._define(name, source)
        children = [self.flatten(child) for child in source]
        if "data-shade" in source.attrib:
            return self._shade(source, attributes, children)
        result = Element("g" if source.tag == "symbol" else source.tag, attributes)
        if source.tag in ("text", "tspan", "textPath"):
            result.text = source.text
        if source.tag == "tspan":
            result.tail = source.tail
        result.extend(children)
        return result

    def _find(self, name, user):
        if name not in self._elements:
            raise user.error(f"nothing is named '{name}'")
        return self._elements[name]

    def _define(self, name, user):
        if name in self._open:
            raise user.error(f"'{name}' refers to itself")
        if name in self._copied:
            return
        self._open.append(name)
        definition = self.flatten(self._find(name, user))
        definition.set("id", name)
        self._definitions.append(definition)
        self._copied.add(self._open.pop())

    def _ramp(self, source):
        colours = source.get("data-shade").split()
        if len(colours) == 1:
            colours = [stop.get("stop-color") for stop in self._find("ramp-" + colours[0], source)]
        if len(colours) != 3:
            raise source.error("data-shade needs a material, or three colours: rim, base and shade")
        return colours

    def _shade(self, source, attributes, details):
        """Lights a silhouette from the upper left: shade, shifted base, details, rim, outline."""
        rim, base, shade = self._ramp(source)
        (depth,) = source.numbers("data-depth", 1, [8])
        (ink,) = source.numbers("data-ink", 1, [6])
        rim_width = min(7, depth * 0.7)
        group = Element("g", {key: attributes.pop(key) for key in ("transform", "opacity") if key in attributes})

        def layer(parent, shift=0, **paint):
            paint = {key.replace("_", "-"): str(value) for key, value in paint.items()}
            SubElement(parent, source.tag, attributes | paint, transform=f"translate({shift * 0.78:.2f} {shift:.2f})")

        self._clips += 1
        clip = f"shade.{self._clips}"
        layer(SubElement(self._definitions, "clipPath", id=clip))
        layer(group, fill=shade)
        inside = SubElement(group, "g", {"clip-path": f"url(#{clip})"})
        layer(inside, -depth, fill=base)
        inside.extend(details)
        layer(inside, rim_width * 0.9, fill="none", stroke=rim, stroke_width=rim_width)
        layer(group, fill="none", stroke=OUTLINE, stroke_width=ink)
        return group


def load_sprites(art_folder, source):
    """The sprites of one sheet, or of every sheet in an atlas folder."""
    parts = Library([parse(path) for path in sorted(Path(art_folder, "parts").glob("*.svg"))])
    sprites = {}
    for path in sorted(source.glob("*.svg")) if source.is_dir() else [source]:
        for sprite in Sheet(path, parts).sprites():
            add_unique(sprites, sprite.name, sprite)
    return list(sprites.values())
