#!/usr/bin/env bash
# Whatever is wrong, each program names the cause and exits with a failure status; it neither crashes nor hangs.
set -uo pipefail
bin=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

refuses() {
  local message=$1 output status
  shift
  output=$(timeout 120 "$@" 2>&1)
  status=$?
  if ((status == 0 || status >= 124)) || [[ $output != *"$message"* || $output == *Sanitizer* ]]; then
    printf 'FAILED: %s\n  status %s, expected "%s" in: %s\n' "$*" "$status" "$message" "$output"
    failures=$((failures + 1))
  fi
}

refuses_step() { refuses "$1" "$bin/quib-drive" - <<<"$2"; }

# Makes a copy of the content in which one file is changed by a sed program, or is missing.
refuses_content() {
  rm -rf "$work/content"
  cp -r "$bin/../../content" "$work/content"
  if [[ -n ${3:-} ]]; then sed -i "$3" "$work/content/$2"; else rm "$work/content/$2"; fi
  refuses "$1" "$bin/quib-drive" --content "$work/content" - <<<"wait 1"
}

refuses "--colour" "$bin/quib" --colour
refuses "expected WxH" "$bin/quib" --size 540
refuses '--data-dir: expected a folder, found ""' "$bin/quib" --data-dir ""
refuses '--data-dir: expected a folder, found ""' "$bin/quib-drive" --data-dir "" /dev/null
refuses "display" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$bin/quib" --data-dir "$work/data"
refuses "cannot read" "$bin/quib-drive" "$work/none.drive"
refuses "content folder does not exist" "$bin/quib-drive" --content "$work/none" /dev/null
touch "$work/file"
refuses "$work/file/data" "$bin/quib-drive" --data-dir "$work/file/data" /dev/null

refuses_step "-:2: dance: there is no such step" $'wait 0 # fine\ndance'
refuses_step "expected seconds" "wait soon"
refuses_step "is no state key" "expect luck > 1"
refuses_step "expected diamonds > 5, but it is 0" "expect diamonds > 5"
refuses_step "there is no command" "console Abracadabra"
refuses_step "AddMoney amount: \"ten\" is not a 32-bit whole number" "console AddMoney ten"
refuses_step "expected escape, grave" "key meta"
refuses_step "expected a text" "type"
refuses_step "Nowhere" "tap Nowhere"
refuses_step "expected store == 3" "autoplay 1 until store == 3"

refuses_content "scenes/Booting.json" scenes/Booting.json
refuses_content "scenes/Store0.json" scenes/Store0.json '$d'
refuses_content "tables/store0/unlocks.json" tables/store0/unlocks.json '0,/"Price"/s//"Prize"/'
refuses_content "models/goods/cash.json" models/goods/cash.json '1s/{/{"colour": 1,/'

exit $((failures > 0))
