// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "app/appsettings.h"
#include "app/appviewmodel.h"
#include "app/compareoverlayviewmodel.h"
#include "app/comparerowlistmodel.h"
#include "app/leaguelistmodel.h"
#include "app/modifierlistmodel.h"
#include "app/pricelistingmodel.h"
#include "app/pricesummarystate.h"
#include "app/searchfilterstate.h"

#include <QQmlEngine>
#include <QtQml/qqmlregistration.h>

// The application core's objects as QML knows them. The core has no QML in it; these
// declarations register its types with the views' module, and the two services as
// singletons that hand out the instances the window program built (ViewServices).

/** The one view model of the window. */
struct AppViewModelForeign
{
    Q_GADGET
    QML_FOREIGN(AppViewModel)
    QML_NAMED_ELEMENT(AppViewModel)
    QML_SINGLETON
public:
    static AppViewModel *create(QQmlEngine *, QJSEngine *);
};

/** The settings kept between runs. */
struct AppSettingsForeign
{
    Q_GADGET
    QML_FOREIGN(AppSettings)
    QML_NAMED_ELEMENT(AppSettings)
    QML_SINGLETON
public:
    static AppSettings *create(QQmlEngine *, QJSEngine *);
};

struct SearchFilterStateForeign
{
    Q_GADGET
    QML_FOREIGN(SearchFilterState)
    QML_NAMED_ELEMENT(SearchFilterState)
    QML_UNCREATABLE("Part of AppViewModel")
};

struct PriceListingModelForeign
{
    Q_GADGET
    QML_FOREIGN(PriceListingModel)
    QML_NAMED_ELEMENT(PriceListingModel)
    QML_UNCREATABLE("Part of AppViewModel")
};

struct PriceSummaryStateForeign
{
    Q_GADGET
    QML_FOREIGN(PriceSummaryState)
    QML_NAMED_ELEMENT(PriceSummaryState)
    QML_UNCREATABLE("Part of AppViewModel")
};

struct LeagueListModelForeign
{
    Q_GADGET
    QML_FOREIGN(LeagueListModel)
    QML_NAMED_ELEMENT(LeagueListModel)
    QML_UNCREATABLE("Part of AppViewModel")
};

struct ModifierListModelForeign
{
    Q_GADGET
    QML_FOREIGN(ModifierListModel)
    QML_NAMED_ELEMENT(ModifierListModel)
    QML_UNCREATABLE("Part of AppViewModel")
};

/** The compare overlay's model, made by the overlay each time it opens. */
struct CompareOverlayViewModelForeign
{
    Q_GADGET
    QML_FOREIGN(CompareOverlayViewModel)
    QML_NAMED_ELEMENT(CompareOverlayViewModel)
};

struct CompareRowListModelForeign
{
    Q_GADGET
    QML_FOREIGN(CompareRowListModel)
    QML_NAMED_ELEMENT(CompareRowListModel)
    QML_UNCREATABLE("Part of CompareOverlayViewModel")
};
