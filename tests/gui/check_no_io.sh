#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs a scripted session under strace and fails when it created, wrote, renamed or deleted a
# file, or opened a network socket. Local sockets (the X server, D-Bus, name lookups) and
# reading files are allowed. Usage: check_no_io.sh SESSION_PROGRAM
set -eu
trace=$(mktemp)
trap 'rm -f "$trace"' EXIT
QT_QPA_PLATFORM=offscreen strace -f -qq -e trace=%file,%network -o "$trace" "$1" >/dev/null

# Calls that succeeded, less reads of /dev and /proc.
succeeded=$(grep -v -E '= -1 [A-Z]+' "$trace" || true)
writes=$(printf '%s\n' "$succeeded" |
    grep -E 'open(at)?\(.*(O_WRONLY|O_RDWR|O_CREAT|O_TRUNC)' | grep -v -E '"/(dev|proc)/' || true)
changes=$(printf '%s\n' "$succeeded" | grep -E \
    '(^|[ ])(creat|unlink|unlinkat|rename|renameat|renameat2|mkdir|mkdirat|rmdir|truncate|symlink|symlinkat|link|linkat|chmod|fchmodat)\(' ||
    true)
network=$(grep -E 'socket\((AF_INET|AF_INET6|AF_PACKET)|sa_family=AF_INET' "$trace" || true)

status=0
for found in "$writes" "$changes" "$network"; do
    if [ -n "$found" ]; then
        printf '%s\n' "$found"
        status=1
    fi
done
[ "$status" -eq 0 ] && echo "no file written or changed, no network socket opened"
exit "$status"
