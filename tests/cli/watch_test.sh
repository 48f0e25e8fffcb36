#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# tessivar-cli watch end to end: a private X server, the stand-in trade service, and an
# item text put on the clipboard by xclip, as the game puts it there.
# Usage: watch_test.sh BIN_DIR
set -u
bin="$1"
# shellcheck source=../common/displaytest.sh
source "$(dirname "${BASH_SOURCE[0]}")/../common/displaytest.sh"
fail() {
    echo "FAIL: $*"
    echo "--- watch output"; cat "$work/out" 2>/dev/null
    echo "--- watch errors"; cat "$work/err" 2>/dev/null
    exit 1
}

# Without a display there is no clipboard: a clear message and exit code 2.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$bin/tessivar-cli" watch --league Standard \
    >"$work/out" 2>"$work/err"
[ $? -eq 2 ] || fail "expected exit code 2 without a display"
grep -q "no display" "$work/err" || fail "expected a message about the missing display"

start_private_display

"$bin/fake-trade-api" --port 0 >"$work/api" 2>/dev/null &
pids+=($!)
wait_for . "$work/api" 300 || fail "the stand-in trade service did not start"
export TESSIVAR_TRADE_API_URL="$(head -n 1 "$work/api")"

"$bin/tessivar-cli" watch --league Mirage >"$work/out" 2>"$work/err" &
pids+=($!)
wait_for "Watching the clipboard" "$work/err" 300 || fail "watch did not start"

printf 'Item Class: Rings\nRarity: Rare\nDoom Knuckle\nTwo-Stone Ring\n--------\nItem Level: 84\n--------\n+56 to maximum Life\n+38%% to Fire Resistance\n' |
    xclip -selection clipboard &
pids+=($!)
wait_for "listings shown" "$work/out" 300
grep -q "^Doom Knuckle (Two-Stone Ring)" "$work/out" || fail "the copied item's name was not printed"
grep -q "+56 to maximum Life" "$work/out" || fail "the enabled filters were not printed"
grep -q "20 of 1342 listings shown." "$work/out" || fail "no price table"
grep -q "^Typical price: 15.5 chaos (6 sellers, 8–23 chaos; 1 divine = 160 chaos)$" "$work/out" || fail "no summary line"
grep -q "/trade/search/Mirage/" "$work/out" || fail "no trade site address"
echo "PASS"
