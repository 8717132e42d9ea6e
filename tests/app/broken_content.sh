#!/bin/sh
# A broken copy of the shipped content must stop the game with the file and line
# at fault, exit 1, and leave the player's saves alone.
# usage: broken_content.sh PROGRAM CONTENT_DIR WORK_DIR [extra flags...]
set -u
program=$1; content=$2; work=$3; shift 3
rm -rf "$work" && mkdir -p "$work/data" || exit 1
cp -r "$content" "$work/content"
# Line 2 is the starter species; its hit points stop being a number.
sed -i '2s/^\([^,]*,[^,]*,\)[0-9]*/\1eighty/' "$work/content/catalogue/MonsterInfo.csv"
echo keep > "$work/data/InfoPlayer.fun"

"$program" --content-dir "$work/content" --data-dir "$work/data" "$@" 2> "$work/stderr"
status=$?
cat "$work/stderr"
[ $status -eq 1 ] || { echo "expected exit 1, got $status"; exit 1; }
grep -q "MonsterInfo.csv:2:" "$work/stderr" || { echo "the message does not name the file and line"; exit 1; }
[ "$(cat "$work/data/InfoPlayer.fun")" = keep ] || { echo "the save was touched"; exit 1; }
