#!/bin/sh
# The bot plays and the process is killed outright at moments through the run,
# each run going on from what the last one left: every save file on disk must
# still read as a whole record. A temporary file left by a kill is allowed; a
# half-written save file is not.
set -u
program=$1; tool=$2; work=$3
rm -rf "$work" && mkdir -p "$work" || exit 1
for delay in 0.8 1.5 2.3 3.1 4.2 5.0; do
  "$program" --data-dir "$work" --autoplay --seed 4 >/dev/null 2>&1 &
  pid=$!
  sleep "$delay"
  kill -9 "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  for f in "$work"/*.fun; do
    [ -e "$f" ] || continue
    "$tool" dump "$f" >/dev/null || { echo "after a kill at ${delay}s: $f does not read"; exit 1; }
  done
done
ls "$work"/*.fun >/dev/null 2>&1 || { echo "no save file was ever written: the runs were too short to test anything"; exit 1; }
echo "every save file reads after $(ls "$work"/*.fun | wc -l) files and six kills"
