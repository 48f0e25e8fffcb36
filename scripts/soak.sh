#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Soak: puts 1,000 item texts on the clipboard of a private X server, one after another as
# the game would, and lets a running Tessivar price each against the stand-in trade service.
# Reports its resident memory and open file descriptors after the first item and every 100
# items: memory should level off, and descriptors should not grow.
#
# Usage: scripts/soak.sh [--window] [--items N] [BIN_DIR]
#   default: tessivar-cli watch; --window: the tessivar window (with --trace)
#   BIN_DIR: default build/default/bin
# The texts are the test items, the datagen coverage items and the real copied items in
# ../shared/fixtures/items when that folder is beside the clone, cycled; texts that
# tessivar-cli does not read as items are left out.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
mode=watch
items=1000
bin="$here/build/default/bin"
while [ $# -gt 0 ]; do
    case "$1" in
    --window) mode=window ;;
    --items) items="$2"; shift ;;
    *) bin="$1" ;;
    esac
    shift
done
for tool in Xvfb xclip; do
    command -v "$tool" >/dev/null || { echo "error: $tool is missing (scripts/install-deps.sh)" >&2; exit 2; }
done

work=$(mktemp -d)
pids=()
cleanup() {
    local p
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
rss_kb() { awk '/^VmRSS/ {print $2}' "/proc/$1/status"; }
fds() { ls "/proc/$1/fd" | wc -l; }
# Counts lines matching PATTERN in FILE.
seen() { grep -c -- "$1" "$2" 2>/dev/null || true; }

# The texts: distinct item texts only (a text equal to the one before is not a new copy).
mkdir "$work/texts"
n=0
declare -A sums=()
for f in "$here"/tests/data/items/*.txt "$here"/tests/datagen/coverage/*.txt "$here"/../shared/fixtures/items/*.txt; do
    [ -f "$f" ] || continue
    sum=$(tr -d '\r' <"$f" | sed -e 's/[[:space:]]*$//' | md5sum | cut -d' ' -f1)
    [ -n "${sums[$sum]:-}" ] && continue
    "$bin/tessivar-cli" parse --data-dir "$bin" "$f" >/dev/null 2>&1 || continue
    sums[$sum]=1
    n=$((n + 1))
    cp "$f" "$work/texts/$(printf '%04d' $n).txt"
done
mapfile -t texts < <(ls "$work"/texts/*.txt)
[ ${#texts[@]} -ge 2 ] || { echo "error: fewer than two item texts found" >&2; exit 2; }

Xvfb -displayfd 3 -screen 0 1280x800x24 3>"$work/display" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
export XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache"
"$bin/fake-trade-api" --port 0 >"$work/api" 2>/dev/null &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/api" ] && break; sleep 0.1; done
export TESSIVAR_TRADE_API_URL="$(head -n 1 "$work/api")"

if [ "$mode" = watch ]; then
    "$bin/tessivar-cli" watch --league Mirage --data-dir "$bin" >"$work/out" 2>"$work/err" &
    marker='^Searching\.\.\.$'
    started='Watching the clipboard'
    startfile="$work/err"
else
    "$bin/tessivar" --trace --data-dir "$bin" >"$work/out" 2>"$work/err" &
    marker='^item-detected '
    started='^first-frame'
    startfile="$work/out"
fi
pid=$!
pids+=($pid)
for _ in $(seq 300); do grep -q "$started" "$startfile" 2>/dev/null && break; sleep 0.1; done
grep -q "$started" "$startfile" || { echo "error: $mode did not start" >&2; cat "$work/err" >&2; exit 1; }

echo "soak of $mode: $items copies cycling through ${#texts[@]} item texts"
missed=0
start=$(date +%s)
for i in $(seq "$items"); do
    text="${texts[$(((i - 1) % ${#texts[@]}))]}"
    # In the foreground (-quiet), so that its id is known; it ends when the next copy takes
    # the clipboard, and the one still holding it is ended with the rest.
    xclip -quiet -selection clipboard -i "$text" >/dev/null 2>&1 &
    pids+=($!)
    # Each copy is seen before the next; a copy not seen within 10 s is counted and passed.
    ok=0
    for _ in $(seq 1000); do
        if [ "$(seen "$marker" "$work/out")" -ge $((i - missed)) ]; then ok=1; break; fi
        kill -0 "$pid" 2>/dev/null || { echo "error: $mode ended at item $i" >&2; tail "$work/err" >&2; exit 1; }
        sleep 0.01
    done
    [ $ok -eq 1 ] || missed=$((missed + 1))
    [ "$i" -eq 1 ] && echo "after item 1: $(fds $pid) open file descriptors, resident $(rss_kb $pid) kB"
    if [ $((i % 100)) -eq 0 ]; then
        echo "after item $i: resident $(rss_kb $pid) kB, $(fds $pid) open file descriptors"
    fi
done
sleep 2 # the last searches end
echo "at the end: $(fds $pid) open file descriptors, resident $(rss_kb $pid) kB"
tables=$(seen 'listings shown\.$\|^No listings found\.$\|^search-finished ok=1' "$work/out")
echo "$((items - missed)) copies seen, $missed missed, $tables searches ended with a table, $(($(date +%s) - start)) s"
