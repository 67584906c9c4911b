# SPDX-License-Identifier: MIT
# Sourced by the Windows scripts, once the Windows build exists: installs Wine where it is
# missing and makes a fresh 64-bit Wine prefix in build-windows/wine with Wine's own fonts (Wine
# 8 on Debian 12 does not find them by itself) and the Liberation fonts, which stand in for the
# Windows fonts that Wine lacks, as they do on Linux. Exports WINEPREFIX.
[[ -f build-windows/app/sethulp.exe ]] ||
    { echo "no Windows build yet: run scripts/build-windows.sh first" >&2; exit 1; }
scripts/setup.sh wine wine64 fonts-wine fonts-liberation
export WINEPREFIX=$PWD/build-windows/wine WINEARCH=win64 WINEDEBUG=-all
# No Mono and no Gecko: the prefix would ask to download them.
export WINEDLLOVERRIDES="mscoree,mshtml="
rm -rf "$WINEPREFIX"
wine wineboot --init >/dev/null 2>&1
wineserver -w
cp /usr/share/wine/fonts/* /usr/share/fonts/truetype/liberation/*.ttf \
    "$WINEPREFIX/drive_c/windows/Fonts/"
# Wine hands a program no QT_ variable from the Linux environment; these come from Windows'.
# The offscreen platform of the tests needs a font folder; Qt Test's output goes to stderr.
wine reg add 'HKCU\Environment' /v QT_QPA_FONTDIR /d 'C:\windows\Fonts' /f >/dev/null
wine reg add 'HKCU\Environment' /v QT_FORCE_STDERR_LOGGING /d 1 /f >/dev/null
wineserver -w
