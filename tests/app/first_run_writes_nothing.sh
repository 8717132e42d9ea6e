#!/bin/sh
# A first start on an empty folder begins from the first-run defaults and writes no
# save file: files appear only when progress changes.
set -u
program=$1; work=$2
rm -rf "$work" && mkdir -p "$work" || exit 1
"$program" --data-dir "$work" --frames 1 --report "$work/report.json" || exit 1
grep -q '"coins": 0' "$work/report.json" || { echo "not a first run"; cat "$work/report.json"; exit 1; }
saves=$(find "$work" -name '*.fun')
[ -z "$saves" ] || { echo "save files written on a first start: $saves"; exit 1; }
