// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
// The kind suffixes both the modifier matching and the comparison read; their number
// patterns are tested through each (the placeholders, the comparison's number keys).
#include "common/printers.h"
#include "parsing/modifiertext.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using ModifierText::kindSuffixes;
using ModifierText::kindSuffixOf;

namespace {

// The name of the kind the line's suffix names, "none" without one: readable failures.
QString kindOf(const QString &line)
{
    const std::optional<ModifierText::KindSuffix> suffix = kindSuffixOf(line);
    return suffix ? rawValue(suffix->type) : u"none"_s;
}

TEST(KindSuffixes, ALineEndsWithOneSuffixWhateverTheTablesOrder)
{
    // The modifier matching takes the first suffix of the table that the line ends with:
    // the table's order must not decide which, even for stacked suffixes.
    for (const auto &inner : kindSuffixes) {
        for (const auto &outer : kindSuffixes) {
            const QString line = u"+10% to Fire Resistance"_s + inner.text + outer.text;
            SCOPED_TRACE(line.toStdString());
            EXPECT_EQ(kindOf(line), rawValue(outer.type));
        }
    }
}

TEST(KindSuffixes, OnlyAtTheEndAndOnlyTheGamesFive)
{
    EXPECT_EQ(kindOf(u"Adds 10 to 20 Fire Damage (crafted)"_s), u"crafted"_s);
    EXPECT_EQ(kindOf(u"+14% to Cold Resistance (implicit)"_s), u"implicit"_s);
    EXPECT_EQ(kindOf(u"+45 to maximum Life"_s), u"none"_s);
    EXPECT_EQ(kindOf(u"a (crafted) b"_s), u"none"_s);
    EXPECT_EQ(kindOf(u"a (veiled)"_s), u"none"_s);
    EXPECT_EQ(kindOf(u"a(crafted)"_s), u"none"_s);
    EXPECT_EQ(kindOf(u" (Crafted)"_s), u"none"_s);
    EXPECT_EQ(kindOf(QString()), u"none"_s);
}

} // namespace
