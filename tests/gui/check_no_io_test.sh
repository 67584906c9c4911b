#!/bin/sh
# SPDX-License-Identifier: MIT
# check_no_io.sh on lines as strace writes them: fontconfig's own cache files pass, and every
# other file written or changed fails, in fontconfig's folders too.
# Usage: check_no_io_test.sh CHECK_NO_IO_SH
set -eu
check=$1
trace=$(mktemp)
trap 'rm -f "$trace"' EXIT
hash=3830d5c3ddfd5cd38a049b759396e72e
cache=/var/cache/fontconfig/$hash-le64.cache-8
user=/home/tester/.cache/fontconfig/$hash-le64.cache-8

# Each case: what the check must do, XDG_CACHE_HOME for it ("-": not set), and the line.
failures=0
while IFS='|' read -r expected xdg line; do
    printf '%s\n' "$line" >"$trace"
    if [ "$xdg" = - ]; then
        set -- -u XDG_CACHE_HOME
    else
        set -- XDG_CACHE_HOME="$xdg"
    fi
    outcome=pass
    env "$@" HOME=/home/tester sh "$check" --trace "$trace" >/dev/null || outcome=fail
    if [ "$outcome" != "$expected" ]; then
        echo "should $expected, did $outcome: $line"
        failures=$((failures + 1))
    fi
done <<EOF
pass|-|4211  openat(AT_FDCWD, "/etc/fonts/fonts.conf", O_RDONLY|O_CLOEXEC) = 3
pass|-|4211  openat(AT_FDCWD, "$cache.TMP-gcOyTV", O_RDWR|O_CREAT|O_EXCL|O_CLOEXEC, 0600) = 3
pass|-|4211  link("$cache.TMP-gcOyTV", "$cache.LCK") = 0
pass|-|4211  unlink("$cache.TMP-gcOyTV") = 0
pass|-|4211  openat(AT_FDCWD, "$cache.NEW", O_RDWR|O_CREAT|O_CLOEXEC, 0666) = 3
pass|-|4211  rename("$cache.NEW", "$cache") = 0
pass|-|4211  unlink("$cache.LCK") = 0
pass|-|4211  mkdir("$cache.LCK", 0600) = 0
pass|-|4211  rmdir("$cache.LCK") = 0
pass|-|4211  openat(AT_FDCWD, "/var/cache/fontconfig//$hash-le64.cache-8.NEW", O_RDWR|O_CREAT|O_CLOEXEC, 0666) = 3
pass|-|4211  openat(AT_FDCWD, "/var/cache/fontconfig/CACHEDIR.TAG.NEW", O_RDWR|O_CREAT|O_CLOEXEC, 0644) = 3
pass|-|4211  rename("/var/cache/fontconfig/CACHEDIR.TAG.NEW", "/var/cache/fontconfig/CACHEDIR.TAG") = 0
pass|-|4211  openat(AT_FDCWD, "$user.NEW", O_RDWR|O_CREAT|O_CLOEXEC, 0666) = 3
pass|-|4211  mkdir("/home/tester/.cache", 0755) = 0
pass|-|4211  mkdir("/home/tester/.cache/fontconfig", 0755) = 0
pass|-|4211  chmod("/home/tester/.cache/fontconfig", 0755) = 0
pass|-|4211  openat(AT_FDCWD, "/home/tester/.fontconfig/$hash-le64.cache-8.NEW", O_RDWR|O_CREAT|O_CLOEXEC, 0666) = 3
pass|/tmp/xdg|4211  openat(AT_FDCWD, "/tmp/xdg/fontconfig/$hash-le64.cache-8.NEW", O_RDWR|O_CREAT|O_CLOEXEC, 0666) = 3
pass|-|4211  openat(AT_FDCWD, "/home/tester/.config/sethulp.ini", O_WRONLY|O_CREAT, 0644) = -1 EACCES (Permission denied)
fail|-|4211  openat(AT_FDCWD, "/home/tester/.config/sethulp.ini", O_WRONLY|O_CREAT|O_TRUNC, 0644) = 3
fail|-|4211  openat(AT_FDCWD, "/var/cache/fontconfig/notes.txt", O_WRONLY|O_CREAT, 0644) = 3
fail|-|4211  openat(AT_FDCWD, "/var/cache/fontconfig/../sethulp/$hash-le64.cache-8", O_WRONLY|O_CREAT, 0644) = 3
fail|-|4211  openat(AT_FDCWD, "/var/cache/fontconfig-old/$hash-le64.cache-8", O_WRONLY|O_CREAT, 0644) = 3
fail|-|4211  openat(AT_FDCWD, "/tmp/$hash-le64.cache-8.NEW", O_RDWR|O_CREAT|O_CLOEXEC, 0666) = 3
fail|-|4211  openat(AT_FDCWD, "/var/cache/fontconfig/$hash-le64.cache-8.bak", O_WRONLY|O_CREAT, 0644) = 3
fail|-|4211  rename("$cache.NEW", "/home/tester/cards.txt") = 0
fail|-|4211  link("/home/tester/cards.txt", "$cache.LCK") = 0
fail|-|4211  unlink("/home/tester/cards.txt") = 0
fail|-|4211  rmdir("/var/cache/fontconfig") = 0
fail|-|4211  mkdir("/var/cache/fontconfig/sethulp", 0755) = 0
fail|-|4211  chmod("/home/tester", 0700) = 0
fail|/tmp/xdg|4211  openat(AT_FDCWD, "$user.NEW", O_RDWR|O_CREAT|O_CLOEXEC, 0666) = 3
fail|-|4211  socket(AF_INET, SOCK_STREAM|SOCK_CLOEXEC, IPPROTO_IP) = 7
EOF
[ "$failures" -eq 0 ] && echo "every line as it should be"
[ "$failures" -eq 0 ]
