#!/usr/bin/env bash
# Plays the real window with the mouse. A new player starts with nothing, a few steps below a pile of cash, so money in
# the save shows that he walked.
set -euo pipefail
bin=$1
[[ ${2:-} == --on-display ]] || exec xvfb-run -a -s "-screen 0 1280x1100x24" bash "$0" "$bin" --on-display

data=$(mktemp -d)
ALSOFT_DRIVERS=null "$bin/quib" --data-dir "$data" --size 360x640 &
game=$!
trap 'kill $game 2>/dev/null || true; rm -rf "$data"' EXIT

window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Quib$' | head -n 1)
xdotool windowfocus --sync "$window"

# The stick is dead during the camera's opening tour, and a busy machine stretches that; so he tries several times.
for attempt in {1..12}; do
  sleep 1
  xdotool mousemove --window "$window" 180 480 mousedown 1 sleep 0.3 mousemove --window "$window" 180 400
  sleep 0.7
  xdotool mouseup 1
done

kill -TERM $game
wait $game
"$bin/quib-drive" --data-dir "$data" - <<<"expect floor_money < 150"
