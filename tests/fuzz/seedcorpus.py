#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Writes pictures as inputs of the reader's fuzz target (readerfuzz.cpp): a header of width,
height (two bytes each, little-endian), row padding and the caller's room for cards (one byte
each), then the pixels as blue, green, red and an ignored byte. Pictures larger than
--long-side are shrunk to it first, keeping their shape, so that each input stays small and
quick to read.

    seedcorpus.py OUT PICTURE...
"""
import argparse
import pathlib
import struct
import sys

from PIL import Image

# The program hands the reader room for the 12 cards of its table.
TABLE_CARDS = 12


def fuzz_input(picture, long_side):
    image = Image.open(picture).convert("RGB")
    image.thumbnail((long_side, long_side), Image.LANCZOS)
    red, green, blue = image.split()
    ignored = Image.new("L", image.size, 255)
    pixels = Image.merge("RGBA", (blue, green, red, ignored)).tobytes()
    return struct.pack("<HHBB", image.width, image.height, 0, TABLE_CARDS) + pixels


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("out", type=pathlib.Path)
    parser.add_argument("pictures", type=pathlib.Path, nargs="+")
    parser.add_argument("--long-side", type=int, default=320)
    options = parser.parse_args()
    options.out.mkdir(parents=True, exist_ok=True)
    for picture in options.pictures:
        (options.out / (picture.stem + ".bgra")).write_bytes(
            fuzz_input(picture, options.long_side))
    print(f"{len(options.pictures)} pictures written to {options.out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
