#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Configures and builds, with the tests and benchmarks.
#   scripts/build.sh              Release build in build/
#   scripts/build.sh --sanitize   AddressSanitizer and UndefinedBehaviorSanitizer build in
#                                 build-sanitize/ (no benchmarks)
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ "${1:-}" == "--sanitize" ]]; then
    cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSETHULP_SANITIZE=ON \
        -DSETHULP_BUILD_BENCHMARKS=OFF >/dev/null
    cmake --build build-sanitize --parallel "$(nproc)"
else
    cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build build --parallel "$(nproc)"
fi
