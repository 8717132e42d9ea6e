#!/usr/bin/env python3
"""The render benchmark of two builds side by side.

Rounds alternate the two programs (less drift from a shared machine) on the same
content, and the table takes medians over the rounds. Needs a display: run it
under xvfb-run -a -s "-screen 0 540x960x24", or with DISPLAY set.

usage: scripts/render_sidebyside.py BEFORE/bench_render AFTER/bench_render ROUNDS OUTDIR [CONTENT_DIR]
"""
import json
import os
import statistics
import subprocess
import sys
import time

ROWS = [
    ("battle: render p50", "BM_BattleFrame", "render_p50"),
    ("battle: render p99", "BM_BattleFrame", "render_p99"),
    ("battle: sim + render p50", "BM_BattleFrame", "frame_p50"),
    ("battle: sim + render p99", "BM_BattleFrame", "frame_p99"),
    ("battle: main-thread CPU per frame", "BM_BattleFrame", "cpu_time"),
    ("empty scene p50", "BM_EmptyScene", "empty_p50"),
    ("empty scene p99", "BM_EmptyScene", "empty_p99"),
    ("bare clear + blit p50 (same loop)", "BM_EmptyScene", "bare_p50"),
    ("bare clear + blit p99 (same loop)", "BM_EmptyScene", "bare_p99"),
    ("empty scene / bare clear + blit (p50)", "BM_EmptyScene", "ratio_p50"),
]


def main():
    before, after, rounds, out = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]
    content = sys.argv[5] if len(sys.argv) > 5 else os.path.join(os.path.dirname(__file__), "..", "content")
    os.makedirs(out, exist_ok=True)
    env = dict(os.environ, BENCH_CONTENT_DIR=os.path.abspath(content))
    runs = {"before": [], "after": []}
    for r in range(1, rounds + 1):
        for side, program in (("before", before), ("after", after)):
            path = os.path.join(out, f"{side}-{r}.json")
            with open(path, "w") as sink:
                subprocess.run([program, "--benchmark_filter=BattleFrame|EmptyScene|BareClearBlit",
                                "--benchmark_format=json"], stdout=sink, stderr=subprocess.DEVNULL, env=env,
                               check=True)
            with open(path) as source:
                runs[side].append({b["name"].split("/")[0]: b for b in json.load(source)["benchmarks"]})
            load = open("/proc/loadavg").read().split()[0]
            print(f"round {r} {side} done {time.strftime('%H:%M:%S', time.gmtime())} load {load}", flush=True)

    def median(side, name, key):
        return statistics.median(run[name][key] for run in runs[side])

    print("| measure (ms; medians of the rounds) | before | after |")
    print("|---|---|---|")
    for label, name, key in ROWS:
        print(f"| {label} | {median('before', name, key):.2f} | {median('after', name, key):.2f} |")


if __name__ == "__main__":
    main()
