#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program reads the screens of two monitors side by side, the left one 1920 x 1200 at a
# display scale of 1 with the program's window on it, the right one 1280 x 1024 at 2: a drawn
# window with a table of 12 cards on the right one, and another at 70 % beside the program on the
# left. The larger table is read, in the right monitor's own pixels, and the message line says
# that it was the larger of two (screen_check.py over AT-SPI).
# Usage: check_two_screens.sh PROGRAM DRAWTABLES
set -eu
program=$1
drawtables=$2
here=$(dirname "$0")
pictures=$(mktemp -d)
trap 'rm -rf "$pictures"' EXIT
"$drawtables" "$pictures" --tables 2 --style window >/dev/null 2>&1
export QT_SCREEN_SCALE_FACTORS="LEFT=1;RIGHT=2"
SETHULP_SCREENS="1920x1200 1280x1024" bash "$here/check_screen_reader.sh" "$program" \
    "$here/screen_check.py" "$pictures/window-seed1.png" "$pictures/window-seed1.txt" 2020 200 \
    "$pictures/window-seed2.png" 60 150
