#!/usr/bin/env bash
# Installs what is missing and builds everything, using all cores. The build
# folder is $TAMERLANDS_BUILD_DIR, or build/ in the repository.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${TAMERLANDS_BUILD_DIR:-$root/build}"

"$root/scripts/setup.sh"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --parallel "$(nproc)"
