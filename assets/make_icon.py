#!/usr/bin/python3
"""Draws assets/icon.png: a brass C around a die, on the board's green felt.

    /usr/bin/python3 assets/make_icon.py

Needs the Debian packages python3-pil and fonts-paratype, and textures/felt.jpg.
"""

from pathlib import Path

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont, ImageOps

SIZE = 256
CANVAS = (1024, 1024)  # Drawn large and scaled down, for smooth edges.
ASSETS = Path(__file__).parent
DIE_CENTRE = (566, 514)


def gradient(top, middle, bottom):
    return ImageOps.colorize(Image.linear_gradient("L").resize(CANVAS), top, bottom, middle)


def square(centre, half, radius):
    mask, (x, y) = Image.new("L", CANVAS), centre
    ImageDraw.Draw(mask).rounded_rectangle((x - half, y - half, x + half, y + half), radius, 255)
    return mask


def letter():
    mask = Image.new("L", CANVAS)
    font = ImageFont.truetype("PTF75F.ttf", 900)  # PT Serif Bold
    ImageDraw.Draw(mask).text((500, 826), "C", 255, font, anchor="ms")
    return mask


def on_die(mask):
    return mask.rotate(14, Image.Resampling.BICUBIC, center=DIE_CENTRE)


def lay(icon, paint, mask):
    """Lays a raised shape on the icon: a shadow under it and a light upper edge."""
    shadow = ImageChops.offset(mask, 6, 16).filter(ImageFilter.GaussianBlur(14))
    icon.paste("#04140e", mask=shadow.point(lambda level: 0.75 * level))
    icon.paste(paint, mask=mask)
    icon.paste("#fff6d8", mask=ImageChops.subtract(mask, ImageChops.offset(mask, 3, 6), 1.6))


def main():
    brass = gradient("#fbe8a8", "#d6ab52", "#8e6424")
    icon = Image.open(ASSETS / "textures" / "felt.jpg").resize(CANVAS)
    icon = ImageChops.overlay(icon, gradient("#a0a0a0", "#808080", "#505050"))
    outline = square((512, 512), 480, 200)
    lay(icon, brass, ImageChops.subtract(outline, square((512, 512), 448, 168)))
    lay(icon, brass, letter())
    lay(icon, gradient("#ffffff", "#f7f0de", "#bfb08c"), on_die(square(DIE_CENTRE, 112, 44)))
    for column, row in ((-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)):
        pip = square((DIE_CENTRE[0] + 57 * column, DIE_CENTRE[1] + 57 * row), 23, 22)
        icon.paste("#123a2d", mask=on_die(pip))
    icon.putalpha(outline)
    icon.resize((SIZE, SIZE), Image.Resampling.LANCZOS).save(ASSETS / "icon.png", optimize=True)


if __name__ == "__main__":
    main()
