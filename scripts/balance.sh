#!/usr/bin/env bash
# The balance report: the autoplay bot plays from a first start on several seeds
# at once, and the progress curves and a table of milestone times are drawn from
# their timelines.
#
#   scripts/balance.sh [SEEDS] [-- extra runner flags]
#
# SEEDS is how many seeds (default 8; seeds 1..SEEDS). Each run plays until every
# land of every map is open, or stops when stuck; the bot's goal can be changed
# with BALANCE_UNTIL (default lands:all), e.g. BALANCE_UNTIL=map:2. Output goes to
# $BALANCE_OUT (default build/balance/): one timeline per seed, balance.png and
# balance.txt.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${TAMERLANDS_BUILD_DIR:-$root/build}"
seeds="${1:-8}"
shift || true
[ "${1:-}" = "--" ] && shift
out="${BALANCE_OUT:-$build/balance}"
until="${BALANCE_UNTIL:-lands:all}"

"$root/scripts/setup.sh" python3-matplotlib
"$root/scripts/build.sh" >/dev/null
mkdir -p "$out"

pids=()
for seed in $(seq 1 "$seeds"); do
  data="$out/data-$seed"
  rm -rf "$data"
  mkdir -p "$data"
  "$build/tamerlands-headless" --data-dir "$data" --seed "$seed" --autoplay --until "$until" \
    --ads "${BALANCE_ADS:-none}" --timeline "$out/timeline-$seed.jsonl" "$@" >"$out/run-$seed.log" 2>&1 &
  pids+=($!)
done
status=0
for i in "${!pids[@]}"; do
  if ! wait "${pids[$i]}"; then
    echo "seed $((i + 1)): $(tail -1 "$out/run-$((i + 1)).log")"
    status=1
  fi
done
/usr/bin/python3 "$root/scripts/balance_plot.py" "$out" "$seeds"
echo "balance: $out/balance.png and $out/balance.txt"
exit $status
