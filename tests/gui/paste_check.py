# SPDX-License-Identifier: MIT
"""Pastes a picture into the running program as a user does, with the picture on the X
clipboard and Ctrl+V pressed in the main window, and reads the card table over AT-SPI: every
value shown must be the true one (a value the reader was not sure of stays empty), and the
message line must say that twelve cards were read.
Usage: paste_check.py PICTURE.png TRUTH.txt"""
import subprocess
import sys
import time

from atspitree import MainWindow, card_table_failures, truth_numbers


picture, truth_file = sys.argv[1], sys.argv[2]
truth = truth_numbers(truth_file, r"values (\d) (\d) (\d) (\d)")
program = MainWindow()
card_table, message = program.card_table, program.message

# xclip serves the clipboard from the background until another program takes it.
with open(picture, "rb") as data:
    subprocess.run(["xclip", "-selection", "clipboard", "-t", "image/png", "-i"], stdin=data,
                   check=True)
window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Set$"],
                        capture_output=True, text=True, check=True, timeout=20).stdout.split()[0]
subprocess.run(["xdotool", "windowfocus", "--sync", window], check=False, timeout=10)
subprocess.run(["xdotool", "key", "--window", window, "ctrl+v"], check=True, timeout=10)

deadline = time.monotonic() + 20
while time.monotonic() < deadline and "kaarten" not in message.name:
    time.sleep(0.1)

said = message.name
failures, shown = card_table_failures(card_table, truth)
if not (said == "Alle 12 kaarten gelezen" or " van de 12 kaarten helemaal gelezen" in said):
    failures.append(f"the message line reads {said!r}")

if failures:
    print("\n".join(failures))
    sys.exit(1)
print(f"pasted over the X clipboard: {shown} of 48 values read, all of them right; {said!r}")
