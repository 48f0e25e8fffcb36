// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

class AppSettings;
class AppViewModel;
class PoEDatabase;

/**
 * The services the views' QML singletons hand out. The window program builds them once and
 * sets them here before the QML engine loads anything; tests set their own.
 */
namespace ViewServices {
struct Services
{
    AppViewModel *viewModel = nullptr;
    AppSettings *settings = nullptr;
    const PoEDatabase *database = nullptr;
};

void set(const Services &services);
const Services &get();
} // namespace ViewServices
