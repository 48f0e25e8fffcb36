// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "views/qmlforeigntypes.h"

#include "views/viewservices.h"

// QML's singleton factory: the engines are unused, and the view model ViewServices holds is
// returned.
AppViewModel *AppViewModelForeign::create(QQmlEngine *, QJSEngine *)
{
    return ViewServices::keptByTheProgram(ViewServices::get().viewModel);
}

// Same for the settings object ViewServices holds.
AppSettings *AppSettingsForeign::create(QQmlEngine *, QJSEngine *)
{
    return ViewServices::keptByTheProgram(ViewServices::get().settings);
}
