#!/bin/sh
# The long end-to-end run: from an empty folder the bot plays until it stands on
# map N, with no stuck report; a second run of the same seed into another empty
# folder writes the same timeline byte for byte. The two runs go side by side.
#   autoplay_reaches_map.sh PROGRAM WORK SEED MAP [extra runner flags]
set -u
program=$1; work=$2; seed=$3; map=$4
shift 4
rm -rf "$work" && mkdir -p "$work/a" "$work/b" || exit 1
for run in a b; do
  "$program" --data-dir "$work/$run" --seed "$seed" --autoplay --until "map:$map" --stuck-minutes 10 \
    --timeline "$work/$run.jsonl" "$@" >"$work/$run.log" 2>&1 &
  eval "pid_$run=$!"
done
wait "$pid_a"; rc_a=$?
wait "$pid_b"; rc_b=$?
for run in a b; do
  eval "rc=\$rc_$run"
  if [ "$rc" -ne 0 ]; then
    echo "run $run of seed $seed ended with $rc:"
    tail -3 "$work/$run.log"
    exit 1
  fi
  if grep -q '"event":"stuck"' "$work/$run.jsonl"; then echo "run $run wrote a stuck report"; exit 1; fi
  grep -q "\"event\":\"map_reached\",\"map\":$map," "$work/$run.jsonl" || { echo "run $run never reached map $map"; exit 1; }
done
cmp "$work/a.jsonl" "$work/b.jsonl" || { echo "the same seed wrote two different timelines"; exit 1; }
echo "seed $seed reached map $map: $(tail -1 "$work/a.log")"
