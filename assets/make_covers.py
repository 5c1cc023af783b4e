#!/usr/bin/python3
"""Photographs the 3D board for assets/covers/: the title picture and the six board styles.

    cmake --build --preset release --target corvanta-pictures
    /usr/bin/python3 assets/make_covers.py

Needs the Debian package python3-pil. The pictures are committed, so that the first screen opens
without any 3D; take them again when the board's look changes. tests/window/pictures/covers.cpp
stages them.
"""

import subprocess
import tempfile
from pathlib import Path

from PIL import Image

ASSETS = Path(__file__).parent
PICTURES = ASSETS.parent / "build/release/bin/corvanta-pictures"
TITLE_SIZE = (1920, 1080)
STYLE_SIZE = (720, 540)


def photograph(test, language, size, shot_size):
    """Yields the name and the picture of each shot of a test."""
    shot = "{}x{}".format(*shot_size)
    with tempfile.TemporaryDirectory() as folder:
        options = ["--language", language, "--size", shot, "--out", folder]
        subprocess.run([PICTURES, f"--gtest_filter=Covers.{test}", *options], check=True)
        for file in sorted(Path(folder).iterdir()):
            picture = Image.open(file).convert("RGB").resize(size, Image.LANCZOS)
            yield file.stem.removesuffix(f"-{language}-{shot}"), picture


def save(picture, name):
    picture.save(ASSETS / "covers" / f"{name}.jpg", quality=86, optimize=True)


def main():
    for language in ("en", "ru"):
        for name, picture in photograph("Title", language, TITLE_SIZE, TITLE_SIZE):
            save(picture, f"{name}-{language}")
    for name, picture in photograph("Styles", "en", STYLE_SIZE, (1440, 1080)):
        save(picture, name)


if __name__ == "__main__":
    main()
