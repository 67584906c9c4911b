# SPDX-License-Identifier: MIT
# Sourced by the checks that need two monitors side by side: Xvfb gives the toolkit one monitor
# however many screens Xinerama joins (the toolkit takes its monitors from RandR, and Xvfb's
# RandR adds none), so this starts the X server itself with its dummy driver, a desktop of the
# two sizes side by side, and the two monitors on it, named LEFT and RIGHT. Exports DISPLAY and
# stops the server when the script exits.
# Usage: source tests/gui/two_monitors.sh WIDTHxHEIGHT WIDTHxHEIGHT
left_width=${1%x*}
left_height=${1#*x}
right_width=${2%x*}
right_height=${2#*x}
desktop_width=$((left_width + right_width))
desktop_height=$((left_height > right_height ? left_height : right_height))
server_files=$(mktemp -d)
cat >"$server_files/dummy.conf" <<CONFIGURATION
Section "Device"
    Identifier "dummy"
    Driver "dummy"
    VideoRam 512000
EndSection
Section "Monitor"
    Identifier "monitor"
    HorizSync 5.0 - 1000.0
    VertRefresh 5.0 - 200.0
EndSection
Section "Screen"
    Identifier "screen"
    Device "dummy"
    Monitor "monitor"
    DefaultDepth 24
    SubSection "Display"
        Depth 24
        Virtual $desktop_width $desktop_height
    EndSubSection
EndSection
Section "ServerFlags"
    Option "AutoAddDevices" "false"
    Option "DontVTSwitch" "true"
EndSection
CONFIGURATION
Xorg -displayfd 3 -config "$server_files/dummy.conf" -logfile "$server_files/log" -noreset \
    -nolisten tcp -novtswitch -keeptty 3>"$server_files/display" >/dev/null 2>&1 &
virtual_display=$!
trap 'kill "$virtual_display" 2>/dev/null || true; rm -rf "$server_files"' EXIT
for _ in $(seq 100); do
    [[ -s "$server_files/display" ]] && break
    sleep 0.1
done
export DISPLAY=:$(head -n 1 "$server_files/display")
xrandr --fb "${desktop_width}x${desktop_height}" >/dev/null
xrandr --setmonitor LEFT "$left_width/508x$left_height/318+0+0" DUMMY0 >/dev/null
xrandr --setmonitor RIGHT "$right_width/338x$right_height/270+$left_width+0" none >/dev/null
