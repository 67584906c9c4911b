#!/usr/bin/env bash
# Sets up what is missing, builds, and runs every test headless (Qt's offscreen platform):
# the Release build's tests and the package check, then every test again in the sanitizer
# build.
set -euo pipefail
cd "$(dirname "$0")/.."
# valgrind and strace for two of the checks, the validators for the desktop files.
scripts/setup.sh valgrind strace desktop-file-utils appstream
scripts/build.sh
scripts/package.sh
ctest --test-dir build --output-on-failure --timeout 600

scripts/build.sh --sanitize
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
ctest --test-dir build-sanitize --output-on-failure --timeout 900
