#!/usr/bin/env bash
# Fuzzes the settings reader and the extraction of an archive into its own
# folder with libFuzzer (clang, address and undefined-behaviour sanitizers),
# each for SECONDS (default 300). Seeds are a few settings files and small
# archives made here, plus the built-in icon archive; corpora and crash files
# stay in the build folder.
#
#   scripts/fuzz-harden.sh [SECONDS] [TARGET...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-300}"
shift || true
targets=("$@")
[[ ${#targets[@]} -eq 0 ]] && targets=(settings_reader archive_own_folder)

build="${QUORVIX_FUZZ_BUILD_DIR:-$root/build-fuzz}"
# clang 14 cannot compile some coroutines with the function-type check of
# the undefined-behaviour sanitizer ("Cannot represent a difference across
# sections"); every other check stays on.
sanitizers="-fsanitize=address,undefined -fno-sanitize=function -fsanitize=fuzzer-no-link"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DQUORVIX_FUZZ=ON -DQUORVIX_TESTS=OFF -DQUORVIX_BENCH=OFF \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_FLAGS="$sanitizers" -DCMAKE_CXX_FLAGS="$sanitizers" >/dev/null
for target in "${targets[@]}"; do
    cmake --build "$build" --target "fuzz_$target" -j"${QUORVIX_FUZZ_JOBS:-4}"
done

seeds="$build/seeds"
mkdir -p "$seeds"/{settings_reader,archive_own_folder}
cp "$root/resources/Data/Settings/defaults.json" "$seeds/settings_reader/defaults.json"
printf '{"ContentHost":"https://127.0.0.1:1","AccessToken":"%064d","QuestionKeyByte":7,"Debug":true}' 0 \
    > "$seeds/settings_reader/full.json"
printf '{"a":[[[{"b":[1,2,{"c":"]]]"}]}]]]}' > "$seeds/settings_reader/nested.json"
cp "$root/resources/Data/Default/icons.zip" "$seeds/archive_own_folder/icons.zip"
python3 - "$seeds/archive_own_folder" <<'PY'
import io, pathlib, sys, zipfile
out = pathlib.Path(sys.argv[1])
def small(name, entries):
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w", zipfile.ZIP_DEFLATED) as z:
        for entry, data in entries:
            z.writestr(entry, data)
    (out / name).write_bytes(buffer.getvalue())
small("icons.zip", [("icons/", b""), ("icons/a.png", b"\x89PNG" * 10)])
small("beside.zip", [("icons/a.png", b"png"), ("settings.json", b"{}"), ("gamedata.dat.new/x", b"x")])
small("sibling.zip", [("icons/a.png", b"png"), ("categories/sports/level.json", b"overwritten")])
PY

status=0
for target in "${targets[@]}"; do
    corpus="$build/corpus/$target"
    mkdir -p "$corpus" "$build/findings"
    echo "== fuzz_$target for ${seconds}s"
    "$build/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 -rss_limit_mb=4096 \
        -artifact_prefix="$build/findings/$target-" "$corpus" "$seeds/$target" || status=1
done
exit $status
