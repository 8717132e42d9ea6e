#!/usr/bin/env bash
# How many times faster our save codec is than the runtime's own BinaryFormatter
# (Mono) on the same records: a collection of 120 species and a map of 30 lands
# with 2 gates each, encode and decode, plus the player's info.
#
#   scripts/codec_ratio.sh [ROUNDS] BUILD_DIR [BUILD_DIR ...]
#
# Each round runs the Mono timing program (bench/mono/SaveTiming.cs, compiled
# here with mcs) and then bench_save of every build folder given, one after the
# other, so a round's figures share the machine's load; a round's ratio is Mono's
# time over ours, and the medians of the rounds are printed, with our
# allocations per call. Both CPU time (Mono's process, its collector included;
# our benchmark's thread) and wall-clock time are shown: on a machine shared with
# other work the wall clock mostly measures who else was running. Give two build folders (one built from an older commit)
# to compare them in the same run.
set -euo pipefail

rounds=5
if [[ $# -gt 0 && $1 =~ ^[0-9]+$ ]]; then rounds=$1; shift; fi
if [[ $# -eq 0 ]]; then set -- build; fi
root=$(cd "$(dirname "$0")/.." && pwd)

for tool in mcs mono python3; do
  command -v "$tool" >/dev/null || { echo "codec_ratio: $tool not found (scripts/setup.sh installs it)" >&2; exit 1; }
done
for dir in "$@"; do
  [[ -x $dir/bench/bench_save ]] || { echo "codec_ratio: no $dir/bench/bench_save (build the bench_save target)" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mcs -nologo -warnaserror -optimize+ -out:"$work/SaveTiming.exe" "$root/bench/mono/SaveTiming.cs"

filter='^BM_(Encode|Decode)(Collection/120|LandMap/30/2|InfoPlayer)$'
for ((r = 1; r <= rounds; ++r)); do
  mono "$work/SaveTiming.exe" 3 >"$work/mono.$r"
  i=0
  for dir in "$@"; do
    "$dir/bench/bench_save" --benchmark_filter="$filter" --benchmark_min_time=0.2 \
      --benchmark_format=json >"$work/ours.$i.$r" 2>/dev/null
    i=$((i + 1))
  done
  echo "round $r of $rounds done" >&2
done

python3 - "$work" "$rounds" "$@" <<'PY'
import json, statistics, sys
work, rounds, dirs = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
names = {"EncodeCollection": "BM_EncodeCollection/120", "DecodeCollection": "BM_DecodeCollection/120",
         "EncodeLandMap": "BM_EncodeLandMap/30/2", "DecodeLandMap": "BM_DecodeLandMap/30/2",
         "EncodeInfoPlayer": "BM_EncodeInfoPlayer", "DecodeInfoPlayer": "BM_DecodeInfoPlayer"}
clocks = ("cpu", "wall")
mono = {c: {m: [] for m in names} for c in clocks}
ours = [{c: {m: [] for m in names} for c in clocks} for _ in dirs]
allocs = [{} for _ in dirs]
scale = {"ns": 1, "us": 1e3, "ms": 1e6}
for r in range(1, rounds + 1):
    for line in open(f"{work}/mono.{r}"):
        key, *values = line.split()
        if key in names:
            mono["wall"][key].append(float(values[0]))
            mono["cpu"][key].append(float(values[1]))
    for i in range(len(dirs)):
        runs = {b["name"]: b for b in json.load(open(f"{work}/ours.{i}.{r}"))["benchmarks"]}
        for m, bench in names.items():
            b = runs[bench]
            ours[i]["wall"][m].append(b["real_time"] * scale[b["time_unit"]])
            ours[i]["cpu"][m].append(b["cpu_time"] * scale[b["time_unit"]])
            allocs[i][m] = b.get("allocs_per_call", float("nan"))
for clock in clocks:
    print(f"by {'CPU time (the machine is shared: the steadier figure)' if clock == 'cpu' else 'the wall clock'}")
    header = f"  {'measure':18} {'Mono ns':>9}"
    for d in dirs: header += f" | {d[-22:]:>22}: ns, ×Mono, allocs"
    print(header)
    for m in names:
        row = f"  {m:18} {statistics.median(mono[clock][m]):9.0f}"
        for i in range(len(dirs)):
            ratios = [a / b for a, b in zip(mono[clock][m], ours[i][clock][m])]
            row += f" | {statistics.median(ours[i][clock][m]):>22.0f}: {statistics.median(ratios):5.1f}×, {allocs[i][m]:.0f}"
        print(row)
print(f"(medians of {rounds} rounds; a ratio is taken within its round)")
PY
