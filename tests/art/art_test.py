"""Runs the art tool on small sheets and checks the atlases it writes."""

import itertools
import json
import os
import struct
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

TOOL = Path(__file__).resolve().parents[2] / "tools" / "art" / "art.py"


class AtlasTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.write("parts/shared.svg", '<defs><circle id="dot" r="4" fill="red"/></defs>')

    def write(self, name, markup):
        path = self.folder / "art" / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(f"<svg>\n{markup}\n</svg>")

    def run_tool(self, markup):
        self.write("isles/one/sheet.svg", markup)
        command = [sys.executable, "-B", TOOL, "--art-folder", self.folder / "art", "atlas", "isles/one", self.folder]
        return subprocess.run(command, env=os.environ | {"XDG_CACHE_HOME": str(self.folder)}, capture_output=True,
                              text=True)

    def build(self, markup):
        result = self.run_tool(markup)
        self.assertEqual(result.returncode, 0, result.stderr)
        atlas = json.loads((self.folder / "isles/one.json").read_text())
        return atlas["sprites"], [(self.folder / page).read_bytes() for page in atlas["pages"]]

    def test_size_and_slice_stay_logical_and_the_pivot_has_y_up(self):
        sprites, _ = self.build('<symbol id="a" viewBox="-10 -60 40 80" data-scale="0.5" data-slice="1 2 3 4"/>')
        self.assertEqual(sprites["a"], {"page": 0, "rect": [2, 2, 20, 40], "size": [40, 80], "pivot": [0.25, 0.25],
                                        "slice": [1, 2, 3, 4]})

    def test_sprites_spill_onto_more_pages_without_touching(self):
        sizes = [(1500, 1500), (900, 700), (500, 1200), (500, 300), (40, 1900), (300, 300), (700, 500)]
        sprites, pages = self.build("".join(f'<symbol id="s{w}x{h}" viewBox="0 0 {w} {h}"/>' for w, h in sizes))
        self.assertEqual((len(sprites), len(pages)), (len(sizes), 2))
        for sprite in sprites.values():
            x, y, width, height = sprite["rect"]
            page_width, page_height = struct.unpack(">II", pages[sprite["page"]][16:24])
            self.assertTrue(x + width < page_width <= 2048 and y + height < page_height <= 2048, sprite)
        for a, b in itertools.combinations(sprites.values(), 2):
            gap = max(p[axis] - q[axis] - q[axis + 2]
                      for p, q in itertools.permutations((a["rect"], b["rect"])) for axis in (0, 1))
            self.assertTrue(a["page"] != b["page"] or gap >= 2, (a, b))

    def test_a_changed_part_is_not_served_from_the_cache(self):
        sheet = '<symbol id="a" viewBox="-5 -5 10 10"><use href="#dot"/></symbol>'
        _, before = self.build(sheet)
        self.write("parts/shared.svg", '<defs><circle id="dot" r="4" fill="blue"/></defs>')
        self.assertNotEqual(self.build(sheet)[1], before)

    def test_faults_name_the_file_and_line(self):
        for markup, message in [
            ('<symbol id="a" viewBox="0 0 9 9"><use href="#gone"/></symbol>', "nothing is named 'gone'"),
            ('<symbol id="a" viewBox="0 0 9 9"><use href="#a"/></symbol>', "refers to itself"),
            ('<symbol id="a" viewBox="0 0 9 9"><path data-shade="tin"/></symbol>', "ramp-tin"),
            ('<symbol id="a" viewBox="0 0 9 9"/>' * 2, "already defined"),
            ('<symbol id="a" viewBox="0 0 9"/>', "viewBox needs 4"),
            ('<symbol id="a" viewBox="0 0 9 9" data-slice="5 0 5 0"/>', "larger than the sprite"),
            ('<symbol id="a" viewBox="0 0 9 3000"/>', "lower its data-scale"),
            ("<symbol></g>", "mismatched tag"),
        ]:
            with self.subTest(message):
                result = self.run_tool(markup)
                self.assertEqual(result.returncode, 1)
                self.assertRegex(result.stderr, f"sheet.svg:2: .*{message}")


if __name__ == "__main__":
    unittest.main()
