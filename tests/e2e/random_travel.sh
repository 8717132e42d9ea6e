#!/usr/bin/env bash
# Random travel: seeded scripts that fight in the first battles and travel between
# the three maps at odd moments (right after a fight, right after arriving, twice
# in a row), each run by the headless game. Every run must end with exit code 0 and
# no reference found stale on use.
# usage: random_travel.sh HEADLESS WORK_DIR [COUNT] [JOBS]
set -uo pipefail
headless="$1"
work="$2"
count="${3:-50}"
jobs="${4:-3}"
rm -rf "$work"
mkdir -p "$work"

# One script for one seed; bash's RANDOM replays the same numbers for the same seed.
make_script() {
  local seed="$1" out="$2" steps i pick
  RANDOM="$seed"
  steps=$((6 + RANDOM % 5))
  {
    echo "# random travel, seed $seed"
    # The first battle of World 1 lies up and to the left of the start.
    echo "walk -0.707 0.707 3.1"
    echo "wait $((RANDOM % 3)).$((RANDOM % 10))"
    for ((i = 0; i < steps; i++)); do
      pick=$((RANDOM % 6))
      case "$pick" in
        0 | 1) echo "map $((1 + RANDOM % 3))" ;;
        2) echo "walk -0.707 0.707 $((1 + RANDOM % 3)).$((RANDOM % 10))" ;;
        3) echo "walk $(((RANDOM % 3) - 1)) $(((RANDOM % 3) - 1)) $((RANDOM % 4)).$((RANDOM % 10))" ;;
        4) echo "wait $((RANDOM % 4)).$((RANDOM % 10))" ;;
        5) echo "map $((1 + RANDOM % 3))"; echo "map $((1 + RANDOM % 3))" ;;
      esac
    done
    echo "wait 5"
  } >"$out"
}

run_one() {
  local seed="$1"
  local dir="$work/$seed"
  mkdir -p "$dir"
  make_script "$seed" "$dir/script.txt"
  "$headless" --seed "$seed" --data-dir "$dir/data" --script "$dir/script.txt" >"$dir/out.txt" 2>"$dir/err.txt"
  local rc=$?
  if [ "$rc" -ne 0 ]; then
    echo "seed $seed: exit $rc ($dir/script.txt)"
    tail -5 "$dir/err.txt"
    return 1
  fi
  if grep -q "outlived its node" "$dir/err.txt"; then
    echo "seed $seed: a stale reference ($dir/script.txt)"
    grep "outlived its node" "$dir/err.txt" | head -3
    return 1
  fi
  rm -rf "$dir"
}
export -f make_script run_one
export headless work

seq 1 "$count" | xargs -P "$jobs" -I{} bash -c 'run_one {}'
status=$?
left=$(find "$work" -mindepth 1 -maxdepth 1 -type d | wc -l)
echo "$count scripts, $left failed"
[ "$status" -eq 0 ] && [ "$left" -eq 0 ]
