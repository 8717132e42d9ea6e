#!/usr/bin/env bash
# tamerlands-save end to end: every record kind written from JSON, dumped, and
# written again from the dump to the same bytes; damaged files and bad input fail
# with one line and the documented exit codes.
# usage: tool_test.sh TOOL WORK_DIR
set -uo pipefail
tool="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
work="$2"
rm -rf "$work"
mkdir -p "$work"
cd "$work" || exit 1
failures=0
passes=0

pass() { passes=$((passes + 1)); }
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# expect CODE COMMAND...: runs COMMAND, checks its exit code, keeps stderr in err.txt
expect() {
  local code="$1"
  shift
  "$@" >out.txt 2>err.txt
  local got=$?
  if [ "$got" -ne "$code" ]; then
    fail "'$*' exited $got, expected $code: $(cat err.txt)"
    return 1
  fi
  pass
}

cat >Squad.json <<'JSON'
{"$type": "SaveSquad", "idMonster": [0, -1, 4], "unlock": [true, true, false]}
JSON
cat >InfoPlayer.json <<'JSON'
{"$type": "SaveInfoPlayer", "myCoin": 2147483647, "indexMap": 1}
JSON
cat >Monster.json <<'JSON'
{"$type": "SaveDataMonster", "haveOwned": [true, false, false, true]}
JSON
cat >Collection.json <<'JSON'
{"$type": "SaveDataCollection", "unlock": [true, false], "rareUp": null, "evolve": [],
 "levelMonster": [0, 24], "evolveAmountCurrent": [0, 3], "expCurrent": [16, 3240],
 "hpCurrent": [0.1, 7.038531e-26, "NaN", "-Infinity", 100]}
JSON
cat >Egg.json <<'JSON'
{"$type": "SaveEgg", "areaData": {"number": [1], "idMonster": null, "level": [2, 3]},
 "hasEgg": true, "canOpen": false, "coolDown": true, "idEgg": 3, "timeClaim": 59.5}
JSON
cat >Map.json <<'JSON'
{"$type": "SaveLandMap", "locationCanGo": true, "sendEvent": false, "isOpen": [true, false, false],
 "claimEgg": null, "gateDatas": [[{"indexLandOpen": 1, "coinCurrent": 30, "coinRequired": 100}], null, []]}
JSON
cat >Area.json <<'JSON'
{"$type": "AreaData", "number": [1, 2], "idMonster": [0], "level": null}
JSON
cat >Gate.json <<'JSON'
{"$type": "GateData", "indexLandOpen": 2, "coinCurrent": 0, "coinRequired": 500}
JSON

# The six files the game writes, under their own names, and the two nested records.
for pair in SaveSquad:Squad:Squad.fun SaveInfoPlayer:InfoPlayer:InfoPlayer.fun SaveDataMonster:Monster:Monster.fun \
            SaveDataCollection:Collection:Collection.fun SaveEgg:Egg:Egg.fun "SaveLandMap:Map:map_World 1.fun" \
            AreaData:Area:Area.bin GateData:Gate:Gate.bin; do
  IFS=: read -r type name file <<<"$pair"
  expect 0 "$tool" write "$type" "$name.json" "$file" || continue
  expect 0 "$tool" dump "$file" || continue
  cp out.txt "$name.dump.json"
  grep -q "\"\$type\": \"$type\"" "$name.dump.json" || fail "dump of $file lacks its type: $(head -3 "$name.dump.json")"
  expect 0 "$tool" write "$type" "$name.dump.json" "$file.again" || continue
  cmp -s "$file" "$file.again" && pass || fail "$file changed through dump and write"
done

grep -q '"hpCurrent": \[0.1, 7.038531e-26, "NaN", "-Infinity", 100.0\]' Collection.dump.json && pass ||
  fail "floats not printed exactly: $(grep hpCurrent Collection.dump.json)"
grep -q '"idMonster": \[0, -1, 4\]' Squad.dump.json && pass || fail "squad dump: $(cat Squad.dump.json)"

# Damaged files: one line on stderr, exit 1.
head -c 60 Collection.fun >truncated.fun
printf 'not a save file' >garbage.fun
: >empty.fun
for file in truncated.fun garbage.fun empty.fun missing.fun; do
  expect 1 "$tool" dump "$file" || continue
  [ "$(wc -l <err.txt)" -eq 1 ] && pass || fail "dump $file printed $(wc -l <err.txt) lines on stderr"
  grep -q "$file" err.txt && pass || fail "dump $file does not name the file: $(cat err.txt)"
done

# Bad JSON and wrong fields: a clear message, exit 1, nothing written.
printf '{"$type": "SaveSquad", "idMonster": [0], ' >broken.json
printf '{"$type": "SaveSquad", "idMonster": [0], "unlock": [true], "slots": 3}\n' >extra.json
printf '{"$type": "SaveSquad", "idMonster": ["0"], "unlock": [true]}\n' >wrongtype.json
for json in broken.json extra.json wrongtype.json; do
  expect 1 "$tool" write SaveSquad "$json" out.fun || continue
  [ ! -e out.fun ] && pass || fail "write of $json left a file"
done
grep -q 'no field "slots"' <("$tool" write SaveSquad extra.json out.fun 2>&1) && pass || fail "extra field not named"
grep -q 'idMonster\[0\]' <("$tool" write SaveSquad wrongtype.json out.fun 2>&1) && pass || fail "wrong type not placed"

# Only regular files, and only so much of one: a pipe with no writer, a device
# that never ends and a file past the bound each fail at once with their reason.
mkfifo pipe.fun
head -c $((17 * 1024 * 1024)) /dev/zero > huge.fun
mkdir folder.fun
for input in pipe.fun /dev/zero huge.fun folder.fun; do
  timeout 10 "$tool" dump "$input" >out.txt 2>err.txt
  got=$?
  if [ "$got" -ne 1 ]; then fail "dump $input exited $got, expected 1"; continue; fi
  grep -q "cannot read $input: " err.txt && pass || fail "dump $input gave no reason: $(cat err.txt)"
done
timeout 10 "$tool" write SaveSquad pipe.fun out.fun >out.txt 2>err.txt
[ $? -eq 1 ] && [ ! -e out.fun ] && pass || fail "write from a pipe did not fail cleanly"

# The command line.
expect 0 "$tool" --help && grep -q 'tamerlands-save dump FILE' out.txt && pass
expect 2 "$tool" explode Squad.fun
expect 2 "$tool"
expect 2 "$tool" dump
expect 2 "$tool" write SaveNothing Squad.json out.fun

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
