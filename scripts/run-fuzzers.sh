#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the libFuzzer targets that the "fuzz" preset built, one after another, each for
# SECONDS (default 60), niced. Usage: scripts/run-fuzzers.sh [SECONDS] [TARGET...]
# Targets: itemtext tradeanswer database json (default: all).
#
# Each target keeps its growing corpus in build/fuzz/corpus/TARGET and starts from its seeds
# (fuzz/seeds.txt: the small ones in fuzz/seeds/TARGET, the project's own test data, and the
# real items and answers in ../shared/fixtures when that folder is beside the clone, read in
# place). Every build's fuzzseeds_tests replays the same seeds through the same targets.
# A crash, a hang (over 10 s) or a failed round trip leaves its input in
# build/fuzz/findings/TARGET; run the target on that file to see it again.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$here/build/fuzz"
seconds="${1:-60}"
[ $# -gt 0 ] && shift
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(itemtext tradeanswer database json)

# A target's seeds: the folders fuzz/seeds.txt lists for it, those that exist; the database
# target's are written from the tests' small database by the build's tessivar-fuzz-database-seeds.
seeds_of() {
    if [ "$1" = database ]; then
        rm -rf "$build/seeds/database"
        "$build/bin/tessivar-fuzz-database-seeds" "$build/seeds/database"
        echo "$build/seeds/database"
    fi
    local d
    for d in $(awk -v target="$1" '$1 == target { for (i = 2; i <= NF; i++) print $i }' "$here/fuzz/seeds.txt"); do
        [ -d "$here/$d" ] && echo "$here/$d"
    done
    return 0
}

# The real game database makes the item target's look-ups hit; the fixture one otherwise
# (or when TESSIVAR_FUZZ_DATA_DIR is set empty: faster, with fewer matches).
if [ -z "${TESSIVAR_FUZZ_DATA_DIR+set}" ] && [ -d "$here/build/default/bin/Resources/data/en" ]; then
    export TESSIVAR_FUZZ_DATA_DIR="$here/build/default/bin"
fi
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

status=0
for target in "${targets[@]}"; do
    bin="$build/fuzz/fuzz_$target"
    if [ ! -x "$bin" ]; then
        echo "error: $bin is not built (cmake --preset fuzz && cmake --build --preset fuzz)" >&2
        exit 2
    fi
    corpus="$build/corpus/$target"
    findings="$build/findings/$target"
    log="$build/logs/$target.log"
    mkdir -p "$corpus" "$findings" "$(dirname "$log")"
    mapfile -t seeds < <(seeds_of "$target")
    extra=()
    [ "$target" = itemtext ] && extra+=(-max_len=16384)
    echo "fuzz_$target: ${seconds}s, corpus $corpus" >&2
    set +e
    nice -n 10 "$bin" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$findings/" "${extra[@]}" "$corpus" "${seeds[@]}" >"$log" 2>&1
    rc=$?
    set -e
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    found=$(find "$findings" -type f | wc -l)
    echo "fuzz_$target: exit $rc, ${runs:-?} runs, $(find "$corpus" -type f | wc -l) inputs in the corpus, $found findings (log: $log)"
    [ "$rc" -ne 0 ] && status=1
done
exit $status
