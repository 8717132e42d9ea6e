#!/usr/bin/env bash
# The simulation frame beside a bare DetourCrowd, and a save's cost to the game's
# thread, timed, two builds side by side: rounds alternate the two benchmark
# programs (less drift from a shared machine) and the tables take medians over
# the rounds. bench_save is taken from beside each bench_world_frame.
# usage: scripts/frame_sidebyside.sh BEFORE/bench_world_frame AFTER/bench_world_frame ROUNDS OUTDIR
set -u
before=$1; after=$2; rounds=$3; out=$4
mkdir -p "$out"
for r in $(seq 1 "$rounds"); do
  for side in before after; do
    bin=$before; [ $side = after ] && bin=$after
    "$bin" --benchmark_filter='WorldFrame|BattleFrame|BareCrowd' --benchmark_format=json \
        > "$out/$side-$r.json" 2>/dev/null
    "$(dirname "$bin")/bench_save" --benchmark_filter='SaveOnMainThread' --benchmark_format=json \
        > "$out/$side-save-$r.json" 2>/dev/null
    echo "round $r $side done $(date -u +%T) load $(cut -d' ' -f1 /proc/loadavg)"
  done
done
python3 - "$out" "$rounds" <<'PY'
import json, sys, statistics
out, rounds = sys.argv[1], int(sys.argv[2])
rows = {}
for side in ("before", "after"):
    for r in range(1, rounds + 1):
        for kind in ("", "save-"):
            for b in json.load(open(f"{out}/{side}-{kind}{r}.json"))["benchmarks"]:
                rows.setdefault((side, b["name"]), []).append(b)
def med(side, name, key):
    values = [x[key] for x in rows.get((side, name), []) if key in x]
    return statistics.median(values) if values else float("nan")
print("| agents | side | frame µs (CPU) | bare crowd µs | ratio | its own crowd step µs | frame ÷ own crowd | allocs/frame |")
print("|---|---|---|---|---|---|---|---|")
for n in (4, 27, 56, 121):
    for side in ("before", "after"):
        f = med(side, f"BM_BattleFrame/{n}", "cpu_time")
        c = med(side, f"BM_BareCrowd/{n}", "cpu_time")
        a = med(side, f"BM_BattleFrame/{n}", "allocs_per_frame")
        ratios = [x["cpu_time"] / y["cpu_time"] for x, y in zip(rows[(side, f"BM_BattleFrame/{n}")], rows[(side, f"BM_BareCrowd/{n}")])]
        own = med(side, f"BM_BattleFrame/{n}", "crowd_in_frame_us")
        share = med(side, f"BM_BattleFrame/{n}", "frame_per_own_crowd")
        print(f"| {n} | {side} | {f:.1f} | {c:.1f} | {statistics.median(ratios):.2f} | {own:.1f} | {share:.2f} | {a:.3f} |")
print()
print("| walking frame | side | µs (CPU) | allocs/frame |")
print("|---|---|---|---|")
for side in ("before", "after"):
    print(f"| hero walking Map1 | {side} | {med(side, 'BM_WorldFrame', 'cpu_time'):.1f} | {med(side, 'BM_WorldFrame', 'allocs_per_frame'):.4f} |")
print()
print("| save | side | main thread µs (real) | allocs on the game's thread | allocs, every thread |")
print("|---|---|---|---|---|")
for name in ("Collection", "CollectionOneAtATime", "LandMap", "InfoPlayer"):
    key = f"BM_SaveOnMainThread{name}/real_time"
    for side in ("before", "after"):
        t = med(side, key, "real_time") / 1000.0
        print(f"| {name} | {side} | {t:.2f} | {med(side, key, 'allocs_main_thread'):.3f} | {med(side, key, 'allocs_per_call'):.3f} |")
PY
