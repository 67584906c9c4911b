# SPDX-License-Identifier: MIT
"""What the checks over AT-SPI share: the running program found on the accessibility bus, its
controls, the numbers on the lines of a picture's truth file, and the card table read against
that truth."""
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib


def find_application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for _ in range(300):
        for application in desktop:
            if application is not None and application.name == name:
                return application
        time.sleep(0.1)
    sys.exit(f"no application {name} on the accessibility bus")


class MainWindow:
    """The running program's main window as a screen reader finds it: the application, its
    controls, the card table, the message line and the deal's button."""

    def __init__(self):
        self.application = find_application("sethulp")
        self.controls = list(descendants(self.application))
        self.card_table = self.one("table", "kaarten op tafel")
        self.message = next(c for c in self.controls
                            if c.getRoleName() == "label" and c.description == "melding")
        self.deal = self.one("push button", "met deze knop")

    def one(self, role, name):
        return next(c for c in self.controls if c.getRoleName() == role and c.name == name)


def descendants(node):
    """Every control below `node`; a table's cells are read through the table."""
    for child in node:
        if child is None:
            continue
        yield child
        if child.getRoleName() != "table":
            yield from descendants(child)


def truth_numbers(truth_file, pattern):
    """For each card line of the truth file that `pattern` matches, in reading order, the numbers
    its groups caught."""
    cards = []
    with open(truth_file, encoding="utf-8") as lines:
        for line in lines:
            found = re.search(pattern, line)
            if found:
                cards.append(tuple(int(number) for number in found.groups()))
    return cards


VALUE_TEXTS = [["één", "twee", "drie"], ["rood", "groen", "blauw"], ["ovaal", "ruit", "golf"],
               ["open", "half", "vol"]]


def card_table_failures(card_table, truth):
    """Where the card table differs from the truth, the values (index per attribute) of each card:
    every row numbered, every value shown the true one, a value left empty allowed. Returns the
    failures and the number of values shown."""
    failures = []
    grid = card_table.queryTable()
    shown = 0
    for card in range(1, 13):
        number = grid.getAccessibleAt(card, 0).name
        if number != str(card):
            failures.append(f"row {card} is numbered {number!r}")
        for attribute in range(4):
            text = grid.getAccessibleAt(card, attribute + 1).name
            expected = VALUE_TEXTS[attribute][truth[card - 1][attribute]]
            if text not in ("", expected):
                failures.append(f"card {card}, attribute {attribute + 1}: {text!r}, truly {expected!r}")
            shown += 1 if text else 0
    return failures, shown


def table_cells(table):
    """Every cell of a table, row by row."""
    grid = table.queryTable()
    return [[grid.getAccessibleAt(row, column).name for column in range(grid.nColumns)]
            for row in range(grid.nRows)]


def events_for(seconds):
    """Lets the events of the accessibility bus arrive for a while."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.pending():
            context.iteration(False)
        time.sleep(0.05)


def visible_window(name):
    """The X window of that name once it is shown. xdotool stops with BadWindow when a window
    vanishes while it walks the tree: that search counts as one that found nothing."""
    deadline = time.monotonic() + 20
    while time.monotonic() < deadline:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", name],
                               capture_output=True, text=True, timeout=20).stdout.split()
        if found:
            return found[0]
        time.sleep(0.1)
    sys.exit(f"no window {name} shown")


def keys_in_program(keys, message=None):
    """Presses keys in the program's main window, titled "Set", and returns the message line's
    text once it has changed, or as it is after 20 seconds; without the message line, at once."""
    before = message.name if message else None
    window = visible_window("^Set$")
    # The keys go where the X focus is: the window takes it first.
    for _ in range(50):
        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=False, timeout=10)
        focused = subprocess.run(["xdotool", "getwindowfocus"], capture_output=True, text=True,
                                 timeout=10).stdout.strip()
        if focused == window:
            break
        time.sleep(0.1)
    subprocess.run(["xdotool", "key", keys], check=True, timeout=10)
    if message is None:
        return None
    deadline = time.monotonic() + 20
    while time.monotonic() < deadline and message.name == before:
        time.sleep(0.1)
    return message.name
