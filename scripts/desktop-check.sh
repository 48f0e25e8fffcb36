#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Tessivar on a Linux desktop as players have it: a headless compositor with XWayland, and Qt's
# Wayland plug-in installed (so that Qt alone would choose Wayland). Prints what holds:
#   (a) Tessivar's window is an X11 window;
#   (b) text copied by an X11 program while an X11 window has the focus is priced;
#   (c) text copied by wl-copy while a Wayland window has the focus is priced through the
#       compositor's data-control protocol (GNOME's Mutter offers none: (c) fails there).
# Usage: scripts/desktop-check.sh kwin|mutter|sway [BUILD_DIR]    (BUILD_DIR: build/default)
# Exit: 0 when all three hold, 1 when one does not, 77 when the compositor cannot start here.
# As root it installs what the compositor needs and runs the desktop as an unprivileged user,
# as a player's is; the programs are copied where that user can read them.
set -u
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
compositor="${1:-}"
build="$(cd "${2:-$here/../build/default}" && pwd)"
case "$compositor" in
sway) packages=(sway) ;;
kwin) packages=(kwin-wayland dbus) ;;
mutter) packages=(mutter dbus) ;;
*)
    echo "usage: scripts/desktop-check.sh kwin|mutter|sway [BUILD_DIR]" >&2
    exit 2
    ;;
esac
"$here/install-deps.sh" "${packages[@]}" xwayland wl-clipboard qt6-wayland xclip xdotool >/dev/null || exit 1

work=$(mktemp -d /tmp/tessivar-desktop.XXXXXX)
chmod 755 "$work"
pids=()
cleanup() {
    # Each program was started in a process group of its own: the group goes with it.
    for p in "${pids[@]}"; do kill -TERM -- "-$p" "$p" 2>/dev/null; done
    sleep 0.5
    for p in "${pids[@]}"; do kill -KILL -- "-$p" "$p" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
# Waits by the clock, not by a count of tries: on a loaded machine a try can fail to start at all.
wait_for() { # PATTERN FILE [TENTHS]
    local end=$((SECONDS + ${3:-100} / 10))
    while [ "$SECONDS" -le "$end" ]; do
        grep -q "$1" "$2" 2>/dev/null && return 0
        sleep 0.1
    done
    return 1
}
skip() {
    echo "SKIP: $*"
    exit 77
}

user="$(id -un)"
if [ "$(id -u)" -eq 0 ]; then
    user=tessivar-desktop
    id "$user" >/dev/null 2>&1 || useradd --system --no-create-home --shell /usr/sbin/nologin "$user" ||
        skip "cannot make the unprivileged user $user"
fi
# XWayland's sockets live where every X server's do; on a fresh machine no X server made it yet.
[ "$(id -u)" -eq 0 ] && install -d -m 1777 /tmp/.X11-unix
mkdir -p "$work/run" "$work/home" "$work/bin"
cp -a "$build/bin/." "$work/bin/"
cp "$build/tests/tessivar-test-window" "$work/bin/"
chmod 700 "$work/run"
chown -R "$user" "$work/run" "$work/home"
# The desktop's user starts each program in a process group of its own, with a clean session.
as_user() { # LOG COMMAND...: in the background; its pid joins pids
    local log="$1"
    shift
    local env=(env -i PATH=/usr/bin:/bin HOME="$work/home" XDG_RUNTIME_DIR="$work/run"
        XDG_SESSION_TYPE=wayland LANG=C.UTF-8 "${session_env[@]}")
    if [ "$user" = "$(id -un)" ]; then
        setsid "${env[@]}" "$@" >"$log" 2>&1 &
    else
        setsid runuser -u "$user" -- "${env[@]}" "$@" >"$log" 2>&1 &
    fi
    pids+=($!)
}
run_user() { # COMMAND...: in the foreground
    if [ "$user" = "$(id -un)" ]; then
        env -i PATH=/usr/bin:/bin HOME="$work/home" XDG_RUNTIME_DIR="$work/run" "${session_env[@]}" "$@"
    else
        runuser -u "$user" -- env -i PATH=/usr/bin:/bin HOME="$work/home" XDG_RUNTIME_DIR="$work/run" \
            "${session_env[@]}" "$@"
    fi
}

# The compositor, headless, with XWayland.
session_env=()
x_before="$(ls /tmp/.X11-unix 2>/dev/null)"
case "$compositor" in
sway)
    printf 'xwayland enable\n' >"$work/sway.config"
    session_env=(WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman)
    as_user "$work/compositor.log" sway -c "$work/sway.config"
    ;;
kwin)
    # A copy without the file capabilities the package gives it, which a container may refuse.
    cp /usr/bin/kwin_wayland "$work/bin/kwin_wayland"
    as_user "$work/compositor.log" dbus-run-session -- "$work/bin/kwin_wayland" --virtual --xwayland \
        --width 1280 --height 800 --socket wayland-tessivar
    ;;
mutter)
    as_user "$work/compositor.log" dbus-run-session -- mutter --wayland --headless --virtual-monitor 1280x800 \
        --wayland-display wayland-tessivar
    ;;
esac
wayland=""
end=$((SECONDS + 30))
while [ "$SECONDS" -le "$end" ]; do
    wayland="$(cd "$work/run" && ls 2>/dev/null | grep -E '^wayland-[^.]*$' | head -n 1)"
    [ -n "$wayland" ] && break
    sleep 0.1
done
[ -n "$wayland" ] || {
    tail -n 5 "$work/compositor.log"
    skip "$compositor did not start here"
}
display=""
end=$((SECONDS + 30))
while [ "$SECONDS" -le "$end" ]; do
    display="$(comm -13 <(echo "$x_before" | sort) <(ls /tmp/.X11-unix 2>/dev/null | sort) | head -n 1)"
    [ -n "$display" ] && break
    sleep 0.1
done
[ -n "$display" ] || skip "$compositor started no XWayland"
session_env=(WAYLAND_DISPLAY="$wayland" DISPLAY=":${display#X}")
# Mutter lets X11 programs in with a cookie it writes into the runtime folder.
auth="$(ls -A "$work/run" 2>/dev/null | grep -m1 'Xwaylandauth')"
[ -n "$auth" ] && session_env+=(XAUTHORITY="$work/run/$auth")
echo "$compositor: WAYLAND_DISPLAY=$wayland DISPLAY=:${display#X}"

# The stand-in trade service, and Tessivar as the player starts it (no QT_QPA_PLATFORM).
"$work/bin/fake-trade-api" --port 0 >"$work/api" 2>/dev/null &
pids+=($!)
wait_for . "$work/api" 100 || skip "the stand-in trade service did not start"
session_env+=(TESSIVAR_TRADE_API_URL="$(head -n 1 "$work/api")")
# A proxy the tests set for the window's picture fetches reaches the session too.
[ -n "${https_proxy:-}" ] && session_env+=(https_proxy="$https_proxy")

as_user "$work/probe.log" "$work/bin/tessivar-test-window" probe
wait_for "^platform" "$work/probe.log" 100
echo "info: Qt on its own picks: $(sed -n 's/^platform //p' "$work/probe.log")"
kill -TERM -- "-${pids[-1]}" 2>/dev/null

as_user "$work/tessivar.log" "$work/bin/tessivar" --trace
wait_for "^first-frame" "$work/tessivar.log" 300 || {
    tail -n 20 "$work/tessivar.log"
    echo "FAIL: Tessivar showed no window"
    exit 1
}
echo "info: $(grep -m1 '^clipboard-sources' "$work/tessivar.log" | sed 's/ [0-9]*$//')"

failed=0
verdict() { # CASE HOLDS WHAT [WHY]
    if [ "$2" = yes ]; then echo "($1) holds: $3"; else
        echo "($1) FAILS: $3${4:+ ($4)}"
        failed=1
    fi
}

# (a) an X11 window with Tessivar's class on XWayland's display
if run_user xdotool search --class tessivar >/dev/null 2>&1; then a=yes; else a=no; fi
verdict a "$a" "Tessivar's window is an X11 window"

searches() { grep -c '^search-finished ok=1' "$work/tessivar.log"; }
priced() { # NAME SEARCHES_BEFORE: the copy came through and its search succeeded
    wait_for "^item-detected $1" "$work/tessivar.log" 300 || return 1
    local end=$((SECONDS + 30))
    while [ "$SECONDS" -le "$end" ]; do
        [ "$(searches)" -gt "$2" ] && return 0
        sleep 0.1
    done
    return 1
}

# (b) the game's stand-in on X11 has the focus; an X11 program copies and stays the owner
as_user "$work/game.log" env QT_QPA_PLATFORM=xcb "$work/bin/tessivar-test-window" "Path of Exile"
why=""
wait_for "^active" "$work/game.log" 200 || why="the X11 window did not get the focus"
printf 'Item Class: Body Armours\nRarity: Unique\nChains of Command\nSaintly Chainmail\n--------\nItem Level: 84\n' \
    >"$work/armour.txt"
before=$(searches)
as_user "$work/xclip.log" xclip -quiet -selection clipboard "$work/armour.txt"
if priced "Chains of Command" "$before"; then b=yes; else b=no; fi
verdict b "$b" "a copy by an X11 program while an X11 window has the focus is priced" "$why"

# (c) a Wayland window has the focus; wl-copy copies and stays the owner
as_user "$work/browser.log" env QT_QPA_PLATFORM=wayland "$work/bin/tessivar-test-window" "Browser"
why=()
wait_for "^active" "$work/browser.log" 200 || why+=("the Wayland window did not get the focus")
printf "Item Class: Rings\nRarity: Unique\nKaom's Sign\nCoral Ring\n--------\nItem Level: 80\n" >"$work/ring.txt"
before=$(searches)
as_user "$work/wl-copy.log" sh -c "exec wl-copy --foreground <'$work/ring.txt'"
c=no
if priced "Kaom's Sign" "$before"; then
    # Where the compositor mirrors the copy into X11 too, either side may read it first.
    if wait_for "^clipboard-read source=data-control" "$work/tessivar.log" 100; then c=yes; else
        why+=("priced, but not through data-control")
    fi
else
    why+=("not priced")
fi
grep -q "^clipboard-sources.*data-control" "$work/tessivar.log" || why+=("the compositor offers no data-control")
verdict c "$c" "a copy by wl-copy while a Wayland window has the focus is priced through data-control" \
    "$(IFS=';'; echo "${why[*]}" | sed 's/;/; /g')"
# Which source read each copy, and which reads were the other side's mirror of it.
echo "info: reads: $(grep '^clipboard-read' "$work/tessivar.log" | cut -d' ' -f2,3 | paste -sd, | sed 's/,/, /g')"
[ "$failed" -eq 0 ] || {
    echo "--- Tessivar's trace"
    grep -E '^(clipboard|item-detected|search-finished)|qt\.qpa|org\.tessivar\.app' "$work/tessivar.log" | tail -n 30
}
exit "$failed"
