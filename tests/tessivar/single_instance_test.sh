#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# One running copy of tessivar: a second start brings the first one's window to the front and
# exits 0; a copy that was killed does not stop the next start. Under a private X server, with
# a private runtime folder (where the lock and the socket live).
# Usage: single_instance_test.sh BIN_DIR
set -u
bin="$1"
# shellcheck source=../common/displaytest.sh
source "$(dirname "${BASH_SOURCE[0]}")/../common/displaytest.sh"
fail() {
    echo "FAIL: $*"
    for f in "$work"/*.out "$work"/*.err; do echo "--- $f"; tail -n 40 "$f"; done
    exit 1
}
exit_status() { # PID [TENTHS]: its exit status, 124 when it did not end in time
    for _ in $(seq "${2:-100}"); do
        if ! kill -0 "$1" 2>/dev/null; then wait "$1"; return $?; fi
        sleep 0.1
    done
    return 124
}

start_private_display
# Nothing here may reach the internet: the league load and the update check fail at once,
# whatever addresses this build was configured with.
export TESSIVAR_TRADE_API_URL="http://127.0.0.1:9/api"
export TESSIVAR_UPDATE_FEED_URL="http://127.0.0.1:9/appcast.xml"

"$bin/tessivar" --trace >"$work/first.out" 2>"$work/first.err" &
first=$!
pids+=("$first")
wait_for "^first-frame" "$work/first.out" 300 || fail "the first copy showed no frame"
# The waiting screen starts the quiet update check at launch.
wait_for "UpdaterManager: triggering probing update check" "$work/first.err" 50 ||
    fail "the update check did not start at launch"

"$bin/tessivar" --trace >"$work/second.out" 2>"$work/second.err" &
second=$!
exit_status "$second" 100
status=$?
[ "$status" -eq 0 ] || fail "the second start ended with status $status"
grep -q "already running" "$work/second.err" || fail "the second start said nothing on standard error"
grep -q "^first-frame" "$work/second.out" && fail "the second start opened a window"
wait_for "^window-raised" "$work/first.out" 50 || fail "the first copy's window was not raised"

# A copy killed on the spot leaves its lock and socket behind; the next start takes them over.
kill -KILL "$first"
wait "$first" 2>/dev/null
[ -e "$work/runtime/tessivar.socket" ] || fail "expected the killed copy's socket to be left behind"
"$bin/tessivar" --trace >"$work/third.out" 2>"$work/third.err" &
third=$!
pids+=("$third")
wait_for "^first-frame" "$work/third.out" 300 || fail "a start after a killed copy showed no window"
kill -TERM "$third"
exit_status "$third" 150
status=$?
[ "$status" -eq 0 ] || fail "quitting ended with status $status"
echo "PASS"
