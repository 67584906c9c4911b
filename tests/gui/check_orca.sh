#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the real program beside the Orca screen reader on a virtual X display, uses it with the
# keyboard alone, as a blind user does, and checks what Orca said: the answer of every check,
# once, without moving the focus, and nothing again after a value button, RESET or a deal; and
# the message line after the screen was read.
# Usage: check_orca.sh PROGRAM
set -euo pipefail
# A session bus of its own, so that Orca and the program meet nobody else on it.
[[ -n "${SETHULP_OWN_SESSION_BUS:-}" ]] ||
    exec env SETHULP_OWN_SESSION_BUS=1 dbus-run-session -- bash "$0" "$@"
program=$(realpath "$1")
source "$(dirname "$0")/../../scripts/virtual-display.sh" 1920x1200
# The program finds the screen reader as a desktop's program does, through the bus.
unset QT_QPA_PLATFORM WAYLAND_DISPLAY QT_LINUX_ACCESSIBILITY_ALWAYS_ON

# Orca keeps its settings under HOME and the XDG folders: throwaway ones, never the user's.
home=$(mktemp -d)
export HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data \
    XDG_CACHE_HOME=$home/cache XDG_RUNTIME_DIR=$home/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR" "$home/orca"
log=$home/orca.log
pids=()
trap 'kill "${pids[@]}" 2>/dev/null; kill "$virtual_display" 2>/dev/null; rm -rf "$home"' EXIT

# Orca's debug log records every utterance ("SPEECH OUTPUT: '...'") before it goes to a speech
# server, and with none at all. So Orca runs without one (nothing to start, nothing left
# running), and its customization file has it log only what it does, not how, and write each
# line at once rather than in blocks.
cat >"$home/orca/orca-customizations.py" <<'EOF'
import orca.debug
import orca.settings
orca.debug.debugLevel = orca.debug.LEVEL_INFO
orca.debug.debugFile.reconfigure(line_buffering=True)
orca.settings.speechServerFactory = None
orca.settings.speechFactoryModules = []
EOF

# Waits up to a minute until Orca's log, after its first $mark bytes, holds a line that
# matches $1.
mark=0
wait_for_log() {
    local deadline=$((SECONDS + 60))
    until grep -q -- "$1" < <(tail -c "+$((mark + 1))" "$log" 2>/dev/null); do
        if ((SECONDS > deadline)); then
            echo "Orca did not log: $1; it last said:" >&2
            grep "SPEECH OUTPUT" "$log" | tail -n 5 >&2
            exit 1
        fi
        sleep 0.05
    done
}
# Presses one key, then waits until Orca says $2, or by default anything but the key's echo
# (utterances end in a full stop, echoed keys do not).
# One key at a time: Orca, made for people, falls minutes behind keys sent in a burst.
press() {
    mark=$(stat -c %s "$log")
    xdotool key "$1"
    wait_for_log "SPEECH OUTPUT: '${2:-.*\.}'"
}

/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
pids+=($!)
# Orca's role names in English, whatever the machine's language. Orca runs once per user: where
# the user's own runs, this one says so and ends.
LC_ALL=C.UTF-8 orca --user-prefs "$home/orca" --debug-file "$log" &
pids+=($!)
wait_for_log "ORCA: Startup complete"
"$program" >/dev/null 2>&1 &
pids+=($!)
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Set$' | head -n 1)
xdotool windowfocus --sync "$window"
wait_for_log "SPEECH OUTPUT: 'kaarten op tafel\."

# Twelve cards without a set, one word a card: for each attribute the position (1..3) of the
# value button pressed in its group. Button 12(k-1) + 3(a-1) + p writes card k, attribute a;
# the Tab order is the card table, "Controle", Button1 ... Button144, the result table, "met
# deze knop", RESET, and round again.
no_set=(3222 1122 1213 1113 2233 2121 2211 3232 1332 1132 2323 1312)
pressed=()
for card in "${!no_set[@]}"; do
    for attribute in 1 2 3 4; do
        position=${no_set[card]:attribute-1:1}
        pressed[12 * card + 3 * (attribute - 1) + position]=1
    done
done

# "Controle" with card 1's count empty searches nothing and so says nothing.
press Tab "Controle push button."
xdotool key space
# The table without a set, all the way round to "Controle": "geen set".
for number in $(seq 144); do
    press Tab
    [[ -z "${pressed[number]:-}" ]] || xdotool key space
done
for _ in 1 2 3 4; do
    press Tab
done
press Tab "Controle push button."
press space "notification geen set."
# Card 1's count changed from the third value to the second: two sets.
press Tab
press Tab
xdotool key space
press shift+Tab
press shift+Tab "Controle push button."
press space "notification 2 sets gevonden."
# RESET, then "Controle" again: card 1's count is empty and the message line still shows
# "geen set", but nothing was searched, so nothing is said. A deal repeats nothing either. The
# last focus change comes after every event before it.
press shift+Tab
press shift+Tab "RESET push button."
xdotool key space
press Tab
press Tab "Controle push button."
xdotool key space
press shift+Tab
press shift+Tab
press shift+Tab "met deze knop push button."
xdotool key space
press Tab "RESET push button."
# The screen read with only the program on it: the message line is heard once the window is back.
press ctrl+shift+v "notification Geen kaarten gevonden op het scherm."

# Every answer Orca gave, and nothing else ("gevonden sets" is the result table's name).
said=$(grep -o "SPEECH OUTPUT: '[^']*\(geen set\|sets\? gevonden\)[^']*'" "$log" || true)
expected="SPEECH OUTPUT: 'notification geen set.'
SPEECH OUTPUT: 'notification 2 sets gevonden.'"
if [[ "$said" != "$expected" ]]; then
    printf 'Orca said:\n%s\nexpected:\n%s\n' "$said" "$expected"
    exit 1
fi
echo "Orca said each answer once: geen set, 2 sets gevonden; and, after the screen was read, the message line"
