#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Packs the Release build (scripts/build.sh) into a Debian package in build/package and checks
# it: its files, its licence, its dependencies, and that apt can install it with everything it
# needs on this Debian release.
set -euo pipefail
cd "$(dirname "$0")/.."
rm -rf build/package
cpack --config build/CPackConfig.cmake -B build/package >/dev/null
package=$(ls build/package/sethulp_*.deb)
echo "built $package"

contents=$(dpkg-deb --contents "$package")
for file in ./usr/bin/sethulp ./usr/lib/sethulp/sethulp_reader.so \
    ./usr/share/applications/sethulp.desktop \
    ./usr/share/metainfo/sethulp.metainfo.xml \
    ./usr/share/icons/hicolor/32x32/apps/sethulp.png \
    ./usr/share/icons/hicolor/64x64/apps/sethulp.png \
    ./usr/share/icons/hicolor/128x128/apps/sethulp.png ./usr/share/doc/sethulp/copyright; do
    grep -q " $file\$" <<<"$contents" || { echo "missing from the package: $file"; exit 1; }
done

dpkg-deb --fsys-tarfile "$package" | tar -xO ./usr/share/doc/sethulp/copyright |
    grep -q '^License: MIT$' || { echo "the package's copyright file names no MIT licence"; exit 1; }

desktop-file-validate resources/sethulp.desktop
# The id is the program's name: no domain of the project's own stands behind a reverse-DNS one.
appstreamcli validate --no-net --override=cid-desktopapp-is-not-rdns=info \
    resources/sethulp.metainfo.xml >/dev/null

depends=$(dpkg-deb --field "$package" Depends)
echo "depends: $depends"
# Qt's for the program, OpenCV's for the picture reader module, which the program loads itself.
for needed in libqt6widgets6 libqt6gui6 libopencv-core406 libopencv-imgproc406 fonts-liberation; do
    grep -q "$needed" <<<"$depends" || { echo "not among the dependencies: $needed"; exit 1; }
done

# Unpacked into a throwaway root, the program and the module find every library they link.
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb --extract "$package" "$root"
for binary in "$root/usr/bin/sethulp" "$root/usr/lib/sethulp/sethulp_reader.so"; do
    if ldd "$binary" | grep "not found"; then
        echo "${binary#"$root"} links a library that is not installed (above)"
        exit 1
    fi
done
# apt resolves the package and its dependencies (simulated: nothing is installed). It needs
# the package lists, which a machine that had everything installed may not have fetched yet.
if ! compgen -G "/var/lib/apt/lists/*_Packages*" >/dev/null; then
    as_root=()
    [[ $(id -u) -eq 0 ]] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
fi
apt-get install --simulate --no-install-recommends "./$package" >/dev/null
echo "package checked"
