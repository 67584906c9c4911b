#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program in a Wayland session (XDG_SESSION_TYPE=wayland; it runs on the virtual X
# display, as through XWayland) reads the screen through the desktop portal: none at first, then
# a fake one on the session bus that answers with a drawn picture of a table of 12 cards, checked
# over AT-SPI by portal_check.py.
# Usage: check_portal.sh PROGRAM DRAWTABLES
set -eu
program=$1
drawtables=$2
here=$(dirname "$0")
pictures=$(mktemp -d)
trap 'rm -rf "$pictures"' EXIT
"$drawtables" "$pictures" --tables 1 --style window >/dev/null 2>&1
XDG_SESSION_TYPE=wayland bash "$here/check_screen_reader.sh" "$program" "$here/portal_check.py" \
    "$pictures/window-seed1.png" "$pictures/window-seed1.txt"
