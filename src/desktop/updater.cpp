// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "desktop/updater.h"

UpdaterDelegate::~UpdaterDelegate() = default;
UpdaterUserDriver::~UpdaterUserDriver() = default;
Updater::~Updater() = default;
