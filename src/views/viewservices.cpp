// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "views/viewservices.h"

namespace {
ViewServices::Services &current()
{
    static ViewServices::Services services;
    return services;
}
} // namespace

void ViewServices::set(const Services &services)
{
    current() = services;
}

const ViewServices::Services &ViewServices::get()
{
    return current();
}
