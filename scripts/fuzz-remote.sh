#!/usr/bin/env bash
# Fuzzes the remote configuration applier and the remote dialog parser with
# libFuzzer (clang, address and undefined-behaviour sanitizers), each for
# SECONDS (default 300), both at once. Seeds are a full configuration
# document and a few dialog payloads; corpora and crash files stay in the
# build folder.
#
#   scripts/fuzz-remote.sh [SECONDS] [TARGET...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-300}"
shift || true
targets=("$@")
[[ ${#targets[@]} -eq 0 ]] && targets=(remote_config custom_dialogs)

build="${QUORVIX_FUZZ_BUILD_DIR:-$root/build-fuzz}"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DQUORVIX_FUZZ=ON -DQUORVIX_TESTS=OFF -DQUORVIX_BENCH=OFF \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_FLAGS="-fsanitize=address,undefined -fsanitize=fuzzer-no-link" \
    -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fsanitize=fuzzer-no-link" >/dev/null
for target in "${targets[@]}"; do
    cmake --build "$build" --target "fuzz_$target" -j"${QUORVIX_FUZZ_JOBS:-6}"
done

seeds="$build/seeds-remote"
rm -rf "$seeds"
mkdir -p "$seeds"/{remote_config,custom_dialogs}
python3 - "$seeds" <<'PY'
import json, pathlib, sys
seeds = pathlib.Path(sys.argv[1])
gift = {"dialogType": "gems", "location": "next-level",
        "header": {"text": "Free Gems", "customColor": "#E41A6C", "customStrings": ["Gems"]},
        "subText": {"text": "A gift of gems"}, "callToActionButton": {"type": "free", "label": "Take"},
        "currencyCount": {"gems": 25}, "maxImpressions": "2,3,24", "showExitButton": 1, "debugMode": False}
offer = {"dialogType": "currency-combo", "location": "out-of-coins", "subText": {"text": "Watch for coins and gems"},
         "callToActionButton": {"type": "watch-ad", "label": "Watch"}, "currencyCount": {"gems": 5, "coins": 200}}
config = {"play_cost": "0", "re_roll_category": "10", "timer_puzzle": "20", "fifty_fifty_hint": "10",
          "re_roll_hint": "15", "solve_it_hint": "25", "locked_cat_play_cost": "30", "unlocked_cat_play_cost": "5",
          "bonus_chest_slider": "1", "base_gem_value": "2,5,10,20", "base_coin_value": "20,50,100,200",
          "bonus_chest_value": "50,5", "freebie_gems": "10", "freebie_coins": "100", "freebie_noads": "1",
          "daily_bonus_chest_feature": "0", "bingo_day_timer": "1", "reset_cat_cost": "20",
          "reroll_bingo_cost": "gem,30", "quiz_options_delay": "1.0", "FalconAdsActive": "false",
          "custom_dialog_vars": "gift,offer", "gift": json.dumps(gift), "offer": offer}
(seeds / "remote_config" / "full.json").write_text(json.dumps(config))
(seeds / "remote_config" / "short.json").write_text(json.dumps({**config, "base_gem_value": "1,2,3"}))
(seeds / "custom_dialogs" / "gift.json").write_text(json.dumps(gift))
(seeds / "custom_dialogs" / "offer.json").write_text(json.dumps(offer))
(seeds / "custom_dialogs" / "special.json").write_text('{"dialogType":"special2","location":"lobby-return","maxImpressions":"1,1"}')
PY

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"
pids=()
for target in "${targets[@]}"; do
    corpus="$build/corpus/$target"
    crashes="$build/crashes/$target"
    mkdir -p "$corpus" "$crashes"
    echo "== fuzz_$target for ${seconds}s"
    "$build/fuzz_$target" "$corpus" "$seeds/$target" -max_total_time="$seconds" -max_len=65536 \
        -rss_limit_mb=4096 -artifact_prefix="$crashes/" -print_final_stats=1 2>"$build/$target.log" &
    pids+=($!)
done
status=0
for i in "${!targets[@]}"; do
    if ! wait "${pids[$i]}"; then
        echo "fuzz_${targets[$i]} found a problem: see $build/${targets[$i]}.log and $build/crashes/${targets[$i]}/"
        status=1
    fi
    grep -E '^stat::number_of_executed_units|Done [0-9]+ runs' "$build/${targets[$i]}.log" || true
done
exit $status
