#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds Qt 6 (qtbase only) as static libraries for 64-bit Windows, from Debian's own source
# package, into a cache folder outside the repository, and prints that folder. A build whose
# recorded configuration matches this script's is reused, so the 30-odd minutes are spent once
# per machine. The source comes through apt, which checks it against the signed archive.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/debian-source.sh

# What is built; a change to any of it makes a new build.
source_package=qt6-base
source_version=6.4.2+dfsg-10
# Debian's security fixes for this release; its other patches concern Debian's own builds.
patches=(cve-2023-24607.patch cve-2023-32762.diff cve-2023-32763.diff cve-2023-33285.diff)
features=(
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DFEATURE_static_runtime=ON
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    # Only what the program and its tests use: widgets, images, fonts, accessibility.
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF
    -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_qmake=OFF -DFEATURE_vulkan=OFF
    # The source has no wintab.h, which tablet events need.
    -DFEATURE_tabletevent=OFF
    -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_opengl_dynamic=OFF
    # Qt's own copies of the libraries, so the program needs no DLL beside Windows' own.
    -DFEATURE_system_zlib=OFF -DFEATURE_system_jpeg=OFF -DFEATURE_system_png=OFF
    -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_doubleconversion=OFF -DFEATURE_zstd=OFF -DFEATURE_icu=OFF
)
toolchain=cmake/mingw-w64-x86_64.cmake

scripts/setup.sh g++-mingw-w64-x86-64-posix ninja-build xz-utils patch >&2
[[ "$(dpkg-query -W -f='${Version}' qt6-base-dev)" == "${source_version%%+*}"* ]] ||
    { echo "moc, uic and rcc must be the same Qt version as $source_version" >&2; exit 1; }

cache=${XDG_CACHE_HOME:-$HOME/.cache}/sethulp
prefix=$cache/qt-${source_version%%+*}-mingw-w64-static
configuration=$(printf '%s\n' "$source_package $source_version" "${patches[@]}" "${features[@]}" \
    && cat "$toolchain")
if [[ -f "$prefix/configuration" && "$(cat "$prefix/configuration")" == "$configuration" ]]; then
    echo "$prefix"
    exit 0
fi

echo "Building Qt for Windows into $prefix (about 35 minutes on two cores)" >&2
work=$cache/qt-work
# A build of the same configuration that was cut off goes on where it stopped.
if [[ ! -f "$work/configuration" || "$(cat "$work/configuration")" != "$configuration" ]]; then
    rm -rf "$work"
    fetch_debian_source "$source_package" "$source_version" "$work"

    tar -xf "$work"/source/*.orig.tar.xz -C "$work/source"
    tar -xf "$work"/source/*.debian.tar.xz -C "$work/source"
    sources=$(find "$work/source" -mindepth 1 -maxdepth 1 -type d -name 'qtbase-*')
    for patch in "${patches[@]}"; do
        patch -d "$sources" -p1 --quiet <"$work/source/debian/patches/$patch"
    done
    echo "$configuration" >"$work/configuration"
fi
sources=$(find "$work/source" -mindepth 1 -maxdepth 1 -type d -name 'qtbase-*')

# Qt remembers the toolchain file by its path: keep a copy beside the build, where it stays.
mkdir -p "$prefix"
cp "$toolchain" "$prefix/mingw-w64-x86_64.cmake"
cmake -S "$sources" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$prefix/mingw-w64-x86_64.cmake" -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DQT_QMAKE_TARGET_MKSPEC=win32-g++ "${features[@]}" >"$work/configure.log"
cmake --build "$work/build" --parallel "$(nproc)" >"$work/build.log"
cmake --install "$work/build" >"$work/install.log"
rm -rf "$work"
echo "$configuration" >"$prefix/configuration"
echo "$prefix"
