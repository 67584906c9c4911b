#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Prints the Debian mirror that this machine's apt sources name for the release's main archive
# (not the security archive), so that what the scripts fetch comes from where apt fetches.
set -euo pipefail
mirrors=$({
    # deb822 files: the URIs line of a stanza whose Suites holds the release itself.
    for file in /etc/apt/sources.list.d/*.sources; do
        [[ -e "$file" ]] || continue
        awk '/^URIs:/ { uris = $2 } /^Suites:/ { suites = $0 }
             /^$/ { if (suites ~ /[ ]bookworm( |$)/) print uris; uris = ""; suites = "" }
             END { if (suites ~ /[ ]bookworm( |$)/) print uris }' "$file"
    done
    # One-line sources.
    cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
        awk '$1 == "deb" && $0 !~ /\[/ && $3 == "bookworm" { print $2 }'
} | grep -v -- '-security' || true)
[[ -n "$mirrors" ]] || { echo "no Debian 12 mirror in the apt sources" >&2; exit 1; }
echo "${mirrors%%$'\n'*}"
