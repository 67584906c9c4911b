#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# One short session of the real program as a user has it: start it, paste a picture of a table
# of cards with Ctrl+V, wait until the card table is filled, close the window as the window
# manager closes it, and wait for the program to end. Fails when the table does not fill, when
# the program does not end, or when it ends with an error (a crash as it ends among them).
# Needs an X display with a window manager that closes a window on Alt+F4 (openbox).
# Usage: paste_and_close.sh PICTURE.png PROGRAM [ARGUMENT...]
set -euo pipefail
picture=$1
shift
here=$(dirname "$0")
shots=$(mktemp -d)
xclip -quiet -selection clipboard -target image/png -in "$picture" >/dev/null 2>&1 &
clipboard=$!
"$@" &
program=$!
trap 'kill "$clipboard" "$program" 2>/dev/null || true; rm -rf "$shots"' EXIT

window=""
for _ in $(seq 120); do
    # xdotool stops with BadWindow when a window vanishes while it walks the tree; that search
    # counts as one that found nothing.
    window=$(xdotool search --name '^Set$' 2>/dev/null | head -n 1) || true
    [[ -n "$window" ]] && break
    sleep 0.5
done
[[ -n "$window" ]] || { echo "$*: no window titled Set"; exit 1; }
sleep 1
import -depth 8 -window "$window" "$shots/empty.ppm"
xdotool windowactivate --sync "$window" key ctrl+v
filled=0
for _ in $(seq 60); do
    sleep 0.5
    import -depth 8 -window "$window" "$shots/pasted.ppm"
    read -r _ filled <<<"$(python3 "$here/../windows/filled_cells.py" "$shots"/{empty,pasted}.ppm)"
    [[ "$filled" -eq 48 ]] && break
done
[[ "$filled" -eq 48 ]] || { echo "$*: $filled value cells filled after Ctrl+V, not 48"; exit 1; }

xdotool windowactivate --sync "$window" key alt+F4
for _ in $(seq 60); do
    kill -0 "$program" 2>/dev/null || break
    sleep 0.5
done
if kill -0 "$program" 2>/dev/null; then
    echo "$*: still running 30 s after its window was closed"
    exit 1
fi
status=0
wait "$program" || status=$?
[[ $status -eq 0 ]] || { echo "$*: ended with status $status after a paste and a close"; exit 1; }
