#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program on a virtual X display: a generated screenshot of 12 cards is put on the X
# clipboard as a screenshot tool puts it (image/png), Ctrl+V is pressed, and the card table is
# read over AT-SPI (paste_check.py).
# Usage: check_paste.sh PROGRAM DRAWTABLES
set -eu
program=$1
drawtables=$2
here=$(dirname "$0")
pictures=$(mktemp -d)
trap 'rm -rf "$pictures"' EXIT
"$drawtables" "$pictures" --tables 1 >/dev/null 2>&1
bash "$here/check_screen_reader.sh" "$program" "$here/paste_check.py" \
    "$pictures/screenshot-full-hd-seed1.png" "$pictures/screenshot-full-hd-seed1.txt"
