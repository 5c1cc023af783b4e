#!/usr/bin/env python3
"""Fails if an include under src/ points upward or sideways, or brings a library into the game."""

import re
import sys
from pathlib import Path

SOURCES = Path(__file__).resolve().parent.parent / "src"

# Bottom to top. The folders of one layer do not know each other.
LAYERS = ["platform", "model", "scene", "ui", "core", "property", "ai save online", "app"]
LIBRARY = re.compile(r"Q[A-Zt]|bt[A-Z]|Bullet|LinearMath/|boost/")
INCLUDE = re.compile(r'\s*#\s*include\s*([<"])(.+?)[>"]')


def allowed_folders():
    """What each folder of src/ may include besides itself."""
    allowed, below = {}, set()
    for layer in LAYERS:
        allowed.update({folder: set(below) for folder in layer.split()})
        below.update(layer.split())
    return allowed | {"rooms": {"platform"}, "engine": below | {"rooms"}}


def faults(path, allowed):
    folder = path.relative_to(SOURCES).parts[0]
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not (include := INCLUDE.match(line)):
            continue
        bracket, name = include.groups()
        if bracket == '"':
            fine = name.split("/")[0] in allowed[folder] | {folder}
        else:
            fine = folder in ("engine", "rooms") or not LIBRARY.match(name)
        if not fine:
            yield f"{path}:{number}: {folder}/ may not include {name}"


def main():
    allowed = allowed_folders()
    files = sorted([*SOURCES.rglob("*.h"), *SOURCES.rglob("*.cpp")])
    found = [fault for path in files for fault in faults(path, allowed)]
    sys.exit("\n".join(found) or None)


if __name__ == "__main__":
    main()
