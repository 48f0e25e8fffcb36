#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian 12 packages Tessivar needs to build, test and run.
# Safe to run again: when everything is present it only checks and returns.
# Packages named as arguments are installed as well (./dev fuzz adds clang's fuzzing runtime).
set -euo pipefail

packages=(
    # build; ccache makes rebuilds fast (the presets use it when it is there), clang-format
    # keeps the style, clang-tidy and clazy find faults (scripts/static-analysis.sh)
    cmake ninja-build g++ pkg-config ccache clang-format clang-tidy clazy
    # Qt 6 and coroutines
    qt6-base-dev qt6-declarative-dev qt6-httpserver-dev qt6-svg-dev libqt6test6 qcoro-qt6-dev
    qml6-module-qtquick qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript
    qml6-module-qtquick-controls qml6-module-qtquick-templates qml6-module-qtquick-layouts
    qml6-module-qtquick-window qml6-module-qttest libgl1-mesa-dri
    fonts-material-design-icons-iconfont fonts-vollkorn libxcb1-dev
    # sellers' names in Korean, Chinese and Japanese (the window falls back to it through fontconfig)
    fonts-wqy-microhei
    # the clipboard on X11 (XFixes) and through the Wayland compositor (wayland-scanner)
    libxcb-xfixes0-dev libwayland-dev
    # tests and benchmarks (valgrind: the instruction budgets of bench/instructions.sh)
    libgtest-dev libgmock-dev libbenchmark-dev openssl valgrind
    # window tests, clipboard and screenshots
    xvfb xauth x11-utils xclip xdotool imagemagick curl
    # the desktop test: a headless sway with XWayland, Qt's Wayland plug-in as players have it
    sway xwayland wl-clipboard qt6-wayland
    # the Debian package (cpack -G DEB) and the checks it passes
    dpkg-dev desktop-file-utils appstream lintian
    "$@"
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing ${#missing[@]} Debian packages: ${missing[*]}" >&2
if [ "$(id -u)" -eq 0 ]; then
    sudo=()
elif command -v sudo >/dev/null 2>&1; then
    sudo=(sudo)
else
    echo "error: these packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
