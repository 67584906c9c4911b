#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the picture reader's fuzz target with clang into build-fuzz/ (the address and
# undefined-behaviour sanitizers on, the reader built for libFuzzer's coverage), writes the
# fixtures' pictures as its first inputs and fuzzes the reader in jobs side by side.
#   tests/fuzz/fuzz.sh                       the test command's run: 2 jobs of 1200 inputs each
#   tests/fuzz/fuzz.sh --runs N --jobs J     J jobs of N inputs each
#   tests/fuzz/fuzz.sh --time S --jobs J     J jobs of S seconds each, for a long run by hand
# Fails on a crash, a sanitizer's report, an input read for longer than the time limit or
# memory beyond the limits; the input that did it is left in build-fuzz/fuzz/ (crash-*,
# timeout-*, oom-*, leak-*) and the job's log beside it.
set -euo pipefail
cd "$(dirname "$0")/../.."

runs=1200
seconds=0
jobs=2
while [[ $# -gt 0 ]]; do
    case "$1" in
        --runs) runs=$2; shift 2 ;;
        --time) seconds=$2; runs=-1; shift 2 ;;
        --jobs) jobs=$2; shift 2 ;;
        *) echo "usage: tests/fuzz/fuzz.sh [--runs N | --time SECONDS] [--jobs J]" >&2; exit 2 ;;
    esac
done
for number in "$runs" "$seconds" "$jobs"; do
    [[ "$number" =~ ^(-1|[0-9]+)$ ]] || { echo "fuzz.sh: $number is no count" >&2; exit 2; }
done
((jobs >= 1)) || { echo "fuzz.sh: at least one job" >&2; exit 2; }

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DSETHULP_SANITIZE=ON -DSETHULP_FUZZ=ON -DSETHULP_BUILD_GUI=OFF \
    -DSETHULP_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build-fuzz --parallel "$(nproc)" --target readerfuzz >/dev/null

work=build-fuzz/fuzz
rm -rf "$work"
mkdir -p "$work"
tests/fuzz/seedcorpus.py "$work/seeds" tests/vision/fixtures/*.png tests/vision/fixtures/*.jpg \
    --long-side 256 >/dev/null
seeds=("$work/seeds")
[[ -d tests/fuzz/regressions ]] && seeds+=(tests/fuzz/regressions)

# One thread for OpenCV in each job, so that J jobs take J cores. A picture of the largest size
# reads in well under a second with the sanitizers; 30 seconds is a hang even on a busy machine.
export OPENCV_FOR_THREADS_NUM=1
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
pids=()
for ((job = 1; job <= jobs; job++)); do
    mkdir -p "$work/found-$job"
    build-fuzz/tests/fuzz/readerfuzz -seed="$job" -runs="$runs" -max_total_time="$seconds" \
        -timeout=30 -rss_limit_mb=2048 -malloc_limit_mb=512 -print_final_stats=1 \
        -artifact_prefix="$work/" "$work/found-$job" "${seeds[@]}" >"$work/job-$job.log" 2>&1 &
    pids+=($!)
done
failed=0
for ((job = 1; job <= jobs; job++)); do
    if wait "${pids[job - 1]}"; then
        echo "fuzz job $job: $(grep -E '^#[0-9]+\s' "$work/job-$job.log" | tail -1)"
        grep -E '^Done ' "$work/job-$job.log"
    else
        failed=1
        echo "fuzz job $job FAILED; its log, $work/job-$job.log, ends:" >&2
        tail -40 "$work/job-$job.log" >&2
    fi
done
exit "$failed"
