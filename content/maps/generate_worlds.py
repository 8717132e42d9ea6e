#!/usr/bin/env python3
"""Writes the world data of every map (World<n>.csv) and the map list (maps.json).

    python3 content/maps/generate_worlds.py

One map per map group, in the group order. Each land's battle areas draw from its
group's species; levels and gate prices rise land by land and map by map along one
curve, so the time to open the next land grows smoothly. The first two lands of
World 1 are the hand-tuned first minutes of play and are kept as written.

The tuning knobs are the tables below: LEVELS (first and last shown level of each
map), CLEARS (how many clears of one area of its land's level a gate costs, first
and last gate of the game) and COUNTS. A gate's price depends only on its place in
the game and its land's level, not on how many areas the land has: a player earns
from every open land's areas, so a land that gains an area must not make its gate
jump. Run content/scenes/generate_maps.py after this.
"""

import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))

# group, land names (8 or 9), battle species (1-based catalogue numbers), egg species
MAPS = [
    ("GreenDelta", ["Sprout Meadow", "Reed Banks", "Clover Hill", "Willow Creek", "Bramble Wood", "Petal Glade",
                    "Mossy Falls", "Delta Crown"], [1, 2, 3, 4, 5, 6, 70], 7),
    ("YellowDesert", ["Dune Road", "Cactus Flats", "Scarab Hollow", "Oasis Palms", "Sunbaked Mesa", "Caravan Rest",
                      "Mirage Sands", "Sun Temple"], [8, 9, 10, 11, 12, 13, 71], 14),
    ("OceanBottomBlue", ["Coral Shore", "Kelp Forest", "Bubble Reef", "Pearl Beds", "Glow Caves", "Sunken Ship",
                         "Trench Rim", "Abyss Gate"], [15, 16, 17, 18, 19, 20, 72], 21),
    ("Cemetery", ["Misty Graves", "Lantern Path", "Crow Roost", "Bone Yard", "Candle Crypt", "Hollow Chapel",
                  "Wraith Walk", "Moon Tomb"], [22, 23, 24, 25, 26, 27, 73], 28),
    ("RockMountain", ["Pebble Pass", "Crag Ridge", "Goat Trail", "Boulder Field", "Gem Quarry", "Eagle Cliff",
                      "Flint Steps", "Stone Crown"], [29, 30, 31, 32, 33, 34, 74], 35),
    ("SnowArea", ["Frost Gate", "Snowdrift Vale", "Penguin Bay", "Icicle Woods", "Yeti Cave", "Glacier Span",
                  "Aurora Field", "Aurora Peak"], [36, 37, 38, 39, 40, 41, 75], 42),
    ("GreenDelta1", ["Jade Thicket", "Fern Hollow", "Lily Marsh", "Vine Bridge", "Shroom Grove", "Serpent Pool",
                     "Thorn Maze", "Blossom Court", "Jungle Heart"], [43, 44, 45, 46, 47, 48, 76], 49),
    ("Volcano", ["Ember Slope", "Ash Fields", "Cinder Road", "Obsidian Pit", "Lava Falls", "Smoke Vents",
                 "Magma Heart", "Fire Steps", "Crater Rim"], [50, 51, 52, 53, 54, 55, 77], 56),
    ("DesertedCity", ["Rust Gate", "Neon Row", "Scrap Yard", "Pipe Works", "Broken Plaza", "Gear Market",
                      "Signal Tower", "Old Station", "Tower Top"], [57, 58, 59, 60, 61, 62, 78], 63),
    ("Space", ["Moon Dock", "Crater Field", "Comet Trail", "Orbit Ring", "Zorb Colony", "Nebula Drift",
               "Rocket Yard", "Star Garden", "Event Horizon"], [79, 80, 81, 82, 83, 84, 85], 86),
    ("FoodWorld", ["Sugar Shore", "Donut Isle", "Cupcake Hills", "Broccoli Woods", "Pudding Lake", "Candy Lane",
                   "Pizza Plaza", "Jelly Falls", "Sundae Summit"], [87, 88, 89, 90, 91, 92, 93], 94),
    ("Farm", ["Hay Fields", "Chicken Run", "Pig Pen", "Cow Pasture", "Sheep Meadow", "Duck Pond", "Goat Hill",
              "Scarecrow Acre", "Harvest Barn"], [95, 96, 97, 98, 99, 100, 101], 102),
]

# Shown levels of each map's first and last land. Each map starts below where the one
# before ended, since its species are stronger from the start. From map 10 on the last
# land starts no higher than the highest level a pet reaches once evolved (25): past it
# a squad grows only by new species, no more by levels, and the last lands took three
# times as long as the ones before them.
LEVELS = [(1, 8), (6, 12), (9, 15), (11, 17), (13, 19), (15, 21), (16, 22), (17, 23), (18, 24), (19, 24),
          (20, 25), (21, 25)]
# Fishing: the species caught grow with the maps.
FISHING = [[64, 65], [64, 65], [64, 65, 66], [65, 66, 67], [66, 67], [66, 67, 68], [67, 68], [67, 68, 69],
           [68, 69], [68, 69], [68, 69], [68, 69]]
# A gate costs this many clears of one area of its land's level (MONSTERS_PER_CLEAR
# monsters), from the game's first gate to its last. The clears grow slower than a
# squad's pace: late in the game it wins fewer of the biggest groups of a land.
CLEARS = (6.0, 13.0)
MONSTERS_PER_CLEAR = 2.5
COINS_PER_LEVEL = 3  # a beaten monster drops 3 coins per shown level
# Monsters per group, by the land's place on its map: the first lands, the rest.
COUNTS = ([2, 3], [2, 3, 4])

# The first minutes of play, tuned by hand against the starter pet.
FIRST_LANDS = [
    "Sprout Meadow,2x3,2x3,1,2x3,1x2,1x2,2x4,2,1x2,,,,,,,,,,,,,30",
    "Reed Banks,3x4x5,2x3,2x3,2x5x6,2x3,2x3,,,,,,,,,,,,,7,1,1,110",
]

HEADER = ("Land," + ",".join(f"Area {k} species,Area {k} counts,Area {k} levels" for k in range(1, 6)) +
          ",Fishing species,Fishing counts,Fishing levels,Egg species,Egg counts,Egg levels,Gate price\n")
LABELS = ("(label)," + ",".join("species from 1 split by x,counts split by x,shown levels split by x"
                                 for _ in range(5)) +
          ",species from 1,counts,shown levels,species from 1,counts,shown levels,coins per gate\n")


def x(values):
    return "x".join(str(v) for v in values)


def lands_of_game():
    return sum(len(names) for _, names, _, _ in MAPS)


def build():
    total = lands_of_game()
    global_index = 0
    worlds = []
    for m, (group, names, species, egg) in enumerate(MAPS):
        first, last = LEVELS[m]
        rows = []
        for t, name in enumerate(names):
            g = global_index
            global_index += 1
            if m == 0 and t < len(FIRST_LANDS):
                rows.append(FIRST_LANDS[t])
                continue
            rising = first + (last - first) * t / (len(names) - 1)
            level = round(rising)
            levels = [level, level + 1]
            n_species = len(species)
            # Each area shows two or three of the group's species, moving through the
            # list as the lands go on, so every species is met on its map.
            # Three areas from the third land on and four on the last three: a squad
            # fights where the coins are best, and with fewer groups there than clear
            # in one respawn time it walked back across the map to older lands and
            # spent more time walking than fighting.
            areas = []
            count = 4 if t >= len(names) - 3 else 3 if t >= 2 else 2
            for a in range(count):
                start = (t * 2 + a * 3) % n_species
                picks = sorted({species[(start + j) % n_species] for j in range(3 if a == 0 else 2)})
                numbers = COUNTS[0] if t < 4 else COUNTS[1]
                areas.append((picks, numbers, levels))
            cells = [name]
            for picks, numbers, lv in areas:
                cells += [x(picks), x(numbers), x(lv)]
            cells += [""] * (3 * (5 - len(areas)))
            # A fishing point on the third and sixth land of every map.
            if t in (2, 5):
                cells += [x(FISHING[m]), x([1, 2] if t == 2 else [2, 3]), x(levels)]
            else:
                cells += ["", "", ""]
            # An egg on the second land hatches the group's egg species; the one on the
            # last-but-one land hatches the next map's, a first look at what lies ahead.
            if t in (1, len(names) - 2):
                hatch = egg if t == 1 or m + 1 == len(MAPS) else MAPS[m + 1][3]
                cells += [str(hatch), "1", "1"]
            else:
                cells += ["", "", ""]
            if t < len(names) - 1:
                clears = CLEARS[0] + (CLEARS[1] - CLEARS[0]) * g / (total - 1)
                # The unrounded level, so two lands of one shown level still differ in price.
                per_clear = COINS_PER_LEVEL * (rising + 0.5) * MONSTERS_PER_CLEAR
                price = int(round(clears * per_clear / 10.0)) * 10
                cells.append(str(price))
            else:
                cells.append("")
            rows.append(",".join(cells))
        worlds.append((m + 1, group, rows))
    return worlds


def main():
    entries = []
    for number, group, rows in build():
        file_name = f"World{number}.csv"
        with open(os.path.join(HERE, file_name), "w", newline="") as f:
            f.write(HEADER + LABELS + "".join(row + "\n" for row in rows))
        gates = [[t + 1] for t in range(len(rows) - 1)] + [[]]
        entries.append({"nameMap": f"World {number}", "scene": f"Map{number}", "dataWorld": file_name,
                        "group": group, "landGates": gates})
    with open(os.path.join(HERE, "maps.json"), "w") as f:
        f.write('{\n  "maps": [\n')
        f.write(",\n".join("    " + json.dumps(e, separators=(", ", ": ")) for e in entries))
        f.write("\n  ]\n}\n")
    print(f"{len(entries)} maps, {lands_of_game()} lands")


if __name__ == "__main__":
    main()
