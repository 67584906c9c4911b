#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The checks for races as the program ends, once a picture has been read: the window tests that
# read pictures, and the real program in short sessions (start, paste a screenshot, close), each
# repeated while the machine is kept busy (repeat_under_load.sh). A crash, an error status or a
# sanitizer report in any run fails the check. About two minutes on two cores.
#   reading_under_load.sh linux BUILD     the Linux program of BUILD (the sanitizer build)
#   reading_under_load.sh windows         the Windows program of build-windows under Wine, with
#                                         the Wine prefix of scripts/wine-prefix.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
platform=$1
if [[ $platform == windows ]]; then
    build=build-windows
    run=(wine)
    suffix=.exe
    test_arguments=(-platform offscreen)
    # A crash prints Wine's report and ends the program, rather than waiting on a dialog.
    wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null
    wineserver -w
else
    build=$2
    run=()
    suffix=""
    test_arguments=()
    runtime=$(mktemp -d)
    export XDG_RUNTIME_DIR=$runtime
    # Leaks are the sanitizer run's own check, on every test. Here, with the threads starved,
    # LeakSanitizer's look at the end can meet one of Qt's own threads half ended, and report
    # its thread data (152 bytes, allocated where a QThread is made; nothing here makes one) as
    # lost: 2 runs in about 100. Every other report of AddressSanitizer and UBSan still fails.
    export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
fi

# The offscreen platform for the window tests, as CTest runs them.
(
    cd "$build/tests/gui"
    for test in picturepaste_test:12 tablepicture_test:4; do
        runs=${test#*:}
        test=${test%:*}
        QT_QPA_PLATFORM=offscreen "$OLDPWD/tests/stress/repeat_under_load.sh" "$runs" \
            "${run[@]}" "./$test$suffix" "${test_arguments[@]}"
    done
)

# The real program on a display of its own, under a window manager that closes its window as a
# user does.
source scripts/virtual-display.sh 1920x1200
pictures=$(mktemp -d)
openbox >/dev/null 2>&1 &
window_manager=$!
trap 'kill "$window_manager" "$virtual_display" 2>/dev/null || true; rm -rf "$pictures"' EXIT
if [[ $platform == windows ]]; then
    # Wine's own processes stay with the display they started on: start them anew on this one.
    wineserver -k 2>/dev/null || true
    wineserver -w
fi
"${run[@]}" "$build/tests/vision/drawtables$suffix" "$pictures" --tables 1 --style window >/dev/null
tests/stress/repeat_under_load.sh 4 tests/stress/paste_and_close.sh "$pictures/window-seed1.png" \
    "${run[@]}" "$build/app/sethulp$suffix"
if [[ $platform == windows ]]; then
    wineserver -k 2>/dev/null || true
    wineserver -w
fi
