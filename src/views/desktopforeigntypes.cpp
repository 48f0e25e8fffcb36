// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "views/desktopforeigntypes.h"

#include "platform/urlopener.h"
#include "views/desktopservices.h"

namespace {
// Opens nothing: the inert services below never have an address to open.
class NoUrlOpener : public UrlOpener
{
public:
    bool open(const QUrl &) override { return false; }
};

NoUrlOpener s_noOpener;

// The engine must never delete what the window program owns; it deletes the inert ones it asked for.
template<typename T> T *keptByTheProgram(T *object)
{
    QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
    return object;
}
} // namespace

UpdaterManager *UpdaterManagerForeign::create(QQmlEngine *, QJSEngine *)
{
    if (UpdaterManager *updater = DesktopServices::get().updater)
        return keptByTheProgram(updater);
    // No feed: start() logs that updates are not configured and makes no updater.
    return new UpdaterManager(nullptr, &s_noOpener, AppcastUpdater::Settings{});
}

DonationService *DonationServiceForeign::create(QQmlEngine *, QJSEngine *)
{
    if (DonationService *donation = DesktopServices::get().donation)
        return keptByTheProgram(donation);
    // No default page: the button is hidden.
    return new DonationService(nullptr, &s_noOpener, DonationService::Settings{});
}
