#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program reads the screen, checked over AT-SPI, with drawn windows that show a table of
# 12 cards (drawtables' window style), in one of these settings:
#   beside        a screen of 1920 x 1200, a table shown by ImageMagick's display beside the
#                 program (screen_check.py)
#   scale-2       the same on a screen of 3840 x 2160 with the program at a display scale of 2: the
#                 table is read in the screen's own pixels
#   two-monitors  1920 x 1200 at scale 1 with the program and 1280 x 1024 at 2, side by side, a
#                 table on the right one and one at 70 % beside the program: the larger is read
#   portal        a Wayland session (the program on the virtual X display, as through XWayland):
#                 the desktop portal, none at first, then a fake one (portal_check.py)
# Usage: check_screen.sh PROGRAM DRAWTABLES SETTING
set -eu
program=$1
drawtables=$2
here=$(dirname "$0")
pictures=$(mktemp -d)
trap 'rm -rf "$pictures"' EXIT
"$drawtables" "$pictures" --tables 2 --style window >/dev/null 2>&1
table=("$pictures/window-seed1.png" "$pictures/window-seed1.txt")
case $3 in
    beside)
        check=(screen_check.py "${table[@]}" 100 200) ;;
    scale-2)
        export SETHULP_SCREENS=3840x2160 QT_SCALE_FACTOR=2
        check=(screen_check.py "${table[@]}" 100 200) ;;
    two-monitors)
        export SETHULP_SCREENS="1920x1200 1280x1024" QT_SCREEN_SCALE_FACTORS="LEFT=1;RIGHT=2"
        check=(screen_check.py "${table[@]}" 2020 200 "$pictures/window-seed2.png" 60 150) ;;
    portal)
        export XDG_SESSION_TYPE=wayland
        check=(portal_check.py "${table[@]}") ;;
    *)
        echo "no setting $3" >&2
        exit 2 ;;
esac
bash "$here/check_screen_reader.sh" "$program" "$here/${check[0]}" "${check[@]:1}"
