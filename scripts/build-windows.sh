#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Cross-compiles the program for 64-bit Windows into build-windows/, with the static Qt and
# OpenCV that scripts/build-windows-qt.sh and scripts/build-windows-opencv.sh build (once per
# machine), and makes its two packages:
#   build-windows/app/sethulp.exe                        the program
#   build-windows/app/sethulp_reader.dll                 the picture reader, loaded when needed
#   build-windows/package/sethulp-<version>-win64.exe    the installer
#   build-windows/package/sethulp-<version>-win64.zip    the portable zip
# Checks that every program and library the packages hold imports only Windows' own DLLs.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh g++-mingw-w64-x86-64-posix ninja-build nsis googletest python3 >&2
qt=$(scripts/build-windows-qt.sh)
opencv=$(scripts/build-windows-opencv.sh)

cmake -S . -B build-windows -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DOpenCV_DIR="$opencv/lib/cmake/opencv4" \
    -DCMAKE_CROSSCOMPILING_EMULATOR=/usr/bin/wine >/dev/null
cmake --build build-windows --parallel "$(nproc)"
# The program and its module, which the packages take from here.
x86_64-w64-mingw32-strip build-windows/app/*.exe build-windows/app/*.dll

# The licences of every library linked into what ships (LICENTIES.txt, which the packages hold),
# from the linker's maps.
scripts/windows-notices.py write build-windows/LICENTIES.txt build-windows/app/*.map

rm -rf build-windows/package
cpack --config build-windows/CPackConfig.cmake -B build-windows/package >/dev/null
rm -rf build-windows/package/_CPack_Packages

# Every DLL that the installer and the programs and libraries in the zip import must come with
# Windows itself.
system_dlls='^(kernel32|user32|gdi32|shell32|ole32|oleaut32|advapi32|comdlg32|comctl32|imm32|winmm|ws2_32|uxtheme|dwmapi|version|shlwapi|shcore|setupapi|netapi32|userenv|wtsapi32|mpr|authz|d3d9|d3d11|d3d12|dxgi|dwrite|d2d1|uiautomationcore|msvcrt|api-ms-win-.*)\.dll$'
shipped=build-windows/package/shipped
mkdir "$shipped"
(cd "$shipped" && cmake -E tar xf ../sethulp-*-win64.zip)
binaries=(build-windows/package/sethulp-*-win64.exe)
mapfile -t -O 1 binaries < <(find "$shipped" -type f \( -iname '*.exe' -o -iname '*.dll' \) | sort)
for binary in "${binaries[@]}"; do
    imports=$(x86_64-w64-mingw32-objdump -p "$binary" |
        sed -n 's/^\s*DLL Name: //p' | tr '[:upper:]' '[:lower:]' | sort -u)
    echo "${binary##*/} imports: $(echo $imports)"
    if grep -v -E "$system_dlls" <<<"$imports"; then
        echo "$binary needs a DLL that Windows does not have (above)"
        exit 1
    fi
done
rm -rf "$shipped"
ls -l build-windows/app/sethulp.exe build-windows/app/*.dll build-windows/package/sethulp-*-win64.*
