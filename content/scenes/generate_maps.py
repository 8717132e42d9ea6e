#!/usr/bin/env python3
"""Lays out the map scenes (Map1.json ...) from the world data and the map list.

    python3 content/scenes/generate_maps.py

Reads content/maps/maps.json (the maps, their scene names and which land each
land's gates open) and content/maps/World<n>.csv (per land: the battle areas,
the fishing point and the egg), and writes one scene file per map next to this
script. The output is committed; run this again after changing either input.

Layout: the lands are square islands on a serpentine grid over the sea, land 0
first. The only ground between a land and the one its gate opens is a bridge
that belongs to the opened land, so a closed land is hidden together with its
bridge and the hero's ground probe finds nothing past the gate.
"""

import csv
import json
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
MAPS = os.path.join(HERE, "..", "maps")

LAND = 24.0         # side of a land's ground, world units
GAP = 5.0           # sea between two lands
SPACING = LAND + GAP
COLUMNS = 3
BRIDGE_WIDTH = 4.0
AREA_RADIUS = 3.0   # trigger volume of a battle area
FISH_RADIUS = 2.5
SLOT = 7.0          # distance of the object slots from a land's centre
SHOW_RADIUS = 32.0  # CheckShowHide: a land is live while the hero is this near its centre

PALETTES = [
    # meadow, banks, steppe, dunes, hollow, shore, kelp, trench
    ["#7ccf5a", "#5fbf73", "#b5d65c", "#e8cf84", "#d8b36a", "#f2dea0", "#5fc4a8", "#4aa7c4"],
    # graves, crypt, pass, ridge, scar, frost, snow, aurora
    ["#86a77d", "#7d8fa3", "#a7b08c", "#b39c82", "#b9a3dc", "#cfe8f5", "#eef6fb", "#c9ecff"],
    # thicket, hollow, slope, fields, heart, rust, neon, scrap, tower
    ["#3fbf7f", "#6cc96b", "#e3865a", "#a8a8a8", "#dd6a3f", "#c07a4f", "#c86cf0", "#9a9a84", "#c4ccdc"],
]
FOLIAGE = ["#2f9e44", "#5c7cfa", "#e8590c"]
MUSIC = ["MusicWorld1", "MusicWorld2", "MusicWorld3"]
DIRECTIONS = {(1, 0): 90.0, (-1, 0): 270.0, (0, 1): 0.0, (0, -1): 180.0}


def darker(hex_colour, factor=0.62):
    r, g, b = (int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))
    return "#%02x%02x%02x" % (int(r * factor), int(g * factor), int(b * factor))


def part(shape, position, size, colour, rotation=None):
    p = {"shape": shape, "position": [round(v, 3) for v in position], "size": [round(v, 3) for v in size],
         "color": colour}
    if rotation:
        p["rotation"] = rotation
    return p


def model(parts, shadow=True):
    m = {"type": "Model", "parts": parts}
    if not shadow:
        m["castShadow"] = False
    return m


def node(name, position=None, components=None, children=None, rotation=None, active=None):
    n = {"name": name}
    if position is not None:
        n["position"] = [round(v, 3) for v in position]
    if rotation is not None:
        n["rotation"] = rotation
    if active is not None:
        n["active"] = active
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def read_lands(path):
    """Per land: (name, number of battle areas, has fishing, has egg), as the game reads the text."""
    with open(path, newline="") as f:
        text = f.read()
    pieces = text.split("\n")
    lands = []
    for line in pieces[2:-1]:  # two headers; the piece after the last line feed is never read
        cells = next(csv.reader([line]))
        cell = lambda c: cells[c].strip() if c < len(cells) else ""
        areas = sum(1 for k in range(5) if cell(2 + 3 * k))
        lands.append((cell(0), areas, bool(cell(17)), bool(cell(20))))
    return lands


def grid_position(i):
    row, col = divmod(i, COLUMNS)
    if row % 2 == 1:
        col = COLUMNS - 1 - col
    return (col * SPACING, row * SPACING)


def direction(a, b):
    ax, az = grid_position(a)
    bx, bz = grid_position(b)
    dx, dz = bx - ax, bz - az
    if abs(dx) > abs(dz):
        return (1 if dx > 0 else -1, 0)
    return (0, 1 if dz > 0 else -1)


def ring_model():
    return model([part("torus", [0, 0.03, 0], [AREA_RADIUS * 2, 0.08, AREA_RADIUS * 2], "#f5d08a")], shadow=False)


def gate_model(tutorial):
    # An open frame, not a wall: the camera looks at most gates from the side, so
    # the posts stay low, and the beam over the way is thin and see-through so the
    # hero under it stays in sight. The sides are solid in the game (the Gate's
    # walls stand where the posts are).
    wood, gold = ("#c0392b" if tutorial else "#8d5524"), "#ffd43b"
    return model([
        part("box", [-2.2, 1.3, 0], [0.5, 2.6, 0.5], wood),
        part("box", [2.2, 1.3, 0], [0.5, 2.6, 0.5], wood),
        part("sphere", [-2.2, 2.7, 0], [0.6, 0.6, 0.6], gold),
        part("sphere", [2.2, 2.7, 0], [0.6, 0.6, 0.6], gold),
        part("box", [0, 2.75, 0], [4.4, 0.22, 0.22], wood + "80"),
    ])


def heal_model():
    return model([
        part("cylinder", [0, 0.05, 0], [3.0, 0.1, 3.0], "#ff8cc6"),
        part("box", [0, 2.6, 0], [0.7, 0.22, 0.22], "#ff3d6e"),
        part("box", [0, 2.6, 0], [0.22, 0.7, 0.22], "#ff3d6e"),
    ], shadow=False)


def egg_model():
    return model([
        part("torus", [0, 0.12, 0], [1.3, 0.3, 1.3], "#8b5a2b"),
        part("sphere", [0, 0.55, 0], [0.8, 1.0, 0.8], "#fff3d6"),
        part("sphere", [0.22, 0.7, 0.25], [0.18, 0.18, 0.1], "#4dabf7"),
        part("sphere", [-0.25, 0.45, 0.22], [0.16, 0.16, 0.1], "#f06595"),
    ])


def dock_model():
    return model([
        part("box", [0, 0.05, 0.9], [1.8, 0.16, 3.2], "#a0703c"),
        part("cylinder", [-0.8, -0.2, 2.3], [0.2, 0.8, 0.2], "#6b4423"),
        part("cylinder", [0.8, -0.2, 2.3], [0.2, 0.8, 0.2], "#6b4423"),
    ])


def bicycle_model():
    return model([
        part("torus", [0, 0.32, 0.5], [0.62, 0.08, 0.62], "#222222", [0, 0, 90]),
        part("torus", [0, 0.32, -0.5], [0.62, 0.08, 0.62], "#222222", [0, 0, 90]),
        part("box", [0, 0.5, 0], [0.06, 0.06, 0.95], "#2fbf71"),
        part("box", [0, 0.62, -0.3], [0.22, 0.06, 0.26], "#333333"),
        part("box", [0, 0.75, 0.45], [0.5, 0.05, 0.05], "#2fbf71"),
    ])


def portal_model():
    return model([
        part("cylinder", [0, 0.15, 0], [3.2, 0.3, 3.2], "#5b3fa0"),
        part("torus", [0, 1.9, 0], [3.0, 0.45, 3.0], "#8e44ff", [90, 0, 0]),
        part("cylinder", [0, 1.9, 0], [2.4, 0.05, 2.4], "#c9b6ff", [90, 0, 0]),
    ])


def tree(rng, foliage):
    if rng.random() < 0.5:
        return [part("cylinder", [0, 0.6, 0], [0.3, 1.2, 0.3], "#8b5a2b"),
                part("cone", [0, 2.0, 0], [1.6, 2.2, 1.6], foliage)]
    return [part("cylinder", [0, 0.6, 0], [0.3, 1.2, 0.3], "#8b5a2b"),
            part("sphere", [0, 1.8, 0], [1.8, 1.6, 1.8], foliage)]


def rock():
    return [part("sphere", [0, 0.25, 0], [1.1, 0.6, 0.9], "#9aa0a6")]


def flowers(rng):
    colours = ["#ff6b6b", "#fcc419", "#cc5de8", "#ffffff", "#4dabf7"]
    return [part("sphere", [rng.uniform(-0.6, 0.6), 0.12, rng.uniform(-0.6, 0.6)], [0.22, 0.22, 0.22],
                 rng.choice(colours)) for _ in range(5)]


def build_map(map_index, entry, lands):
    scene_name = entry["scene"]
    gates = entry.get("landGates") or [[i + 1] if i + 1 < len(lands) else [] for i in range(len(lands))]
    rng = random.Random(1000 + map_index)
    palette = PALETTES[map_index % len(PALETTES)]
    foliage = FOLIAGE[map_index % len(FOLIAGE)]
    tutorial_map = map_index == 0
    last = len(lands) - 1

    opened_from = {}  # land -> the land whose gate opens it
    for t, opens in enumerate(gates):
        for target in opens:
            opened_from[target] = t

    land_nodes, show_hide, heal_names = [], [], []
    point_start = point_tele = None
    for i, (label, areas, fishing, has_egg) in enumerate(lands):
        cx, cz = grid_position(i)
        top = palette[i % len(palette)]
        used = {}  # slot direction -> what stands there
        out_dirs = [direction(i, t) for t in gates[i]] if i < len(gates) else []
        in_dir = direction(i, opened_from[i]) if i in opened_from else None
        children = [node(f"Land {i} Ground", [0, -0.5, 0],
                         [{"type": "Ground", "size": [LAND, 1.0, LAND], "top": top, "side": darker(top)}])]

        # The bridge from the land that opens this one: part of this land, so it
        # only exists once this land is open.
        if in_dir is not None:
            dx, dz = in_dir
            length = GAP + 2.0
            centre = LAND / 2 + GAP / 2
            size = [length, 1.0, BRIDGE_WIDTH] if dx else [BRIDGE_WIDTH, 1.0, length]
            children.append(node(f"Land {i} Bridge", [dx * centre, -0.5, dz * centre],
                                 [{"type": "Ground", "size": size, "top": "#c8a165", "side": "#7a5a34"}]))

        # Gates at the edge toward each land they open.
        for k, target in enumerate(gates[i] if i < len(gates) else []):
            dx, dz = direction(i, target)
            kind = "Gatetutorial" if tutorial_map and i == 0 else "Gate"
            children.append(node(f"Land {i} Gate {k}", [dx * (LAND / 2 - 1.5), 0, dz * (LAND / 2 - 1.5)],
                                 [{"type": kind, "landOpen": f"Land {target}"}, gate_model(kind == "Gatetutorial")],
                                 rotation=[0, DIRECTIONS[(dx, dz)], 0]))

        # Object slots: corners for battle areas, edges for the rest, away from the lanes.
        corners = [(-1, 1), (1, 1), (1, -1), (-1, -1)]
        edges = [d for d in [(0, -1), (-1, 0), (1, 0), (0, 1)] if d not in out_dirs and d != in_dir]
        for j in range(areas):
            sx, sz = corners[j % 4]
            kind = "BattleTutorial" if tutorial_map and i == 0 and j == 0 else "BattleArea"
            children.append(node(f"Land {i} Area {j}", [sx * SLOT, 0, sz * SLOT],
                                 [{"type": kind, "radius": AREA_RADIUS}, ring_model()]))
        free_edges = list(edges)

        def take_edge():
            return free_edges.pop(0) if free_edges else None

        if fishing:
            d = take_edge() or (0, -1)
            dx, dz = d
            yaw = DIRECTIONS[d]
            children.append(node(f"Land {i} Fishing", [dx * (LAND / 2 - 0.8), 0, dz * (LAND / 2 - 0.8)],
                                 [{"type": "PointFishing", "landOwen": f"Land {i}", "radius": 1.5}, dock_model()],
                                 rotation=[0, yaw, 0]))
            children.append(node(f"Land {i} Fishing Area", [dx * (SLOT - 2.5), 0, dz * (SLOT - 2.5)],
                                 [{"type": "BattleFishing", "radius": FISH_RADIUS, "respawn": 30.0},
                                  model([part("torus", [0, 0.03, 0], [FISH_RADIUS * 2, 0.08, FISH_RADIUS * 2],
                                              "#339af0")], shadow=False)]))
        if has_egg:
            d = take_edge()
            ex, ez = (d[0] * SLOT, d[1] * SLOT) if d else (-SLOT, 0.0)
            children.append(node(f"Land {i} Egg", [ex, 0, ez], [{"type": "Egg", "radius": 1.2}, egg_model()]))

        # A healing point on every other land, in the middle where the hero passes.
        if i % 2 == 0:
            kind = "HealthAreaTutorial" if tutorial_map and i == 0 else "HealthArea"
            name = f"Land {i} Heal"
            heal_names.append(name)
            children.append(node(name, [0, 0, 0], [{"type": kind, "landOwen": f"Land {i}", "radius": 1.5},
                                                   heal_model()]))

        if i == 0:
            d = take_edge() or (-1, 0)
            bx, bz = d[0] * (SLOT - 1), d[1] * (SLOT - 1)
            children.append(node("Bicycle", [bx, 0, bz], [{"type": "BicycleTrigger", "model": "Bicycle Model",
                                                          "radius": 1.5}],
                                 children=[node("Bicycle Model", [0, 0, 0], [bicycle_model()])]))
            point_start = (cx, 0.0, cz - 5.0)

        if i == last:
            d = take_edge() or (0, 1)
            tx, tz = d[0] * (SLOT + 1), d[1] * (SLOT + 1)
            map_next = map_index + 1 if map_index + 1 < len_maps else map_index
            children.append(node("GateTele", [tx, 0, tz], [{"type": "GateTele", "mapNext": map_next, "radius": 1.5},
                                                          portal_model()]))
            point_tele = (cx + tx - d[0] * 3.0, 0.0, cz + tz - d[1] * 3.0)

        # Props along the shore, clear of the lanes and the slots.
        blocked = [(sx * SLOT, sz * SLOT) for sx, sz in corners[:areas]]
        blocked += [(0.0, 0.0), (SLOT, 0.0), (-SLOT, 0.0), (0.0, SLOT), (0.0, -SLOT)]
        lanes = out_dirs + ([in_dir] if in_dir else [])
        placed = 0
        tries = 0
        while placed < 7 and tries < 200:
            tries += 1
            px, pz = rng.uniform(-LAND / 2 + 1, LAND / 2 - 1), rng.uniform(-LAND / 2 + 1, LAND / 2 - 1)
            if max(abs(px), abs(pz)) < LAND / 2 - 3.0:
                continue
            if any((dx and abs(pz) < 3.5 and px * dx > 0) or (dz and abs(px) < 3.5 and pz * dz > 0)
                   for dx, dz in lanes):
                continue
            if any((px - bx) ** 2 + (pz - bz) ** 2 < 4.5 ** 2 for bx, bz in blocked):
                continue
            kind = rng.random()
            parts = tree(rng, foliage) if kind < 0.55 else (rock() if kind < 0.8 else flowers(rng))
            children.append(node(f"Land {i} Prop {placed}", [px, 0, pz], [model(parts)]))
            blocked.append((px, pz))
            placed += 1

        land_kind = "TutorialLand" if tutorial_map and i == 0 else "LandControl"
        land_nodes.append(node(f"Land {i}", [cx, 0, cz], [{"type": land_kind}], children))
        show_hide.append(node(f"Land {i} ShowHide", [cx, 0, cz],
                              [{"type": "CheckShowHide", "radiusCheck": SHOW_RADIUS, "landControl": f"Land {i}"}]))

    rows = (len(lands) + COLUMNS - 1) // COLUMNS
    width, depth = (COLUMNS - 1) * SPACING, (rows - 1) * SPACING
    sea = node("Sea", [width / 2, -1.2, depth / 2],
               [model([part("box", [0, 0, 0], [width + 140, 0.4, depth + 140], "#3d9be9")], shadow=False)])
    children = [sea] + land_nodes + show_hide + [
        node("pointStart", list(point_start)),
        node("pointGateTele", list(point_tele)),
    ]
    controller = {"type": "MapController", "mapIndex": map_index, "music": MUSIC[map_index % len(MUSIC)],
                  "pointStart": "pointStart", "pointGateTele": "pointGateTele", "healthArea": heal_names}
    return scene_name, {"comment": "Made by generate_maps.py from maps/" + entry["dataWorld"] + " and maps.json.",
                        "nodes": [node(entry["nameMap"], [0, 0, 0], [controller], children)]}


def main():
    global len_maps
    with open(os.path.join(MAPS, "maps.json")) as f:
        maps = json.load(f)["maps"]
    len_maps = len(maps)
    for index, entry in enumerate(maps):
        lands = read_lands(os.path.join(MAPS, entry["dataWorld"]))
        if not lands:
            sys.exit(f"{entry['dataWorld']}: no lands")
        name, scene = build_map(index, entry, lands)
        with open(os.path.join(HERE, name + ".json"), "w") as f:
            json.dump(scene, f, indent=1)
            f.write("\n")
        print(f"{name}: {len(lands)} lands")


len_maps = 0

if __name__ == "__main__":
    main()
