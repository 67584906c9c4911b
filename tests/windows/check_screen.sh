#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows program under Wine reads the screen with Ctrl+Shift+V: with only its own window on
# the screen (whose picture box shows the example puzzle) its card table stays empty; with
# PICTURE, a drawn window with a table of 12 cards, shown by ImageMagick's display beside it, the
# card table's 48 value cells fill, counted in screenshots of the window (filled_cells.py).
# Runs on the display and in the Wine prefix that scripts/test-windows.sh sets up.
# Usage: check_screen.sh PROGRAM PICTURE
set -euo pipefail
program=$1
picture=$2
here=$(dirname "$0")
shots=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true; wineserver -k 2>/dev/null || true; rm -rf "$shots"' EXIT

# The program's window, looked for each second for a minute; a search that stops with BadWindow
# (Wine's short-lived helper windows) counts as one that found nothing.
find_window() {
    local window=""
    for _ in $(seq 60); do
        window=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) || true
        [[ -n "$window" ]] && break
        sleep 1
    done
    echo "$window"
}
# Started apart from this shell, which would report its end by wineserver -k as a kill.
start_program() {
    (wine "$program" >/dev/null 2>&1 &)
    window=$(find_window '^Set$')
    [[ -n "$window" ]] || { echo "$program showed no window titled Set"; exit 1; }
    sleep 2
    import -depth 8 -window "$window" "$shots/empty.ppm"
    xdotool windowactivate --sync "$window" key ctrl+shift+v
}
# The card table's filled value cells now.
filled() {
    window=$(find_window '^Set$')
    import -depth 8 -window "$window" "$shots/now.ppm"
    python3 "$here/filled_cells.py" "$shots/empty.ppm" "$shots/now.ppm" | cut -d ' ' -f 2
}

# Only the program on the screen: nothing is entered, however long it is given (the reader module
# loads within seconds, and its own example puzzle would fill the table).
start_program
for _ in $(seq 20); do
    sleep 1
    count=$(filled)
    [[ "$count" -eq 0 ]] ||
        { echo "with only the program on the screen, $count value cells were filled"; exit 1; }
done
wineserver -k
wineserver -w
echo "Ctrl+Shift+V with only the program on the screen: the card table stayed empty"

display -geometry +0+0 -title kaarten "$picture" &
pids+=($!)
[[ -n "$(find_window '^kaarten$')" ]] || { echo "display showed no picture"; exit 1; }
sleep 1
start_program
for _ in $(seq 30); do
    sleep 1
    count=$(filled)
    [[ "$count" -eq 48 ]] && break
done
[[ "$count" -eq 48 ]] ||
    { echo "Ctrl+Shift+V with a table beside the program: $count value cells filled, not 48"; exit 1; }
wineserver -k
wineserver -w
echo "Ctrl+Shift+V with a table beside the program: the card table's 48 value cells filled"
