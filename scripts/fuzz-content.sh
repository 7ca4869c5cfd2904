#!/usr/bin/env bash
# Fuzzes the content readers with libFuzzer (clang, address and undefined-
# behaviour sanitizers): the category-list reader, the question-file reader,
# archive extraction, the pass's rank files and the question-report reader,
# each for SECONDS (default 300). Seeds are made from
# the built-in content; corpora and crash files stay in the build folder.
#
#   scripts/fuzz-content.sh [SECONDS] [TARGET...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-300}"
shift || true
targets=("$@")
[[ ${#targets[@]} -eq 0 ]] && targets=(category_list_reader question_file_reader archive_extract pass_reward_reader question_flags_reader)

build="${QUORVIX_FUZZ_BUILD_DIR:-$root/build-fuzz}"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DQUORVIX_FUZZ=ON -DQUORVIX_TESTS=OFF -DQUORVIX_BENCH=OFF \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_FLAGS="-fsanitize=address,undefined -fno-sanitize=function -fsanitize=fuzzer-no-link" \
    -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize=function -fsanitize=fuzzer-no-link" >/dev/null
for target in "${targets[@]}"; do
    cmake --build "$build" --target "fuzz_$target" -j"$(nproc)"
done

# Seeds: the built-in list, every question file (key byte first), a few small archives.
seeds="$build/seeds"
rm -rf "$seeds"
mkdir -p "$seeds"/{category_list_reader,question_file_reader,archive_extract,pass_reward_reader,question_flags_reader}
cp "$root"/resources/Data/BattlePass/*_rank.json "$seeds/pass_reward_reader/"
printf '[{"id":"ani_0001","reason":"wrong","time":"2026-12-26T08:00:00Z","answer":"Tiger"}]' >"$seeds/question_flags_reader/one.json"
python3 - "$root" "$seeds" <<'PY'
import io, json, pathlib, sys, zipfile
root, seeds = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
default = root / "resources/Data/Default"
settings = json.loads((root / "resources/Data/Settings/defaults.json").read_text())
key = int(settings["QuestionKeyByte"])
lists = seeds / "category_list_reader"
(lists / "local.json").write_bytes((default / "category_list.json").read_bytes())
items = json.loads((default / "category_list.json").read_text())["Items"]
(lists / "remote.json").write_text(json.dumps({"data": items[:3]}))
(lists / "missing.json").write_text('{"Items":[{"Index":3,"Key":"a"},{}]}')
for archive in sorted((default / "categories").glob("*.zip")):
    with zipfile.ZipFile(archive) as z:
        level = z.read(archive.stem + "/level.json")
        (seeds / "question_file_reader" / archive.stem).write_bytes(bytes([key]) + level)
def small(name, entries):
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w", zipfile.ZIP_DEFLATED) as z:
        for entry, data in entries:
            z.writestr(entry, data)
    (seeds / "archive_extract" / name).write_bytes(buffer.getvalue())
small("category.zip", [("movies/", b""), ("movies/level.json", b"[scrambled]" * 20), ("movies/images/a.bytes", b"RIFF")])
small("icons.zip", [("icons/a.png", b"\x89PNG"), ("icons/b.png", b"\x89PNG")])
small("slip.zip", [("../evil.txt", b"x"), ("/abs.txt", b"y")])
PY

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"
status=0
for target in "${targets[@]}"; do
    corpus="$build/corpus/$target"
    crashes="$build/crashes/$target"
    mkdir -p "$corpus" "$crashes"
    echo "== fuzz_$target for ${seconds}s"
    if ! "$build/fuzz_$target" "$corpus" "$seeds/$target" -max_total_time="$seconds" -max_len=65536 \
        -rss_limit_mb=4096 -artifact_prefix="$crashes/" -print_final_stats=1 2>"$build/$target.log"; then
        echo "fuzz_$target found a problem: see $build/$target.log and $crashes/"
        status=1
    fi
    grep -E '^stat::|Done [0-9]+ runs' "$build/$target.log" || true
done
exit $status
