#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program on a virtual X display with a generated screenshot of 12 cards on the X
# clipboard, as a screenshot tool puts it there (image/png), checked by CHECKER, a script that
# drives the program over AT-SPI with the picture and its truth: by default paste_check.py
# (Ctrl+V, and the card table read against the truth); table_picture_check.py also chooses a set
# and finds its outline in the picture box, and keeps the window's pictures in FOLDER if given.
# Usage: check_paste.sh PROGRAM DRAWTABLES [CHECKER [FOLDER]]
set -eu
program=$1
drawtables=$2
here=$(dirname "$0")
checker=${3:-$here/paste_check.py}
pictures=$(mktemp -d)
trap 'rm -rf "$pictures"' EXIT
"$drawtables" "$pictures" --tables 1 --style screenshot-full-hd >/dev/null 2>&1
bash "$here/check_screen_reader.sh" "$program" "$checker" \
    "$pictures/screenshot-full-hd-seed1.png" "$pictures/screenshot-full-hd-seed1.txt" ${4:+"$4"}
