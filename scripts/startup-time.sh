#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Times the program from its start to its first shown window, against an empty Qt main window
# and against one that shows a line of text (and so loads the fonts too), on a virtual X
# display: RUNS starts of each, taken in turn, and their medians.
# Usage: scripts/startup-time.sh [--windows] [RUNS [BUILD]]   (default 20, build)
#   --windows times the Windows programs (scripts/build-windows.sh) under Wine, each built the
#   same way, with the same probe.
set -euo pipefail
cd "$(dirname "$0")/.."
windows=false
[[ "${1:-}" == "--windows" ]] && windows=true && shift
runs=${1:-20}
build=${2:-build}
scripts/setup.sh xvfb
scripts/require-build.sh "$build"
source scripts/virtual-display.sh 1920x1080
if $windows; then
    source scripts/wine-prefix.sh
    # The Wine server stays up between starts, as it does on a desktop that runs Wine.
    wineserver -p
    run_empty=(/usr/bin/wine build-windows/bench/emptywindow.exe)
    run_program=(/usr/bin/wine build-windows/app/sethulp.exe)
else
    run_empty=("$build/bench/emptywindow")
    run_program=("$build/app/sethulp")
fi

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
probe=$build/bench/startup_probe
# One start of each first, so that all find the libraries and fonts in the page cache.
"$probe" "${run_empty[@]}" >/dev/null
"$probe" "${run_empty[@]}" --with-text >/dev/null
"$probe" "${run_program[@]}" >/dev/null
empty=() text=() program=()
for _ in $(seq "$runs"); do
    empty+=("$("$probe" "${run_empty[@]}")")
    text+=("$("$probe" "${run_empty[@]}" --with-text)")
    program+=("$("$probe" "${run_program[@]}")")
done
if $windows; then
    wineserver -k
fi
empty_ms=$(printf '%s\n' "${empty[@]}" | median)
text_ms=$(printf '%s\n' "${text[@]}" | median)
program_ms=$(printf '%s\n' "${program[@]}" | median)
ratio() { awk -v p="$program_ms" -v e="$1" 'BEGIN { printf "%.2f", p / e }'; }
echo "medians of $runs starts to the first shown window:"
echo "  empty Qt window            $empty_ms ms"
echo "  Qt window with one line    $text_ms ms"
echo "  sethulp                    $program_ms ms"
echo "  ratio to the empty window $(ratio "$empty_ms"), to the window with text $(ratio "$text_ms")"
