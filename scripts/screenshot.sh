#!/usr/bin/env bash
# Starts the program on a virtual X display and saves a picture of the whole screen area that
# its main window covers. Usage: scripts/screenshot.sh OUTPUT.png [SCALE]
#   SCALE (default 1) is handed to Qt as QT_SCALE_FACTOR.
set -euo pipefail
cd "$(dirname "$0")/.."
output=$(realpath -m "${1:?usage: scripts/screenshot.sh OUTPUT.png [SCALE]}")
scale=${2:-1}
scripts/setup.sh xvfb imagemagick
scripts/build.sh >/dev/null

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 3840x2160x24 -nolisten tcp &
xvfb=$!
trap 'kill "$program" "$xvfb" 2>/dev/null || true' EXIT
sleep 1
DISPLAY=$display QT_SCALE_FACTOR=$scale build/app/sethulp &
program=$!
sleep 3
width=$(awk -v s="$scale" 'BEGIN { print int((830 + 877) * s) }')
height=$(awk -v s="$scale" 'BEGIN { print int(995 * s) }')
left=$(awk -v s="$scale" 'BEGIN { print int(830 * s) }')
DISPLAY=$display import -window root -crop "$((width - left))x${height}+${left}+0" +repage "$output"
echo "saved $output"
