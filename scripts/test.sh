#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Sets up what is missing, builds, and runs every test headless (Qt's offscreen platform), the
# quick ones first: the formatting, the Release build's tests, the package check, then every
# test again in the sanitizer build, the reading checks under load, and a bounded run of the
# reader's fuzz target.
set -euo pipefail
cd "$(dirname "$0")/.."
# The checks' own tools: the formatter, valgrind and strace, a virtual X display with xdotool
# and xprop for the real program, a session bus with AT-SPI and its Python binding to read the
# program as a screen reader does, the Orca screen reader to hear it, the validators of the
# desktop files, and `file`, which the Debian packager needs.
# xclip puts a picture on the virtual display's clipboard; cairo, numpy and Pillow draw the
# pictures of the second generator (tests/vision/cairodrawing); Chromium renders the web pages
# of the third (tests/vision/webdrawing); clang and its runtime libraries (libFuzzer, the
# sanitizers) build the reader's fuzz target (tests/fuzz); ImageMagick's display shows a table
# of cards on the virtual screen for the program to read; the X server with its dummy driver and
# xrandr make two monitors side by side, which Xvfb cannot; openbox is the window manager that
# gives the program the focus back after it read the screen, and closes its window as a desktop
# does (tests/stress); ImageMagick's import takes screenshots of the window.
scripts/setup.sh clang-format valgrind strace xvfb xdotool xclip x11-utils dbus-daemon imagemagick \
    xserver-xorg-core xserver-xorg-video-dummy x11-xserver-utils openbox \
    at-spi2-core python3-pyatspi orca desktop-file-utils appstream file git \
    python3-cairo python3-numpy python3-pil chromium clang libclang-rt-14-dev
scripts/check-format.sh
scripts/build.sh
ctest --test-dir build --output-on-failure --timeout 600
scripts/package.sh

scripts/build.sh --sanitize
# intercept_tls_get_addr=0: in a fresh Debian 12 root, LeakSanitizer's tracer crashes (signal 11)
# at exit while it walks the blocks of dynamic thread-local storage that this interception
# records, after every test has passed; the program's own thread-local data is static.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
ctest --test-dir build-sanitize --output-on-failure --timeout 900
# Races as the program ends show only when its threads are starved: the paste tests and the real
# program's paste and close, again and again on a busy machine, under the sanitizers.
tests/stress/reading_under_load.sh linux build-sanitize
tests/fuzz/fuzz.sh
