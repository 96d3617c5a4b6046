#!/usr/bin/env bash
# Makes the README's pictures in docs/ from the built program (bash scripts/build.sh editor
# first): the example island as it is, and the editor with that map open and the Earth and
# Grass set in the tile-set window, shot on a private X screen. Run it again after the tile
# sets or the example maps change, look at the pictures, and commit them.
#   readme-pictures.sh [display number, 73 by default]
# Needs Xvfb, openbox, xdotool and ImageMagick (xvfb openbox xdotool imagemagick).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
app="$root/build/Vellumar"
docs="$root/docs"
display=":${1:-73}"
for tool in Xvfb openbox xdotool import convert; do
  command -v "$tool" >/dev/null || { echo "readme-pictures: $tool is missing" >&2; exit 1; }
done
[ -x "$app/vellumar" ] || { echo "readme-pictures: build the editor first" >&2; exit 1; }
mkdir -p "$docs"

# The map: every pixel as the game gets it, black as its sky.
convert "$app/MyMaps/Example Island.bmp" "$docs/example-island.png"

pids=()
stop() { for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done; }
trap stop EXIT
Xvfb "$display" -screen 0 1920x1080x24 >/dev/null 2>&1 &
pids+=($!)
sleep 1
DISPLAY="$display" openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1
(cd "$app" && DISPLAY="$display" exec ./vellumar >/dev/null 2>&1) &
pids+=($!)
sleep 4

# The clicks of a user, at the places the maximised window puts its controls on a
# 1920 x 1080 screen.
x() { DISPLAY="$display" xdotool "$@"; }
x key space                                      # past the splash
sleep 2
x mousemove 70 90 click 1                        # Open
sleep 2
x type --delay 20 "Example Island.bmp"
x key Return
sleep 3
x mousemove 70 222 click 1                       # Tile Assign
sleep 1
x mousemove 263 137 click 1                      # Tile Set 1: Earth and Grass.bmp
sleep 1
x mousemove 554 543 click 1                      # O K !
sleep 1
x mousemove 70 267 click 1                       # Tile Set 1
sleep 2
x mousemove 390 652 click 1                      # the apple tree's crown into the Left slot
sleep 1
x mousemove 440 652 click 3                      # daisies into the Right slot
sleep 1
x mousemove 1500 900                             # the pointer out of the way
sleep 1
DISPLAY="$display" import -window root "$docs/editor-full.png"
convert "$docs/editor-full.png" -scale 50% -colors 255 "$docs/editor.png"
rm -f "$docs/editor-full.png"
ls -l "$docs"
