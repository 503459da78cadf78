#!/usr/bin/env bash
# damaged_files.sh BUILD_FOLDER takes a data folder from real play, damages each file that the game keeps in each of
# the ways below, one at a time, and starts the game on it twice (it earns and saves in between). The game must start, or refuse
# with its message, within seconds; it must then play as it did on the sound folder or, for a record, on its last good
# copy, so that no good copy is lost; and whatever it set aside must have been said. It prints the matrix of files and
# ways with the outcome of each cell. By default it tries one cell in QUIB_DAMAGE_SHARE (5), chosen so that every file
# and every way has its turn; QUIB_DAMAGE_SHARE=1 tries them all. QUIB_DAMAGE_JOBS (default 3) runs at once.
set -uo pipefail
bin=$(realpath "$1")
share=${QUIB_DAMAGE_SHARE:-5} jobs=${QUIB_DAMAGE_JOBS:-3}
work=$(mktemp -d)
trap 'chmod -R u+rwx "$work"; rm -rf "$work"' EXIT
ways=(empty cut body seal retyped huge folder link unreadable pipe)

# A player's game may not read what it is not allowed to, even where these tests run as the administrator.
as_player=
if ((EUID == 0)); then
  as_player="setpriv --inh-caps=-dac_override,-dac_read_search --bounding-set=-dac_override,-dac_read_search"
  $as_player true 2>/dev/null || as_player=
fi

# Real play: the lessons under way, a diamond pack bought, the cloud signed in to, then a restart and money earned,
# so that the account's record and its last good copy differ.
"$bin/quib-drive" --data-dir "$work/played" - >/dev/null 2>"$work/played.err" <<'STEPS' || {
autoplay 90
console ShopUnlock
service store succeed
buy gem_20
wait 2
key escape
# The shelf's choice, then the pass's lesson, may come up here, whichever the play has reached.
autoplay 10 until popups == 0
wait 3
autoplay 30 until masks == 0
autoplay 10 until popups == 0
wait 3
tap SettingsButton
wait 0.5
tap Connect
wait 2
key escape
autoplay 20
restart
wait 2
console AddMoney 500
STEPS
  echo "FAILED: the play that makes the data folder: $(tail -3 "$work/played.err")"
  exit 1
}
mapfile -t files < <(cd "$work/played" && find . -type f -printf '%P\n' | sort)

is_sealed() { head -n 1 "$1" | grep -Eq '^quib-save [0-9]+ [0-9a-f]{8}$'; }

# FILE BODY writes BODY behind a seal that fits it.
seal() {
  local crc
  crc=$(gzip -c <"$2" | tail -c 8 | head -c 4 | od -An -tx4 | tr -d ' \n')
  { printf 'quib-save %s %s\n' "$(stat -c %s "$2")" "$crc" && cat "$2"; } >"$1"
}

# OFFSET CHARACTER puts one character into the file in place.
put() { printf '%s' "$3" | dd of="$1" bs=1 seek="$2" conv=notrunc status=none; }

# WAY FILE damages the file; it fails when the way does not apply to that file.
damage() {
  local way=$1 file=$2 size header=0 spot
  size=$(stat -c %s "$file")
  is_sealed "$file" && header=$(head -n 1 "$file" | wc -c)
  case $way in
    empty) ((size > 0)) && : >"$file" ;;
    cut) ((size > 0)) && truncate -s $((size * 2 / 3)) "$file" ;;
    # A digit becomes another, so that the text stays well formed.
    body)
      spot=$(grep -abo '[0-9]' "$file" | tail -1) && ((${spot%%:*} >= header)) &&
        put "$file" "${spot%%:*}" $((${spot#*:} ^ 1))
      ;;
    seal) ((header > 0)) && put "$file" $((header - 2)) "$(head -n 1 "$file" | tail -c 2 | head -c 1 | tr 0-9a-f 1-9a-f0)" ;;
    # The first whole number becomes a text, and the seal is made anew to fit.
    retyped)
      tail -c +$((header + 1)) "$file" | sed -E '0,/":(-?[0-9]+)([,}])/s//":"\1"\2/' >"$file.body"
      if ((header > 0)); then seal "$file.new" "$file.body"; else cp "$file.body" "$file.new"; fi
      rm "$file.body"
      if cmp -s "$file" "$file.new"; then
        rm "$file.new"
        return 1
      fi
      mv "$file.new" "$file"
      ;;
    huge) truncate -s 40G "$file" ;;
    folder) rm "$file" && mkdir -p "$file/inside" ;;
    link) rm "$file" && ln -s /dev/zero "$file" ;;
    unreadable) chmod 000 "$file" ;;
    pipe) rm "$file" && mkfifo "$file" ;;
  esac
}

# What the game is at after two starts; the figures that a lost copy, or a save that failed, would change.
play() {
  # shellcheck disable=SC2086
  timeout 30 $as_player "$bin/quib-drive" --data-dir "$1" - 2>"$1.err" <<'STEPS' |
wait 2
console AddMoney 77
restart
wait 1
state
STEPS
    grep '^{' | jq -c '{store, money, diamonds, skill_coins, stars, level, rows_done, tutorial, paid, pending}'
  return "${PIPESTATUS[0]}"
}

# CASE FILE WAY: one cell, which prints the file, the way and its outcome on one line.
cell() {
  local case=$1 file=$2 way=$3 folder="$work/$1" state status outcome
  cp -a "$work/played" "$folder"
  if ! damage "$way" "$folder/$file" 2>/dev/null; then
    echo "$file $way -"
    return
  fi
  state=$(play "$folder")
  status=$?
  if ((status >= 124)); then
    outcome=HUNG
  elif ((status != 0)); then
    # Only the lock may stop the start, since another game may be holding it; every other file has a stand-in.
    outcome=STOPPED
    [[ $file == lock ]] && outcome=refused
    grep -q Sanitizer "$folder.err" && outcome=CRASHED
  elif [[ $state == "$(cat "$work/sound.state")" ]]; then
    outcome=same
  elif [[ $state == "$(cat "$work/missing-${file//\//_}.state")" ]]; then
    outcome=copy
  else
    outcome=LOST
  fi
  # A record's copy takes its place; while it stands, the record plays as it did.
  if [[ $outcome == same && -f "$work/played/$file.good" && $(cat "$work/sound.state") != $(cat "$work/missing-${file//\//_}.state") ]]; then
    outcome=UNNOTICED
  elif [[ $outcome == copy && $file == *.good ]]; then
    outcome=LOST
  fi
  local aside asides
  asides=$(cd "$folder" && find . -name '*.damaged-*' -prune -printf '%P\n')
  [[ -n $asides ]] && outcome+=,aside
  for aside in $asides; do
    grep -qF "kept as $folder/$aside" "$folder.err" || outcome=SILENT
  done
  [[ $outcome =~ ^(refused|STOPPED) ]] && echo "$file $way: $(grep -v '^info\|^warning' "$folder.err" | tail -1)" >>"$work/refusals"
  [[ $outcome =~ ^(HUNG|CRASHED|STOPPED|LOST|UNNOTICED|SILENT) ]] && cp "$folder.err" "$work/failed-$case.err"
  echo "$file $way $outcome"
  chmod -R u+rwx "$folder" 2>/dev/null
  rm -rf "$folder" "$folder.err"
}
export -f is_sealed seal put damage play cell
export bin work as_player

cp -a "$work/played" "$work/sound"
play "$work/sound" >"$work/sound.state" || { echo "FAILED: the sound folder: $(tail -3 "$work/sound.err")"; exit 1; }
for i in "${!files[@]}"; do
  for j in "${!ways[@]}"; do
    (((i + j) % share == 0)) && echo "$i-$j ${files[i]} ${ways[j]}"
  done
done >"$work/cells"
# What each sampled file plays like when it is missing, which is what its last good copy gives.
missing() {
  local folder="$work/missing-${1//\//_}"
  cp -a "$work/played" "$folder"
  rm "$folder/$1"
  play "$folder" >"$folder.state"
  rm -rf "$folder" "$folder.err"
}
export -f missing
cut -d' ' -f2 "$work/cells" | sort -u | xargs -P "$jobs" -L 1 bash -c 'missing "$@"' _

began=$SECONDS
xargs -P "$jobs" -L 1 bash -c 'cell "$@"' _ <"$work/cells" >"$work/outcomes"

printf '%-28s' file
printf ' %-13s' "${ways[@]}"
echo
for file in "${files[@]}"; do
  printf '%-28s' "$file"
  for way in "${ways[@]}"; do
    printf ' %-13s' "$(awk -v f="$file" -v w="$way" '$1 == f && $2 == w { print $3 }' "$work/outcomes" | grep . || echo .)"
  done
  echo
done
echo "same: plays as on the sound folder; copy: plays on the record's last good copy; aside: set aside and said;"
echo "refused: would not start, and said why; -: the way does not apply; .: not tried in this share"
echo "Failures: HUNG, CRASHED, STOPPED (would not start though it could), LOST (a good copy), UNNOTICED, SILENT"
[[ -f $work/refusals ]] && sed 's/^/would not start: /' "$work/refusals"
for failure in "$work"/failed-*.err; do
  [[ -f $failure ]] && { echo "--- ${failure##*/failed-}" && grep -v '^info' "$failure" | tail -5; }
done
failed=$(grep -cE ' (HUNG|CRASHED|STOPPED|LOST|UNNOTICED|SILENT)' "$work/outcomes")
echo "$(wc -l <"$work/outcomes") cells in $((SECONDS - began)) s, $failed failed"
((failed == 0))
