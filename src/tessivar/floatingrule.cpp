// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "tessivar/floatingrule.h"

using namespace Qt::StringLiterals;

bool FloatingRule::isGame(const ForegroundApp &app)
{
    // The game under Steam's compatibility layer is "steam_app_238960" titled "Path of Exile";
    // under Wine its class is the executable's name, "pathofexile_x64.exe" and the like.
    for (const QString &text : {app.className, app.title}) {
        if (text.contains(u"Path of Exile"_s, Qt::CaseInsensitive) ||
            text.contains(u"PathOfExile"_s, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

bool FloatingRule::shouldFloat(bool alwaysOnTop, const std::optional<ForegroundApp> &foreground)
{
    if (!alwaysOnTop)
        return false;
    if (!foreground)
        return true;
    return foreground->isOwn || isGame(*foreground);
}
