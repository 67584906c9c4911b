# SPDX-License-Identifier: MIT
"""What the checks over AT-SPI share: the running program found on the accessibility bus, its
controls, and the numbers on the lines of a picture's truth file."""
import re
import sys
import time

import pyatspi


def find_application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for _ in range(300):
        for application in desktop:
            if application is not None and application.name == name:
                return application
        time.sleep(0.1)
    sys.exit(f"no application {name} on the accessibility bus")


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
