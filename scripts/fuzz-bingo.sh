#!/usr/bin/env bash
# Fuzzes the reader of the stored bingo board with libFuzzer (clang, address
# and undefined-behaviour sanitizers) for SECONDS (default 300). Seeds are a
# fresh board and a few damaged ones; corpus and crash files stay in the
# build folder.
#
#   scripts/fuzz-bingo.sh [SECONDS]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-300}"
build="${QUORVIX_FUZZ_BUILD_DIR:-$root/build-fuzz}"
jobs="${QUORVIX_BUILD_JOBS:-$(nproc)}"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DQUORVIX_FUZZ=ON -DQUORVIX_TESTS=OFF -DQUORVIX_BENCH=OFF \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_FLAGS="-fsanitize=address,undefined -fno-sanitize=function -fsanitize=fuzzer-no-link" \
    -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize=function -fsanitize=fuzzer-no-link" >/dev/null
cmake --build "$build" --target fuzz_bingo_board_text -j"$jobs"

seeds="$build/seeds/bingo_board_text"
rm -rf "$seeds"
mkdir -p "$seeds"
python3 - "$seeds" <<'PY'
import pathlib, sys
seeds = pathlib.Path(sys.argv[1])
cells = ["%d,0,0,0" % (k % 8 + 1) for k in range(25)]
cells[12] = "0,1,0,0"
(seeds / "fresh").write_text("|".join(cells))
solved = list(cells)
for k in range(5):
    solved[k] = "%d,1,1,%d" % (k + 1, k % 2)
(seeds / "solved").write_text("|".join(solved))
(seeds / "short").write_text("|".join(cells[:24]))
(seeds / "flags").write_text("|".join(c.replace(",0", ",x") for c in cells))
(seeds / "signs").write_text("|".join(["-12,1,0,0"] * 25))
PY

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"
corpus="$build/corpus/bingo_board_text"
crashes="$build/crashes/bingo_board_text"
mkdir -p "$corpus" "$crashes"
echo "== fuzz_bingo_board_text for ${seconds}s"
status=0
if ! "$build/fuzz_bingo_board_text" "$corpus" "$seeds" -max_total_time="$seconds" -max_len=4096 \
    -rss_limit_mb=4096 -artifact_prefix="$crashes/" -print_final_stats=1 2>"$build/bingo_board_text.log"; then
    echo "fuzz_bingo_board_text found a problem: see $build/bingo_board_text.log and $crashes/"
    status=1
fi
grep -E '^stat::|Done [0-9]+ runs' "$build/bingo_board_text.log" || true
exit $status
