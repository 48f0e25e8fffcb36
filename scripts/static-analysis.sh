#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# clang-tidy (the checks in .clang-tidy) and clazy (Qt's own checks, levels 0 and 1) over
# every translation unit of src/ and tools/ in a build's compile database. Any finding fails
# the run; each file's findings are printed under its name. About 9 CPU minutes: each tool
# parses every file, Qt's headers included.
#   scripts/static-analysis.sh [BUILD_DIR [FILE...]]
# BUILD_DIR (default build/default) must have been configured; FILEs narrow the run to them.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
build="${1:-build/default}"
[ $# -gt 0 ] && shift
db="$build/compile_commands.json"
[ -f "$db" ] || { echo "no compile database at $db: build first" >&2; exit 2; }

clazy_checks="level0,level1"

files=$(python3 - "$db" "$PWD" "$@" <<'PY'
import json, os, sys
root = sys.argv[2] + "/"
wanted = {os.path.abspath(f) for f in sys.argv[3:]}
for entry in json.load(open(sys.argv[1])):
    path = entry["file"]
    if wanted and path not in wanted:
        continue
    if path.startswith(root + "src/") or path.startswith(root + "tools/"):
        print(path)
PY
)
count=$(wc -l <<<"$files")
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export build out clazy_checks
analyse() {
    local file="$1" log
    log="$out/$(tr / _ <<<"$file").log"
    clang-tidy -p "$build" --quiet "$file" >"$log" 2>&1 || true
    clazy-standalone -p "$build" --checks="$clazy_checks" --header-filter='/(src|tools)/' \
        --ignore-dirs='/usr/|/build/' "$file" >>"$log" 2>&1 || true
    # clazy's own "internal error" notes (a connect it cannot follow) start with a space: not findings
    grep -q -E '^[^ ].*: (warning|error): ' "$log" || rm -f "$log"
}
export -f analyse
start=$SECONDS
xargs -P "$(nproc)" -I{} bash -c 'analyse "$1"' _ {} <<<"$files"
findings=0
for log in "$out"/*.log; do
    [ -e "$log" ] || continue
    findings=1
    cat "$log"
done
echo "static analysis: $count files in $((SECONDS - start)) s"
exit "$findings"
