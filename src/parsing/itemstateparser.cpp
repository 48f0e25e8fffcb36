// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "parsing/itemstateparser.h"

#include "parsing/clientstrings.h"

#include <array>
#include <utility>

namespace ItemStateParser {

namespace {
// Each line must equal its text exactly.
constexpr std::array<std::pair<QStringView, ItemInfluence>, 6> influenceLines{{
    {ClientStrings::INFLUENCE_CRUSADER, ItemInfluence::crusader},
    {ClientStrings::INFLUENCE_ELDER, ItemInfluence::elder},
    {ClientStrings::INFLUENCE_HUNTER, ItemInfluence::hunter},
    {ClientStrings::INFLUENCE_REDEEMER, ItemInfluence::redeemer},
    {ClientStrings::INFLUENCE_SHAPER, ItemInfluence::shaper},
    {ClientStrings::INFLUENCE_WARLORD, ItemInfluence::warlord},
}};
} // namespace

// Flags are only ever set, never cleared, so parsing several sections keeps what earlier ones
// found. A line can set an influence and also be checked against the flag words.
void parse(const QStringList &section, ParsedItem &item)
{
    namespace CS = ClientStrings;
    for (const QString &line : section) {
        // The outer loop runs over lines, so influences are appended in the text's line order, not
        // this table's. A repeated line is appended again.
        for (const auto &[text, influence] : influenceLines) {
            if (line == text)
                item.influences.append(influence);
        }
        // "Unmodifiable" sets the same isCorrupted flag as "Corrupted".
        if (line == CS::CORRUPTED || line == CS::UNMODIFIABLE)
            item.isCorrupted = true;
        else if (line == CS::UNIDENTIFIED)
            item.isUnidentified = true;
        else if (line == CS::MIRRORED)
            item.isMirrored = true;
        else if (line == CS::SPLIT)
            item.isSplit = true;
        else if (line == CS::FOIL_UNIQUE)
            item.isFoil = true;
    }
}

} // namespace ItemStateParser
