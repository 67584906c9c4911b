#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program on a virtual X display: a generated screenshot of 12 cards pasted, checked,
# a set chosen in the result table with the arrow keys, and the screen grabbed to find the set's
# outline on its three cards in the picture box (table_picture_check.py). With a folder as the
# third argument, the window's pictures before and after are kept there.
# Usage: check_table_picture.sh PROGRAM DRAWTABLES [FOLDER]
set -eu
program=$1
drawtables=$2
here=$(dirname "$0")
pictures=$(mktemp -d)
trap 'rm -rf "$pictures"' EXIT
"$drawtables" "$pictures" --tables 1 --style screenshot-full-hd >/dev/null 2>&1
bash "$here/check_screen_reader.sh" "$program" "$here/table_picture_check.py" \
    "$pictures/screenshot-full-hd-seed1.png" "$pictures/screenshot-full-hd-seed1.txt" ${3:+"$3"}
