#!/usr/bin/env python3
"""Draws the balance report from the autoplay timelines of several seeds.

    balance_plot.py OUT SEEDS

Reads OUT/timeline-<seed>.jsonl for seeds 1..SEEDS and writes OUT/balance.png
(lands opened and coins against game time, one line per seed, the spread of the
time to each milestone, and the minutes each land took in the game's order) and
OUT/balance.txt (the milestone table, the median minutes per land map by map, and
the lands whose opening took far longer than the ones before: the walls).
"""

import json
import os
import statistics
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402


def read(path):
    events = []
    if not os.path.exists(path):
        return events
    with open(path) as f:
        for line in f:
            line = line.strip()
            if line:
                events.append(json.loads(line))
    return events


def milestones(events):
    """Game minutes of the first taming, the first gate, each map reached, and how the run ended."""
    m = {}
    highest = 1  # the run starts on map 1
    for e in events:
        t = e["t"] / 60.0
        kind = e["event"]
        if kind == "tamed" and "first taming" not in m:
            m["first taming"] = t
        if kind == "land_opened" and "first gate" not in m:
            m["first gate"] = t
        # A way back to an earlier map (to grind there) is no milestone.
        if kind == "map_reached" and e["map"] > highest:
            highest = e["map"]
            m[f"map {e['map']}"] = t
        if kind in ("finished", "stuck"):
            m["end (" + kind + ")"] = t
    return m


def land_times(events):
    """(map, land, minutes since the previous land opened) for every land opened."""
    out = []
    previous = 0.0
    for e in events:
        if e["event"] == "land_opened":
            t = e["t"] / 60.0
            out.append((e["map"], e["land"], t - previous, t))
            previous = t
    return out


def main():
    out_dir, seeds = sys.argv[1], int(sys.argv[2])
    runs = {seed: read(os.path.join(out_dir, f"timeline-{seed}.jsonl")) for seed in range(1, seeds + 1)}

    fig, axes = plt.subplots(4, 1, figsize=(10, 17))
    for seed, events in runs.items():
        samples = [e for e in events if e["event"] == "sample"]
        if not samples:
            continue
        minutes = [e["t"] / 60.0 for e in samples]
        axes[0].plot(minutes, [e["lands"] for e in samples], label=f"seed {seed}", linewidth=1.2)
        axes[1].plot(minutes, [e["coins"] for e in samples], label=f"seed {seed}", linewidth=1.0)
    axes[0].set_title("Lands opened (all maps) against game time")
    axes[0].set_xlabel("game minutes")
    axes[0].set_ylabel("lands open")
    axes[0].legend(fontsize=8, ncol=4)
    axes[0].grid(alpha=0.3)
    axes[1].set_title("Coins held against game time")
    axes[1].set_xlabel("game minutes")
    axes[1].set_ylabel("coins")
    axes[1].grid(alpha=0.3)

    table = {seed: milestones(events) for seed, events in runs.items()}
    names = []
    for m in table.values():
        for name in m:
            if name not in names:
                names.append(name)
    order = sorted(names, key=lambda n: statistics.median([m[n] for m in table.values() if n in m]))
    data = [[m[n] for m in table.values() if n in m] for n in order]
    if data:
        axes[2].boxplot(data, vert=False, labels=order)
    axes[2].set_title("Time to each milestone across seeds")
    axes[2].set_xlabel("game minutes")
    axes[2].grid(alpha=0.3)
    # The curve the prices are tuned against: how long each land took to open, in the
    # order a player opens them, each seed a dot and the median a line.
    per_land = {}
    for seed, events in runs.items():
        for m, land, took, at in land_times(events):
            per_land.setdefault((m, land), []).append(took)
    keys = sorted(per_land)
    for i, key in enumerate(keys):
        axes[3].scatter([i] * len(per_land[key]), per_land[key], s=6, color="0.6")
    axes[3].plot(range(len(keys)), [statistics.median(per_land[k]) for k in keys], color="C3", label="median")
    for i, key in enumerate(keys):
        if key[1] == 1 and key[0] > 1:
            axes[3].axvline(i - 0.5, color="0.85", linewidth=0.8)
    axes[3].set_title("Minutes to open each land, in the game's order (a grey line starts a map)")
    axes[3].set_xlabel("land opened")
    axes[3].set_ylabel("game minutes")
    axes[3].legend(fontsize=8)
    axes[3].grid(alpha=0.3)
    fig.tight_layout()
    fig.savefig(os.path.join(out_dir, "balance.png"), dpi=90)

    lines = [f"Balance over {seeds} seeds (game minutes)", ""]
    lines.append(f"{'milestone':<22}{'min':>8}{'median':>8}{'max':>8}{'seeds':>7}")
    for name, values in zip(order, data):
        lines.append(f"{name:<22}{min(values):8.1f}{statistics.median(values):8.1f}{max(values):8.1f}{len(values):7d}")
    lines.append("")
    lines.append("Median minutes to open each land (land 1 includes the walk from the map before):")
    for m in sorted({k[0] for k in keys}):
        row = " ".join(f"{statistics.median(per_land[k]):5.1f}" for k in keys if k[0] == m)
        lines.append(f"  map {m:2d}: {row}")
    lines.append("")
    # A wall: a land that took more than three times the median of the five before it.
    walls = []
    for seed, events in runs.items():
        times = land_times(events)
        for i, (m, land, took, at) in enumerate(times):
            before = [x[2] for x in times[max(0, i - 5):i]]
            if len(before) >= 3 and took > 3 * statistics.median(before) and took > 3.0:
                walls.append((m, land, seed, took, statistics.median(before)))
    if walls:
        lines.append("Walls (a land that took over three times the median of the five before it):")
        for m, land, seed, took, median in sorted(walls):
            lines.append(f"  map {m} land {land}: {took:.1f} min on seed {seed} (before: {median:.1f} min)")
    else:
        lines.append("No walls: no land took over three times the median of the five before it.")
    stuck = [(seed, e) for seed, events in runs.items() for e in events if e["event"] == "stuck"]
    for seed, e in stuck:
        lines.append(f"seed {seed} stuck at {e['t'] / 60.0:.1f} min on map {e.get('map')}: {e.get('goal')}, "
                     f"{e.get('coins')} coins, next gate {e.get('nextGate')}")
    with open(os.path.join(out_dir, "balance.txt"), "w") as f:
        f.write("\n".join(lines) + "\n")
    print("\n".join(lines))


if __name__ == "__main__":
    main()
