#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# tessivar end to end: a private X server, the stand-in trade service, and item texts put on
# the clipboard by xclip, as the game puts them there. The window's events are read from
# its --trace lines; the stand-in's request log shows what it was asked.
# Usage: window_e2e_test.sh BIN_DIR
set -u
bin="$1"
# shellcheck source=../common/displaytest.sh
source "$(dirname "${BASH_SOURCE[0]}")/../common/displaytest.sh"
fail() {
    echo "FAIL: $*"
    echo "--- tessivar output"; cat "$work/out" 2>/dev/null
    echo "--- tessivar errors"; show_errors "$work/err"
    exit 1
}
stand_in_saw() { # PATTERN: polls the stand-in's request log
    for _ in $(seq 100); do curl -s "$control/requests" | grep -q "$1" && return 0; sleep 0.1; done
    return 1
}
copy() { # TEXT: the clipboard's owner keeps running, as the game does
    printf '%s' "$1" | xclip -selection clipboard &
    pids+=($!)
}

# Help and version need no display; the window itself does, and says so.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$bin/tessivar" --version | grep -q "^tessivar " ||
    fail "--version"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$bin/tessivar" --help | grep -q "tessivar-cli" ||
    fail "--help"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$bin/tessivar" >"$work/out" 2>"$work/err"
[ $? -eq 2 ] || fail "expected exit code 2 without a display"
grep -q "no display" "$work/err" || fail "expected a message about the missing display"

start_private_display

"$bin/fake-trade-api" --port 0 >"$work/api" 2>/dev/null &
pids+=($!)
wait_for . "$work/api" 50 || fail "the stand-in did not start"
api="$(head -n 1 "$work/api")"
export TESSIVAR_TRADE_API_URL="$api"
control="${api%/api}/_control"

"$bin/tessivar" --trace >"$work/out" 2>"$work/err" &
tessivar=$!
wait_for "^first-frame" "$work/out" 300 || fail "the window showed no frame"
# The first league load has happened before the item arrives.
stand_in_saw '"path":"/api/leagues"' || true
curl -s -X POST -d '{}' "$control" >/dev/null # forget the league load: only the item's requests count

copy "Item Class: Body Armours
Rarity: Unique
Chains of Command
Saintly Chainmail
--------
Armour: 1180 (augmented)
Energy Shield: 243 (augmented)
--------
Item Level: 84
--------
Socketed Gems are Supported by Level 30 Generosity
+52 to Intelligence
186% increased Armour and Energy Shield
+1 to maximum number of Summoned Totems
"
wait_for "^table-shown rows=20" "$work/out" 150 || fail "the price table did not fill with 20 listings"
grep -q "^item-detected Chains of Command" "$work/out" || fail "the item was not detected"
grep -q "^search-finished ok=1 rows=20 total=1342" "$work/out" || fail "the search did not succeed"
requests="$(curl -s "$control/requests")"
[ "$(grep -o '"path":"/api/trade/search/[^"]*"' <<<"$requests" | wc -l)" -eq 1 ] || fail "expected one search: $requests"
[ "$(grep -o '"path":"/api/trade/fetch/[^"]*"' <<<"$requests" | wc -l)" -eq 2 ] || fail "expected two fetches: $requests"

# Quitting while a search is running ends cleanly.
curl -s -X POST -d '{"search": {"delayMs": 20000}}' "$control" >/dev/null
copy "Item Class: Rings
Rarity: Unique
Kaom's Sign
Coral Ring
--------
Item Level: 80
--------
+1 to Maximum Endurance Charges
"
wait_for "^item-detected Kaom" "$work/out" 100 || fail "the second item was not detected"
stand_in_saw '"path":"/api/trade/search/' || fail "the second search did not start"
kill -TERM "$tessivar"
status=124
for _ in $(seq 150); do
    if ! kill -0 "$tessivar" 2>/dev/null; then wait "$tessivar"; status=$?; break; fi
    sleep 0.1
done
[ "$status" -eq 0 ] || fail "quitting during a search ended with status $status"
echo "PASS"
