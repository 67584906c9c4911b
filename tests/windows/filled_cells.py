#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Counts the filled value cells of the card table in two screenshots of the main window.

Usage: filled_cells.py EMPTY.ppm FILLED.ppm
Take them with `import -depth 8 -window WINDOW file.ppm`. EMPTY shows the program as it starts,
its card table without values: its white value cells locate the table (the platform's menu bar
moves it, so its place is found, not assumed). Prints how many of those cells hold text in each
screenshot, as "EMPTY FILLED".
"""
import sys

# Where the card table lies within the window's client area, give or take the menu bar: the
# cells are searched for in this region only.
TABLE_REGION = (160, 230, 400, 520)  # left, top, right, bottom
WHITE = 250  # every channel at least this: an empty cell's background
INK = 96  # a channel this far from the cell's own background: a pixel of text
INK_PIXELS = 5  # a cell with at least this many text pixels holds a value
# The current cell's focus rectangle lies on its edge; text starts this far in from it.
TEXT_INSET = 2


def read_ppm(path):
    with open(path, "rb") as file:
        data = file.read()
    fields = []
    position = 0
    while len(fields) < 4:
        while data[position:position + 1].isspace():
            position += 1
        if data[position:position + 1] == b"#":
            position = data.index(b"\n", position)
            continue
        end = position
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[position:end])
        position = end
    if fields[0] != b"P6" or fields[3] != b"255":
        sys.exit(f"{path}: not an 8-bit binary PPM")
    width, height = int(fields[1]), int(fields[2])
    pixels = data[position + 1:]
    return width, height, lambda x, y: pixels[3 * (y * width + x):3 * (y * width + x) + 3]


def runs(values):
    """(start, length) of each run of True in values."""
    found, start = [], None
    for index, value in enumerate(list(values) + [False]):
        if value and start is None:
            start = index
        elif not value and start is not None:
            found.append((start, index - start))
            start = None
    return found


def cell_runs(values, offset):
    """The runs of the most common length: the cells, not the margins around them."""
    found = runs(values)
    if not found:
        return []
    lengths = [length for _, length in found]
    common = max(set(lengths), key=lengths.count)
    return [(offset + start, length) for start, length in found if length == common]


def find_cells(pixel):
    left, top, right, bottom = TABLE_REGION
    white = lambda x, y: min(pixel(x, y)) >= WHITE
    # Down the first value column with 12 white cells, then along the last row, which is not
    # the selected one.
    for x in range(left, right):
        rows = cell_runs((white(x, y) for y in range(top, bottom)), top)
        if len(rows) == 12:
            break
    else:
        sys.exit("no column of 12 white cells in the card table's region")
    middle = rows[-1][0] + rows[-1][1] // 2
    columns = cell_runs((white(x, middle) for x in range(left, right)), left)
    if len(columns) != 4:
        sys.exit(f"{len(columns)} white value columns instead of 4 in the card table's region")
    return [(column, row) for row in rows for column in columns]


def filled(pixel, cells):
    count = 0
    for (x, width), (y, height) in cells:
        colours = [pixel(cx, cy)
                   for cx in range(x + TEXT_INSET, x + width - TEXT_INSET)
                   for cy in range(y + TEXT_INSET, y + height - TEXT_INSET)]
        background = max(set(colours), key=colours.count)
        text = sum(1 for colour in colours
                   if max(abs(a - b) for a, b in zip(colour, background)) > INK)
        count += text >= INK_PIXELS
    return count


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    _, _, empty = read_ppm(sys.argv[1])
    _, _, after = read_ppm(sys.argv[2])
    cells = find_cells(empty)
    print(filled(empty, cells), filled(after, cells))


main()
