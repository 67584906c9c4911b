# SPDX-License-Identifier: MIT
"""What the checks over AT-SPI share: the running program found on the accessibility bus, and
its controls."""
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
