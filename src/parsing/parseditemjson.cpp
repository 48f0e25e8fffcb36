// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "parsing/parseditemjson.h"

#include "platform/error.h"
#include "platform/jsonread.h"
#include "platform/jsonwriter.h"

using namespace Qt::StringLiterals;
using namespace JsonRead;

// Each writer emits the members in the order of its struct's fields, and the matching reader below
// takes the same keys, so a field added to a struct needs a line in both.
void writeJson(JsonWriter &w, const StatBounds &bounds)
{
    w.beginObject().member(u"min", bounds.min).member(u"max", bounds.max).endObject();
}

// min, max and bounds go to the writer as optionals, while value, dp and tradeInvert are always
// written; statRollFromJson requires value and reads the rest with defaults.
void writeJson(JsonWriter &w, const StatRoll &roll)
{
    w.beginObject();
    w.member(u"value", roll.value);
    w.optionalMember(u"min", roll.min);
    w.optionalMember(u"max", roll.max);
    w.member(u"dp", roll.dp);
    writeOptionalRecord(w, u"bounds", roll.bounds);
    w.member(u"tradeInvert", roll.tradeInvert);
    w.endObject();
}

void writeJson(JsonWriter &w, const ParsedStat &stat)
{
    w.beginObject();
    w.member(u"statRef", stat.statRef);
    w.member(u"text", stat.text);
    w.member(u"tradeId", stat.tradeId);
    writeOptionalRecord(w, u"roll", stat.roll);
    w.member(u"disabled", stat.disabled);
    w.member(u"isNegated", stat.isNegated);
    w.member(u"minRollPercentage", stat.minRollPercentage);
    w.member(u"isHidden", stat.isHidden);
    w.optionalMember(u"option", stat.option);
    w.endObject();
}

void writeJson(JsonWriter &w, const ParsedModifier &modifier)
{
    w.beginObject();
    // The type goes out as its raw text ("crafted" for ModifierType::crafted), the same text
    // modifierTypeFromRaw reads back.
    w.member(u"type", rawValue(modifier.type));
    w.key(u"stats");
    writeRecordList(w, modifier.stats);
    w.endObject();
}

void writeJson(JsonWriter &w, const SocketsInfo &sockets)
{
    w.beginObject().optionalMember(u"linked", sockets.linked).member(u"white", sockets.white).endObject();
}

void writeJson(JsonWriter &w, const MapInfo &map)
{
    w.beginObject();
    w.optionalMember(u"tier", map.tier);
    w.optionalMember(u"itemQuantity", map.itemQuantity);
    w.optionalMember(u"itemRarity", map.itemRarity);
    w.optionalMember(u"packSize", map.packSize);
    w.optionalMember(u"moreMaps", map.moreMaps);
    w.optionalMember(u"moreScarabs", map.moreScarabs);
    w.optionalMember(u"moreCurrency", map.moreCurrency);
    w.optionalMember(u"moreDivCards", map.moreDivCards);
    w.optionalMember(u"completionReward", map.completionReward);
    w.optionalMember(u"area", map.area);
    w.endObject();
}

void writeJson(JsonWriter &w, const ParsedItem &item)
{
    w.beginObject();
    w.member(u"name", item.name);
    w.optionalMember(u"baseType", item.baseType);
    // Rarity is written as its raw text, and only when known; an item without one leaves the key
    // out, which the reader turns back into no rarity.
    if (item.rarity)
        w.member(u"rarity", rawValue(*item.rarity));
    w.optionalMember(u"category", item.category);
    w.optionalMember(u"itemLevel", item.itemLevel);
    w.optionalMember(u"quality", item.quality);
    w.optionalMember(u"gemLevel", item.gemLevel);
    w.optionalMember(u"icon", item.icon);
    w.optionalMember(u"subCategoryText", item.subCategoryText);
    w.optionalMember(u"armourAR", item.armourAR);
    w.optionalMember(u"armourEV", item.armourEV);
    w.optionalMember(u"armourES", item.armourES);
    w.optionalMember(u"armourWARD", item.armourWARD);
    w.optionalMember(u"armourBLOCK", item.armourBLOCK);
    w.optionalMember(u"weaponCRIT", item.weaponCRIT);
    w.optionalMember(u"weaponAS", item.weaponAS);
    w.optionalMember(u"weaponRANGE", item.weaponRANGE);
    w.optionalMember(u"weaponPHYSICAL", item.weaponPHYSICAL);
    w.optionalMember(u"weaponELEMENTAL", item.weaponELEMENTAL);
    writeOptionalRecord(w, u"sockets", item.sockets);
    writeOptionalRecord(w, u"mapInfo", item.mapInfo);
    w.optionalMember(u"mapBlighted", item.mapBlighted);
    // Written as an array of raw texts in list order, with repeats kept, so the reader restores
    // the same list.
    w.key(u"influences").beginArray();
    for (ItemInfluence influence : item.influences)
        w.value(rawValue(influence));
    w.endArray();
    w.member(u"isUnidentified", item.isUnidentified);
    w.member(u"isCorrupted", item.isCorrupted);
    w.member(u"isMirrored", item.isMirrored);
    w.member(u"isSplit", item.isSplit);
    w.member(u"isFractured", item.isFractured);
    w.member(u"isVeiled", item.isVeiled);
    w.member(u"isFoil", item.isFoil);
    w.member(u"isFoulborn", item.isFoulborn);
    w.key(u"modifiers");
    writeRecordList(w, item.modifiers);
    w.member(u"rawText", item.rawText);
    w.member(u"exchangeable", item.exchangeable);
    w.optionalMember(u"tradeTag", item.tradeTag);
    w.optionalMember(u"tradeDisc", item.tradeDisc);
    w.endObject();
}

QByteArray toJson(const ParsedItem &item)
{
    // One writer per item; its bytes are taken once the whole object is closed.
    JsonWriter w;
    writeJson(w, item);
    return w.take();
}

namespace {
// A field with a default: missing or null gives the default, a wrong type fails.
bool flag(const QJsonObject &o, QStringView key, const QString &path, bool fallback = false)
{
    // Used for every item flag and for dp and tradeInvert, so a document that omits a false flag
    // reads the same as one that writes it.
    return optionalBool(o, key, path).value_or(fallback);
}

// ParsedStat's lenient fields: anything unreadable gives the default.
bool lenientBool(const QJsonObject &o, QStringView key, bool fallback)
{
    const QJsonValue v = o.value(key);
    // Unlike flag, a present value of another type is not an error: "isHidden": "yes" reads as
    // false.
    return v.isBool() ? v.toBool() : fallback;
}

double lenientNumber(const QJsonObject &o, QStringView key, double fallback)
{
    const QJsonValue v = o.value(key);
    // Any JSON number counts, so "minRollPercentage": 0.9 gives 0.9, while the string "0.9" or
    // null gives the fallback.
    return v.isDouble() ? v.toDouble() : fallback;
}

ModifierType modifierType(const QJsonObject &o, const QString &path)
{
    const QString raw = requireString(o, u"type", path);
    if (const auto type = modifierTypeFromRaw(raw))
        return *type;
    // The error names the unknown text and the path of its type key, so a stored modifier of an
    // unsupported kind stops the read instead of falling back to explicit.
    throw DecodingError(u"Unknown modifier type \"%1\" at %2"_s.arg(raw, childPath(path, u"type")));
}
} // namespace

StatBounds statBoundsFromJson(const QJsonObject &o, const QString &path)
{
    // Both ends are required: a stored bounds object is read whole or not at all.
    return {requireNumber(o, u"min", path), requireNumber(o, u"max", path)};
}

StatRoll statRollFromJson(const QJsonObject &o, const QString &path)
{
    StatRoll roll;
    roll.value = requireNumber(o, u"value", path);
    roll.min = optionalNumber(o, u"min", path);
    roll.max = optionalNumber(o, u"max", path);
    roll.dp = flag(o, u"dp", path);
    // A missing bounds object leaves the roll without bounds; errors inside it carry the bounds
    // key in their path.
    if (const auto bounds = optionalObject(o, u"bounds", path))
        roll.bounds = statBoundsFromJson(*bounds, childPath(path, u"bounds"));
    roll.tradeInvert = flag(o, u"tradeInvert", path);
    return roll;
}

ParsedStat parsedStatFromJson(const QJsonObject &o, const QString &path)
{
    ParsedStat stat;
    stat.statRef = requireString(o, u"statRef", path);
    stat.text = requireString(o, u"text", path);
    stat.tradeId = requireStringList(o, u"tradeId", path);
    if (const auto roll = optionalObject(o, u"roll", path))
        stat.roll = statRollFromJson(*roll, childPath(path, u"roll"));
    // disabled is required, while the three fields after it are lenient and fall back to
    // ParsedStat's defaults, so a stat stored without isNegated, minRollPercentage or isHidden
    // still reads.
    stat.disabled = requireBool(o, u"disabled", path);
    stat.isNegated = lenientBool(o, u"isNegated", false);
    // A stored 0.5 is kept; the default 0.8 applies only when the key is absent or not a number.
    stat.minRollPercentage = lenientNumber(o, u"minRollPercentage", defaultMinRollPercentage);
    stat.isHidden = lenientBool(o, u"isHidden", false);
    stat.option = optionalInteger(o, u"option", path);
    return stat;
}

ParsedModifier parsedModifierFromJson(const QJsonObject &o, const QString &path)
{
    ParsedModifier modifier;
    modifier.type = modifierType(o, path);
    const QString statsPath = childPath(path, u"stats");
    // Unlike an item's modifiers, a modifier's stats array is required; an empty array gives a
    // modifier with no stats.
    const QJsonArray stats = requireArray(o, u"stats", path);
    // Each entry's path is its index under stats, handed both to toObject and to the stat reader,
    // so a problem inside the n-th stat is reported at that index.
    for (qsizetype i = 0; i < stats.size(); ++i)
        modifier.stats.append(
            parsedStatFromJson(toObject(stats.at(i), indexPath(statsPath, i)), indexPath(statsPath, i)));
    return modifier;
}

SocketsInfo socketsInfoFromJson(const QJsonObject &o, const QString &path)
{
    // white is required and linked optional, matching the writer, which always writes white.
    return {optionalInteger(o, u"linked", path), requireInteger(o, u"white", path)};
}

MapInfo mapInfoFromJson(const QJsonObject &o, const QString &path)
{
    // Every field is optional, so an empty object gives a MapInfo with nothing set, which still
    // differs from an item that has no mapInfo at all.
    MapInfo map;
    map.tier = optionalInteger(o, u"tier", path);
    map.itemQuantity = optionalInteger(o, u"itemQuantity", path);
    map.itemRarity = optionalInteger(o, u"itemRarity", path);
    map.packSize = optionalInteger(o, u"packSize", path);
    map.moreMaps = optionalInteger(o, u"moreMaps", path);
    map.moreScarabs = optionalInteger(o, u"moreScarabs", path);
    map.moreCurrency = optionalInteger(o, u"moreCurrency", path);
    map.moreDivCards = optionalInteger(o, u"moreDivCards", path);
    map.completionReward = optionalString(o, u"completionReward", path);
    map.area = optionalString(o, u"area", path);
    return map;
}

ParsedItem parsedItemFromJson(const QJsonObject &o, const QString &path)
{
    ParsedItem item;
    item.name = requireString(o, u"name", path);
    item.baseType = optionalString(o, u"baseType", path);
    // A missing rarity leaves it unset, but a present text that is no rarity, "Gem" for instance,
    // stops the whole read rather than being dropped.
    if (const auto raw = optionalString(o, u"rarity", path)) {
        item.rarity = itemRarityFromRaw(*raw);
        if (!item.rarity)
            throw DecodingError(u"Unknown rarity \"%1\" at %2"_s.arg(*raw, childPath(path, u"rarity")));
    }
    item.category = optionalString(o, u"category", path);
    item.itemLevel = optionalInteger(o, u"itemLevel", path);
    item.quality = optionalInteger(o, u"quality", path);
    item.gemLevel = optionalInteger(o, u"gemLevel", path);
    item.icon = optionalString(o, u"icon", path);
    item.subCategoryText = optionalString(o, u"subCategoryText", path);
    item.armourAR = optionalInteger(o, u"armourAR", path);
    item.armourEV = optionalInteger(o, u"armourEV", path);
    item.armourES = optionalInteger(o, u"armourES", path);
    item.armourWARD = optionalInteger(o, u"armourWARD", path);
    item.armourBLOCK = optionalInteger(o, u"armourBLOCK", path);
    item.weaponCRIT = optionalNumber(o, u"weaponCRIT", path);
    item.weaponAS = optionalNumber(o, u"weaponAS", path);
    item.weaponRANGE = optionalNumber(o, u"weaponRANGE", path);
    item.weaponPHYSICAL = optionalNumber(o, u"weaponPHYSICAL", path);
    item.weaponELEMENTAL = optionalNumber(o, u"weaponELEMENTAL", path);
    if (const auto sockets = optionalObject(o, u"sockets", path))
        item.sockets = socketsInfoFromJson(*sockets, childPath(path, u"sockets"));
    if (const auto map = optionalObject(o, u"mapInfo", path))
        item.mapInfo = mapInfoFromJson(*map, childPath(path, u"mapInfo"));
    item.mapBlighted = optionalString(o, u"mapBlighted", path);
    const QString influencesPath = childPath(path, u"influences");
    // A missing influences array reads as empty; each name must be one of the six influences, and
    // the first unknown one ends the read with its index in the path.
    const QStringList influences = optionalStringList(o, u"influences", path).value_or(QStringList());
    for (qsizetype i = 0; i < influences.size(); ++i) {
        const auto influence = itemInfluenceFromRaw(influences.at(i));
        if (!influence)
            throw DecodingError(
                u"Unknown influence \"%1\" at %2"_s.arg(influences.at(i), indexPath(influencesPath, i)));
        // Repeats are kept, in the stored order.
        item.influences.append(*influence);
    }
    item.isUnidentified = flag(o, u"isUnidentified", path);
    item.isCorrupted = flag(o, u"isCorrupted", path);
    item.isMirrored = flag(o, u"isMirrored", path);
    item.isSplit = flag(o, u"isSplit", path);
    item.isFractured = flag(o, u"isFractured", path);
    item.isVeiled = flag(o, u"isVeiled", path);
    item.isFoil = flag(o, u"isFoil", path);
    item.isFoulborn = flag(o, u"isFoulborn", path);
    const QString modifiersPath = childPath(path, u"modifiers");
    // A missing modifiers array gives an item without modifiers; each entry that is present must
    // read as a whole modifier.
    const QJsonArray modifiers = optionalArray(o, u"modifiers", path).value_or(QJsonArray());
    for (qsizetype i = 0; i < modifiers.size(); ++i) {
        const QString p = indexPath(modifiersPath, i);
        item.modifiers.append(parsedModifierFromJson(toObject(modifiers.at(i), p), p));
    }
    // Required like name; the reads go in field order, so of several bad fields the one earliest
    // in this order is reported.
    item.rawText = requireString(o, u"rawText", path);
    item.exchangeable = flag(o, u"exchangeable", path);
    item.tradeTag = optionalString(o, u"tradeTag", path);
    // tradeTag and tradeDisc are taken as stored, without checking them against any known value.
    item.tradeDisc = optionalString(o, u"tradeDisc", path);
    return item;
}
