// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

class DonationService;
class UpdaterManager;

/**
 * The desktop services the views' QML singletons hand out: the update check behind the
 * waiting screen's banner and the donate button's action. The window program sets them
 * before the QML engine loads anything. Where none is set (tests of other views), the
 * singletons are inert: no update feed, no donate button.
 */
namespace DesktopServices {
struct Services
{
    UpdaterManager *updater = nullptr;
    DonationService *donation = nullptr;
};

void set(const Services &services);
const Services &get();
} // namespace DesktopServices
