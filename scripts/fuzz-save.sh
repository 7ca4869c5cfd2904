#!/bin/sh
# Fuzzes the save-file reader: configures a clang build with libFuzzer and the
# address and undefined-behaviour sanitizers, builds fuzz_save_reader and runs
# it from a seed corpus of the .NET-written save fixtures.
# Usage: scripts/fuzz-save.sh [SECONDS]   (default 300)
# The build goes to build-fuzz/ (or $QUORVIX_FUZZ_BUILD); findings to
# build-fuzz/fuzz-artifacts/.
set -eu

seconds=${1:-300}
case "$seconds" in
  ''|*[!0-9]*) echo "usage: $0 [SECONDS]" >&2; exit 2 ;;
esac

repo=$(cd "$(dirname "$0")/.." && pwd)
build=${QUORVIX_FUZZ_BUILD:-$repo/build-fuzz}
fixtures=$repo/tests/foundation/savefiles

CC=clang CXX=clang++ cmake -S "$repo" -B "$build" \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUORVIX_FUZZ=ON -DQUORVIX_TESTS=OFF -DQUORVIX_BENCH=OFF \
  -DCMAKE_C_FLAGS="-fsanitize=address,undefined -fno-sanitize=function -fsanitize=fuzzer-no-link -fno-sanitize-recover=undefined" \
  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize=function -fsanitize=fuzzer-no-link -fno-sanitize-recover=undefined"
cmake --build "$build" --target fuzz_save_reader -j"${QUORVIX_FUZZ_JOBS:-4}"

corpus=$build/fuzz-corpus/save_reader
artifacts=$build/fuzz-artifacts/
mkdir -p "$corpus" "$artifacts"
if [ -d "$fixtures" ]; then
  cp "$fixtures"/*.dat "$corpus"/
else
  echo "no save fixtures at $fixtures; starting from an empty corpus" >&2
fi

exec "$build/fuzz_save_reader" -max_total_time="$seconds" -print_final_stats=1 \
  -artifact_prefix="$artifacts" "$corpus"
