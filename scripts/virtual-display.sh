# SPDX-License-Identifier: MIT
# Sourced by the scripts that need an X display: starts Xvfb on a free display number of its
# own, waits until it listens, exports DISPLAY, and stops it when the script exits.
# Usage: source scripts/virtual-display.sh WIDTHxHEIGHT
number=$((90 + RANDOM % 100))
while [[ -e /tmp/.X11-unix/X$number ]]; do
    number=$((number + 1))
done
Xvfb ":$number" -screen 0 "${1}x24" -nolisten tcp &
virtual_display=$!
trap 'kill "$virtual_display" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
    [[ -e /tmp/.X11-unix/X$number ]] && break
    sleep 0.1
done
export DISPLAY=:$number
