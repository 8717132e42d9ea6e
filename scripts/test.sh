#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite.
# Extra arguments go to ctest (for example: scripts/test.sh -R Routine).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${TAMERLANDS_BUILD_DIR:-$root/build}"

"$root/scripts/build.sh"
cd "$build"
ctest --output-on-failure --parallel "$(nproc)" "$@"
