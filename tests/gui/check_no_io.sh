#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs a scripted session under strace and fails when it created, wrote, renamed or deleted a
# file, or opened a network socket. Local sockets (the X server, D-Bus, name lookups) and
# reading files are allowed, and so are the cache files that fontconfig writes in its own
# cache folders: it refreshes them as any program starts once the fonts changed (while fonts
# are being installed, say), and they are not the program's.
# Usage: check_no_io.sh SESSION_PROGRAM, or check_no_io.sh --trace FILE to check what strace
# wrote before (with -f -e trace=%file,%network).
set -eu
if [ "$1" = --trace ]; then
    trace=$2
else
    trace=$(mktemp)
    trap 'rm -f "$trace"' EXIT
    QT_QPA_PLATFORM=offscreen strace -f -qq -e trace=%file,%network -o "$trace" "$1" >/dev/null
fi

# fontconfig's cache folders as Debian's /etc/fonts/fonts.conf names them: the system's, the
# user's under XDG_CACHE_HOME (~/.cache unless set) and the older ~/.fontconfig.
escaped() {
    printf '%s' "$1" | sed 's/[][\.*^$+?(){}|#]/\\&/g'
}
folders=$(escaped /var/cache/fontconfig)
user_cache=${XDG_CACHE_HOME:-${HOME:+$HOME/.cache}}
if [ -n "$user_cache" ]; then
    folders="$folders|$(escaped "$user_cache/fontconfig")"
fi
if [ -n "${HOME:-}" ]; then
    folders="$folders|$(escaped "$HOME/.fontconfig")"
fi
# A cache (<hash of a font folder>-<architecture>.cache-<version>) and the tag that marks the
# folder, each written as NAME.TMP-XXXXXX, linked to NAME.LCK (or NAME.LCK made as a folder) as
# a lock, written as NAME.NEW and renamed to NAME. The folders themselves are made (with the
# user's cache folder when it is missing) and given their mode.
cache_file="\"($folders)/+(([0-9a-f]{32}-[a-z0-9_]+\.cache-[0-9]+|CACHEDIR\.TAG)(\.NEW|\.LCK|\.TMP-[A-Za-z0-9]{6})?)\""
cache_folder="\"($folders${user_cache:+|$(escaped "$user_cache")})/*\""

# The lines that touch anything but fontconfig's cache files: what is left of a line without
# those names still names a path.
not_fontconfig() {
    while IFS= read -r line; do
        rest=$(printf '%s\n' "$line" |
            sed -E "s#$cache_file##g; s#^([0-9]+ +)?(mkdir|chmod)\($cache_folder#\1\2(#")
        case $rest in
            *\"*) printf '%s\n' "$line" ;;
        esac
    done
}

# Calls that succeeded, less reads of /dev and /proc.
succeeded=$(grep -v -E '= -1 [A-Z]+' "$trace" || true)
writes=$(printf '%s\n' "$succeeded" |
    grep -E 'open(at)?\(.*(O_WRONLY|O_RDWR|O_CREAT|O_TRUNC)' | grep -v -E '"/(dev|proc)/' |
    not_fontconfig || true)
changes=$(printf '%s\n' "$succeeded" | grep -E \
    '(^|[ ])(creat|unlink|unlinkat|rename|renameat|renameat2|mkdir|mkdirat|rmdir|truncate|symlink|symlinkat|link|linkat|chmod|fchmodat)\(' |
    not_fontconfig || true)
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
