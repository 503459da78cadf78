#!/usr/bin/env bash
# full_disk.sh BUILD_FOLDER plays the game on a small file system of its own, mounted for it, which fills up during
# play. The player must be told on screen that his progress is not being saved and why, a purchase must be refused
# with its reason and cost nothing, the files must stay whole, and once there is room again saving must resume, and
# that must be told too. Mounting needs the administrator: elsewhere the test is skipped, with the reason.
set -uo pipefail
bin=$(realpath "$1")
work=$(mktemp -d)
disk=$work/disk
folder=$disk/quib
mounted=
trap '[[ -n $mounted ]] && umount "$disk"; [[ -n ${QUIB_KEEP:-} ]] || rm -rf "$work"' EXIT

skip() {
  echo "skipped: $1"
  exit 77
}
((EUID == 0)) || skip "mounting a file system of its own needs the administrator"
mkdir "$disk"
mount -t tmpfs -o size=2m,mode=0755 quib-full-disk "$disk" 2>"$work/mount.err" ||
  skip "no file system can be mounted here: $(cat "$work/mount.err")"
mounted=yes

# The driver takes its steps from a pipe, so that the disk can be filled and emptied between them. `play` sends steps
# and returns once the driver has taken them all.
mkfifo "$work/steps"
"$bin/quib-drive" --data-dir "$folder" - <"$work/steps" >"$work/out" 2>"$work/err" &
driver=$!
exec 3>"$work/steps"
states=0
play() {
  printf '%s\n' "$@" state >&3
  states=$((states + 1))
  for _ in $(seq 600); do
    (($(grep -c '^{"store"' "$work/out") >= states)) && return 0
    kill -0 "$driver" 2>/dev/null || break
    sleep 0.1
  done
  echo "FAILED: the driver stopped at '$*': $(tail -3 "$work/err")"
  exit 1
}
last() { grep '^{"store"' "$work/out" | tail -1 | jq -r ".$1"; }
records() { (cd "$folder" && sha256sum V1_quib_global V1_quib_scene_0*); }
failed=0
check() {
  if [[ $2 != "$3" ]]; then
    echo "FAILED: $1: $2, not $3"
    failed=1
  fi
}

play "wait 2" "console ShopUnlock" "service store succeed" "console Save" "wait 1"
before=$(records)

# Full to the last byte, and again before each step, since whatever the game or the system lets go of is room again.
fill() { dd if=/dev/zero of="$disk/filler-$((++fillers))" bs=4k status=none 2>/dev/null; }
fillers=0
fill
play "buy quib.gem.20" "wait 2" "expect-text Nothing was bought and nothing was paid" "expect-text out of space"
check "diamonds after a purchase on a full disk" "$(last diamonds)" 0
check "orders paid on a full disk" "$(last paid)" 0
fill
play "tap OK" "wait 1"
# The autosave fails again, and says nothing more.
fill
play "wait 61" "screen"
grep '^{"texts"' "$work/out" | tail -1 | grep -q 'space' && {
  echo "FAILED: a second failed save was told again"
  failed=1
}
check "saves that failed" "$(($(grep -c 'could not be saved' "$work/err") >= 2))" 1
check "the records while the disk is full" "$(records)" "$before"
for record in "$folder"/V1_quib_*; do
  head -c 10 "$record" | grep -q '^quib-save ' || {
    echo "FAILED: $record is not whole"
    failed=1
  }
done

rm "$disk"/filler-*
play "wait 61" "expect-text Your progress is being saved again." "tap OK" "wait 1" "buy quib.gem.20" "wait 2"
check "diamonds once there is room" "$(($(last diamonds) > 0))" 1
check "orders paid once there is room" "$(last paid)" 1
diamonds=$(last diamonds)
exec 3>&-
wait "$driver" || {
  echo "FAILED: the driver: $(tail -3 "$work/err")"
  exit 1
}

again=$(printf 'state\n' | "$bin/quib-drive" --data-dir "$folder" - 2>"$work/again.err" | grep '^{' | jq -r .diamonds)
check "diamonds at the next start" "$again" "$diamonds"
((failed == 0)) && echo "passed: told on a full disk, nothing paid, files whole, saving resumed and told"
exit "$failed"
