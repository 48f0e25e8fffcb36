// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "parsing/gemparser.h"

#include "parsing/clientstrings.h"
#include "parsing/itemtext.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace GemParser {

// The comparison is exact and case-sensitive: "Active Skill Gems" matches, "skill gems" does not.
bool isGemClass(QStringView itemClass)
{
    return itemClass.endsWith(ClientStrings::GEM_CLASS_SUFFIX);
}

void parseLevel(const QStringList &section, ParsedItem &item)
{
    namespace CS = ClientStrings;
    for (const QString &line : section) {
        if (!line.startsWith(CS::GEM_LEVEL))
            continue;
        QStringView rest = QStringView(line).sliced(CS::GEM_LEVEL.size());
        // The suffix is removed so that "20 (Max)" is read as "20".
        if (rest.endsWith(CS::GEM_MAX_LEVEL))
            rest.chop(CS::GEM_MAX_LEVEL.size());
        // Only a plain number: anything else is not the gem's level.
        const bool digitsOnly = !rest.isEmpty() && std::all_of(rest.begin(), rest.end(), [](QChar c) {
            return c >= u'0' && c <= u'9';
        });
        if (!digitsOnly)
            continue;
        // The first line that reads wins. If firstInteger gives nothing, the search goes on to the
        // next line.
        if (const std::optional<qint64> level = ItemText::firstInteger(rest)) {
            item.gemLevel = level;
            return;
        }
    }
}

} // namespace GemParser
