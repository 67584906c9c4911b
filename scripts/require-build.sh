#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The measuring and picture scripts work on the Release build that scripts/build.sh made;
# they build nothing themselves, so that each step runs once.
# Usage: scripts/require-build.sh [BUILD]   (default build)
set -euo pipefail
cd "$(dirname "$0")/.."
[[ -x "${1:-build}/app/sethulp" ]] ||
    { echo "no Release build yet: run scripts/build.sh first" >&2; exit 1; }
