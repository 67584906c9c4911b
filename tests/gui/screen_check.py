# SPDX-License-Identifier: MIT
"""Reads the screen with the running program as a user does, with Ctrl+Shift+V in its main window,
and reads the card table over AT-SPI. First with nothing on the screen but the program itself,
whose picture box shows the example puzzle: the message line must say that no cards were found,
and the dealt table must stay. Then with a picture of a table shown by a second program (ImageMagick's
display) at X, Y on the desktop: every value shown must be that picture's true one, and the
message line must say that twelve cards were read. Each time the program's window must be back on
the screen. (Whether it gets the focus back is up to the window system: without a window manager
X gives it by timestamps, and the window tests check the focus the window keeps.)
Usage: screen_check.py PICTURE.png TRUTH.txt X Y"""
import subprocess
import sys
import time


from atspitree import (card_table_failures, descendants, events_for, find_application,
                       keys_in_program, table_cells, truth_numbers, visible_window)

picture, truth_file, x, y = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
truth = truth_numbers(truth_file, r"values (\d) (\d) (\d) (\d)")
application = find_application("sethulp")
controls = list(descendants(application))
card_table = next(c for c in controls if c.getRoleName() == "table" and c.name == "kaarten op tafel")
message = next(c for c in controls if c.getRoleName() == "label" and c.description == "melding")
deal = next(c for c in controls if c.getRoleName() == "push button" and c.name == "met deze knop")
failures = []


def read_the_screen():
    said = keys_in_program("ctrl+shift+v", message)
    # Back on the screen.
    visible_window("^Set$")
    return said


deal.queryAction().doAction(0)
events_for(0.5)
dealt = table_cells(card_table)
said = read_the_screen()
if said != "Geen kaarten gevonden op het scherm":
    failures.append(f"with only the program on the screen the message line reads {said!r}")
if table_cells(card_table) != dealt:
    failures.append("with only the program on the screen the card table changed")

shown_picture = subprocess.Popen(["display", "-geometry", f"+{x}+{y}", "-title", "kaarten", picture])
try:
    visible_window("^kaarten$")
    # It paints once it is mapped.
    time.sleep(1)
    said = read_the_screen()
    more, shown = card_table_failures(card_table, truth)
    failures += more
    if not (said == "Alle 12 kaarten gelezen" or " van de 12 kaarten helemaal gelezen" in said):
        failures.append(f"with the picture at {x}, {y} the message line reads {said!r}")
finally:
    shown_picture.kill()

if failures:
    print("\n".join(failures))
    sys.exit(1)
print(f"read from the screen at {x}, {y}: {shown} of 48 values, all of them right; {said!r}; "
      "with only the program on the screen, nothing read")
