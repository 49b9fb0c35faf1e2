"""Places sprites on texture pages."""

from dataclasses import dataclass, field

from sheets import ArtError

PAGE_SIZE = 2048
PADDING = 2


@dataclass
class Page:
    """`placed` holds (sprite, x, y) in pixels from the top left; `free` holds the empty (x, y, width, height)."""

    placed: list = field(default_factory=list)
    free: list = field(default_factory=lambda: [(0, 0, PAGE_SIZE, PAGE_SIZE)])

    @property
    def pixels(self):
        return (max(x + sprite.pixels[0] for sprite, x, _ in self.placed) + PADDING,
                max(y + sprite.pixels[1] for sprite, _, y in self.placed) + PADDING)

    def place(self, sprite):
        """Puts the sprite in the highest gap that holds it; false when there is none."""
        width, height = (side + 2 * PADDING for side in sprite.pixels)
        gaps = [gap for gap in self.free if gap[2] >= width and gap[3] >= height]
        if not gaps:
            return False
        gap = min(gaps, key=lambda gap: (gap[1], gap[0]))
        x, y, gap_width, gap_height = gap
        self.free.remove(gap)
        self.free += [(x + width, y, gap_width - width, height), (x, y + height, gap_width, gap_height - height)]
        self.placed.append((sprite, x + PADDING, y + PADDING))
        return True


def pack(sprites):
    pages = []
    for sprite in sorted(sprites, key=lambda sprite: (-sprite.pixels[1], -sprite.pixels[0], sprite.name)):
        if any(page.place(sprite) for page in pages):
            continue
        pages.append(Page())
        if not pages[-1].place(sprite):
            raise ArtError(f"{sprite.where}: '{sprite.name}' is over {PAGE_SIZE - 2 * PADDING} pixels; "
                           "lower its data-scale")
    return pages
