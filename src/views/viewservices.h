// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include <QJSEngine>

class AppSettings;
class AppViewModel;
class DonationService;
class PoEDatabase;
class UpdaterManager;

/**
 * The services the views' QML singletons hand out. The window program builds them once and
 * sets them here before the QML engine loads anything; tests set their own. Where no update
 * check or donation service is set (tests of other views), their singletons are inert: no
 * update feed, no donate button.
 */
namespace ViewServices {
struct Services
{
    AppViewModel *viewModel = nullptr;
    AppSettings *settings = nullptr;
    const PoEDatabase *database = nullptr;
    UpdaterManager *updater = nullptr;   // the update check behind the waiting screen's banner
    DonationService *donation = nullptr; // the donate button's action
};

void set(const Services &services);
const Services &get();

/** An object the program owns, handed to QML: the engine must never delete it. */
template<typename T> T *keptByTheProgram(T *object)
{
    if (object)
        QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
    return object;
}
} // namespace ViewServices
