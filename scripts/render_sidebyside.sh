#!/usr/bin/env bash
# The render benchmark of two builds side by side: rounds alternate the two
# programs (less drift from a shared machine) on the same content, and the table
# takes medians over the rounds. Needs a display: run it under xvfb-run -a -s
# "-screen 0 540x960x24", or with DISPLAY set.
# usage: scripts/render_sidebyside.sh BEFORE/bench_render AFTER/bench_render ROUNDS OUTDIR [CONTENT_DIR]
set -u
before=$1; after=$2; rounds=$3; out=$4
content=${5:-$(dirname "$0")/../content}
mkdir -p "$out"
for r in $(seq 1 "$rounds"); do
  for side in before after; do
    bin=$before; [ $side = after ] && bin=$after
    BENCH_CONTENT_DIR=$content "$bin" --benchmark_filter='BattleFrame|EmptyScene|BareClearBlit' \
        --benchmark_format=json > "$out/$side-$r.json" 2>/dev/null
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
            rows.setdefault((side, b["name"].split("/")[0]), []).append(b)
def med(side, name, key):
    return statistics.median(x[key] for x in rows[(side, name)])
print("| measure (ms, medians of rounds) | before | after |")
print("|---|---|---|")
for label, name, key in [
        ("battle: render p50", "BM_BattleFrame", "render_p50"),
        ("battle: render p99", "BM_BattleFrame", "render_p99"),
        ("battle: sim + render p50", "BM_BattleFrame", "frame_p50"),
        ("battle: sim + render p99", "BM_BattleFrame", "frame_p99"),
        ("battle: main-thread CPU per frame", "BM_BattleFrame", "cpu_time"),
        ("empty scene p50", "BM_EmptyScene", "empty_p50"),
        ("empty scene p99", "BM_EmptyScene", "empty_p99"),
        ("bare clear + blit p50 (same loop)", "BM_EmptyScene", "bare_p50"),
        ("empty scene / bare clear + blit (p50)", "BM_EmptyScene", "ratio_p50")]:
    print(f"| {label} | {med('before', name, key):.2f} | {med('after', name, key):.2f} |")
PY
