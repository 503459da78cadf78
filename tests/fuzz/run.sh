#!/usr/bin/env bash
# run.sh BUILD_FOLDER FUZZER SECONDS [OPTION...] runs one fuzzer of a sanitizer build. It starts from what the game
# itself writes, and leaves any input that it fails on in the build folder.
set -euo pipefail
bin=$1 fuzzer=$2 seconds=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/corpus"

content=$(dirname "$0")/../../content
tables=$content/tables
# Several files in one input, a form feed before each but the first.
files() {
  cat "$1"
  shift
  for file; do printf '\f' && cat "$file"; done
}

play() { "$bin/quib-drive" --data-dir "$work/data" - <<<$'autoplay 20\nconsole AddDiamond100'; }
record() { tail -n +2 "$work/data/$1"; }
with_length() {
  local length
  length=$(record "$1" | wc -c)
  printf "$(printf '\\x%02x' $((length & 255)) $((length >> 8 & 255)) $((length >> 16)) 0)"
  record "$1"
}

case $fuzzer in
  SaveReader)
    play
    cp "$work/data/V1_quib_scene_0" "$work/corpus/file"
    record V1_quib_global >"$work/corpus/account"
    record V1_quib_scene_0 >"$work/corpus/store"
    ;;
  CloudBlob)
    play
    { with_length V1_quib_global && with_length V1_quib_scene_0; } >"$work/corpus/blob"
    record V1_quib_global >"$work/corpus/account"
    ;;
  RemoteConfig)
    cat >"$work/corpus/config" <<'JSON'
{"report_config": {"level": 2, "user_property_tag": "2"}, "debug_config": {"debug_device_id_list": ["a", "b"]},
 "activity_period_config": {
  "Period": {"StartTime": "2025-01-05T08:00:00.0000000Z", "EndTime": "2025-01-12T00:00:00-08:00", "Activities": [
   {"StartTime": "2025-01-08T08:00:00Z", "EndTime": "2025-01-12T08:00:00", "StoreIdx": 3}]},
  "SpecialEventPeriods": [{"type": 1, "StartTime": "2025-12-18T08:00:00Z", "EndTime": "2026-01-09T08:00:00Z"}]}}
JSON
    ;;
  DateHeader) printf 'Sun, 06 Nov 1994 08:49:37 GMT' >"$work/corpus/date" ;;
  StoreOrders)
    printf '{"paid": 3, "issued": 4, "owned": ["quib.noads"], "orders": [%s, %s]}' \
      '{"product": "quib.gem.20", "transaction": "LOCAL-3", "stage": "paid"}' \
      '{"product": "quib.noads", "transaction": "LOCAL-4", "stage": "deferred"}' >"$work/corpus/orders"
    printf '{"paid": 0, "issued": 0, "orders": [], "owned": []}' >"$work/corpus/empty"
    ;;
  ShopTables) files "$tables/global/"{shop_items,store_products,shop_rules}.json >"$work/corpus/shop" ;;
  DailyTables) files "$tables/global/daily_tasks.json" "$content/templates/events/daily_login.json" >"$work/corpus/daily" ;;
  PassTable) for store in 0 1 2 3; do cp "$tables/store$store/pass.json" "$work/corpus/pass$store"; done ;;
  FestivalTables)
    files "$tables/store3/"{ranks,rank_rewards}.json "$content/templates/BootingMisc/GlobalConfigManager.json" \
      >"$work/corpus/festival"
    ;;
  TutorialStages) cp "$content"/templates/tutorial/store*.json "$work/corpus/" ;;
  ConsoleLine)
    printf 'FuzzText "two words" third' >"$work/corpus/text"
    printf 'FuzzNumbers -12 0.25' >"$work/corpus/numbers"
    printf 'FuzzSwitch true' >"$work/corpus/switch"
    printf 'AddMoney 250 more' >"$work/corpus/refused"
    ;;
esac

"$bin/fuzz-$fuzzer" -max_total_time="$seconds" -timeout=20 -malloc_limit_mb=64 -verbosity=0 -print_final_stats=1 \
  -dict="$(dirname "$0")/extremes.dict" -artifact_prefix="$bin/fuzz-$fuzzer-" "$@" "$work/corpus"
