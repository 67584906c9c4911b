#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The measuring and picture scripts work on the Release build that scripts/build.sh made;
# they build nothing themselves, so that each step runs once.
set -euo pipefail
cd "$(dirname "$0")/.."
[[ -x build/app/sethulp ]] ||
    { echo "no Release build yet: run scripts/build.sh first" >&2; exit 1; }
