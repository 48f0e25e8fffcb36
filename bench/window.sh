#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Measures the window program under a private Xvfb against the stand-in trade service:
#   - from process start to the first frame shown (median of 5 starts),
#   - resident memory idle after start, and after 100 items priced,
#   - from the clipboard's change (xclip taking it) to the price table shown, per item.
# Usage: bench/window.sh [BIN_DIR]   (default build/default/bin); QT_QUICK_BACKEND passes through,
# so QT_QUICK_BACKEND=rhi bench/window.sh measures the OpenGL scene graph instead of the software one.
set -euo pipefail
bin="${1:-build/default/bin}"
work=$(mktemp -d)
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
now() { date +%s%3N; }
rss_kb() { awk '/^VmRSS/ {print $2}' "/proc/$1/status"; }
wait_for() { # PATTERN FILE: the first matching line
    for _ in $(seq 300); do
        if line=$(grep -m1 "$1" "$2" 2>/dev/null); then echo "$line"; return 0; fi
        sleep 0.02
    done
    echo "timed out waiting for $1" >&2; return 1
}
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
p90() { sort -n | awk '{a[NR]=$1} END {print a[int(NR*0.9)]}'; }

Xvfb -displayfd 3 -screen 0 1280x800x24 3>"$work/display" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
mkdir -m 700 "$work/runtime" # a private one-copy lock: a Tessivar the player runs is not measured
export XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" XDG_RUNTIME_DIR="$work/runtime"
"$bin/fake-trade-api" --port 0 >"$work/api" 2>/dev/null &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/api" ] && break; sleep 0.1; done
export TESSIVAR_TRADE_API_URL="$(head -n 1 "$work/api")"
echo "scene graph: ${QT_QUICK_BACKEND:-software (default)}"

# Start-up: five cold starts of the window, each ended at once.
for run in 1 2 3 4 5; do
    start=$(now)
    "$bin/tessivar" --trace >"$work/start$run" 2>/dev/null &
    pid=$!
    line=$(wait_for "^first-frame" "$work/start$run")
    echo $(($(awk '{print $3}' <<<"$line") - start)) >>"$work/startups"
    awk '{sub("cpu-ms=", "", $2); print $2}' <<<"$line" >>"$work/startcpu"
    kill "$pid"; wait "$pid" || true
done
echo "start to first frame: median $(median <"$work/startups") ms (runs: $(tr '\n' ' ' <"$work/startups"))"
echo "CPU time to first frame: median $(median <"$work/startcpu") ms (runs: $(tr '\n' ' ' <"$work/startcpu"))"

"$bin/tessivar" --trace >"$work/out" 2>/dev/null &
pid=$!
pids+=($pid)
wait_for "^first-frame" "$work/out" >/dev/null
sleep 3
echo "resident memory, idle after start: $(($(rss_kb $pid) / 1024)) MB ($(rss_kb $pid) kB)"

for i in $(seq 100); do
    before=$(grep -c "^table-shown" "$work/out" || true)
    copied=$(now)
    printf 'Item Class: Body Armours\nRarity: Unique\nChains of Command\nSaintly Chainmail\n--------\nItem Level: %d\n--------\n+%d to Intelligence\n' \
        $((i % 30 + 60)) $((i + 20)) | xclip -selection clipboard &
    for _ in $(seq 500); do
        [ "$(grep -c "^table-shown" "$work/out" || true)" -gt "$before" ] && break
        sleep 0.005
    done
    shown=$(grep "^table-shown" "$work/out" | tail -n 1 | awk '{print $3}')
    echo $((shown - copied)) >>"$work/latencies"
    # The first item builds the content views, the network stack and the glyph caches once;
    # growth is measured from there, where an unbounded cache or a leak would show.
    [ "$i" -eq 1 ] && sleep 1 && first_kb=$(rss_kb $pid)
done
sleep 2
last_kb=$(rss_kb $pid)
echo "resident memory after the first item priced: $((first_kb / 1024)) MB ($first_kb kB)"
echo "resident memory after 100 items priced: $((last_kb / 1024)) MB ($last_kb kB), $(((last_kb - first_kb) / 1024)) MB more than after the first"
echo "clipboard change to price table shown: median $(median <"$work/latencies") ms, 90th percentile $(p90 <"$work/latencies") ms, over $(wc -l <"$work/latencies") items"
echo "searches that filled the table: $(grep -c '^search-finished ok=1 rows=20' "$work/out")"
