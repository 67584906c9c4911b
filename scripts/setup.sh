#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages that building, running and testing need, and only those
# that are missing: on a machine that has them all it does nothing. Further package names
# given as arguments are installed too (the tests and the screenshot script ask for their own
# tools).
set -euo pipefail

packages=(
    build-essential cmake
    qt6-base-dev            # Qt Widgets, Qt Test, moc/uic/rcc; the xcb, offscreen and JPEG plugins
    qt6-translations-l10n   # Qt's own Dutch texts, embedded in the program
    libopencv-imgproc-dev   # OpenCV's core and imgproc, for reading cards from a picture
    libgtest-dev libbenchmark-dev
    fonts-liberation        # metric-compatible stand-ins for the Windows fonts of the layout
    fonts-liberation2       # the Liberation fonts the program embeds (SIL Open Font License)
    "$@"
)

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

as_root=()
[[ $(id -u) -eq 0 ]] || as_root=(sudo)
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
