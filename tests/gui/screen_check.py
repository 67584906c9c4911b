# SPDX-License-Identifier: MIT
"""Reads the screen with the running program as a user does, from the keyboard alone, and reads
the card table over AT-SPI. First, from the card table's context menu, which a screen reader
must find in the window while it is open, with nothing on the screen but the program itself,
whose picture box shows the example puzzle: the message line must say that no cards were found,
and the dealt table must stay. Then, with Ctrl+Shift+V, with a picture of a table shown by a
second program (ImageMagick's display) at X, Y on the desktop: every value shown must be that
picture's true one, and the message line must say that twelve cards were read. Each time the program's window must be back on
the screen, in front under the window manager, with the focus in the card table.
With SMALLER, a second table shown at 70 % at SX, SY, the message line must say that the larger
of two tables was read, and the card table must show PICTURE's.
Usage: screen_check.py PICTURE.png TRUTH.txt X Y [SMALLER.png SX SY]"""
import subprocess
import sys
import time

import pyatspi


from atspitree import (MainWindow, card_table_failures, events_for, keys_in_program, table_cells,
                       truth_numbers, visible_window)

picture, truth_file, x, y = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
smaller = sys.argv[5:8]
truth = truth_numbers(truth_file, r"values (\d) (\d) (\d) (\d)")
program = MainWindow()
card_table, message = program.card_table, program.message
deal = program.deal
failures = []


def back_in_front(after):
    """The program's window is back on the screen, with the X focus and the card table focused."""
    visible_window("^Set$")
    deadline = time.monotonic() + 5
    while True:
        events_for(0.2)
        windows = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Set$"],
                                 capture_output=True, text=True, timeout=10).stdout.split()
        focused = subprocess.run(["xdotool", "getwindowfocus"], capture_output=True, text=True,
                                 timeout=10).stdout.strip()
        in_table = card_table.getState().contains(pyatspi.STATE_FOCUSED)
        if (focused in windows and in_table) or time.monotonic() > deadline:
            break
    if focused not in windows or not in_table:
        failures.append(f"after {after!r} the X focus is on {focused}, the program's windows are "
                        f"{windows}, and the card table {'has' if in_table else 'lacks'} the focus")


def read_the_screen():
    said = keys_in_program("ctrl+shift+v", message)
    back_in_front(said)
    return said


# A window manager, as on a desktop: it decides whether the window may take the focus back.
window_manager = subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
time.sleep(1)


def open_menus():
    frame = program.application[0]
    return [c for c in frame if c is not None and c.getRoleName() == "popup menu"]


deal.queryAction().doAction(0)
events_for(0.5)
dealt = table_cells(card_table)
# By the keyboard alone, from the card table's context menu: the Menu key opens it, and while it
# is open a screen reader finds it and its items in the window, the screen's item with its key.
keys_in_program("Menu")
events_for(0.5)
menus = open_menus()
items = [(item.name, item.queryAction().getKeyBinding(0)) for menu in menus for item in menu]
if [name for name, _ in items] != ["Afbeelding met kaarten plakken", "Kaarten van het scherm lezen"]:
    failures.append(f"the open context menu reads {items} in the window's children")
elif items[1][1] != "Ctrl+Shift+V":
    failures.append(f"the screen's menu item names its key as {items[1][1]!r}")
# The paste item is off with nothing on the clipboard: Up goes round to the screen's item.
subprocess.run(["xdotool", "key", "Up"], check=True, timeout=10)
said = keys_in_program("Return", message)
back_in_front(said)
if open_menus():
    failures.append("the closed context menu is still in the window's children")
if said != "Geen kaarten gevonden op het scherm":
    failures.append(f"with only the program on the screen the message line reads {said!r}")
if table_cells(card_table) != dealt:
    failures.append("with only the program on the screen the card table changed")

pictures = [subprocess.Popen(["display", "-geometry", f"+{x}+{y}", "-title", "kaarten", picture])]
if smaller:
    pictures.append(subprocess.Popen(["display", "-resize", "70%", "-geometry",
                                      f"+{smaller[1]}+{smaller[2]}", "-title", "kleiner",
                                      smaller[0]]))
try:
    visible_window("^kaarten$")
    if smaller:
        visible_window("^kleiner$")
    # It paints once it is mapped.
    time.sleep(1)
    said = read_the_screen()
    more, shown = card_table_failures(card_table, truth)
    failures += more
    note = "De grootste van 2 tafels: " if smaller else ""
    all_read = note + ("alle" if smaller else "Alle") + " 12 kaarten gelezen"
    if not (said == all_read
            or (said.startswith(note) and " van de 12 kaarten helemaal gelezen" in said)):
        failures.append(f"with the picture at {x}, {y} the message line reads {said!r}")
finally:
    for shown_picture in pictures:
        shown_picture.kill()
    window_manager.kill()

if failures:
    print("\n".join(failures))
    sys.exit(1)
print(f"read from the screen at {x}, {y}: {shown} of 48 values, all of them right; {said!r}; "
      "with only the program on the screen, nothing read")
