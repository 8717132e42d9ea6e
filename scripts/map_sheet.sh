#!/usr/bin/env bash
# One picture of every map, side by side: for each map a save folder with its lands
# open and the tutorial behind, a screenshot under Xvfb with the hero on his start
# land walking toward the first bridge, and a contact sheet with the map groups'
# names. The lands open are those before the next land with a healing point: the
# game puts an arriving hero on the last healing point of the open lands, and with
# every land open he would stand far from the start. Needs a built tree
# (build/tamerlands, build/tamerlands-save), xvfb-run and python3-pil.
#
#   scripts/map_sheet.sh                  # writes build/map_sheet/maps-sheet.png
#   scripts/map_sheet.sh sheet.png        # or there
#   MAP_SHEET_PARTS=0 scripts/map_sheet.sh  # the hero stands where he arrives
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${BUILD:-$ROOT/build}"
CONTENT="$ROOT/content"
WORK="${MAP_SHEET_DIR:-$BUILD/map_sheet}"
OUT="${1:-$WORK/maps-sheet.png}"
FRAMES="${MAP_SHEET_FRAMES:-800}"   # 1/60 s steps: past the loading screen, then the walk
# The run splits into this many equal parts, the last one walking toward the first
# bridge: 3 parts of 800 frames stand 8.9 s (the loading screen takes about 5) and
# walk 4.4 s, onto the bridge. 0 keeps the hero where he arrives.
PARTS="${MAP_SHEET_PARTS:-3}"

for tool in "$BUILD/tamerlands" "$BUILD/tamerlands-save"; do
    [[ -x "$tool" ]] || { echo "map_sheet: $tool is missing; build first (scripts/build.sh)" >&2; exit 1; }
done
command -v xvfb-run >/dev/null || { echo "map_sheet: xvfb-run is missing (apt-get install xvfb)" >&2; exit 1; }
# The system's python carries python3-pil; a python first on the PATH may not.
PY=python3
"$PY" -c 'import PIL' 2>/dev/null || PY=/usr/bin/python3
"$PY" -c 'import PIL' 2>/dev/null || { echo "map_sheet: python3-pil is missing (apt-get install python3-pil)" >&2; exit 1; }

mkdir -p "$WORK"

# What each map needs, read from the designer data: its name, group, land count, the
# lands to open and the way from the start land toward the land its first gate
# opens; and the preferences every folder starts with.
"$PY" - "$CONTENT" "$WORK/maps.tsv" "$WORK/prefs.json" <<'PY'
import json, math, os, sys
content, out, prefs = sys.argv[1], sys.argv[2], sys.argv[3]
# Every tutorial step ended (3) and the first start behind, so no hint covers the
# shot; the inventory button shows as it does for a player past the tutorial.
tutorial = json.load(open(os.path.join(content, "game.json")))["settings"]["tutorial"]
values = {key: 3 for key in tutorial["keySave"].values()}
values.update({"first_start": 1, "book_tutorial": 1})
json.dump(values, open(prefs, "w"), indent=1)
maps = json.load(open(os.path.join(content, "maps", "maps.json")))["maps"]
rows = []
for index, entry in enumerate(maps):
    scene = json.load(open(os.path.join(content, "scenes", entry["scene"] + ".json")))
    lands, healing = {}, set()
    def visit(node, land):
        name = node.get("name", "")
        if name.startswith("Land ") and name[5:].isdigit() and node.get("position"):
            land = int(name[5:])
            lands[land] = node["position"]
        kinds = {c.get("type") for c in node.get("components", [])}
        if land is not None and kinds & {"HealthArea", "HealthAreaTutorial"}:
            healing.add(land)
        for child in node.get("children", []):
            visit(child, land)
    for node in scene["nodes"]:
        visit(node, None)
    count = len(entry["landGates"])
    first = entry["landGates"][0][0] if entry["landGates"] and entry["landGates"][0] else 1
    # The hero arrives at the last healing point of an open land, so the lands open
    # up to the next one with a healing point: he starts on the start land, and the
    # first gate's land lies open beyond its bridge.
    later = sorted(land for land in healing if land > first)
    shown = later[0] if later else count
    dx = lands[first][0] - lands[0][0]
    dz = lands[first][2] - lands[0][2]
    length = math.hypot(dx, dz) or 1.0
    rows.append("\t".join([str(index), entry["nameMap"], entry["group"], str(count), str(shown),
                           f"{dx / length:.3f},{dz / length:.3f}"]))
open(out, "w").write("\n".join(rows) + "\n")
PY

shots=()
while IFS=$'\t' read -r index name group lands shown way; do
    dir="$WORK/map$((index + 1))"
    rm -rf "$dir"
    mkdir -p "$dir"
    cp "$WORK/prefs.json" "$dir/prefs.json"
    # indexMap counts the maps from 1.
    printf '{"$type": "SaveInfoPlayer", "myCoin": 0, "indexMap": %d}\n' "$((index + 1))" >"$dir/player.json"
    "$BUILD/tamerlands-save" write SaveInfoPlayer "$dir/player.json" "$dir/InfoPlayer.fun"
    open="$("$PY" -c "print(', '.join(['true'] * $shown + ['false'] * ($lands - $shown)))")"
    shut="$("$PY" -c "print(', '.join(['false'] * $lands))")"
    printf '{"$type": "SaveLandMap", "locationCanGo": true, "sendEvent": false, "isOpen": [%s], "claimEgg": [%s], "gateDatas": null}\n' \
        "$open" "$shut" >"$dir/map.json"
    "$BUILD/tamerlands-save" write SaveLandMap "$dir/map.json" "$dir/map_$name.fun"
    rm "$dir/player.json" "$dir/map.json"
    walk=()
    if (( PARTS > 0 )); then
        for ((part = 1; part < PARTS; part++)); do walk+=(--walk 0,0); done
        walk+=(--walk "$way")
    fi
    shot="$dir/shot.png"
    xvfb-run -a -s "-screen 0 540x960x24" "$BUILD/tamerlands" --data-dir "$dir" --content-dir "$CONTENT" --mute \
        --screenshot "$shot" --frames "$FRAMES" "${walk[@]}" >"$dir/run.log" 2>&1 ||
        { echo "map_sheet: map $((index + 1)) ($group) did not run; see $dir/run.log" >&2; exit 1; }
    echo "map $((index + 1)) $group: $shot"
    shots+=("$((index + 1))|$group|$shot")
done <"$WORK/maps.tsv"

"$PY" - "$OUT" "${shots[@]}" <<'PY'
import sys
from PIL import Image, ImageDraw, ImageFont
out, entries = sys.argv[1], [e.split("|", 2) for e in sys.argv[2:]]
columns = 4
cell_w, cell_h, caption = 270, 480, 34
rows = (len(entries) + columns - 1) // columns
sheet = Image.new("RGB", (columns * cell_w, rows * (cell_h + caption)), (24, 26, 34))
draw = ImageDraw.Draw(sheet)
try:
    font = ImageFont.truetype("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 20)
except OSError:
    font = ImageFont.load_default()
for i, (number, group, path) in enumerate(entries):
    x, y = (i % columns) * cell_w, (i // columns) * (cell_h + caption)
    shot = Image.open(path).convert("RGB").resize((cell_w, cell_h), Image.LANCZOS)
    sheet.paste(shot, (x, y + caption))
    draw.text((x + 8, y + 6), f"{number}  {group}", fill=(240, 240, 240), font=font)
sheet.save(out)
print(out)
PY
