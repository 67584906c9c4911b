# SPDX-License-Identifier: MIT
# Sourced by the scripts that need an X display: starts Xvfb on a display number that Xvfb
# itself finds free (the check also covers displays of other roots, whose sockets a folder
# check cannot see), waits until it listens, exports DISPLAY, and stops it when the script
# exits. Usage: source scripts/virtual-display.sh WIDTHxHEIGHT
display_number=$(mktemp)
Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp 3>"$display_number" 2>/dev/null &
virtual_display=$!
trap 'kill "$virtual_display" 2>/dev/null || true' EXIT
# Xvfb writes the number once it listens.
for _ in $(seq 100); do
    [[ -s "$display_number" ]] && break
    sleep 0.1
done
export DISPLAY=:$(head -n 1 "$display_number")
rm -f "$display_number"
