#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fails on any C++ source that clang-format would change; `clang-format -i FILE` mends one.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z '*.cpp' '*.h' '*.h.in' | xargs -0 clang-format --dry-run --Werror
echo "formatting checked"
