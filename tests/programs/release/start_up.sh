#!/usr/bin/env bash
# From the start of the process to the first playable frame takes a second at most. The best of several starts counts,
# since the machine may be busy.
set -euo pipefail
bin=$1

best=
for attempt in {1..5}; do
  start=$(date +%s%N)
  "$bin/quib-drive" - <<<"expect store == 0"
  took=$((($(date +%s%N) - start) / 1000000))
  if [[ -z $best ]] || ((took < best)); then best=$took; fi
done

echo "start-up: $best ms"
((best <= 1000))
