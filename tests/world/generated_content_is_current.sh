#!/bin/sh
# Regenerates the world data and map scenes in a copy of content/ and compares.
set -eu
python="$1"
content="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$content" "$work/content"
"$python" "$work/content/maps/generate_worlds.py" >/dev/null
"$python" "$work/content/scenes/generate_maps.py" >/dev/null
if ! diff -r -q "$content/maps" "$work/content/maps" || ! diff -r -q "$content/scenes" "$work/content/scenes"; then
  echo "generated content differs from what is committed: run content/maps/generate_worlds.py and content/scenes/generate_maps.py"
  exit 1
fi
