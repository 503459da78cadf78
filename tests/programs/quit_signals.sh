#!/usr/bin/env bash
# quit_signals.sh BUILD_FOLDER sends SIGTERM and SIGINT to the driver, while it plays and while it waits for its next
# step, and starts it again on the same folder: the money earned just before the signal must be there, as it is after
# a closed window, and the driver must say that the signal ended its script.
set -uo pipefail
bin=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

for signal in TERM INT; do
  for moment in playing waiting; do
    folder=$work/$signal-$moment
    mkfifo "$folder.steps"
    # A shell lets a job in the background ignore SIGINT; the driver, as the window, keeps what it was given.
    env --default-signal=INT,TERM "$bin/quib-drive" --data-dir "$folder" - <"$folder.steps" >"$folder.out" \
      2>"$folder.err" &
    driver=$!
    exec 3>"$folder.steps"
    # Earned after the start and long before the autosave, so that only the quit can save it.
    printf 'console AddMoney 321\nstate\n' >&3
    [[ $moment == playing ]] && printf 'wait 50\n' >&3
    for _ in $(seq 600); do
      grep -q '^{' "$folder.out" && break
      sleep 0.1
    done
    earned=$(grep '^{' "$folder.out" | jq -r .money)
    kill -s "$signal" "$driver"
    for _ in $(seq 300); do
      kill -0 "$driver" 2>/dev/null || break
      sleep 0.1
    done
    # One that is still there has not heard the signal: it is stopped as a kill would, with nothing saved.
    kill -s KILL "$driver" 2>/dev/null
    wait "$driver"
    status=$?
    exec 3>&-
    found=$(printf 'state\n' | timeout 60 "$bin/quib-drive" --data-dir "$folder" - 2>/dev/null | grep '^{' | jq -r .money)
    if [[ $found != "$earned" ]]; then
      echo "FAILED: SIG$signal while $moment: the money at the next start is ${found:-none}, not $earned"
      failed=1
    elif ((status == 0)) || ! grep -q "SIG$signal came" "$folder.err"; then
      echo "FAILED: SIG$signal while $moment: the driver left with $status and said $(tail -1 "$folder.err")"
      failed=1
    else
      echo "SIG$signal while $moment: saved"
    fi
  done
done
exit "$failed"
