// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "item/headerparser.h"

#include "data/poedatabase.h"
#include "parsing/clientstrings.h"
#include "parsing/gemparser.h"
#include "parsing/itemcategory.h"
#include "parsing/itemtext.h"

#include <QHash>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace HeaderParser {

namespace {
constexpr QStringView foulbornPrefix = u"Foulborn ";
constexpr QStringView blightedPrefix = u"Blighted ";
constexpr QStringView blightRavagedPrefix = u"Blight-ravaged ";

// The longest base type names of the game have eight words; a run of more words than this
// cannot name one. The limit keeps an absurdly long name from costing a look-up for every
// one of its quadratically many runs.
constexpr qsizetype maxWordsInBaseName = 16;

struct MapName
{
    QString line;
    std::optional<qint64> tier;
    std::optional<QString> blighted;
};

// "Blighted Jungle Valley Map (Tier 16)" -> "Jungle Valley Map", tier 16, "Blighted".
MapName readMapName(const QString &line)
{
    MapName map{line, std::nullopt, std::nullopt};
    // " (Tier 16)" ends the line: digits only, at least one.
    static constexpr QStringView tierMarker = u" (Tier ";
    const qsizetype marker = line.endsWith(u')') ? line.lastIndexOf(tierMarker) : -1;
    if (marker >= 0) {
        const QStringView digits = QStringView(line).sliced(marker + tierMarker.size()).chopped(1);
        const bool allDigits = !digits.isEmpty() && std::all_of(digits.begin(), digits.end(), [](QChar c) {
            return c >= u'0' && c <= u'9';
        });
        if (allDigits) {
            bool ok = false;
            const qint64 tier = digits.toLongLong(&ok, 10);
            if (ok)
                map.tier = tier;
            map.line.truncate(marker); // also when the digits overflow
        }
    }
    if (map.line.startsWith(blightedPrefix)) {
        map.line.remove(0, blightedPrefix.size());
        map.blighted = u"Blighted"_s;
    } else if (map.line.startsWith(blightRavagedPrefix)) {
        map.line.remove(0, blightRavagedPrefix.size());
        map.blighted = u"Blight-ravaged"_s;
    }
    return map;
}

std::optional<BaseType> firstRecord(const std::optional<QList<BaseType>> &records)
{
    if (!records || records->isEmpty())
        return std::nullopt;
    return records->first();
}

// Icon, trade tag, exchange flag and (when the record names one) category from a record.
void adopt(ParsedItem &item, const BaseType &record)
{
    item.icon = record.icon;
    item.tradeTag = record.tradeTag;
    item.exchangeable = record.exchangeable.value_or(false);
    if (record.craftable)
        item.category = record.craftable->category;
    // The trade service lists a transfigured gem as its ordinary gem with a discriminator.
    if (record.gem && record.gem->transfigured.value_or(false) && record.gem->normalVariant &&
        record.tradeDisc) {
        item.baseType = record.gem->normalVariant;
        item.tradeDisc = record.tradeDisc;
    }
}

// A unique metamorph sample is named after the boss it came from ("Merveil, the Returned's
// Brain"); its base is the sample of that organ ("Metamorph Brain").
std::optional<BaseType> sampleBase(const PoEDatabase &db, QStringView itemClass, QStringView name)
{
    namespace CS = ClientStrings;
    const qsizetype lastSpace = name.lastIndexOf(u' ');
    if (itemClass != CS::METAMORPH_SAMPLES || lastSpace < 0)
        return std::nullopt;
    const QString base = CS::METAMORPH_SAMPLE_BASE_PREFIX + name.sliced(lastSpace + 1);
    return firstRecord(db.findItemByRef(u"ITEM", base));
}

// A unique's base type, category and trade data come from the record of its base.
void resolveUniqueBase(const PoEDatabase &db, ParsedItem &item, const BaseType &unique)
{
    if (!unique.unique)
        return;
    item.baseType = unique.unique->base;
    const std::optional<QList<BaseType>> bases = db.findItemByRef(u"ITEM", unique.unique->base);
    if (!bases)
        return;
    if (bases->isEmpty()) {
        item.exchangeable = false;
        item.tradeTag.reset();
        return;
    }
    const BaseType &base = bases->first();
    if (base.craftable)
        item.category = base.craftable->category;
    item.exchangeable = base.exchangeable.value_or(false);
    item.tradeTag = base.tradeTag;
}
} // namespace

std::optional<BaseType> magicBasetype(const PoEDatabase &db, QStringView name)
{
    const QList<QStringView> words = name.split(u' ', Qt::SkipEmptyParts);
    // A name that repeats a base word ("Map Map Map ...") meets the same candidate again and
    // again; its records are decoded once. Only names the index knows are kept, so the
    // cache stays as small as the set of base names in the text.
    QHash<QString, std::optional<BaseType>> found;
    std::optional<BaseType> best;
    for (qsizetype i = 0; i < words.size(); ++i) {
        QString candidate;
        const qsizetype lastWord = std::min(words.size(), i + maxWordsInBaseName);
        for (qsizetype j = i; j < lastWord; ++j) {
            if (j > i)
                candidate += u' ';
            candidate += words.at(j);
            auto it = found.find(candidate);
            if (it == found.end()) {
                const std::optional<QList<BaseType>> records = db.findItemByRef(u"ITEM", candidate);
                if (!records)
                    continue; // not in the index: cheap to ask again
                it = found.insert(candidate, firstRecord(records));
            }
            const std::optional<BaseType> &record = it.value();
            if (record && (!best || record->refName.size() > best->refName.size()))
                best = record;
        }
    }
    return best;
}

std::optional<ParsedItem> parse(const PoEDatabase &db, const QStringList &section, const QString &rawText)
{
    namespace CS = ClientStrings;
    if (section.size() < 2)
        return std::nullopt;

    QString name;
    std::optional<QString> typeLine;
    QString itemClass;
    std::optional<ItemRarity> rarity;
    for (const QString &line : section) {
        if (line.startsWith(CS::RARITY)) {
            if (const auto r = itemRarityFromRaw(ItemText::removeAll(line, CS::RARITY)))
                rarity = r;
        } else if (line.startsWith(CS::ITEM_CLASS)) {
            itemClass = ItemText::removeAll(line, CS::ITEM_CLASS);
        } else if (name.isEmpty()) {
            name = line;
        } else {
            typeLine = line;
        }
    }

    ParsedItem item;
    if (rarity == ItemRarity::unique && name.startsWith(foulbornPrefix)) {
        name.remove(0, foulbornPrefix.size());
        item.isFoulborn = true;
    }

    if (itemClass.contains(u"Map")) {
        MapName map = readMapName(typeLine ? *typeLine : name);
        if (typeLine)
            typeLine = map.line;
        else
            name = map.line;
        item.category = ItemCategory::map.toString();
        if (map.tier) {
            item.mapInfo = MapInfo{};
            item.mapInfo->tier = map.tier;
        }
        item.mapBlighted = map.blighted;
    } else if (GemParser::isGemClass(itemClass)) {
        // Gems have no rarity; the class says what they are even when the database does not
        // know the gem (a record's own category still wins below).
        item.category = ItemCategory::gem.toString();
    }

    item.name = name;
    item.rarity = rarity;
    item.baseType = typeLine;
    item.rawText = rawText;

    if (rarity == ItemRarity::magic) {
        if (const std::optional<BaseType> base = magicBasetype(db, name)) {
            item.baseType = base->refName;
            adopt(item, *base);
        }
    } else if (rarity == ItemRarity::unique) {
        if (const std::optional<BaseType> record = firstRecord(db.findItemByRef(u"UNIQUE", name))) {
            adopt(item, *record);
            resolveUniqueBase(db, item, *record);
        } else if (const std::optional<BaseType> base =
                       firstRecord(db.findItemByRef(u"ITEM", typeLine.value_or(name)))) {
            // A unique the database does not know, or an unidentified one (its only name line
            // is its base): the base still gives category and art.
            item.baseType = base->refName;
            adopt(item, *base);
        } else if (const std::optional<BaseType> sample = sampleBase(db, itemClass, name)) {
            item.baseType = sample->refName;
            adopt(item, *sample);
        }
    } else if (const std::optional<BaseType> record =
                   firstRecord(db.findItemByRef(u"ITEM", typeLine.value_or(name)))) {
        adopt(item, *record);
    } else if (const std::optional<BaseType> base = magicBasetype(db, typeLine.value_or(name))) {
        // "Superior Ezomyte Tower Shield", "Synthesised Two-Stone Ring": a word before the
        // base's name, so the base is found the way a magic item's is.
        item.baseType = base->refName;
        adopt(item, *base);
    }
    return item;
}

} // namespace HeaderParser
