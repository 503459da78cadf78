#!/usr/bin/env bash
# monkey.sh BUILD_FOLDER lets random input loose on a new game and on a store built with every feature on, one run of
# each a seed. Afterwards no error may have been logged, no popup or mask may be left up, the HUD must show the store's
# true money and the joystick must walk. QUIB_MONKEY_SEEDS (N for seeds 1 to N, or FIRST-LAST; default 1),
# QUIB_MONKEY_SECONDS (default 30) and QUIB_MONKEY_JOBS (runs at once, default 1) set its size.
set -euo pipefail
bin=$1
seeds=${QUIB_MONKEY_SEEDS:-1} seconds=${QUIB_MONKEY_SECONDS:-30} jobs=${QUIB_MONKEY_JOBS:-1}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The lessons under way, every pad bought, the shop, the guard and the festival on, adverts that pay unseen.
cat >"$work/built" <<'STEPS'
autoplay 240
console UnlockAll
console ShopUnlock
console AddDiamond100
console AddSkillCoin100
console AddManagerVoucher
console AddPatrol
console DisableRewardAD
console ActivityIsRunning start
wait 2
STEPS
: >"$work/new"
cat >"$work/after" <<'STEPS'
monkey 0
expect errors == 0
expect popups == 0
expect masks == 0
expect money_shown == 1
state
drag 270 500 270 300 1.5
state
drag 270 300 470 300 1.5
state
drag 270 300 270 500 1.5
state
drag 470 300 270 300 1.5
state
STEPS

# SEED START: one run, which prints its verdict on one line.
run() {
  local seed=$1 start=$2 out="$work/$1-$2"
  local began=$SECONDS
  if ! { cat "$work/$start" && echo "monkey $seconds" && cat "$work/after"; } |
    "$bin/quib-drive" --seed "$seed" - >"$out" 2>"$out.err"; then
    echo "seed $seed $start: FAILED after $((SECONDS - began)) s: $(grep -v '^info\|^warning\|^Time Debug' "$out.err" | tail -3)"
    return 1
  fi
  local moved
  # A stroke each way, since walls may stand in the way of all but one.
  moved=$(grep '^{' "$out" | tail -5 | jq -s '[range(4) as $i | .[$i:$i + 2]] | map((.[1].player_x - .[0].player_x) as $x
                                               | (.[1].player_z - .[0].player_z) as $z | $x * $x + $z * $z) | max | sqrt')
  if ! jq -en "$moved > 0.5" >/dev/null; then
    echo "seed $seed $start: FAILED: the joystick moved the player $moved m"
    return 1
  fi
  echo "seed $seed $start: clean in $((SECONDS - began)) s, then walked $(printf '%.1f' "$moved") m; $(grep '^{' "$out" | tail -1 | jq -c '{store, money, rows_done, tutorial, festival}')"
}
export -f run
export bin seconds work

[[ $seeds == *-* ]] || seeds=1-$seeds
for seed in $(seq "${seeds%-*}" "${seeds#*-}"); do printf '%s new\n%s built\n' "$seed" "$seed"; done |
  xargs -P "$jobs" -L 1 bash -c 'run "$@"' _ | tee "$work/verdicts"
failed=$(grep -c FAILED "$work/verdicts" || true)
echo "$(wc -l <"$work/verdicts") runs of $seconds s, $failed failed"
((failed == 0))
