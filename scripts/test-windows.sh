#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Windows program (scripts/build-windows.sh) and checks it under Wine, headless:
# the logic's, the windows' and the picture reader's tests, the main window's frame with the
# real Windows platform, the real program on a virtual X display under a window manager (its
# window, a start minimised, a picture of a table pasted with Ctrl+V), and the installer (silent
# install, the files, the shortcut, the uninstall entry, a paste into the installed program,
# silent uninstall, nothing left behind), the portable zip's contents, and the reading under load
# (tests/stress).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh xvfb xdotool x11-utils openbox xclip imagemagick python3
scripts/build-windows.sh
source scripts/wine-prefix.sh
echo "Wine: $(wine --version)"

ctest --test-dir build-windows --output-on-failure --timeout 900

source scripts/virtual-display.sh 1920x1200
started=()
stop_started() {
    for pid in "${started[@]}"; do kill "$pid" 2>/dev/null || true; done
    wineserver -k 2>/dev/null || true
    kill "$virtual_display" 2>/dev/null || true
}
trap stop_started EXIT

# The main window's frame with the real Windows platform rather than the offscreen one: Windows
# reports the frame, and the outer rectangle must be 830, 0, 877 x 995.
wine build-windows/tests/gui/mainwindow_test.exe windowFrame
wineserver -w

# The real program, under a window manager as on a desktop.
openbox >/dev/null 2>&1 &
started+=($!)
sleep 1
# The program's window, looked for each second for a minute. xdotool stops with BadWindow when
# a window vanishes while it walks the tree, as Wine's short-lived helper windows do: that
# search counts as one that found nothing.
find_window() {
    local window=""
    for _ in $(seq 60); do
        window=$(xdotool search --name '^Set$' 2>/dev/null | head -n 1) || true
        [[ -n "$window" ]] && break
        sleep 1
    done
    echo "$window"
}
# Starts a Windows program and prints the X window of its window titled "Set".
start_and_find() {
    wine "$@" >/dev/null 2>&1 &
    started+=($!)
    find_window
}
window=$(start_and_find build-windows/app/sethulp.exe)
[[ -n "$window" ]] || { echo "sethulp.exe showed no window titled Set"; exit 1; }
echo "sethulp.exe under Wine: a window titled Set; its client area on X:" \
    "$(xwininfo -id "$window" | awk '/Absolute upper-left/ { printf "%s ", $4 }
        /Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }')"
wineserver -k
wineserver -w
# Started minimised, as from a shortcut set to "minimised" or with `start /min`.
wine start /min /unix "$PWD/build-windows/app/sethulp.exe"
window=$(find_window)
sleep 2
xprop -id "$window" WM_STATE | grep -q 'window state: Iconic' ||
    { echo "start /min did not start the program minimised"; exit 1; }
echo "start /min: the window starts minimised"
wineserver -k
wineserver -w

# Windows' display scaling at 100, 125, 150 and 200 %, set as its control panel sets it
# (LogPixels): with the real Windows platform and its own style every caption of the main window
# fits its control (the caption check, at the scale it says it ran at), and a screenshot of the
# real program at each scale goes to build-windows/scaling/ to be looked at. On a display of its
# own, large enough for the window at 200 %.
scaling=build-windows/scaling
rm -rf "$scaling"
mkdir "$scaling"
(
    source scripts/virtual-display.sh 3840x2400
    for dpi in 96 120 144 192; do
        wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null
        wineserver -w
        scale=$(awk -v dpi="$dpi" 'BEGIN { print dpi / 96 }')
        report=$scaling/captionfit-$dpi.txt
        wine build-windows/tests/gui/captionfit_test.exe -o "Z:$PWD/$report,txt" >/dev/null 2>&1 ||
            { cat "$report"; echo "LogPixels $dpi: captions that do not fit (above)"; exit 1; }
        # (Qt Test writes Windows' line ends there.)
        grep -q "device pixel ratio $scale[[:space:]]*\$" "$report" ||
            { cat "$report"; echo "LogPixels $dpi did not scale the window by $scale"; exit 1; }
        wine build-windows/app/sethulp.exe >/dev/null 2>&1 &
        program=$!
        window=$(find_window)
        [[ -n "$window" ]] || { echo "LogPixels $dpi: no window titled Set"; exit 1; }
        sleep 2
        import -window "$window" "$scaling/window-$dpi.png"
        kill "$program" 2>/dev/null || true
        wineserver -k
        wineserver -w
        echo "LogPixels $dpi (scale $scale): every caption fits; screenshot $scaling/window-$dpi.png"
    done
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 96 /f >/dev/null
    wineserver -w
)

# A drawn screenshot of a window with a table of 12 cards on the clipboard, as a screenshot tool
# puts it there: Wine hands the X clipboard's PNG to the program as Windows' "PNG" format. Ctrl+V
# in the real program loads the reader module beside it and fills the card table's 48 value
# cells, counted in screenshots before and after.
pictures=build-windows/paste-pictures
rm -rf "$pictures"
mkdir "$pictures"
wine build-windows/tests/vision/drawtables.exe "$pictures" --tables 1 >/dev/null
wineserver -w
xclip -quiet -selection clipboard -target image/png -in "$pictures/window-seed1.png" \
    >/dev/null 2>&1 &
started+=($!)
# Starts a Windows program, pastes into it and checks that its card table filled.
check_paste() {
    local window empty pasted counts
    window=$(start_and_find "$1")
    [[ -n "$window" ]] || { echo "$1 showed no window titled Set"; exit 1; }
    sleep 2
    import -depth 8 -window "$window" "$pictures/empty.ppm"
    xdotool windowactivate --sync "$window" key ctrl+v
    # Reading takes a moment under Wine: look again until the table is filled or time is up.
    for _ in $(seq 30); do
        sleep 1
        import -depth 8 -window "$window" "$pictures/pasted.ppm"
        counts=$(python3 tests/windows/filled_cells.py "$pictures"/{empty,pasted}.ppm)
        read -r empty pasted <<<"$counts"
        [[ "$pasted" -eq 48 ]] && break
    done
    [[ "$empty" -eq 0 && "$pasted" -eq 48 ]] || {
        echo "Ctrl+V in $1: $empty value cells filled before and $pasted after, not 0 and 48"
        exit 1
    }
    echo "Ctrl+V in $1: the picture on the clipboard filled the card table's 48 value cells"
}
check_paste build-windows/app/sethulp.exe
wineserver -k
wineserver -w
tests/windows/check_screen.sh build-windows/app/sethulp.exe "$pictures/window-seed1.png"

echo "packages: $(cd build-windows/package && ls -s --block-size=K sethulp-*-win64.*)"
cmake -E tar tf build-windows/package/sethulp-*-win64.zip >build-windows/zip-contents
for file in sethulp.exe sethulp_reader.dll LICENSE.txt LICENTIES.txt LEESMIJ.txt; do
    grep -q "/$file\$" build-windows/zip-contents || { echo "the zip lacks $file"; exit 1; }
done
# LICENTIES.txt names every library and object file linked into each program and library that
# ships, as the linker's map of each lists them.
maps=()
for binary in $(grep -i -E '\.(exe|dll)$' build-windows/zip-contents); do
    map=$(find build-windows -name "${binary##*/}.map" | head -n 1)
    [[ -n "$map" ]] || { echo "no linker map of ${binary##*/}, so no check of its licences"; exit 1; }
    maps+=("$map")
done
unpacked=build-windows/package/unpacked
rm -rf "$unpacked"
mkdir "$unpacked"
(cd "$unpacked" && cmake -E tar xf ../sethulp-*-win64.zip)
scripts/windows-notices.py check "$unpacked"/*/LICENTIES.txt "${maps[@]}"

installer=$(ls build-windows/package/sethulp-*-win64.exe)
wine "$installer" /S
wineserver -w
folder="$WINEPREFIX/drive_c/Program Files/sethulp"
for file in sethulp.exe sethulp_reader.dll LICENSE.txt LICENTIES.txt LEESMIJ.txt Uninstall.exe; do
    [[ -f "$folder/$file" ]] || { echo "not installed: $file"; exit 1; }
done
scripts/windows-notices.py check "$folder/LICENTIES.txt" "${maps[@]}"
shortcut=$(find "$WINEPREFIX/drive_c" -path '*Start Menu*' -name 'Set-hulp.lnk' | head -n 1)
[[ -n "$shortcut" ]] || { echo "no Start-menu shortcut"; exit 1; }
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\sethulp'
wine reg query "$uninstall_key" /v UninstallString >/dev/null ||
    { echo "no entry in Add/Remove Programs"; exit 1; }
check_paste 'C:\Program Files\sethulp\sethulp.exe'
wineserver -k; wineserver -w
wine "$folder/Uninstall.exe" /S
wineserver -w
if [[ -e "$folder" || -e "$shortcut" ]] || wine reg query "$uninstall_key" >/dev/null 2>&1; then
    echo "the uninstaller left something behind"
    exit 1
fi
echo "installer: installed, started, a picture pasted, uninstalled; nothing left behind"

# Races as the program ends show only when its threads are starved: the paste tests and the real
# program's paste and close, again and again on a busy machine.
tests/stress/reading_under_load.sh windows
