#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# tessivar-cli watch end to end: a private X server, the stand-in trade service, and an
# item text put on the clipboard by xclip, as the game puts it there.
# Usage: watch_test.sh BIN_DIR
set -u
bin="$1"
work=$(mktemp -d)
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*"
    echo "--- watch output"; cat "$work/out" 2>/dev/null
    echo "--- watch errors"; cat "$work/err" 2>/dev/null
    exit 1
}
# Waits until the command succeeds. The patience only guards against hanging on a loaded
# machine; it is no claim about speed.
wait_for() {
    for _ in $(seq 300); do "$@" && return 0; sleep 0.1; done
    return 1
}

# Without a display there is no clipboard: a clear message and exit code 2.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$bin/tessivar-cli" watch --league Standard \
    >"$work/out" 2>"$work/err"
[ $? -eq 2 ] || fail "expected exit code 2 without a display"
grep -q "no display" "$work/err" || fail "expected a message about the missing display"

Xvfb -displayfd 3 -screen 0 1024x768x24 3>"$work/display" >/dev/null 2>&1 &
pids+=($!)
wait_for test -s "$work/display" || fail "Xvfb did not start"
export DISPLAY=":$(cat "$work/display")"

"$bin/fake-trade-api" --port 0 >"$work/api" 2>/dev/null &
pids+=($!)
wait_for test -s "$work/api" || fail "the stand-in trade service did not start"
export TESSIVAR_TRADE_API_URL="$(head -n 1 "$work/api")"

"$bin/tessivar-cli" watch --league Mirage >"$work/out" 2>"$work/err" &
pids+=($!)
wait_for grep -q "Watching the clipboard" "$work/err" || fail "watch did not start"

printf 'Item Class: Rings\nRarity: Rare\nDoom Knuckle\nTwo-Stone Ring\n--------\nItem Level: 84\n--------\n+56 to maximum Life\n+38%% to Fire Resistance\n' |
    xclip -selection clipboard &
pids+=($!)
wait_for grep -q "listings shown" "$work/out"
grep -q "^Doom Knuckle (Two-Stone Ring)" "$work/out" || fail "the copied item's name was not printed"
grep -q "+56 to maximum Life" "$work/out" || fail "the enabled filters were not printed"
grep -q "20 of 1342 listings shown." "$work/out" || fail "no price table"
grep -q "/trade/search/Mirage/" "$work/out" || fail "no trade site address"
echo "PASS"
