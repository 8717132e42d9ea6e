#!/usr/bin/env bash
# The simulation frame beside a bare DetourCrowd, timed, two builds side by side:
# rounds alternate the two benchmark programs (less drift from a shared machine)
# and the table takes medians over the rounds.
# usage: scripts/frame_sidebyside.sh BEFORE/bench_world_frame AFTER/bench_world_frame ROUNDS OUTDIR
set -u
before=$1; after=$2; rounds=$3; out=$4
mkdir -p "$out"
for r in $(seq 1 "$rounds"); do
  for side in before after; do
    bin=$before; [ $side = after ] && bin=$after
    "$bin" --benchmark_filter='BattleFrame|BareCrowd' --benchmark_format=json \
        > "$out/$side-$r.json" 2>/dev/null
    echo "round $r $side done $(date -u +%T) load $(cut -d' ' -f1 /proc/loadavg)"
  done
done
python3 - "$out" "$rounds" <<'PY'
import json, sys, statistics
out, rounds = sys.argv[1], int(sys.argv[2])
rows = {}
for side in ("before", "after"):
    for r in range(1, rounds + 1):
        for b in json.load(open(f"{out}/{side}-{r}.json"))["benchmarks"]:
            rows.setdefault((side, b["name"]), []).append(b)
def med(side, name, key):
    return statistics.median(x[key] for x in rows[(side, name)])
print("| agents | side | frame µs (CPU) | bare crowd µs | ratio | allocs/frame |")
print("|---|---|---|---|---|---|")
for n in (4, 27, 56, 121):
    for side in ("before", "after"):
        f = med(side, f"BM_BattleFrame/{n}", "cpu_time")
        c = med(side, f"BM_BareCrowd/{n}", "cpu_time")
        a = med(side, f"BM_BattleFrame/{n}", "allocs_per_frame")
        ratios = [x["cpu_time"] / y["cpu_time"] for x, y in zip(rows[(side, f"BM_BattleFrame/{n}")], rows[(side, f"BM_BareCrowd/{n}")])]
        print(f"| {n} | {side} | {f:.1f} | {c:.1f} | {statistics.median(ratios):.2f} | {a:.3f} |")
PY
