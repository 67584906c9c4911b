#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the real program where there is no display and no platform chosen, as from a text
# console or an ssh session without X forwarding, and fails unless it prints one line that says
# what is missing and ends with status 1: not the toolkit's abort (status 134) and its core dump.
# Usage: check_no_display.sh PROGRAM
set -u
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
# Core dumps allowed, so that an abort would leave one here where a core_pattern writes files.
ulimit -c unlimited 2>/dev/null || true

env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$program" >stdout 2>stderr
status=$?
failed=0
[ "$status" -eq 1 ] || { echo "exit status $status, not 1"; failed=1; }
[ ! -s stdout ] || { echo "printed on standard output:"; cat stdout; failed=1; }
lines=$(wc -l <stderr)
[ "$lines" -eq 1 ] || { echo "$lines lines on standard error, not 1:"; cat stderr; failed=1; }
grep -q 'DISPLAY' stderr && grep -q 'grafisch bureaublad' stderr ||
    { echo "the line names neither the missing display nor the desktop it needs"; failed=1; }
if ls core* >/dev/null 2>&1; then
    echo "a core dump was left"
    failed=1
fi
[ "$failed" -eq 0 ] && echo "without a display: $(cat stderr) (status 1)"
exit "$failed"
