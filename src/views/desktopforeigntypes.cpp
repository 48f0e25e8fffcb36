// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "views/desktopforeigntypes.h"

#include "platform/urlopener.h"
#include "views/viewservices.h"

namespace {
// Opens nothing: the inert services below never have an address to open.
class NoUrlOpener : public UrlOpener
{
public:
    bool open(const QUrl &) override { return false; }
};

// Made on first use, as a program that never shows these services never needs it.
UrlOpener *noOpener()
{
    static NoUrlOpener opener;
    return &opener;
}
} // namespace

// The engine deletes the inert services it asked for, never the program's.
UpdaterManager *UpdaterManagerForeign::create(QQmlEngine *, QJSEngine *)
{
    if (UpdaterManager *updater = ViewServices::get().updater)
        return ViewServices::keptByTheProgram(updater);
    // No feed: start() logs that updates are not configured and makes no updater.
    return new UpdaterManager(nullptr, noOpener(), AppcastUpdater::Settings{});
}

DonationService *DonationServiceForeign::create(QQmlEngine *, QJSEngine *)
{
    if (DonationService *donation = ViewServices::get().donation)
        return ViewServices::keptByTheProgram(donation);
    // No default page: the button is hidden.
    return new DonationService(nullptr, noOpener(), DonationService::Settings{});
}
