#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Regenerates the pictures in docs/screenshots: the window's real views over sample data,
# rendered offscreen (no display needed). The scenes are listed in
# src/tessivar/screenshotscenes.cpp.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
preset="${PRESET:-default}"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" --target tessivar
QT_LOGGING_RULES="*.info=false;qt.*=false;default.warning=false" \
    "build/$preset/bin/tessivar" --screenshot docs/screenshots
