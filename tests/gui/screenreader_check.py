# SPDX-License-Identifier: MIT
"""Reads the running program as a screen reader does, over AT-SPI, and fails where what is
read differs from what is shown: labels, buttons, the message line, and the grids' headers,
which must be the heading cells themselves. Deals and checks through the buttons' actions on
the way, as a screen-reader user would."""
import sys
import time

import pyatspi
from gi.repository import GLib

from atspitree import descendants, find_application


def cell_name(table, row, column):
    return table.getAccessibleAt(row, column).name


failures = []


def expect(condition, what):
    if not condition:
        failures.append(what)


application = find_application("sethulp")
controls = list(descendants(application))
by_name = {control.name: control for control in controls}


announced = []
pyatspi.Registry.registerEventListener(
    lambda event: announced.append((event.source.description, event.source.name)),
    "object:property-change:accessible-name")


def press(name):
    action = by_name[name].queryAction()
    action.doAction(0)
    # Lets the events that the press caused arrive.
    context = GLib.MainContext.default()
    deadline = time.monotonic() + 1.0
    while time.monotonic() < deadline:
        while context.pending():
            context.iteration(False)
        time.sleep(0.05)


# Every label but the empty message line is read by a text; the message line is read by the
# text it shows, once it shows one.
message = [c for c in controls if c.getRoleName() == "label" and c.description == "melding"]
expect(len(message) == 1, "one label is described as the message line")
for control in controls:
    if control.getRoleName() == "label" and control not in message:
        expect(control.name.strip() != "", f"a label without a name: {control}")
expect(message and message[0].name == "", "the message line reads nothing at start-up")

press("met deze knop")
expect(message and message[0].name == " ", "after a deal the message line reads its blank")
press("Controle")
expect(message and message[0].name in (" ", "geen set"),
       f"after a check the message line reads {message[0].name!r}")
# The change of the message line was announced, with its new text.
expect(("melding", " ") in announced, f"the message line's change was not announced: {announced}")

tables = [c for c in controls if c.getRoleName() == "table"]
expect(len(tables) == 2, "two tables")
for table in tables:
    grid = table.queryTable()
    for column in range(grid.nColumns):
        header = grid.getColumnHeader(column)
        heading = cell_name(grid, 0, column)
        expect(header is not None and header.name == heading,
               f"{table.name}: column {column} header {header.name if header else None!r}, "
               f"heading cell {heading!r}")
    for row in range(grid.nRows):
        header = grid.getRowHeader(row)
        heading = cell_name(grid, row, 0) if table.name == "kaarten op tafel" else ""
        expect(header is not None and header.name == heading,
               f"{table.name}: row {row} header {header.name if header else None!r}, "
               f"expected {heading!r}")
    expect(cell_name(grid, 0, 1) != "", f"{table.name}: headings shown after a deal and a check")

if failures:
    print("\n".join(failures))
    sys.exit(1)
print(f"read {len(controls)} controls over AT-SPI: what is read is what is shown")
