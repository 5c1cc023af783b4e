#!/usr/bin/python3
"""Paints assets/textures/: the surfaces of the six board styles, the paper and the felt.

    /usr/bin/python3 assets/make_textures.py [name ...]

Needs the Debian packages python3-numpy and python3-pil. The pictures are committed, so building the
game needs neither.

Every picture tiles in both directions, because all noise is made in the frequency domain and all
patterns divide SIZE. Grain runs along x. Relief is baked in, lit from the top left, since the game
shows the pictures with a plain diffuse material. Lengths are in pixels.
"""

import sys
import zlib
from dataclasses import dataclass
from pathlib import Path

import numpy as np
from PIL import Image

SIZE = 1024
Y, X = np.mgrid[0:SIZE, 0:SIZE].astype(float)
OUTPUT = Path(__file__).parent / "textures"


# Fields and colours


def blur(field, along, across=None):
    fx = np.fft.rfftfreq(SIZE)[None, :] * along
    fy = np.fft.fftfreq(SIZE)[:, None] * (across or along)
    return np.fft.irfft2(np.fft.rfft2(field) * np.exp(-2 * np.pi**2 * (fx**2 + fy**2)))


def noise(rng, along, across=None):
    """Smooth noise of mean 0 and deviation 1, with features about this long and this wide."""
    field = blur(rng.standard_normal((SIZE, SIZE)), along, across)
    return (field - field.mean()) / field.std()


def clouds(rng, along, across=None, roughness=0.6, octaves=7):
    """Noise with ever finer detail, each octave `roughness` times as strong as the last."""
    field = sum(
        roughness**n * noise(rng, along / 2**n, (across or along) / 2**n) for n in range(octaves)
    )
    return field / field.std()


def sample(field, x, y):
    """The field between its pixels, repeated without end."""
    left, top = np.floor(x).astype(int), np.floor(y).astype(int)
    dx, dy = x - left, y - top

    def row(n):
        return field[n % SIZE, left % SIZE] * (1 - dx) + field[n % SIZE, (left + 1) % SIZE] * dx

    return row(top) * (1 - dy) + row(top + 1) * dy


def ramp(field, start, end):
    """0 at `start`, 1 at `end`, smooth between."""
    t = np.clip((field - start) / (end - start), 0, 1)
    return t * t * (3 - 2 * t)


def wrapped(offset, period):
    """The offset from the nearest multiple of the period."""
    return (offset + period / 2) % period - period / 2


def cells(rng, count, x=X, y=Y):
    """Distances to the nearest and second nearest of count x count scattered points."""
    points = rng.random((count, count, 2))
    x, y = x * count / SIZE, y * count / SIZE
    column, row = np.floor(x).astype(int), np.floor(y).astype(int)
    distances = []
    for i in (-1, 0, 1):
        for j in (-1, 0, 1):
            point = points[(row + j) % count, (column + i) % count]
            distances.append(np.hypot(column + i + point[..., 0] - x, row + j + point[..., 1] - y))
    return np.sort(distances, axis=0)[:2] * SIZE / count


def rgb(colour):
    return np.array(list(bytes.fromhex(colour))) / 255 if isinstance(colour, str) else colour


def mix(under, over, amount):
    return rgb(under) + (rgb(over) - rgb(under)) * np.clip(amount, 0, 1)[..., None]


def shade(picture, change):
    """Brighter where the change is positive; 0.1 is about a tenth."""
    return rgb(picture) * np.exp(change)[..., None]


def relief(picture, height):
    slope = sum(np.roll(height, -1, axis) - np.roll(height, 1, axis) for axis in (0, 1))
    return shade(picture, 0.6 * np.tanh(slope / 2))


# Pieces laid side by side


@dataclass
class Layout:
    """For each pixel, the piece that covers it and where on that piece it lies."""

    piece: np.ndarray
    along: np.ndarray
    across: np.ndarray
    length: int
    width: int

    def each(self, rng, low=-1.0, high=1.0):
        """One random value to a piece."""
        return rng.uniform(low, high, self.piece.max() + 1)[self.piece]

    def from_edge(self):
        from_end = np.minimum(self.along, self.length - 1 - self.along)
        from_side = np.minimum(self.across, self.width - 1 - self.across)
        return np.minimum(from_end, from_side) + 0.5

    def scatter(self, rng, field):
        """A different part of the field on each piece, turned the way the piece lies."""
        return sample(
            field, self.along + self.each(rng, 0, SIZE), self.across + self.each(rng, 0, SIZE)
        )


def courses(length, width, stagger=0.0):
    """Rows of pieces, each row shifted by `stagger` pieces against the last."""
    row = Y // width
    x = (X + np.round(row * stagger * length)) % SIZE
    return Layout((row * SIZE + x // length).astype(int), x % length, Y % width, length, width)


def herringbone(length, width):
    span = length // width
    phase = (X // width - Y // width) % (2 * span)
    lying = phase < span
    along = np.where(lying, phase * width + X % width, (2 * span - 1 - phase) * width + Y % width)
    across = np.where(lying, Y, X) % width
    left = (X - np.where(lying, along, across)) % SIZE // width
    top = (Y - np.where(lying, across, along)) % SIZE // width
    return Layout((top * SIZE + left).astype(int), along, across, length, width)


def joints(picture, edge, gap, darkness=0.7):
    """Dark gaps between pieces with softened edges."""
    picture = relief(picture, 0.5 * ramp(edge, 0, gap + 3))
    return shade(picture, -darkness * ramp(edge, gap + 1, gap - 1) - 0.08 * np.exp(-edge / 7))


def studs(picture, dx, dy, radius, colour):
    """Round heads, given each pixel's offset from the nearest one."""
    distance = np.hypot(dx, dy)
    shadow = ramp(np.hypot(dx - radius / 4, dy - radius / 3), 1.6 * radius, 0.7 * radius)
    glint = ramp(np.hypot(dx + radius / 3, dy + radius / 3), 0.6 * radius, 0)
    head = shade(colour, 0.4 * glint - 0.35 * np.clip((dx + dy) / radius, -2, 2))
    return mix(shade(picture, -0.7 * shadow), head, ramp(distance, radius + 0.8, radius - 0.8))


# Wood


def wood(rng, boards, light, dark, rings=9.0, figure=0.5, variety=0.08):
    """Boards sawn from a log at a wandering depth, which gives the arches of flat-sawn timber."""
    heart = boards.across - boards.width * boards.each(rng, -0.2, 1.2)
    depth = boards.width * (0.55 + 0.09 * boards.scatter(rng, noise(rng, 170, 110)))
    radius = np.hypot(heart, depth) + 0.9 * boards.scatter(rng, clouds(rng, 50, 7, octaves=4))
    year = radius / rings + boards.each(rng, 0, 50)
    year += 0.5 * np.sin(year * 1.3) + 0.3 * np.sin(year * 0.47)
    late_wood = ramp(year % 1, 0.1, 0.85) ** 2 * ramp(year % 1, 1, 0.85)
    bands = sample(noise(rng, 3), year * 2.5, boards.each(rng, 0, SIZE))
    streaks = boards.scatter(rng, clouds(rng, 160, 7, roughness=0.8, octaves=5))
    pores = ramp(boards.scatter(rng, noise(rng, 4.5, 0.45)), 0.6, 2.2)
    tone = 0.3 + figure * (late_wood - 0.25) + 0.09 * bands + 0.1 * streaks
    return shade(
        mix(light, dark, tone + pores * (0.14 + 0.3 * late_wood)),
        variety * boards.each(rng) + 0.025 * boards.scatter(rng, noise(rng, 40, 25)),
    )


def veneer(rng, light, dark, leaves=4, **grain):
    """Leaves glued edge to edge, without a gap."""
    return wood(rng, courses(SIZE, SIZE // leaves), light, dark, variety=0.025, **grain)


def parquet(rng):
    blocks = herringbone(256, 64)
    picture = wood(rng, blocks, "a5743f", "5a351a", rings=4.5, figure=0.4, variety=0.17)
    return joints(picture, blocks.from_edge(), 0.8)


def weathered_planks(rng, light, dark, stain, variety):
    planks = courses(SIZE, 128, stagger=0.375)
    picture = wood(rng, planks, light, dark, rings=6, variety=variety)
    wear = planks.scatter(rng, clouds(rng, 90, 14, roughness=0.8))
    picture = mix(picture, stain, 0.4 * ramp(wear + 1.3 * planks.each(rng), -0.5, 2.5))
    splits = ramp(planks.scatter(rng, noise(rng, 45, 0.8) + 0.2 * noise(rng, 2)), 2.4, 3.2)
    saw_marks = planks.scatter(rng, noise(rng, 1.2, 30)) * ramp(wear, 0, 2)
    picture = shade(picture, 0.03 * saw_marks - 0.6 * splits)
    dx, dy = np.abs(wrapped(planks.along, SIZE)) - 22, wrapped(planks.across - 32, 64)
    picture = shade(picture, -0.3 * ramp(np.hypot(dx / 3, dy), 9, 0))
    picture = mix(picture, "26221f", ramp(np.hypot(dx, dy), 4, 2.5))
    return joints(picture, planks.from_edge() + 0.35 * noise(rng, 14, 3), 1.6, darkness=1.1)


# Stone


def marble(rng, ground, cloud, vein):
    picture = mix(ground, cloud, 0.35 + 0.2 * clouds(rng, 70, roughness=0.7))
    for repeats, width, strength in ((1, 0.02, 0.55), (2, 0.016, 0.35), (4, 0.025, 0.2)):
        wander = 0.1 * (repeats + 1) * clouds(rng, 150, roughness=0.48, octaves=8)
        course = (repeats * X + (repeats + 1) * Y) / SIZE + wander
        distance = np.abs(wrapped(course, 1))
        line = 0.75 * np.exp(-distance / width) + 0.35 * np.exp(-distance / (6 * width))
        picture = mix(picture, vein, strength * line * ramp(clouds(rng, 80), -1.5, 1.2))
    return picture


def chequered_marble(rng):
    tiles = courses(256, 256)
    picture = mix(
        marble(rng, "d9d5ca", "bdb9ae", "8a867c"),
        marble(rng, "6f8389", "55676e", "cdd5d3"),
        (X // 256 + Y // 256) % 2,
    )
    return joints(shade(picture, 0.04 * tiles.each(rng)), tiles.from_edge(), 1.2, darkness=0.4)


def cracks(rng, count):
    """1 in a crack, 0 away from any; they taper and die out."""
    x, y = (axis + 15 * clouds(rng, 40, roughness=0.55) for axis in (X, Y))
    nearest, second = cells(rng, count, x, y)
    width = 2.6 * ramp(clouds(rng, 70), -0.7, 1.6)
    return np.exp(-(((second - nearest) / (width + 0.6)) ** 2)) * ramp(width, 0, 1)


def concrete(rng, light, dark, crack_count):
    picture = mix(light, dark, 0.45 + 0.17 * clouds(rng, 80, roughness=0.8, octaves=8))
    stains = clouds(rng, 60, roughness=0.7)
    picture = shade(picture, 0.03 * noise(rng, 0.6) - 0.09 * ramp(stains, 0.7, 1.2))
    pits = ramp(noise(rng, 1.6) + 0.35 * noise(rng, 40), 2.8, 3.6)
    broken = np.maximum(cracks(rng, crack_count), 0.4 * cracks(rng, 3 * crack_count))
    picture = shade(picture, -0.35 * pits - 0.7 * broken - 0.5 * blur(broken, 6))
    return relief(picture, 0.16 * clouds(rng, 7, octaves=4) - 0.6 * pits - 0.6 * broken)


def brick(rng):
    bricks = courses(SIZE // 4, SIZE // 16, stagger=0.5)
    clay = mix("a85a3a", "6a3226", bricks.each(rng, 0, 1) + 0.18 * clouds(rng, 14, roughness=0.8))
    clay = shade(clay, 0.12 * bricks.each(rng) - 0.35 * ramp(noise(rng, 1.3), 2, 3))
    lime = bricks.scatter(rng, clouds(rng, 40, 20, roughness=0.85))
    clay = mix(clay, "c4b3a0", 0.4 * ramp(lime, 0.5, 2.6))
    edge = blur(bricks.from_edge(), 1.5) + 0.9 * clouds(rng, 6, octaves=3)
    face = ramp(edge, 3.5, 6)
    picture = mix(shade("978c7c", 0.09 * noise(rng, 0.7)), clay, face)
    shadow = (1 - face) * np.roll(blur(face, 1.5), (4, 3), (0, 1))
    height = 0.7 * ramp(edge, 3, 9) + 0.25 * clouds(rng, 5, octaves=4)
    return relief(shade(picture, -0.55 * shadow), height)


def asphalt(rng):
    chips = ramp(noise(rng, 1.3), 0.6, 1.8)
    picture = mix("38393c", "77777a", chips * (0.45 + 0.25 * noise(rng, 2)))
    line = ramp(np.abs(Y - SIZE / 2) + noise(rng, 2), 17, 14)
    dashes = ramp(np.abs(wrapped(X - 256, 512)) + noise(rng, 2), 150, 147)
    paint = line * dashes * ramp(clouds(rng, 12, roughness=0.95, octaves=5), -2.2, -0.2)
    picture = mix(picture, "d6d2c4", 0.85 * paint)
    tyre_marks = ramp(clouds(rng, 400, 16, octaves=4), 0.3, 2.2)
    picture = shade(picture, 0.04 * clouds(rng, 70) - 0.16 * tyre_marks)
    return relief(picture, 0.3 * noise(rng, 1) + 0.3 * chips)


# Metal


def brushed(rng, colour):
    lines = 0.035 * noise(rng, 45, 0.4) + 0.02 * noise(rng, 130, 2) + 0.015 * noise(rng, 0.5)
    return shade(colour, lines + 0.05 * noise(rng, 70, 170) + 0.03 * clouds(rng, 40))


def scratched(rng, picture, count):
    marks = np.zeros((SIZE, SIZE))
    for _ in range(count):
        (x, y), angle, bend = rng.uniform(0, SIZE, 2), rng.uniform(0, np.pi), rng.normal(0, 0.001)
        step = np.arange(0, rng.uniform(20, 170), 0.5)
        xs, ys = x + step * np.cos(angle + bend * step), y + step * np.sin(angle + bend * step)
        depth = rng.uniform(0.1, 0.4) * np.sin(np.pi * step / step[-1])
        marks[ys.astype(int) % SIZE, xs.astype(int) % SIZE] = depth
    return shade(picture, blur(marks, 0.6))


def rusted(rng, picture, damp):
    """Rust that covers half the metal where `damp` is 0 and next to none where it is -2."""
    growth = clouds(rng, 55, roughness=0.78, octaves=8) + damp
    rust = mix("86502e", "40281d", 0.5 + 0.24 * clouds(rng, 18, roughness=0.85, octaves=6))
    rust = relief(rust, 0.25 * clouds(rng, 2.5, octaves=3))
    picture = mix(picture, "6b4c33", 0.55 * ramp(growth, -1.6, 0.4))
    return mix(picture, rust, 0.9 * ramp(growth, -0.2, 0.7))


def riveted_plates(rng, plates, colour, damp):
    edge = plates.from_edge()
    picture = shade(scratched(rng, brushed(rng, colour), 220), 0.1 * plates.each(rng))
    picture = rusted(rng, picture, damp + 1.5 * np.exp(-edge / 24))
    dx, dy = wrapped(plates.along - 32, 64), wrapped(plates.across - 32, 64)
    on_rim = edge < 64
    heads = rusted(rng, brushed(rng, colour), damp + 0.8)
    return joints(mix(picture, studs(picture, dx, dy, 8, heads), on_rim * 1.0), edge, 1.8, 1.1)


def tread_plate(rng):
    pitch = 64
    dx, dy = wrapped(X - pitch / 2, pitch), wrapped(Y - pitch / 2, pitch)
    turn = 1 - 2 * ((X // pitch + Y // pitch) % 2)
    along, across = (dx + turn * dy) / 2**0.5, (dx - turn * dy) / 2**0.5
    tread = ramp(8 * (1 - (along / 38) ** 2) - np.abs(across), 0, 4)
    picture = rusted(rng, brushed(rng, "55585a"), -0.5 - tread)
    shadow = (1 - tread) * np.roll(blur(tread, 2.5), (4, 3), (0, 1))
    return relief(shade(picture, 0.22 * tread - 0.6 * shadow), 1.8 * tread)


def black_steel(rng):
    scale = 0.4 + 0.22 * clouds(rng, 90, 30, roughness=0.75)
    return scratched(rng, brushed(rng, mix("222326", "383b41", scale)), 160)


# Fibre and hide


def carbon(rng, tow=16):
    """A two-by-two twill; the tows that run along x catch the light."""
    phase = (X // tow + Y // tow) % 4
    lying = phase < 2
    along = (phase % 2 + np.where(lying, X, Y) % tow / tow + 0.5 / tow) / 2
    across = (np.where(lying, Y, X) % tow + 0.5) / tow
    fibres = np.where(lying, noise(rng, 9, 0.4), noise(rng, 0.4, 9))
    sheen = np.sin(np.pi * along) * np.sin(np.pi * across) ** 0.4 * np.where(lying, 1, 0.42)
    return mix("121316", "4a4e56", sheen * (0.85 + 0.11 * fibres + 0.04 * noise(rng, 120)))


def leather(rng, colour):
    nearest, second = cells(rng, 150)
    grain = ramp(second - nearest, 0, 3)
    picture = shade(colour, 0.025 * clouds(rng, 50) + 0.07 * (grain - 1))
    return relief(picture, 0.16 * grain + 0.2 * noise(rng, 5))


def quilted_leather(rng):
    pitch = 256
    picture = leather(rng, "27272a")
    rising, falling = wrapped(X + Y, pitch), wrapped(X - Y, pitch)
    padding = (1 - np.exp(-np.abs(rising) / 22)) * (1 - np.exp(-np.abs(falling) / 22))
    picture = relief(shade(picture, 0.4 * (padding - 0.7)), 9 * padding)
    for seam, run in ((rising, falling), (falling, rising)):
        stitch = ramp(np.abs(np.abs(seam) - 9), 2.6, 0.8) * ramp(np.abs(wrapped(run, 16)), 7, 4)
        picture = mix(picture, "b3262b", stitch)
    return picture


def red_lacquer(rng):
    gloss = 0.035 * noise(rng, 300, 50) + 0.035 * noise(rng, 0.5)
    return shade("b4161d", gloss + 0.25 * (carbon(rng, tow=8)[..., 1] / 0.3 - 0.5))


def fibres(rng, length):
    """Short hairs lying every way, of mean 0 and deviation about 1."""
    hairs = [ramp(noise(rng, length, 0.45), 1, 3) for _ in range(4)]
    field = hairs[0] + hairs[1].T + sample(hairs[2], X, Y + X) + sample(hairs[3], X, Y - X)
    field = sample(field, X + 3 * noise(rng, 9), Y + 3 * noise(rng, 9))
    return (field - field.mean()) / field.std()


def paper(rng):
    pulp = 0.006 * clouds(rng, 20, roughness=0.9, octaves=6) - 0.005 * fibres(rng, 4)
    return relief(shade("f7f2e6", pulp), 0.025 * noise(rng, 1.2))


def felt(rng):
    nap = 0.05 * fibres(rng, 3) + 0.035 * noise(rng, 0.6) + 0.02 * clouds(rng, 20, roughness=0.9)
    return shade("17493a", nap)


TEXTURES = {
    "default-cant": lambda rng: veneer(rng, "5d3c26", "24140c", leaves=8, rings=5),
    "default-back": lambda rng: veneer(rng, "46291a", "1d100a", rings=7),
    "default-table": lambda rng: veneer(rng, "7d452b", "401e12", rings=6.5, figure=0.36),
    "default-floor": parquet,
    "alternative-cant": lambda rng: veneer(rng, "e4c995", "b08850", leaves=8, rings=5),
    "alternative-table": lambda rng: marble(rng, "e6e4de", "c9cac8", "70747a"),
    "alternative-floor": chequered_marble,
    "old-metal-cant": lambda rng: rusted(rng, scratched(rng, brushed(rng, "94836a"), 300), -0.7),
    "old-metal-back": lambda rng: rusted(rng, brushed(rng, "4d4b48"), 0.6),
    "old-metal-table": lambda rng: riveted_plates(rng, courses(512, 256, 0.5), "687074", -1.7),
    "old-metal-floor": tread_plate,
    "loft-studio-cant": black_steel,
    "loft-studio-table": lambda rng: weathered_planks(rng, "bd8d56", "63401f", "8a7a66", 0.2),
    "loft-studio-floor": brick,
    "sport-cant": red_lacquer,
    "sport-back": carbon,
    "sport-table": quilted_leather,
    "sport-floor": asphalt,
    "depression-cant": lambda rng: veneer(rng, "6b6a66", "262625", leaves=8, rings=5, figure=0.7),
    "depression-back": lambda rng: concrete(rng, "565755", "333434", 5),
    "depression-table": lambda rng: concrete(rng, "989894", "666867", 3),
    "depression-floor": lambda rng: weathered_planks(rng, "686662", "2c2b2a", "424742", 0.14),
    "paper": paper,
    "felt": felt,
}


def shadow(side=64, reach=28):
    """The soft edge that panels stretch under themselves; black, with the shape in its alpha."""
    offset = np.maximum(np.abs(np.arange(side) + 0.5 - side / 2) - (side / 2 - reach), 0)
    near = np.clip(1 - np.hypot(offset[:, None], offset[None, :]) / reach, 0, 1)
    alpha = np.round(120 * near**2 * (3 - 2 * near)).astype(np.uint8)
    return Image.fromarray(np.dstack([np.zeros_like(alpha), alpha]), "LA")


def main():
    shadow().save(OUTPUT / "shadow.png", optimize=True)
    for name in sys.argv[1:] or TEXTURES:
        picture = TEXTURES[name](np.random.default_rng(zlib.crc32(name.encode())))
        pixels = np.round(255 * np.clip(picture, 0, 1)).astype(np.uint8)
        image = Image.fromarray(pixels)
        if name.endswith(("-cant", "-back", "-floor")):  # Narrow or far away: spare the memory.
            image = image.reduce(2)
        image.save(OUTPUT / f"{name}.jpg", quality=85, optimize=True)


if __name__ == "__main__":
    main()
