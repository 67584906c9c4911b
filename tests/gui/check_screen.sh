#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program on a virtual X display reads the screen: a drawn picture of a window with a
# table of 12 cards, shown by ImageMagick's display at X, Y beside the program's window, checked
# over AT-SPI by screen_check.py, on a screen of SIZE (1920x1200 unless told) with the program at
# the display scale SCALE (1 unless told), so that at 2 the picture is read in the screen's own
# pixels, twice the program's.
# Usage: check_screen.sh PROGRAM DRAWTABLES X Y [SIZE [SCALE]]
set -eu
program=$1
drawtables=$2
here=$(dirname "$0")
pictures=$(mktemp -d)
trap 'rm -rf "$pictures"' EXIT
"$drawtables" "$pictures" --tables 1 --style window >/dev/null 2>&1
export QT_SCALE_FACTOR=${6:-1}
SETHULP_SCREENS=${5:-1920x1200} bash "$here/check_screen_reader.sh" "$program" \
    "$here/screen_check.py" "$pictures/window-seed1.png" "$pictures/window-seed1.txt" "$3" "$4"
