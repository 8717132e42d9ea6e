#!/bin/sh
# Restarts in the middle of everything: the bot plays on one folder and the
# process is killed outright (SIGKILL, as a power cut would) a moment into each
# kind of activity, each run going on from what the last one left. Each run is
# told every kind not yet killed in and dies in whichever comes first, so the
# order the game brings them in does not matter. A last run on the same folder
# must still reach its goal with no stuck report: nothing a restart loses may
# strand the player.
#   autoplay_restart.sh PROGRAM WORK SEED MAP ACTIVITY... [-- extra runner flags]
set -u
program=$1; work=$2; seed=$3; map=$4
shift 4
left=""
while [ $# -gt 0 ] && [ "$1" != "--" ]; do left="$left $1"; shift; done
[ "${1:-}" = "--" ] && shift
rm -rf "$work" && mkdir -p "$work/data" || exit 1
run=0
while [ -n "$(echo $left)" ]; do
  run=$((run + 1))
  list=$(echo $left | tr ' ' ',')
  "$program" --data-dir "$work/data" --seed "$seed" --autoplay --until "map:$map" --announce \
    --kill-during "$list" --timeline "$work/timeline-$run.jsonl" "$@" >"$work/run-$run.log" 2>&1
  rc=$?
  killed=$(sed -n 's/^killed during \([a-z]*\) .*/\1/p' "$work/run-$run.log")
  # 137: killed by SIGKILL, as asked.
  if [ "$rc" -ne 137 ] || [ -z "$killed" ]; then
    echo "run $run was to be killed during one of:$left but ended with $rc:"
    tail -3 "$work/run-$run.log"
    exit 1
  fi
  echo "run $run: $(grep "^killed during" "$work/run-$run.log")"
  left=$(for a in $left; do [ "$a" = "$killed" ] || printf ' %s' "$a"; done)
done
"$program" --data-dir "$work/data" --seed "$seed" --autoplay --until "map:$map" --stuck-minutes 10 \
  --timeline "$work/timeline-last.jsonl" "$@" >"$work/run-last.log" 2>&1
rc=$?
if [ "$rc" -ne 0 ] || grep -q '"event":"stuck"' "$work/timeline-last.jsonl"; then
  echo "after the restarts the run ended with $rc:"
  tail -3 "$work/run-last.log"
  exit 1
fi
echo "after $run restarts: $(tail -1 "$work/run-last.log")"
