// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "views/desktopservices.h"

namespace {
DesktopServices::Services &current()
{
    static DesktopServices::Services services;
    return services;
}
} // namespace

void DesktopServices::set(const Services &services)
{
    current() = services;
}

const DesktopServices::Services &DesktopServices::get()
{
    return current();
}
