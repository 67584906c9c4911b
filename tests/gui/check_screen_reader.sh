#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the real program on a virtual X display with an accessibility bus of its own, as a
# desktop with a screen reader runs it, and reads it over AT-SPI (screenreader_check.py, or
# another check given with its arguments).
# The display's screen is 1920 x 1200, or of the size that SETHULP_SCREENS names; two sizes there
# ("1920x1200 1280x1024") are two monitors side by side.
# Usage: check_screen_reader.sh PROGRAM [CHECK.py [ARGUMENT...]]
set -eu
program=$1
check=${2:-$(dirname "$0")/screenreader_check.py}
shift $(($# < 2 ? $# : 2))
if [[ "${SETHULP_SCREENS:-}" == *" "* ]]; then
    source "$(dirname "$0")/two_monitors.sh" ${SETHULP_SCREENS}
else
    source "$(dirname "$0")/../../scripts/virtual-display.sh" "${SETHULP_SCREENS:-1920x1200}"
fi
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
# Qt exposes its accessibility tree when a screen reader is on; this says it is.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
output=$(mktemp)
trap 'kill "$virtual_display" 2>/dev/null; rm -f "$output"' EXIT
status=0
dbus-run-session -- sh -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    bus=$!
    # The program looks for the accessibility bus once, as it starts: the bus must answer by then.
    for _ in $(seq 300); do
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
            org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
        sleep 0.1
    done
    "$1" >/dev/null 2>&1 &
    program=$!
    check=$2
    shift 2
    status=0
    /usr/bin/python3 "$check" "$@" || status=$?
    kill "$program" "$bus" 2>/dev/null
    exit "$status"' check "$program" "$check" "$@" >"$output" 2>&1 || status=$?
# The buses' own chatter is left out.
grep -v -e "dbus-daemon" -e "SpiRegistry" "$output" || true
exit "$status"
