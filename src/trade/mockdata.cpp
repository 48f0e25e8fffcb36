// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "trade/mockdata.h"

#include "parsing/itemcategory.h"

using namespace Qt::StringLiterals;

namespace {

// The roll repeats value in its first two fields and leaves the others empty or false, describing
// a single fixed number.
ParsedStat stat(const QString &statRef, const QString &text, const QString &tradeId, double value)
{
    ParsedStat s;
    s.statRef = statRef;
    s.text = text;
    // The trade id is a list holding the one id given.
    s.tradeId = {tradeId};
    s.roll = StatRoll{value, value, std::nullopt, false, std::nullopt, false};
    return s;
}

} // namespace

QString MockData::chainsOfCommandRawText()
{
    // The item's text as the game copies it, with sections split by "--------" lines. Its figures
    // match the fields set in chainsOfCommandItem.
    return u"Item Class: Body Armours\n"
           u"Rarity: Unique\n"
           u"Chains of Command\n"
           u"Saintly Chainmail\n"
           u"--------\n"
           u"Armour: 1180 (augmented)\n"
           u"Energy Shield: 243 (augmented)\n"
           u"--------\n"
           u"Requirements:\n"
           u"Level: 70\n"
           u"Str: 153\n"
           u"Int: 153\n"
           u"--------\n"
           u"Sockets: B-B-R-R-B-G \n"
           u"--------\n"
           u"Item Level: 84\n"
           u"--------\n"
           u"Socketed Gems are Supported by Level 30 Generosity\n"
           u"+52 to Intelligence\n"
           u"186% increased Armour and Energy Shield\n"
           u"+1 to maximum number of Summoned Totems\n"
           u"--------\n"
           u"A leader is bound to those who follow.\n"_s;
}

ParsedItem MockData::chainsOfCommandItem()
{
    // The fields repeat the raw text: item level 84, armour 1180, energy shield 243.
    ParsedItem item;
    item.name = u"Chains of Command"_s;
    item.baseType = u"Saintly Chainmail"_s;
    item.rarity = ItemRarity::unique;
    item.category = ItemCategory::bodyArmour.toString();
    item.itemLevel = 84;
    item.icon = u"https://web.poecdn.com/image/Art/2DItems/Armours/BodyArmours/ChainsOfCommand.png"_s;
    item.armourAR = 1180;
    item.armourES = 243;
    // Six matches the six sockets in the raw text's socket line.
    item.sockets = SocketsInfo{6, 0};
    // There is one explicit modifier per mod line, each with one stat. The statRef puts "#" where
    // the text has its number, and that number is the roll value.
    item.modifiers = {
        ParsedModifier{ModifierType::explicit_,
                       {stat(u"Socketed Gems are Supported by Level # Generosity"_s,
                             u"Socketed Gems are Supported by Level 30 Generosity"_s,
                             u"explicit.stat_2566390555"_s, 30)}},
        ParsedModifier{
            ModifierType::explicit_,
            {stat(u"+# to Intelligence"_s, u"+52 to Intelligence"_s, u"explicit.stat_328541901"_s, 52)}},
        ParsedModifier{
            ModifierType::explicit_,
            {stat(u"#% increased Armour and Energy Shield"_s, u"186% increased Armour and Energy Shield"_s,
                  u"explicit.stat_3523867985"_s, 186)}},
        ParsedModifier{ModifierType::explicit_,
                       {stat(u"+# to maximum number of Summoned Totems"_s,
                             u"+1 to maximum number of Summoned Totems"_s, u"explicit.stat_429867172"_s, 1)}},
    };
    // The raw text comes from the same function as above, so the parsed fields and the text stay
    // in step.
    item.rawText = chainsOfCommandRawText();
    return item;
}

QList<TradeFetchResult::ItemListing> MockData::mockListings()
{
    // The listings vary on purpose. One seller is afk and the item corrupted with an implicit mod.
    // One price is in divine, from a seller with an empty character name and no online status. One
    // listing has no price at all. Every item carries rolls that differ from the parsed item's.
    static const QByteArray answer = R"({"result": [
      {"id": "5e1b0c9d7a3f", "listing": {"indexed": "2026-03-30T18:04:11Z",
        "price": {"amount": 45, "currency": "chaos"},
        "account": {"name": "ashfall_cartel#4812", "lastCharacterName": "EmberWarden", "online": {"status": "online"}}},
       "item": {"ilvl": 84, "name": "Chains of Command", "baseType": "Saintly Chainmail",
        "explicitMods": ["Socketed Gems are Supported by Level 30 Generosity", "+55 to Intelligence",
                         "192% increased Armour and Energy Shield", "+1 to maximum number of Summoned Totems"],
        "properties": [{"name": "Armour", "type": 16, "values": [["1204", 1]]},
                       {"name": "Energy Shield", "type": 18, "values": [["248", 1]]}]}},
      {"id": "0c44e8a1b2d9", "listing": {"indexed": "2026-03-28T09:41:55Z",
        "price": {"amount": 52.5, "currency": "chaos"},
        "account": {"name": "mossgrave#0091", "lastCharacterName": "Quillbrand", "online": {"status": "afk"}}},
       "item": {"ilvl": 79, "name": "Chains of Command", "baseType": "Saintly Chainmail", "corrupted": true,
        "implicitMods": ["+1 to Level of Socketed Gems"],
        "explicitMods": ["Socketed Gems are Supported by Level 30 Generosity", "+48 to Intelligence",
                         "171% increased Armour and Energy Shield", "+1 to maximum number of Summoned Totems"]}},
      {"id": "9f3a61c07e52", "listing": {"indexed": "2026-03-19T22:10:03Z",
        "price": {"amount": 1, "currency": "divine"},
        "account": {"name": "thornback#7733", "lastCharacterName": ""}},
       "item": {"ilvl": 86, "name": "Chains of Command", "baseType": "Saintly Chainmail",
        "explicitMods": ["Socketed Gems are Supported by Level 30 Generosity", "+60 to Intelligence",
                         "200% increased Armour and Energy Shield", "+1 to maximum number of Summoned Totems"]}},
      {"id": "b7d2e4f61a08", "listing": {"indexed": "2026-02-11T13:00:00Z",
        "account": {"name": "lanternfish#2220", "lastCharacterName": "SableHarrow", "online": {"status": "online"}}},
       "item": {"ilvl": 70, "name": "Chains of Command", "baseType": "Saintly Chainmail",
        "explicitMods": ["Socketed Gems are Supported by Level 30 Generosity", "+40 to Intelligence",
                         "160% increased Armour and Energy Shield", "+1 to maximum number of Summoned Totems"]}}
    ]})";
    // The JSON is built once, but it is decoded on every call. Decoding is strict, so an error in
    // the literal would throw here rather than at start-up.
    return TradeFetchResult::decode(answer).result;
}
