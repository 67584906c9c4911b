#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the program on a virtual X display, uses it with the keyboard as a person would
# (enters card 1 by hand, deals, checks), and saves a picture of the main window.
# Usage: scripts/screenshot.sh OUTPUT.png [SCALE]
#        scripts/screenshot.sh --windows OUTPUT.png [SCALE]
#   SCALE (default 1) is handed to Qt as QT_SCALE_FACTOR. --windows takes the Windows program
#   (scripts/build-windows.sh) under Wine instead, at SCALE set as Windows' display scaling.
set -euo pipefail
cd "$(dirname "$0")/.."
windows=false
[[ "${1:-}" == "--windows" ]] && windows=true && shift
output=$(realpath -m "${1:?usage: scripts/screenshot.sh [--windows] OUTPUT.png [SCALE]}")
scale=${2:-1}
scripts/setup.sh xvfb imagemagick xdotool

source scripts/virtual-display.sh 3840x2160
if $windows; then
    source scripts/wine-prefix.sh
    logpixels=$(awk -v scale="$scale" 'BEGIN { print int(96 * scale + 0.5) }')
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$logpixels" /f >/dev/null
    wineserver -w
    wine build-windows/app/sethulp.exe &
else
    scripts/require-build.sh
    QT_SCALE_FACTOR=$scale build/app/sethulp &
fi
program=$!
trap 'kill "$program" "$virtual_display" 2>/dev/null || true' EXIT
window=$(xdotool search --sync --onlyvisible --name '^Set$' | head -n 1)
xdotool windowfocus --sync "$window"
sleep 0.5

tab() { xdotool key --delay 5 --repeat "$1" Tab; }
press() { xdotool key space; }
# The card table has the focus; Tab leads to "Controle", then Button1 ... Button144.
tab 3 && press   # card 1: twee
tab 2 && press   # rood
tab 4 && press   # ruit
tab 4 && press   # half
tab 134 && press # via Button144 and the result table to "met deze knop": deal
tab 3 && press   # via RESET and the card table to "Controle": check
sleep 0.5

eval "$(xdotool getwindowgeometry --shell "$window")"
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$output"
echo "saved $output"
