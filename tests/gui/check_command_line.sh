#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the real program on a virtual X display with the toolkit's own command-line options
# and fails unless it shows the same window as without them: the title "Set", the size of its
# layout, no style sheet read from the file that -stylesheet names. Also checks there that the
# Info window is transient for the main window, as X11 knows windows that belong to another.
# Usage: check_command_line.sh PROGRAM
set -eu
program=$1
work=$(mktemp -d)
source "$(dirname "$0")/../../scripts/virtual-display.sh" 1920x1200
cleanup() {
    [ -n "${started:-}" ] && kill "$started" 2>/dev/null
    kill "$virtual_display" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

echo '* { background: red; }' >"$work/rood.qss"
strace -f -qq -e trace=open,openat -o "$work/trace" "$program" -style windows \
    -stylesheet "$work/rood.qss" -reverse -qwindowtitle Anders \
    -qwindowgeometry 300x200+10+10 -platform offscreen >/dev/null 2>&1 &
started=$!

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Set$' | head -n 1)
status=0
if [ -z "$window" ]; then
    echo "no window titled Set"
    status=1
else
    # Without a window manager there is no frame: the window is as large as its outer size.
    size=$(xdotool getwindowgeometry "$window" | sed -n 's/ *Geometry: //p')
    [ "$size" = "877x995" ] || { echo "window size $size, not 877x995"; status=1; }
fi
# The Info window, from the menu's access key, belongs to the main window.
xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool key alt+i
info=$(timeout 10 xdotool search --sync --onlyvisible --name '^Info$' | head -n 1)
owner=$(xprop -id "$info" WM_TRANSIENT_FOR 2>/dev/null | sed -n 's/.*window id # //p')
[ -n "$owner" ] && [ "$((owner))" -eq "$window" ] ||
    { echo "the Info window is not transient for the main window"; status=1; }
if xdotool search --name '^Anders$' >/dev/null 2>&1; then
    echo "a window took its title from -qwindowtitle"
    status=1
fi
if grep -q 'rood.qss' "$work/trace"; then
    echo "the style sheet that -stylesheet names was opened"
    status=1
fi
[ "$status" -eq 0 ] && echo "the toolkit's options changed nothing and opened no file"
exit "$status"
