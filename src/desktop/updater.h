// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "desktop/appcast.h"

#include <QString>

#include <optional>

/**
 * What an updater reports, in the order it happens within one update check (one cycle):
 * the feed loaded, then a valid update found or none; or the check aborted. Every cycle ends
 * with didFinishUpdateCycle. Called on the main thread.
 */
class UpdaterDelegate
{
public:
    virtual ~UpdaterDelegate();
    /** The feed was fetched and read; the appcast holds the items with a readable version. */
    virtual void didFinishLoading(const Appcast &appcast) = 0;
    /** The newest item whose version is newer than the running one. */
    virtual void didFindValidUpdate(const AppcastItem &item) = 0;
    /** The feed has no newer version. */
    virtual void didNotFindUpdate() = 0;
    /** No update, for a reason worth telling (the feed had no item with a readable version). */
    virtual void didNotFindUpdate(const QString &error) = 0;
    /** The check could not be made: the feed could not be fetched or read. */
    virtual void didAbortWithError(const QString &error) = 0;
    /** The end of a cycle; the error of an aborted one. */
    virtual void didFinishUpdateCycle(const std::optional<QString> &error) = 0;
};

/** The updater's own dialog, shown only for checks that the player asked for. */
class UpdaterUserDriver
{
public:
    virtual ~UpdaterUserDriver();
    virtual void showCheckingForUpdates() = 0;
    virtual void showUpdateFound(const AppcastItem &item) = 0;
    virtual void showUpToDate() = 0;
    virtual void showUpdaterError(const QString &error) = 0;
};

/** The update framework, as UpdaterManager uses it. It starts when it is made. */
class Updater
{
public:
    virtual ~Updater();
    /** A quiet check: reports only to the delegate. */
    virtual void checkForUpdateInformation() = 0;
    /** The player's check: reports to the delegate and shows its outcome in the dialog. */
    virtual void checkForUpdates() = 0;
};
