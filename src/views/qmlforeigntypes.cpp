// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "views/qmlforeigntypes.h"

#include "views/viewservices.h"

namespace {
// The engine must never delete what the window program owns.
template<typename T> T *keptByTheProgram(T *object)
{
    if (object)
        QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
    return object;
}
} // namespace

AppViewModel *AppViewModelForeign::create(QQmlEngine *, QJSEngine *)
{
    return keptByTheProgram(ViewServices::get().viewModel);
}

AppSettings *AppSettingsForeign::create(QQmlEngine *, QJSEngine *)
{
    return keptByTheProgram(ViewServices::get().settings);
}
