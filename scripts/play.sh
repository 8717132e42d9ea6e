#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it: the desktop window when
# a display is there, otherwise the headless game (saying so). Arguments go to the
# game, e.g. scripts/play.sh --window 720x1280 --mute
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${TAMERLANDS_BUILD_DIR:-$root/build}"

"$root/scripts/setup.sh"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --parallel "$(nproc)"

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  if [ -x "$build/tamerlands" ]; then
    exec "$build/tamerlands" "$@"
  fi
  echo "play: the desktop game was not built (SDL2 or GLES missing); running the headless game instead" >&2
else
  echo "play: no display found; running the headless game instead" >&2
fi

# The headless runner has no window, sound or screenshots: leave those flags out
# (its --walk reads differently too), and have it say at the end what happened.
args=()
while [ $# -gt 0 ]; do
  case "$1" in
    --mute) shift ;;
    --window|--screenshot) shift; [ $# -gt 0 ] && shift ;;
    --walk) shift; while [ $# -gt 0 ] && [[ "$1" != --* ]]; do shift; done ;;
    *) args+=("$1"); shift ;;
  esac
done
exec "$build/tamerlands-headless" --report - "${args[@]+"${args[@]}"}"
