#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds OpenCV's core and imgproc as static libraries for 64-bit Windows, from Debian's own
# source package, into a cache folder outside the repository, and prints that folder. A build
# whose recorded configuration matches this script's is reused, so the build is paid for once
# per machine. The source comes through apt, which checks it against the signed archive, and the
# build downloads nothing: this script checks OpenCV's download log.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/debian-source.sh

# What is built; a change to any of it makes a new build.
source_package=opencv
source_version=4.6.0+dfsg-12
options=(
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DBUILD_LIST=core,imgproc
    -DBUILD_opencv_world=OFF -DBUILD_TESTS=OFF -DBUILD_PERF_TESTS=OFF -DBUILD_EXAMPLES=OFF
    -DBUILD_opencv_apps=OFF -DBUILD_DOCS=OFF -DBUILD_JAVA=OFF -DBUILD_opencv_python2=OFF
    -DBUILD_opencv_python3=OFF -DOPENCV_PYTHON_SKIP_DETECTION=ON
    # The dfsg source has no 3rdparty folder: core's zlib is Debian's static one for mingw, so
    # the program needs no zlib1.dll.
    -DBUILD_ZLIB=OFF -DZLIB_LIBRARY=/usr/x86_64-w64-mingw32/lib/libz.a
    # The other modules' set-up runs whatever BUILD_LIST says: without these it looks for image
    # codecs, video back ends and Windows UI, and gapi's tries to download ADE.
    -DWITH_JPEG=OFF -DWITH_PNG=OFF -DWITH_TIFF=OFF -DWITH_WEBP=OFF -DWITH_OPENJPEG=OFF
    -DWITH_JASPER=OFF -DWITH_OPENEXR=OFF -DWITH_IMGCODEC_HDR=OFF -DWITH_IMGCODEC_SUNRASTER=OFF
    -DWITH_IMGCODEC_PXM=OFF -DWITH_IMGCODEC_PFM=OFF -DWITH_ADE=OFF -DWITH_FFMPEG=OFF
    -DWITH_QUIRC=OFF -DWITH_PROTOBUF=OFF -DWITH_IPP=OFF -DWITH_ITT=OFF -DWITH_OPENCL=OFF
    -DWITH_EIGEN=OFF -DWITH_LAPACK=OFF -DWITH_VA=OFF -DWITH_VA_INTEL=OFF -DWITH_DSHOW=OFF
    -DWITH_MSMF=OFF -DWITH_DIRECTX=OFF -DWITH_OPENCL_D3D11_NV=OFF -DWITH_WIN32UI=OFF
    -DWITH_OPENGL=OFF -DWITH_VTK=OFF -DWITH_GSTREAMER=OFF -DWITH_1394=OFF -DWITH_OBSENSOR=OFF
    # With mingw OpenCV never looks for pthread.h; without this its loops run on one thread.
    -DHAVE_PTHREAD=ON
    # The SSE3 baseline alone: the reader's results are the same, the build takes half as long.
    -DCPU_DISPATCH=
)
toolchain=cmake/mingw-w64-x86_64.cmake

scripts/setup.sh g++-mingw-w64-x86-64-posix libz-mingw-w64-dev ninja-build xz-utils >&2

cache=${XDG_CACHE_HOME:-$HOME/.cache}/sethulp
prefix=$cache/opencv-${source_version%%+*}-mingw-w64-static
configuration=$(printf '%s\n' "$source_package $source_version" "${options[@]}" \
    && cat "$toolchain")
if [[ -f "$prefix/configuration" && "$(cat "$prefix/configuration")" == "$configuration" ]]; then
    echo "$prefix"
    exit 0
fi

echo "Building OpenCV for Windows into $prefix (about 6 minutes on two idle cores)" >&2
work=$cache/opencv-work
# A build of the same configuration that was cut off goes on where it stopped.
if [[ ! -f "$work/configuration" || "$(cat "$work/configuration")" != "$configuration" ]]; then
    rm -rf "$work"
    fetch_debian_source "$source_package" "$source_version" "$work"
    # The main tarball only: the contrib modules are not built.
    tar -xf "$work/source/${source_package}_${source_version%-*}.orig.tar.xz" -C "$work/source"
    echo "$configuration" >"$work/configuration"
fi
sources=$(find "$work/source" -mindepth 1 -maxdepth 1 -type d -name 'opencv-*')

rm -rf "$prefix"
cmake -S "$sources" -B "$work/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$PWD/$toolchain" \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DOPENCV_DOWNLOAD_PATH="$work/build/download-cache" \
    "${options[@]}" >"$work/configure.log"
# OpenCV logs every download it tries; a build from the source alone logs only its cache folder.
download_log=$work/build/CMakeDownloadLog.txt
if [[ ! -f "$download_log" ]] || grep -v '^#use_cache ' "$download_log"; then
    echo "OpenCV's configuration tried to download something (see $download_log)" >&2
    exit 1
fi
cmake --build "$work/build" --parallel "$(nproc)" >"$work/build.log"
cmake --install "$work/build" >"$work/install.log"
# The object-detection cascades belong to a module that is not built. OpenCV installs its
# licence as LICENSE and the licences of the code it holds in share/licenses/opencv4; its
# copyright notices go there too.
rm -rf "$prefix/share/opencv4"
cp "$sources/COPYRIGHT" "$prefix/share/licenses/opencv4/"
rm -rf "$work"
echo "$configuration" >"$prefix/configuration"
echo "$prefix"
