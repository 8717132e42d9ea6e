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
import math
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
INNER_SLOT = 8.8    # an area on the corner a lane's short cut crosses: its edge meets the shore
SHOW_RADIUS = 32.0  # CheckShowHide: a land is live while the hero is this near its centre

# The look of each map group: land tops, shore band, water, sky, the light's
# direction, the colour of paths and bridges, and the props along the shores.
THEMES = {
    "GreenDelta": {"tops": ["#7ccf5a", "#6fc46a", "#8fd65f", "#78c957"], "shore": "#e9d9a0", "sea": "#3d9be9",
                   "sky": "#8fd3ff", "path": "#d9c58f", "bridge": ("#c8a165", "#7a5a34"), "props": "meadow",
                   "floor": ("#c9a86a", "#8a6f43"),
                   "music": "MusicWorld1"},
    "YellowDesert": {"tops": ["#e8cf84", "#e3c072", "#edd596", "#d9b96a"], "shore": "#f4e3b2", "sea": "#3fb6c8",
                     "sky": "#ffe7a8", "path": "#c99a55", "bridge": ("#b58650", "#6e4a24"), "props": "desert",
                     "floor": ("#f3dfa6", "#b08a55"),
                     "music": "MusicWorld1"},
    "OceanBottomBlue": {"tops": ["#5fc4a8", "#4fb5b0", "#6ccfb9", "#58b9c9"], "shore": "#f2dea0", "sea": "#1f5fa8",
                        "sky": "#5fc9e8", "path": "#e8d9a8", "bridge": ("#d9b98a", "#8a6a42"), "props": "reef",
                        "floor": ("#f7eccb", "#ff8fab"),
                        "music": "MusicWorld1"},
    "Cemetery": {"tops": ["#6f8a6b", "#7d8f86", "#6a7d70", "#85927a"], "shore": "#8c8577", "sea": "#2e3d45",
                 "sky": "#8d86a8", "path": "#a39c8a", "bridge": ("#5c5049", "#3a312c"), "props": "graves",
                 "floor": ("#4a4238", "#ffd43b"),
                 "music": "MusicWorld2"},
    "RockMountain": {"tops": ["#a7b08c", "#b39c82", "#9fa58e", "#b8a98e"], "shore": "#8a7f70", "sea": "#4f7fa8",
                     "sky": "#b9d2e6", "path": "#d1c2a3", "bridge": ("#8a7a66", "#544a3e"), "props": "cliffs",
                     "floor": ("#a39a8a", "#6e6558"),
                     "music": "MusicWorld2"},
    "SnowArea": {"tops": ["#eef6fb", "#e4f1f8", "#f5fafd", "#dcecf5"], "shore": "#bfe3f5", "sea": "#5aa0cf",
                 "sky": "#dff3ff", "path": "#c3d9e6", "bridge": ("#9fb8c8", "#627d8f"), "props": "snow",
                 "floor": ("#bfe6fa", "#ffffff"),
                 "music": "MusicWorld2"},
    "GreenDelta1": {"tops": ["#3fbf7f", "#37a86b", "#4cc98a", "#2f9e62"], "shore": "#a58d5c", "sea": "#2f8f7f",
                    "sky": "#a8e6c8", "path": "#8a6f43", "bridge": ("#7a5a34", "#4a3620"), "props": "jungle",
                    "floor": ("#6b5a34", "#37b24d"),
                    "music": "MusicWorld3"},
    "Volcano": {"tops": ["#5a4a46", "#66524a", "#4f423e", "#6e5a50"], "shore": "#2b2321", "sea": "#e8590c",
                "sky": "#d9825b", "path": "#8c6e5c", "bridge": ("#3b302c", "#221b19"), "props": "lava",
                "floor": ("#2b2321", "#ff6a1a"),
                "music": "MusicWorld3"},
    "DesertedCity": {"tops": ["#9a9a94", "#a8a8a8", "#8f9499", "#b0aca2"], "shore": "#6e6e6a", "sea": "#4a6270",
                     "sky": "#c4ccdc", "path": "#5c5c60", "bridge": ("#6b6b70", "#3e3e42"), "props": "ruins",
                     "floor": ("#45454b", "#fcc419"),
                     "music": "MusicWorld3"},
    "Space": {"tops": ["#8e8aa8", "#9c98b5", "#837f9e", "#a5a1bd"], "shore": "#5a5678", "sea": "#0e0b26",
              "sky": "#1b1640", "path": "#c9c4e6", "bridge": ("#6a6690", "#3a3660"), "props": "space",
              "floor": ("#7a7f99", "#66d9ff"),
              "music": "MusicWorld2", "stars": True},
    "FoodWorld": {"tops": ["#ffd6e7", "#fff0c2", "#d8f5c6", "#ffe3c9"], "shore": "#c98b4f", "sea": "#f7b2d0",
                  "sky": "#ffe0f0", "path": "#9c6240", "bridge": ("#b87a45", "#7a4a22"), "props": "food",
                  "floor": ("#fdfdfd", "#f783ac"),
                  "music": "MusicWorld1"},
    "Farm": {"tops": ["#9bd36a", "#b5d96a", "#8cc95e", "#c2dd7a"], "shore": "#c9a66b", "sea": "#4fa6e0",
             "sky": "#a8dcff", "path": "#b08a58", "bridge": ("#a0703c", "#6b4423"), "props": "farm",
             "floor": ("#c8a060", "#7a5230"),
             "music": "MusicWorld1"},
}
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


# The floor of a battle area: a disc in the group's ground with an edge band, and a
# ring of small marks in the group's own style, so an area reads as a place to fight
# on every map and still belongs to it.
def mark_stone(colour):
    return [part("sphere", [0, 0.1, 0], [0.42, 0.24, 0.34], colour)]


def mark_shell(colour):
    return [part("sphere", [0, 0.08, 0], [0.36, 0.16, 0.3], colour), part("sphere", [0, 0.14, 0.05], [0.12, 0.1, 0.12], "#ffffff")]


def mark_candle(colour):
    return [part("cylinder", [0, 0.18, 0], [0.14, 0.36, 0.14], "#f1e3c6"), part("sphere", [0, 0.42, 0], [0.12, 0.16, 0.12], colour)]


def mark_snow(colour):
    return [part("box", [0, 0.14, 0], [0.5, 0.28, 0.34], colour)]


def mark_leaf(colour):
    return [part("sphere", [0, 0.06, 0], [0.7, 0.06, 0.26], colour, [0, 30, 0])]


def mark_glow(colour):
    return [part("box", [0, 0.05, 0], [0.5, 0.06, 0.16], colour)]


def mark_dash(colour):
    return [part("box", [0, 0.07, 0], [0.7, 0.02, 0.16], colour)]


def mark_light(colour):
    return [part("cylinder", [0, 0.06, 0], [0.22, 0.08, 0.22], "#3a3660"), part("sphere", [0, 0.14, 0], [0.16, 0.12, 0.16], colour)]


def mark_sprinkle(colour):
    return [part("sphere", [0, 0.12, 0], [0.26, 0.22, 0.26], "#e03131"), part("box", [0.25, 0.07, 0], [0.3, 0.06, 0.08], colour, [0, 40, 0])]


def mark_post(colour):
    return [part("cylinder", [0, 0.3, 0], [0.16, 0.6, 0.16], colour)]


FLOOR_MARKS = {"meadow": mark_stone, "desert": mark_stone, "reef": mark_shell, "graves": mark_candle,
               "cliffs": mark_stone, "snow": mark_snow, "jungle": mark_leaf, "lava": mark_glow, "ruins": mark_dash,
               "space": mark_light, "food": mark_sprinkle, "farm": mark_post}


def floor_model(theme):
    disc, edge = theme["floor"]
    d = AREA_RADIUS * 2 + 0.4
    parts = [part("cylinder", [0, 0.025, 0], [d + 0.5, 0.04, d + 0.5], edge),
             part("cylinder", [0, 0.035, 0], [d, 0.05, d], disc)]
    mark = FLOOR_MARKS[theme["props"]]
    count = 8
    for k in range(count):
        yaw = 360.0 * k / count
        a = math.radians(yaw)
        r = d / 2 + 0.15
        for p in mark(edge):
            q = dict(p)
            # Each mark is turned to face the middle and set on the circle.
            px, pz = p["position"][0], p["position"][2]
            c, s_ = math.cos(a), math.sin(a)
            q["position"] = [round(r * s_ + px * c + pz * s_, 3), p["position"][1], round(r * c - px * s_ + pz * c, 3)]
            base = list(p.get("rotation", [0, 0, 0]))
            q["rotation"] = [base[0], round(base[1] + yaw, 1), base[2]]
            parts.append(q)
    return model(parts, shadow=False)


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


def trunk(height=1.2, colour="#8b5a2b", width=0.3):
    return part("cylinder", [0, height / 2, 0], [width, height, width], colour)


def prop_meadow(rng):
    kind = rng.random()
    if kind < 0.3:
        return [trunk(), part("cone", [0, 2.0, 0], [1.6, 2.2, 1.6], "#2f9e44")]
    if kind < 0.6:
        return [trunk(), part("sphere", [0, 1.8, 0], [1.8, 1.6, 1.8], rng.choice(["#2f9e44", "#40c057"]))]
    if kind < 0.8:
        return [part("sphere", [0, 0.25, 0], [1.1, 0.6, 0.9], "#9aa0a6")]
    colours = ["#ff6b6b", "#fcc419", "#cc5de8", "#ffffff", "#4dabf7"]
    return [part("sphere", [rng.uniform(-0.6, 0.6), 0.12, rng.uniform(-0.6, 0.6)], [0.22, 0.22, 0.22],
                 rng.choice(colours)) for _ in range(5)]


def prop_desert(rng):
    kind = rng.random()
    if kind < 0.4:  # a palm: a leaning trunk and a crown of fronds
        parts = [part("cylinder", [0.2, 1.2, 0], [0.26, 2.4, 0.26], "#a0703c", [0, 0, -8])]
        for a in range(5):
            parts.append(part("sphere", [0.35, 2.45, 0], [1.7, 0.14, 0.5], "#2f9e44", [0, a * 72, -18]))
        return parts
    if kind < 0.7:  # a dune
        return [part("sphere", [0, 0, 0], [3.2, 1.1, 2.2], "#e3c072"),
                part("sphere", [0.6, 0.1, 0.3], [1.8, 0.8, 1.4], "#edd596")]
    return [part("cylinder", [0, 0.7, 0], [0.45, 1.4, 0.45], "#4c9a2a"),  # a cactus
            part("cylinder", [0.35, 0.9, 0], [0.22, 0.7, 0.22], "#4c9a2a"),
            part("cylinder", [-0.3, 0.8, 0], [0.22, 0.5, 0.22], "#4c9a2a")]


def prop_reef(rng):
    kind = rng.random()
    if kind < 0.4:  # coral: a few branches in one bright colour
        colour = rng.choice(["#ff6b6b", "#f783ac", "#ffa94d", "#cc5de8"])
        return [part("cylinder", [0.3 * dx, 0.5 + 0.2 * dy, 0.3 * dz], [0.2, 1.0 + 0.4 * dy, 0.2], colour,
                     [20 * dz, 0, -20 * dx]) for dx, dy, dz in [(0, 1, 0), (1, 0, 0), (-1, 0.5, 0.5), (0, 0, -1)]]
    if kind < 0.75:  # kelp: tall waving strands
        return [part("capsule", [0.3 * k - 0.3, 1.2 + 0.2 * k, 0.1 * k], [0.14, 2.4 + 0.5 * k, 0.14], "#2b8a3e",
                     [0, 0, 6 * (k - 1)]) for k in range(3)]
    return [part("sphere", [0, 0.2, 0], [1.0, 0.5, 0.9], "#f1e3c6"),  # a shell
            part("sphere", [0, 0.35, 0.1], [0.3, 0.3, 0.3], "#ffffff")]


def prop_graves(rng):
    kind = rng.random()
    if kind < 0.45:  # a gravestone, rounded on top
        return [part("box", [0, 0.45, 0], [0.8, 0.9, 0.22], "#9a9aa6"),
                part("cylinder", [0, 0.9, 0], [0.8, 0.22, 0.8], "#9a9aa6", [90, 0, 0]),
                part("box", [0, 0.05, 0.35], [0.9, 0.1, 0.6], "#5c6b5a")]
    if kind < 0.75:  # a lantern on a post
        return [part("cylinder", [0, 0.8, 0], [0.12, 1.6, 0.12], "#3a312c"),
                part("box", [0, 1.7, 0], [0.36, 0.42, 0.36], "#ffd43b"),
                part("cone", [0, 2.02, 0], [0.5, 0.25, 0.5], "#3a312c")]
    return [trunk(1.6, "#4a3c34", 0.25),  # a dead tree
            part("cylinder", [0.3, 1.5, 0], [0.1, 0.8, 0.1], "#4a3c34", [0, 0, -45]),
            part("cylinder", [-0.25, 1.3, 0], [0.1, 0.6, 0.1], "#4a3c34", [0, 0, 40])]


def prop_cliffs(rng):
    kind = rng.random()
    if kind < 0.5:  # a stack of rocks, a small cliff
        h = rng.uniform(1.5, 2.8)
        return [part("box", [0, h / 2, 0], [1.6, h, 1.3], "#8a7f70", [0, rng.uniform(0, 40), 0]),
                part("box", [0.3, h + 0.3, 0.1], [1.0, 0.7, 0.9], "#9c9080", [0, 20, 0])]
    if kind < 0.8:
        return [part("sphere", [0, 0.35, 0], [1.4, 0.8, 1.1], "#9aa0a6"),
                part("sphere", [0.6, 0.2, 0.3], [0.7, 0.45, 0.6], "#868e96")]
    return [trunk(0.8, "#6b4423"), part("cone", [0, 1.6, 0], [1.2, 1.8, 1.2], "#2b6e3f")]


def prop_snow(rng):
    kind = rng.random()
    if kind < 0.45:  # a snowy pine
        return [trunk(0.8, "#6b4423"), part("cone", [0, 1.5, 0], [1.6, 1.6, 1.6], "#2b6e3f"),
                part("cone", [0, 2.3, 0], [1.1, 1.2, 1.1], "#f8f9fa")]
    if kind < 0.75:  # ice crystals
        return [part("cone", [0.2 * dx, 0.7, 0.2 * dz], [0.35, 1.4 + 0.4 * dx, 0.35], "#a5d8ff",
                     [15 * dz, 0, -15 * dx]) for dx, dz in [(0, 0), (1, 0), (-1, 0.5), (0, -1)]]
    return [part("sphere", [0, 0.3, 0], [1.2, 0.6, 1.0], "#ffffff"),  # a snowman
            part("sphere", [0, 0.85, 0], [0.6, 0.6, 0.6], "#ffffff"),
            part("cone", [0, 0.85, 0.32], [0.1, 0.25, 0.1], "#fd7e14", [90, 0, 0])]


def prop_jungle(rng):
    kind = rng.random()
    if kind < 0.4:  # a tall tree with a broad crown
        return [trunk(2.2, "#6b4423", 0.4), part("sphere", [0, 2.6, 0], [2.4, 1.4, 2.4], "#1e7b4a"),
                part("sphere", [0.6, 2.2, 0.4], [1.2, 0.9, 1.2], "#2f9e62")]
    if kind < 0.75:  # giant ferns
        return [part("sphere", [0, 0.5, 0], [2.2, 0.2, 0.6], "#37b24d", [0, a * 60, 25]) for a in range(3)]
    return [part("cylinder", [0, 0.3, 0], [0.3, 0.6, 0.3], "#f1e3c6"),  # a mushroom
            part("sphere", [0, 0.65, 0], [0.9, 0.5, 0.9], "#e8590c"),
            part("sphere", [0.2, 0.85, 0.2], [0.16, 0.1, 0.16], "#ffffff")]


def prop_lava(rng):
    kind = rng.random()
    if kind < 0.5:  # a dark rock with a glowing crack
        return [part("sphere", [0, 0.4, 0], [1.4, 0.9, 1.2], "#2b2321"),
                part("box", [0, 0.5, 0.45], [0.9, 0.08, 0.3], "#ff6a1a")]
    if kind < 0.8:  # a smoking vent
        return [part("cone", [0, 0.5, 0], [1.4, 1.0, 1.4], "#3b302c"),
                part("sphere", [0, 1.3, 0], [0.6, 0.6, 0.6], "#adb5bd"),
                part("sphere", [0.2, 1.8, 0.1], [0.45, 0.45, 0.45], "#ced4da")]
    return [part("cone", [0.25 * dx, 0.6, 0], [0.4, 1.2, 0.4], "#1a1414") for dx in (-1, 0, 1)]  # obsidian spikes


def prop_ruins(rng):
    kind = rng.random()
    if kind < 0.45:  # a ruined tower: a broken column of blocks
        h = rng.uniform(1.8, 3.4)
        return [part("box", [0, h / 2, 0], [1.2, h, 1.2], "#8f9499"),
                part("box", [0.2, h + 0.2, 0.1], [0.7, 0.4, 0.7], "#7a7f85", [0, 0, 12]),
                part("box", [0, h * 0.6, 0.61], [0.3, 0.4, 0.05], "#69e6ff")]
    if kind < 0.75:  # a lamp post
        return [part("cylinder", [0, 1.2, 0], [0.12, 2.4, 0.12], "#495057"),
                part("box", [0.3, 2.4, 0], [0.7, 0.1, 0.12], "#495057"),
                part("sphere", [0.6, 2.3, 0], [0.25, 0.25, 0.25], "#fff3bf")]
    return [part("box", [0, 0.25, 0], [1.0, 0.5, 0.8], "#c07a4f", [0, 30, 0]),  # scrap
            part("cylinder", [0.5, 0.2, 0.3], [0.5, 0.4, 0.5], "#868e96", [90, 0, 0])]


def prop_space(rng):
    kind = rng.random()
    if kind < 0.4:  # a crater
        return [part("torus", [0, 0.05, 0], [1.6, 0.3, 1.6], "#6f6b8c"),
                part("cylinder", [0, 0.02, 0], [1.2, 0.04, 1.2], "#5a5678")]
    if kind < 0.75:  # a crystal spire
        colour = rng.choice(["#b197fc", "#74c0fc", "#63e6be"])
        return [part("cone", [0, 0.9, 0], [0.5, 1.8, 0.5], colour), part("cone", [0.35, 0.5, 0.1], [0.3, 1.0, 0.3], colour)]
    return [part("cylinder", [0, 0.8, 0], [0.1, 1.6, 0.1], "#dee2e6"),  # an antenna dish
            part("sphere", [0, 1.7, 0], [0.9, 0.3, 0.9], "#dee2e6", [30, 0, 0])]


def prop_food(rng):
    kind = rng.random()
    if kind < 0.3:  # a giant lollipop
        return [part("cylinder", [0, 0.9, 0], [0.12, 1.8, 0.12], "#ffffff"),
                part("cylinder", [0, 2.0, 0], [1.1, 0.2, 1.1], rng.choice(["#f06595", "#ffd43b", "#63e6be"]), [90, 0, 0])]
    if kind < 0.55:  # a giant cupcake
        return [part("cylinder", [0, 0.35, 0], [1.1, 0.7, 1.1], "#e8a87c"),
                part("sphere", [0, 0.8, 0], [1.2, 0.7, 1.2], "#fcc2d7"),
                part("sphere", [0, 1.2, 0], [0.3, 0.3, 0.3], "#e03131")]
    if kind < 0.8:  # a donut on its side
        return [part("torus", [0, 0.6, 0], [1.4, 0.5, 1.4], "#d9a066", [90, rng.uniform(0, 90), 0]),
                part("torus", [0, 0.62, 0], [1.42, 0.3, 1.42], "#f783ac", [90, 0, 0])]
    return [part("cone", [0, 0.6, 0], [0.8, 1.2, 0.8], "#e0b07a", [180, 0, 0]),  # an ice-cream cone
            part("sphere", [0, 1.3, 0], [0.9, 0.8, 0.9], "#fff0f6")]


def prop_farm(rng):
    kind = rng.random()
    if kind < 0.35:  # a stretch of fence
        yaw = rng.choice([0, 90])
        return [part("box", [0, 0.5, 0], [2.4, 0.12, 0.08], "#a0703c", [0, yaw, 0]),
                part("box", [0, 0.25, 0], [2.4, 0.12, 0.08], "#a0703c", [0, yaw, 0])] + [
            part("box", [(k - 1) * 1.1 if yaw == 0 else 0, 0.35, 0 if yaw == 0 else (k - 1) * 1.1], [0.14, 0.7, 0.14],
                 "#7a5230") for k in range(3)]
    if kind < 0.55:  # a small barn
        return [part("box", [0, 0.8, 0], [2.0, 1.6, 1.6], "#c92a2a"),
                part("box", [0, 1.85, 0], [2.2, 0.5, 1.7], "#f1f3f5", [0, 0, 0]),
                part("box", [0, 0.6, 0.81], [0.7, 1.1, 0.04], "#ffffff")]
    if kind < 0.8:  # a hay bale
        return [part("cylinder", [0, 0.45, 0], [0.9, 0.9, 0.9], "#e9c46a", [0, 0, 90])]
    return [trunk(), part("sphere", [0, 1.8, 0], [1.8, 1.6, 1.8], "#40c057"),  # an apple tree
            part("sphere", [0.5, 1.6, 0.6], [0.2, 0.2, 0.2], "#e03131"),
            part("sphere", [-0.4, 2.1, 0.5], [0.2, 0.2, 0.2], "#e03131")]


def flat(shape, x, z, size, colour, yaw=0):
    return part(shape, [x, 0.03, z], [size[0], 0.04, size[1]], colour, [0, yaw, 0] if yaw else None)


# Ground patches: flat marks on a land's top that give each group its floor.
def patch_meadow(rng):
    return [flat("cylinder", rng.uniform(-0.5, 0.5), rng.uniform(-0.5, 0.5), [rng.uniform(1.5, 3), rng.uniform(1.5, 3)],
                 "#5fb83f")] + [part("sphere", [rng.uniform(-1, 1), 0.1, rng.uniform(-1, 1)], [0.2, 0.2, 0.2],
                                     rng.choice(["#ff6b6b", "#fcc419", "#ffffff"])) for _ in range(3)]


def patch_desert(rng):
    return [flat("cylinder", 0, 0.4 * k, [3.2 - 0.6 * k, 0.5], "#f2dda0", rng.uniform(-20, 20)) for k in range(3)]


def patch_reef(rng):
    return [flat("cylinder", 0, 0, [2.6, 2.0], "#f2dea0"),
            part("sphere", [0.4, 0.08, 0.2], [0.3, 0.16, 0.3], "#ffa8a8"), part("sphere", [-0.5, 0.08, -0.3], [0.26, 0.14, 0.26], "#fff0f6")]


def patch_graves(rng):
    return [flat("box", 0, 0, [1.0, 2.0], "#4f5b47", rng.choice([0, 90]))]


def patch_cliffs(rng):
    return [flat("box", 0.3 * k, 0.4 * k, [1.2, 0.9], "#8f8a7e", rng.uniform(0, 90)) for k in range(3)]


def patch_snow(rng):
    return [flat("cylinder", 0, 0, [2.6, 1.8], "#bfe3f5"), flat("cylinder", 0.3, 0.2, [1.4, 1.0], "#d6f0fb")]


def patch_jungle(rng):
    return [flat("cylinder", 0, 0, [2.8, 2.2], "#257a4a"),
            part("sphere", [0.5, 0.15, 0.3], [0.5, 0.3, 0.5], "#2f9e44")]


def patch_lava(rng):
    return [flat("cylinder", 0, 0, [2.4, 1.6], "#2b2321"), part("cylinder", [0, 0.05, 0], [1.8, 0.04, 1.1], "#ff6a1a")]


def patch_ruins(rng):
    yaw = rng.choice([0, 90])
    return [flat("box", 0, 0, [3.6, 2.0], "#5c5c60", yaw), flat("box", 0, 0, [0.9, 0.18], "#fcc419", yaw)]


def patch_space(rng):
    return [flat("cylinder", 0, 0, [2.2, 2.2], "#6a6690"), part("torus", [0, 0.05, 0], [2.4, 0.16, 2.4], "#77739a")]


def patch_food(rng):
    colour = rng.choice(["#7a4a1f", "#ffffff", "#f783ac", "#ffd43b"])
    return [flat("cylinder", 0, 0, [2.4, 2.4], colour)] + [
        part("box", [rng.uniform(-0.9, 0.9), 0.07, rng.uniform(-0.9, 0.9)], [0.32, 0.08, 0.1],
             rng.choice(["#e03131", "#37b24d", "#1c7ed6", "#fcc419"]), [0, rng.uniform(0, 180), 0]) for _ in range(4)]


def patch_farm(rng):
    parts = []
    for k in range(3):  # rows of a crop field
        parts.append(flat("box", 0, (k - 1) * 0.8, [3.2, 0.5], "#8a5a2b"))
        parts += [part("sphere", [(j - 1.5) * 0.8, 0.15, (k - 1) * 0.8], [0.3, 0.3, 0.3], "#51cf66") for j in range(4)]
    return parts


PATCHES = {"meadow": patch_meadow, "desert": patch_desert, "reef": patch_reef, "graves": patch_graves,
           "cliffs": patch_cliffs, "snow": patch_snow, "jungle": patch_jungle, "lava": patch_lava,
           "ruins": patch_ruins, "space": patch_space, "food": patch_food, "farm": patch_farm}


PROPS = {"meadow": prop_meadow, "desert": prop_desert, "reef": prop_reef, "graves": prop_graves,
         "cliffs": prop_cliffs, "snow": prop_snow, "jungle": prop_jungle, "lava": prop_lava, "ruins": prop_ruins,
         "space": prop_space, "food": prop_food, "farm": prop_farm}


def build_map(map_index, entry, lands):
    scene_name = entry["scene"]
    gates = entry.get("landGates") or [[i + 1] if i + 1 < len(lands) else [] for i in range(len(lands))]
    rng = random.Random(1000 + map_index)
    theme = THEMES[entry["group"]]
    palette = theme["tops"]
    prop = PROPS[theme["props"]]
    patch = PATCHES[theme["props"]]
    bridge_top, bridge_side = theme["bridge"]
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
                         [{"type": "Ground", "size": [LAND, 1.0, LAND], "top": top, "side": darker(top)}]),
                    # A band of shore around the island, so its edge reads against the water.
                    node(f"Land {i} Shore", [0, -0.62, 0],
                         [model([part("box", [0, 0, 0], [LAND + 1.6, 0.7, LAND + 1.6], theme["shore"])],
                                shadow=False)])]

        # The bridge from the land that opens this one: part of this land, so it
        # only exists once this land is open.
        if in_dir is not None:
            dx, dz = in_dir
            length = GAP + 2.0
            centre = LAND / 2 + GAP / 2
            size = [length, 1.0, BRIDGE_WIDTH] if dx else [BRIDGE_WIDTH, 1.0, length]
            children.append(node(f"Land {i} Bridge", [dx * centre, -0.5, dz * centre],
                                 [{"type": "Ground", "size": size, "top": bridge_top, "side": bridge_side}]))
            # Rails along both sides: solid, so nothing walks or is pushed off the bridge.
            rail = [length - 1.0, 0.5, 0.25] if dx else [0.25, 0.5, length - 1.0]
            off = BRIDGE_WIDTH / 2 - 0.12
            for side, sign in (("Left", 1), ("Right", -1)):
                at = [dx * centre + (0 if dx else sign * off), 0, dz * centre + (sign * off if dx else 0)]
                rail_node = node(f"Land {i} Bridge Rail {side}", at,
                                 [model([part("box", [0, 0.25, 0], rail, bridge_side)]),
                                  {"type": "Collider", "shape": "box", "size": rail, "center": [0, 0.25, 0]}])
                rail_node["layer"] = "Wall"
                children.append(rail_node)

        # Paths from the middle of the land to its bridge and to its gates, so the way on is plain.
        for d in ([in_dir] if in_dir else []) + out_dirs:
            dx, dz = d
            half = LAND / 4
            size = [LAND / 2, 0.04, 2.4] if dx else [2.4, 0.04, LAND / 2]
            children.append(node(f"Land {i} Path {d[0]}_{d[1]}", [dx * half, 0.02, dz * half],
                                 [model([part("box", [0, 0, 0], size, theme["path"])], shadow=False)]))

        # Gates at the edge toward each land they open.
        for k, target in enumerate(gates[i] if i < len(gates) else []):
            dx, dz = direction(i, target)
            kind = "Gatetutorial" if tutorial_map and i == 0 else "Gate"
            children.append(node(f"Land {i} Gate {k}", [dx * (LAND / 2 - 1.5), 0, dz * (LAND / 2 - 1.5)],
                                 [{"type": kind, "landOpen": f"Land {target}"}, gate_model(kind == "Gatetutorial")],
                                 rotation=[0, DIRECTIONS[(dx, dz)], 0]))

        # Object slots: corners for battle areas, edges for the rest, away from the lanes.
        corners = [(-1, 1), (1, 1), (1, -1), (-1, -1)]
        # Where the way in and a way on turn a corner, the short cut between them runs
        # across that corner: an area there would start a fight with everyone passing.
        lane_dirs = ([in_dir] if in_dir else []) + out_dirs
        inner = {(a[0] + b[0], a[1] + b[1]) for a in lane_dirs for b in lane_dirs if a[0] * b[0] + a[1] * b[1] == 0}
        corners = [c for c in corners if c not in inner] + [c for c in corners if c in inner]
        edges = [d for d in [(0, -1), (-1, 0), (1, 0), (0, 1)] if d not in out_dirs and d != in_dir]
        # A fourth area takes the corner the short cut crosses: set out toward the shore,
        # far enough from the cut that the hero passing to the gate does not walk in.
        area_spots = []
        for j in range(areas):
            sx, sz = corners[j % 4]
            out = INNER_SLOT if (sx, sz) in inner else SLOT
            area_spots.append((sx * out, sz * out))
            kind = "BattleTutorial" if tutorial_map and i == 0 and j == 0 else "BattleArea"
            children.append(node(f"Land {i} Area {j}", [sx * out, 0, sz * out],
                                 [{"type": kind, "radius": AREA_RADIUS}, floor_model(theme)]))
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
            # A way back to the map screen from the start land: a squad too weak for a
            # new map's first areas could otherwise never leave it, as the gate that
            # leads on stands on its last land, behind every price.
            if map_index > 0:
                d = take_edge() or (-1, 0)
                rx, rz = d[0] * (SLOT + 1), d[1] * (SLOT + 1)
                children.append(node("GateTele Back", [rx, 0, rz],
                                     [{"type": "GateTele", "mapNext": map_index - 1, "radius": 1.5},
                                      portal_model()]))

        if i == last:
            d = take_edge() or (0, 1)
            tx, tz = d[0] * (SLOT + 1), d[1] * (SLOT + 1)
            map_next = map_index + 1 if map_index + 1 < len_maps else map_index
            children.append(node("GateTele", [tx, 0, tz], [{"type": "GateTele", "mapNext": map_next, "radius": 1.5},
                                                          portal_model()]))
            point_tele = (cx + tx - d[0] * 3.0, 0.0, cz + tz - d[1] * 3.0)

        # Props along the shore, clear of the lanes and the slots.
        blocked = list(area_spots)
        blocked += [(0.0, 0.0), (SLOT, 0.0), (-SLOT, 0.0), (0.0, SLOT), (0.0, -SLOT)]
        lanes = out_dirs + ([in_dir] if in_dir else [])
        placed = 0
        tries = 0
        while placed < 12 and tries < 300:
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
            children.append(node(f"Land {i} Prop {placed}", [px, 0, pz], [model(prop(rng))],
                                 rotation=[0, round(rng.uniform(0, 360)), 0]))
            blocked.append((px, pz))
            placed += 1

        # Ground patches inside the land, off the paths and the object slots.
        laid = 0
        tries = 0
        while laid < 6 and tries < 200:
            tries += 1
            px, pz = rng.uniform(-LAND / 2 + 2.5, LAND / 2 - 2.5), rng.uniform(-LAND / 2 + 2.5, LAND / 2 - 2.5)
            if any((dx and abs(pz) < 2.5 and px * dx > 0) or (dz and abs(px) < 2.5 and pz * dz > 0)
                   for dx, dz in lanes):
                continue
            if any((px - bx) ** 2 + (pz - bz) ** 2 < 3.6 ** 2 for bx, bz in blocked):
                continue
            children.append(node(f"Land {i} Patch {laid}", [px, 0, pz], [model(patch(rng), shadow=False)]))
            blocked.append((px, pz))
            laid += 1

        land_kind = "TutorialLand" if tutorial_map and i == 0 else "LandControl"
        land_nodes.append(node(f"Land {i}", [cx, 0, cz], [{"type": land_kind}], children))
        show_hide.append(node(f"Land {i} ShowHide", [cx, 0, cz],
                              [{"type": "CheckShowHide", "radiusCheck": SHOW_RADIUS, "landControl": f"Land {i}"}]))

    rows = (len(lands) + COLUMNS - 1) // COLUMNS
    width, depth = (COLUMNS - 1) * SPACING, (rows - 1) * SPACING
    sea_parts = [part("box", [0, 0, 0], [width + 140, 0.4, depth + 140], theme["sea"])]
    if theme.get("stars"):
        # Space: the water is a starry void with rocks floating in it.
        star_rng = random.Random(77 + map_index)
        for _ in range(160):
            sx, sz = star_rng.uniform(-(width + 120) / 2, (width + 120) / 2), star_rng.uniform(-(depth + 120) / 2, (depth + 120) / 2)
            r = star_rng.uniform(0.12, 0.3)
            sea_parts.append(part("sphere", [sx, 0.25, sz], [r, 0.05, r], star_rng.choice(["#ffffff", "#fff3bf", "#d0ebff"])))
    sea = node("Sea", [width / 2, -1.2, depth / 2], [model(sea_parts, shadow=False)])
    floating = []
    if theme.get("stars"):
        float_rng = random.Random(91 + map_index)
        for k in range(14):
            fx = float_rng.uniform(-18, width + 18)
            fz = float_rng.uniform(-18, depth + 18)
            if any(abs(fx - gx) < LAND / 2 + 6 and abs(fz - gz) < LAND / 2 + 6
                   for gx, gz in (grid_position(j) for j in range(len(lands)))):
                continue
            size = float_rng.uniform(1.5, 3.5)
            floating.append(node(f"Floating Rock {k}", [round(fx, 2), float_rng.uniform(0.5, 3.0), round(fz, 2)],
                                 [model([part("sphere", [0, 0, 0], [size, size * 0.6, size], "#6f6b8c"),
                                         part("cone", [0, -size * 0.45, 0], [size * 0.8, size * 0.7, size * 0.8],
                                              "#5a5678", [180, 0, 0])], shadow=False)]))
    environment = node("Environment", [0, 0, 0], [{"type": "Environment", "sky": theme["sky"],
                                                   "lightDirection": theme.get("light", [-0.45, 0.85, -0.35])}])
    children = [environment, sea] + floating + land_nodes + show_hide + [
        node("pointStart", list(point_start)),
        node("pointGateTele", list(point_tele)),
    ]
    controller = {"type": "MapController", "mapIndex": map_index, "music": theme["music"],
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
