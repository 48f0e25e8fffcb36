// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "desktop/donationservice.h"
#include "desktop/updatedialog.h"
#include "desktop/updatermanager.h"

#include <QQmlEngine>
#include <QtQml/qqmlregistration.h>

// The desktop services as QML knows them: the update check with its dialog and the donate
// button's action, handed out as the instances the window program built (ViewServices).

/** The update check of the waiting screen's banner. */
struct UpdaterManagerForeign
{
    Q_GADGET
    QML_FOREIGN(UpdaterManager)
    QML_NAMED_ELEMENT(UpdaterManager)
    QML_SINGLETON
public:
    static UpdaterManager *create(QQmlEngine *, QJSEngine *);
};

struct UpdateDialogForeign
{
    Q_GADGET
    QML_FOREIGN(UpdateDialog)
    QML_NAMED_ELEMENT(UpdateDialog)
    QML_UNCREATABLE("Part of UpdaterManager")
};

/** The donate button's action. */
struct DonationServiceForeign
{
    Q_GADGET
    QML_FOREIGN(DonationService)
    QML_NAMED_ELEMENT(DonationService)
    QML_SINGLETON
public:
    static DonationService *create(QQmlEngine *, QJSEngine *);
};
