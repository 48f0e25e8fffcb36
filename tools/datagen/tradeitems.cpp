// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "tradeitems.h"

#include "gamedatainputs.h"
#include "generationreport.h"
#include "itemrecords.h"

#include "parsing/itemcategory.h"

#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace TradeItems {

namespace {
// One entry of a trade item group, flattened together with its group's id; fields absent from the
// JSON read as empty strings and unique as false.
struct Entry
{
    QString group;
    QString type;
    QString name;
    QString text;
    QString disc;
    bool unique = false;
};

// Entries keep the order of groups and, within each group, the order of its entries.
QList<Entry> entriesOf(const QJsonArray &tradeItemGroups)
{
    QList<Entry> out;
    for (const QJsonValue &group : tradeItemGroups) {
        const QString groupId = group.toObject().value(u"id").toString();
        const QJsonArray entries = group.toObject().value(u"entries").toArray();
        for (const QJsonValue &value : entries) {
            const QJsonObject e = value.toObject();
            out.append({groupId, e.value(u"type").toString(), e.value(u"name").toString(),
                        e.value(u"text").toString(), e.value(u"disc").toString(),
                        e.value(u"flags").toObject().value(u"unique").toBool()});
        }
    }
    return out;
}

// The first art of that name that is not an alternate art.
QHash<QString, QJsonObject> uniqueArtByName(const QList<QJsonObject> &art)
{
    QHash<QString, QJsonObject> out;
    for (const QJsonObject &a : art) {
        const QString name = a.value(u"name").toString();
        // The first qualifying art of a name wins; later ones of the same name are ignored.
        if (name.isEmpty() || a.value(u"is_alternate_art").toBool() || out.contains(name))
            continue;
        // Art without a dds_file string is not stored, so it does not block a later art of the
        // same name that has one.
        if (a.value(u"visual_identity").toObject().value(u"dds_file").isString())
            out.insert(name, a);
    }
    return out;
}
} // namespace

// Type names of non-unique entries; a type listed in several groups appears once.
QSet<QString> baseNames(const QJsonArray &tradeItemGroups)
{
    QSet<QString> out;
    for (const Entry &e : entriesOf(tradeItemGroups)) {
        if (!e.unique && !e.type.isEmpty())
            out.insert(e.type);
    }
    return out;
}

// Builds a record for each gem-group entry whose text differs from its type and which has a
// discriminator, copying the record of the ordinary gem named by its type.
QList<BaseType> transfiguredGems(const QJsonArray &tradeItemGroups,
                                 const QHash<QString, BaseType> &baseByName, GenerationReport &report)
{
    QList<BaseType> out;
    QSet<QString> seen;
    for (const Entry &e : entriesOf(tradeItemGroups)) {
        if (e.group != u"gem" || e.unique || e.text.isEmpty() || e.disc.isEmpty() || e.text == e.type)
            continue;
        const auto base = baseByName.constFind(e.type);
        // Only a base that carries gem data can serve as the source, since the copy's gem fields
        // are written below.
        if (base == baseByName.constEnd() || !base->gem) {
            report.skip(u"transfigured gems whose ordinary gem is not shipped"_s, e.text);
            continue;
        }
        // The first entry of a given text wins; a text already shipped as a base is left to that
        // record.
        if (baseByName.contains(e.text) || seen.contains(e.text))
            continue; // the export has the variant as a base item of its own
        seen.insert(e.text);
        // Everything but the names, discriminator and the two gem fields comes from the ordinary
        // gem's record.
        BaseType gem = *base;
        gem.name = e.text;
        gem.refName = e.text;
        gem.tradeDisc = e.disc;
        gem.gem->transfigured = true;
        gem.gem->normalVariant = e.type;
        out.append(gem);
    }
    return out;
}

// Makes a record for each type the trade list has but the shipped bases lack, once per type, in
// entry order.
QList<BaseType> missingBases(const QJsonArray &tradeItemGroups, const QHash<QString, BaseType> &baseByName,
                             const QHash<QString, TradeTags::Entry> &tags, GenerationReport &report)
{
    QList<BaseType> out;
    QSet<QString> seen;
    for (const Entry &e : entriesOf(tradeItemGroups)) {
        if (e.unique || e.type.isEmpty() || baseByName.contains(e.type) || seen.contains(e.type))
            continue;
        seen.insert(e.type);
        const auto tag = tags.constFind(e.type);
        if (e.group == u"monster") {
            // Captured beasts have no art in either export; without a record their search
            // would miss the beast's type, so they are shipped without a picture.
            BaseType b;
            b.name = e.type;
            b.refName = e.type;
            b.namespace_ = u"ITEM"_s;
            if (tag != tags.constEnd() && tag->image)
                b.icon = ItemRecords::tradeImageUrl(*tag->image);
            // Beasts get the beast category so they are treated as craftable of that kind; the
            // icon is set only when the tag has an image.
            b.craftable = BaseType::CraftableInfo{ItemCategory::beast.toString(), std::nullopt, std::nullopt};
            ++report.beasts;
            out.append(b);
            continue;
        }
        // Any non-monster entry without an image in its tag is skipped and reported.
        if (tag == tags.constEnd() || !tag->image) {
            report.skip(u"items the trade service lists without art in either export (%1)"_s.arg(e.group),
                        e.type);
            continue;
        }
        BaseType b;
        b.name = e.type;
        b.refName = e.type;
        b.namespace_ = u"ITEM"_s;
        b.icon = ItemRecords::tradeImageUrl(*tag->image);
        out.append(b);
    }
    return out;
}

QList<BaseType> uniques(const GameDataInputs &in, const QHash<QString, BaseType> &baseByName,
                        GenerationReport &report)
{
    const QHash<QString, QJsonObject> art = uniqueArtByName(in.uniqueArt);
    QList<BaseType> out;
    QSet<QString> seen;
    for (const Entry &e : entriesOf(in.tradeItemGroups)) {
        if (!e.unique)
            continue;
        if (e.name.isEmpty() || e.type.isEmpty()) {
            report.skip(u"unique entries without a name or base type"_s, e.text);
            continue;
        }
        // The "\n" separator keeps keys apart that plain joining would merge, e.g. name "AB" with
        // type "C" versus name "A" with type "BC".
        const QString key = e.name + u'\n' + e.type + u'\n' + e.disc;
        if (seen.contains(key))
            continue;
        seen.insert(key);
        const auto base = baseByName.constFind(e.type);
        if (base == baseByName.constEnd()) {
            report.skip(u"uniques whose base type is not shipped"_s, u"%1 (%2)"_s.arg(e.name, e.type));
            continue;
        }
        BaseType u;
        u.name = e.name;
        u.refName = e.name;
        u.namespace_ = u"UNIQUE"_s;
        // Icon and size default to the base's values; matching art below replaces the icon and any
        // size it gives as a number.
        u.icon = base->icon;
        u.w = base->w;
        u.h = base->h;
        if (const auto a = art.constFind(e.name); a != art.constEnd()) {
            u.icon =
                ItemRecords::artUrl(a->value(u"visual_identity").toObject().value(u"dds_file").toString());
            if (a->value(u"inventory_width").isDouble())
                u.w = qint64(a->value(u"inventory_width").toDouble());
            if (a->value(u"inventory_height").isDouble())
                u.h = qint64(a->value(u"inventory_height").toDouble());
        }
        if (!e.disc.isEmpty())
            u.tradeDisc = e.disc;
        if (base->craftable)
            u.craftable = BaseType::CraftableInfo{base->craftable->category, std::nullopt, std::nullopt};
        // The unique record points to its base by the base's refName.
        u.unique = BaseType::UniqueInfo{base->refName, std::nullopt, std::nullopt};
        if (base->map)
            u.map = BaseType::MapInfo{};
        out.append(u);
    }
    // Names are gathered from every unique entry, including ones skipped above for a missing type,
    // so those are not reported a second time below.
    QSet<QString> listed;
    for (const Entry &e : entriesOf(in.tradeItemGroups)) {
        if (e.unique)
            listed.insert(e.name);
    }
    QSet<QString> reported;
    // Each art name the trade list lacks is reported once, even when the art list holds it several
    // times or as alternate art.
    for (const QJsonObject &a : in.uniqueArt) {
        const QString name = a.value(u"name").toString();
        if (name.isEmpty() || listed.contains(name) || reported.contains(name))
            continue;
        reported.insert(name);
        report.skip(
            u"uniques of the game export the trade service's item list does not have (no base type)"_s, name);
    }
    return out;
}

} // namespace TradeItems
