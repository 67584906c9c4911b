# SPDX-License-Identifier: MIT
"""Reads the screen with the running program in a Wayland session, where it asks the desktop
portal, with Ctrl+Shift+V in its main window, and reads it over AT-SPI. With no portal on the bus
the message line must say that the screen cannot be read here and point to Ctrl+V, and the dealt
table must stay; with the portal (fake_portal.py), a no from the user leaves it too, and a yes
with a picture of a table fills the card table with that picture's true values.
Usage: portal_check.py PICTURE.png TRUTH.txt"""
import os
import subprocess
import sys

from atspitree import (MainWindow, card_table_failures, events_for, keys_in_program, table_cells,
                       truth_numbers)

picture, truth_file = sys.argv[1], sys.argv[2]
truth = truth_numbers(truth_file, r"values (\d) (\d) (\d) (\d)")
program = MainWindow()
card_table, message = program.card_table, program.message
deal = program.deal
failures = []

deal.queryAction().doAction(0)
events_for(0.5)
dealt = table_cells(card_table)
said = keys_in_program("ctrl+shift+v", message)
if said != "Het scherm kan hier niet gelezen worden; plak een schermafbeelding met Ctrl+V":
    failures.append(f"without a portal the message line reads {said!r}")

portal = subprocess.Popen(
    [sys.executable, os.path.join(os.path.dirname(__file__), "fake_portal.py"), picture, "cancel",
     "file"], stdout=subprocess.PIPE, text=True)
try:
    if portal.stdout.readline().strip() != "ready":
        sys.exit("the fake portal did not start")
    said = keys_in_program("ctrl+shift+v", message)
    if said != "Het scherm is niet gelezen":
        failures.append(f"after the user's no the message line reads {said!r}")
    if table_cells(card_table) != dealt:
        failures.append("the card table changed without a picture")
    said = keys_in_program("ctrl+shift+v", message)
    more, shown = card_table_failures(card_table, truth)
    failures += more
    if not (said == "Alle 12 kaarten gelezen" or " van de 12 kaarten helemaal gelezen" in said):
        failures.append(f"with the portal's picture the message line reads {said!r}")
finally:
    portal.kill()
calls = portal.stdout.read().split().count("call")
if calls != 2:
    failures.append(f"the portal was called {calls} times, not twice")

if failures:
    print("\n".join(failures))
    sys.exit(1)
print(f"read through the portal: {shown} of 48 values, all of them right; {said!r}; without a "
      "portal and after a no, nothing read")
