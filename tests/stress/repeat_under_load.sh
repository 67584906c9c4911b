#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a command RUNS times while the machine is kept busy, and fails on the first run that
# ends with an error, a crash or a sanitizer report. Races between a program's threads as it
# ends show only when its threads are starved of time: the command and three busy loops share
# the same two processors, whatever the machine has, so that a two-core machine and a large one
# see the same pressure. The busy loops end with this script, and after BOUND seconds at most.
# Usage: repeat_under_load.sh RUNS COMMAND [ARGUMENT...]
set -euo pipefail
runs=$1
shift
bound=600
# The first two processors this script may use.
processors=$(taskset -c -p $$ | sed 's/.*: //' | tr ',' '\n' |
    awk -F- '{ for (p = $1; p <= ($2 == "" ? $1 : $2); ++p) print p }' | head -n 2 | paste -sd,)
output=$(mktemp)
setsid taskset -c "$processors" timeout "$bound" sh -c \
    'for _ in 1 2 3; do (while :; do :; done) & done; wait' &
load=$!
trap 'kill -- -"$load" 2>/dev/null || true; rm -f "$output"' EXIT
# What a crash or a sanitizer leaves in the output even where the exit status hides it.
crash='A crash occurred|Unhandled exception|page fault|ERROR: AddressSanitizer|ERROR: LeakSanitizer|runtime error:|WARNING: ThreadSanitizer|Segmentation fault|Aborted'
for run in $(seq "$runs"); do
    status=0
    taskset -c "$processors" "$@" >"$output" 2>&1 || status=$?
    if [[ $status -ne 0 ]] || grep -q -E "$crash" "$output"; then
        tail -n 40 "$output"
        echo "under load, run $run of $runs of $* ended with status $status (output above)"
        exit 1
    fi
done
echo "under load on processors $processors: $runs runs of $* ended cleanly"
