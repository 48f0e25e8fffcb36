# SPDX-License-Identifier: MIT
# Sourced by the shell tests that need an X server: a work folder and a list of background
# processes that end with the test, a wait on a file's lines, and a private X server with
# private settings, cache and runtime folders (the runtime folder holds the one-copy lock, so
# a Tessivar the player runs is never the one tested). The sourcing test defines fail MESSAGE.
work=$(mktemp -d)
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
# The patience only guards against hanging on a loaded machine; it is no claim about speed.
wait_for() { # PATTERN FILE [TENTHS]
    for _ in $(seq "${3:-100}"); do grep -q "$1" "$2" 2>/dev/null && return 0; sleep 0.1; done
    return 1
}
start_private_display() {
    Xvfb -displayfd 3 -screen 0 1280x800x24 3>"$work/display" >/dev/null 2>&1 &
    pids+=($!)
    wait_for . "$work/display" 50 || fail "Xvfb did not start"
    export DISPLAY=":$(cat "$work/display")"
    mkdir -m 700 "$work/runtime"
    export XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache"
}
# The first lines of a sanitizer report name what leaked or broke; the rest of the log follows.
show_errors() { # FILE
    if grep -q "^==[0-9]*==ERROR" "$1" 2>/dev/null; then
        sed -n '/^==[0-9]*==ERROR/,$p' "$1" | grep -v "^$" | head -n 80
    else
        tail -n 60 "$1" 2>/dev/null
    fi
}
