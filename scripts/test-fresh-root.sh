#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Proves the README's two commands on a machine that has nothing yet: makes a minimal Debian 12
# root with debootstrap, from the mirror that this machine's apt sources name, clones this
# checkout into it, and there, as root, runs the test command in full, then the run command on
# the offscreen platform for a few seconds (still running at the end counts as started).
# Nothing is cached between runs. Needs root.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh debootstrap git

mirror=$(scripts/debian-mirror.sh)
root=$(mktemp -d /var/tmp/sethulp-fresh-root.XXXXXX)
mounts=()
cleanup() {
    for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
        umount --lazy "${mounts[i]}" || true
    done
    rm -rf --one-file-system "$root"
}
trap cleanup EXIT

started=$SECONDS
echo "debootstrap (minbase) from $mirror into $root"
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$root.debootstrap.log" 2>&1 ||
    { tail -n 20 "$root.debootstrap.log"; exit 1; }
rm -f "$root.debootstrap.log"
echo "fresh root made in $((SECONDS - started)) s"

for fs in proc sys dev dev/pts; do
    mount --bind "/$fs" "$root/$fs"
    mounts+=("$root/$fs")
done
cp /etc/resolv.conf "$root/etc/resolv.conf"
git clone --quiet "$PWD" "$root/root/sethulp"

in_root() {
    chroot "$root" /usr/bin/env -i HOME=/root TERM=dumb PATH=/usr/sbin:/usr/bin:/sbin:/bin \
        LANG=C.UTF-8 "$@"
}

started=$SECONDS
in_root bash -c 'cd /root/sethulp && scripts/test.sh'
echo "test command passed in the fresh root in $((SECONDS - started)) s"

started=$SECONDS
# run.sh ends by exec'ing the program, so its process takes the program's name once started.
in_root bash -c 'cd /root/sethulp && { QT_QPA_PLATFORM=offscreen scripts/run.sh & }
    run=$!
    is_program() { [[ "$(cat "/proc/$run/comm" 2>/dev/null)" == sethulp ]]; }
    for _ in $(seq 600); do
        is_program && break
        kill -0 "$run" 2>/dev/null || break
        sleep 0.5
    done
    is_program && sleep 5
    if is_program; then kill "$run"; exit 0; fi
    echo "the run command did not start the program"; exit 1'
echo "run command started the program in the fresh root and it ran 5 s ($((SECONDS - started)) s)"
