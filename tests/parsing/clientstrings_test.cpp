// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "parsing/clientstrings.h"

#include <gtest/gtest.h>

namespace {

// One row holds the name used for the test and its output, the string under test, and the bytes it
// must encode to.
struct Exact
{
    const char *name;
    QStringView text;
    const char *utf8;
};

// Lets gtest print a row by its name instead of dumping its fields.
void PrintTo(const Exact &c, std::ostream *os)
{
    *os << c.name;
}

class ClientStringsBytes : public ::testing::TestWithParam<Exact>
{
};

// Compares the UTF-8 encoding, so a stray space, a changed case or a different dash fails even
// where the text looks alike.
TEST_P(ClientStringsBytes, AreByteExact)
{
    EXPECT_EQ(GetParam().text.toUtf8(), QByteArray(GetParam().utf8)) << GetParam().name;
}

// The texts whose blanks, case or punctuation the parsers depend on.
INSTANTIATE_TEST_SUITE_P(
    Table, ClientStringsBytes,
    ::testing::Values(
        Exact{"RARITY", ClientStrings::RARITY, "Rarity: "},
        Exact{"ITEM_CLASS", ClientStrings::ITEM_CLASS, "Item Class: "},
        Exact{"RARITY_DIVCARD", ClientStrings::RARITY_DIVCARD, "Divination Card"},
        Exact{"UNSCALABLE_VALUE", ClientStrings::UNSCALABLE_VALUE, " \xE2\x80\x94 Unscalable Value"},
        Exact{"INCURSION_OPEN", ClientStrings::INCURSION_OPEN, "Open Rooms:"},
        Exact{"INCURSION_OBSTRUCTED", ClientStrings::INCURSION_OBSTRUCTED, "Obstructed Rooms:"},
        Exact{"QUALITY", ClientStrings::QUALITY, "Quality: "},
        Exact{"GEM_LEVEL", ClientStrings::GEM_LEVEL, "Level: "},
        Exact{"FLASK_CHARGES_SUFFIX", ClientStrings::FLASK_CHARGES_SUFFIX, " Charges"},
        Exact{"FLASK_CHARGES_CONSUMES_SUFFIX", ClientStrings::FLASK_CHARGES_CONSUMES_SUFFIX,
              " Charges on use"},
        Exact{"FLASK_LASTS", ClientStrings::FLASK_LASTS, "Lasts "},
        Exact{"CRAFTED_PREFIX", ClientStrings::CRAFTED_PREFIX, "Master Crafted Prefix Modifier"},
        Exact{"MAP_MORE_DIVINATION_CARDS", ClientStrings::MAP_MORE_DIVINATION_CARDS,
              "More Divination Cards: "}),
    [](const auto &info) { return std::string(info.param.name); });

// The three escaped bytes and the 18 ASCII characters around them make 21. "Divination Card" is 15
// UTF-16 units, which is what size() counts for this view.
TEST(ClientStrings, UnscalableValueIsTwentyOneUtf8Bytes)
{
    EXPECT_EQ(ClientStrings::UNSCALABLE_VALUE.toUtf8().size(), 21);
    EXPECT_EQ(ClientStrings::RARITY_DIVCARD.size(), 15);
}

} // namespace
