#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Measures the README's timings in one run: the logic's, the handlers' and the reader's
# benchmarks (Release build, medians of 5 repetitions) and the start-up time. The reader's
# memory is measured apart, with the command the README gives.
# Usage: scripts/figures.sh [BUILD]   (the Release build's folder, default build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
scripts/require-build.sh "$build"
repeat=(--benchmark_repetitions=5 --benchmark_report_aggregates_only=true)
"$build/bench/logic_bench" "${repeat[@]}" 2>/dev/null | grep -E '_median'
"$build/bench/gui_bench" "${repeat[@]}" 2>/dev/null | grep -E '_median'
"$build/bench/vision_bench" "${repeat[@]}" 2>/dev/null | grep -E '_median'
scripts/startup-time.sh 20 "$build" 2>/dev/null | tail -n 5
