#!/usr/bin/env bash
# A benchmark: the time from the start of the process to the first playable frame, without a window and with one. The
# aim is a second. It reports the best of several starts, and fails only when the game does not start.
set -euo pipefail
bin=$1
[[ ${2:-} == --on-display ]] || exec xvfb-run -a -s "-screen 0 1280x1100x24" bash "$0" "$bin" --on-display

work=$(mktemp -d)
game=
trap '[[ -z $game ]] || { kill $game && wait $game; } || true; rm -rf "$work"' EXIT
mkfifo "$work/log"

now() { echo $((${EPOCHREALTIME/[.,]/} / 1000)); }

headless() {
  "$bin/quib-drive" - <<<"expect store == 0"
  playable_at=$(now)
}

windowed() {
  ALSOFT_DRIVERS=null "$bin/quib" --developer --data-dir "$(mktemp -d -p "$work")" 2>"$work/log" &
  game=$!
  exec 3<"$work/log"
  timeout 120 grep -qx playable <&3
  playable_at=$(now)
  kill -TERM $game
  wait $game
  game=
}

# The graphics driver has no compiled shaders yet.
first_ever() { MESA_SHADER_CACHE_DIR=$(mktemp -d -p "$work") windowed; }

for way in headless windowed first_ever; do
  best=
  for attempt in {1..5}; do
    started_at=$(now)
    $way
    took=$((playable_at - started_at))
    if [[ -z $best ]] || ((took < best)); then best=$took; fi
  done
  echo "start-up, $way: $best ms"
done
