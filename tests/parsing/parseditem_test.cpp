// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "parsing/parseditem.h"
#include "parsing/parseditemjson.h"
#include "platform/error.h"
#include "platform/jsonread.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(ItemEnumerations, RawValuesRoundTripAndRejectOtherText)
{
    // Matching is exact and case-sensitive: only the spelling used in the item text is accepted.
    // Text that names no value of the enumeration gives nullopt rather than a default.
    EXPECT_EQ(itemRarityFromRaw(u"Unique"), ItemRarity::unique);
    EXPECT_EQ(itemRarityFromRaw(u"Gem"), std::nullopt);
    EXPECT_EQ(itemRarityFromRaw(u"unique"), std::nullopt); // case matters
    EXPECT_EQ(itemInfluenceFromRaw(u"Shaper"), ItemInfluence::shaper);
    EXPECT_EQ(itemInfluenceFromRaw(u"Shaper Item"), std::nullopt);
    EXPECT_EQ(modifierTypeFromRaw(u"explicit"), ModifierType::explicit_);
    EXPECT_EQ(modifierTypeFromRaw(u"crucible"), std::nullopt);
    // Each modifier type must survive rawValue followed by modifierTypeFromRaw, so the two lists
    // of spellings cannot drift apart.
    for (ModifierType type : allModifierTypes())
        EXPECT_EQ(modifierTypeFromRaw(rawValue(type)), type);
    // Pins the number of modifier types. Adding one means updating this count and confirming the
    // round trip above still holds.
    EXPECT_EQ(allModifierTypes().size(), 10);
    EXPECT_EQ(rawValue(ModifierType::explicit_), u"explicit"_s);
}

// Built to reach the awkward parts of the writer: a partly filled sockets value and map info,
// repeated influences, one stat with a roll and one without, an escaped quote, a carriage return
// and a non-ASCII character.
ParsedItem sampleItem()
{
    ParsedItem item;
    item.name = u"Doom Knuckle"_s;
    item.baseType = u"Vermillion Ring"_s;
    item.rarity = ItemRarity::rare;
    item.category = u"Ring"_s;
    item.itemLevel = 84;
    item.weaponAS = 1.5;
    // The first field is left empty, so the JSON below holds only "white":2; an absent optional is
    // dropped, not written as null.
    item.sockets = SocketsInfo{std::nullopt, 2};
    item.mapInfo = MapInfo{};
    item.mapInfo->tier = 16;
    // The same influence twice must be kept as two entries, in order.
    item.influences = {ItemInfluence::shaper, ItemInfluence::shaper};
    item.isCorrupted = true;
    ParsedStat life;
    life.statRef = u"+# to maximum Life"_s;
    life.text = u"+45(40-50) to maximum Life"_s;
    life.tradeId = {u"explicit.stat_3299347043"_s};
    // The third field is nullopt and so has no key in the expected "roll" object, while both false
    // flags are still written.
    life.roll = StatRoll{45, 36, std::nullopt, false, StatBounds{40, 50}, false};
    life.disabled = true;
    ParsedStat noRoll;
    noRoll.statRef = u"Cannot be Frozen"_s;
    noRoll.text = u"Cannot be Frozen \"quoted\""_s;
    item.modifiers = {ParsedModifier{ModifierType::explicit_, {life, noRoll}}};
    item.rawText = u"Item Class: Rings\r\nRarity: Rare\n\u2014"_s;
    item.tradeTag = u"tag"_s;
    return item;
}

TEST(ParsedItemJson, WritesFieldsInOrderCompactAndOmitsAbsentOptionals)
{
    // Keys come in a fixed order with no whitespace. Every boolean is written even when false, and
    // so are "exchangeable" and "minRollPercentage", whose 0.8 comes from the default. Empty
    // optionals leave no key at all.
    const QByteArray expected =
        R"({"name":"Doom Knuckle","baseType":"Vermillion Ring","rarity":"Rare","category":"Ring","itemLevel":84,)"
        R"("weaponAS":1.5,"sockets":{"white":2},"mapInfo":{"tier":16},"influences":["Shaper","Shaper"],)"
        R"("isUnidentified":false,"isCorrupted":true,"isMirrored":false,"isSplit":false,"isFractured":false,)"
        R"("isVeiled":false,"isFoil":false,"isFoulborn":false,"modifiers":[{"type":"explicit","stats":[)"
        R"({"statRef":"+# to maximum Life","text":"+45(40-50) to maximum Life","tradeId":["explicit.stat_3299347043"],)"
        R"("roll":{"value":45,"min":36,"dp":false,"bounds":{"min":40,"max":50},"tradeInvert":false},"disabled":true,)"
        R"("isNegated":false,"minRollPercentage":0.8,"isHidden":false},)"
        R"({"statRef":"Cannot be Frozen","text":"Cannot be Frozen \"quoted\"","tradeId":[],"disabled":false,)"
        R"("isNegated":false,"minRollPercentage":0.8,"isHidden":false}]}],)"
        R"("rawText":"Item Class: Rings\r\nRarity: Rare\n)"
        "\xE2\x80\x94"
        R"(","exchangeable":false,"tradeTag":"tag"})";
    EXPECT_EQ(toJson(sampleItem()), expected);
}

TEST(ParsedItemJson, ReadsBackWhatItWrote)
{
    const ParsedItem item = sampleItem();
    // Reading the writer's output must give an item equal field by field, so any field added to
    // the writer also needs a reader.
    EXPECT_EQ(parsedItemFromJson(JsonRead::parseObject(toJson(item))), item);
}

TEST(ParsedItemJson, StatReadBackGivesDefaultsForMissingOrUnreadableFields)
{
    // Fields of the wrong type ("yes", 3) do not throw. They fall back to the same defaults as
    // missing fields, and a missing roll stays empty.
    const ParsedStat stat = parsedStatFromJson(JsonRead::parseObject(
        R"({"statRef":"r","text":"t","tradeId":["a"],"disabled":false,"isNegated":"yes","isHidden":3})"));
    EXPECT_DOUBLE_EQ(stat.minRollPercentage, 0.8);
    EXPECT_FALSE(stat.isNegated);
    EXPECT_FALSE(stat.isHidden);
    EXPECT_FALSE(stat.roll.has_value());
}

TEST(ParsedItemJson, StatReadBackRequiresItsFourKeys)
{
    // A stat with any one of statRef, text, tradeId or disabled missing must throw. So must a
    // tradeId array holding a non-string.
    for (const char *json :
         {R"({"text":"t","tradeId":[],"disabled":false})", R"({"statRef":"r","tradeId":[],"disabled":false})",
          R"({"statRef":"r","text":"t","disabled":false})", R"({"statRef":"r","text":"t","tradeId":[]})",
          R"({"statRef":"r","text":"t","tradeId":[1],"disabled":false})"}) {
        EXPECT_THROW(parsedStatFromJson(JsonRead::parseObject(json)), DecodingError) << json;
    }
}

TEST(ParsedItemJson, MissingKeyErrorNamesKeyAndPath)
{
    // The error comes from the fourth required stat key, "disabled", two levels down inside the
    // item.
    try {
        parsedItemFromJson(JsonRead::parseObject(
            R"({"name":"n","rawText":"r","modifiers":[{"type":"explicit","stats":[{"statRef":"r","text":"t","tradeId":[]}]}]})"));
        FAIL() << "expected a decoding error";
    } catch (const DecodingError &e) {
        // The path joins keys with dots and gives array positions in brackets, so the faulty stat
        // can be found in a large document.
        EXPECT_EQ(e.description(), u"Key \"disabled\" not found at modifiers[0].stats[0]"_s);
    }
}

} // namespace
