// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "data/basetype.h"

#include "data/linereader.h"
#include "platform/error.h"
#include "platform/jsonread.h"
#include "platform/jsonwriter.h"

using namespace Qt::StringLiterals;
using namespace JsonRead;

namespace {
// An absent key gives nullopt rather than an empty list, so "no values" and "zero values" stay
// distinct through a round trip. Each element goes through toInteger with its own index path (for
// example "ar" then index 2), so a bad element fails the whole record and the error names the
// exact element.
std::optional<QList<qint64>> integerList(const QJsonObject &o, QStringView key, const QString &path)
{
    const auto array = optionalArray(o, key, path);
    if (!array)
        return std::nullopt;
    QList<qint64> out;
    const QString p = childPath(path, key);
    for (qsizetype i = 0; i < array->size(); ++i)
        out.append(toInteger(array->at(i), indexPath(p, i)));
    return out;
}

// An absent object is simply no reference, but a present one must carry a string "ref"; an object
// without it fails the whole record, not just this field.
std::optional<BaseType::HasStatRef> hasStatRef(const QJsonObject &o, QStringView key, const QString &path)
{
    const auto object = optionalObject(o, key, path);
    if (!object)
        return std::nullopt;
    return BaseType::HasStatRef{requireString(*object, u"ref", childPath(path, key))};
}

// Each sub-record starts its path afresh at its own key ("disc", "gem", ...) rather than nesting
// under a parent path, because the top-level record has none. Errors inside a sub-record therefore
// read relative to that key, for example "armour" then "ar" then an index.
template<typename T, typename Decode>
std::optional<T> subRecord(const QJsonObject &o, QStringView key, Decode decode)
{
    const auto object = optionalObject(o, key, {});
    if (!object)
        return std::nullopt;
    return decode(*object, key.toString());
}

// An absent list writes no key at all, while an empty one writes an empty array. The readers keep
// that difference: integerList and readIntegerList leave an absent key as nullopt.
void writeIntegers(JsonWriter &w, QStringView key, const std::optional<QList<qint64>> &values)
{
    if (!values)
        return;
    w.key(key).beginArray();
    for (qint64 v : *values)
        w.value(v);
    w.endArray();
}
} // namespace

// Only name, refName, namespace and icon are required at the top level. Every other field decodes
// to nullopt when its key is missing. Sub-records have their own required fields, so a present
// sub-record can still fail the whole decode.
BaseType BaseType::fromJson(const QJsonObject &o)
{
    BaseType b;
    b.name = requireString(o, u"name");
    b.refName = requireString(o, u"refName");
    b.namespace_ = requireString(o, u"namespace");
    b.icon = requireString(o, u"icon");
    b.w = optionalInteger(o, u"w");
    b.h = optionalInteger(o, u"h");
    b.tradeTag = optionalString(o, u"tradeTag");
    b.exchangeable = optionalBool(o, u"exchangeable");
    b.tradeDisc = optionalString(o, u"tradeDisc");
    b.disc = subRecord<Discriminators>(o, u"disc", [](const QJsonObject &d, const QString &p) {
        Discriminators r;
        r.propAR = optionalBool(d, u"propAR", p);
        r.propEV = optionalBool(d, u"propEV", p);
        r.propES = optionalBool(d, u"propES", p);
        r.hasImplicit = hasStatRef(d, u"hasImplicit", p);
        r.hasExplicit = hasStatRef(d, u"hasExplicit", p);
        r.sectionText = optionalString(d, u"sectionText", p);
        r.mapTier = optionalString(d, u"mapTier", p);
        return r;
    });
    // A craftable object must name its category; corrupted and uniqueOnly may be left out.
    b.craftable = subRecord<CraftableInfo>(o, u"craftable", [](const QJsonObject &c, const QString &p) {
        return CraftableInfo{requireString(c, u"category", p), optionalBool(c, u"corrupted", p),
                             optionalBool(c, u"uniqueOnly", p)};
    });
    b.unique = subRecord<UniqueInfo>(o, u"unique", [](const QJsonObject &u, const QString &p) {
        return UniqueInfo{requireString(u, u"base", p), optionalStringList(u, u"fixedStats", p),
                          optionalNumber(u, u"disenchantValue", p)};
    });
    b.map = subRecord<MapInfo>(o, u"map", [](const QJsonObject &m, const QString &p) {
        return MapInfo{optionalString(m, u"screenshot", p)};
    });
    // maxLevel is required here, so a "gem" object without it throws and no partial gem is kept;
    // the compact reader enforces the same rule with keys.has(3).
    b.gem = subRecord<GemInfo>(o, u"gem", [](const QJsonObject &g, const QString &p) {
        return GemInfo{optionalBool(g, u"vaal", p), optionalBool(g, u"transfigured", p),
                       optionalString(g, u"normalVariant", p), requireInteger(g, u"maxLevel", p)};
    });
    b.armour = subRecord<ArmourInfo>(o, u"armour", [](const QJsonObject &a, const QString &p) {
        return ArmourInfo{integerList(a, u"ar", p), integerList(a, u"ev", p), integerList(a, u"es", p),
                          integerList(a, u"ward", p)};
    });
    return b;
}

namespace {
// The compact reading of the same keys as fromJson() above; a change to one is a change to both.
std::optional<BaseType::HasStatRef> readHasStatRef(LineReader &r)
{
    // Any key other than "ref" makes the callback return false and rejects the line. After a
    // successful read, keys.has(0) checks that "ref" was actually present, since it is required.
    static constexpr std::array<QByteArrayView, 1> names{"ref"};
    KeySet keys(names);
    BaseType::HasStatRef ref;
    const bool read = r.object(
        [&](QByteArrayView key) { return keys.take(key) == 0 && readRequired(r, ref.ref, readString); });
    if (!read || !keys.has(0))
        return std::nullopt;
    return ref;
}

// No key is required here, so an empty object reads as a Discriminators with every field absent.
// Any key outside the seven names makes the callback return false, which rejects the whole line.
std::optional<BaseType::Discriminators> readDiscriminators(LineReader &r)
{
    static constexpr std::array<QByteArrayView, 7> names{
        "propAR", "propEV", "propES", "hasImplicit", "hasExplicit", "sectionText", "mapTier"};
    KeySet keys(names);
    BaseType::Discriminators d;
    const bool read = r.object([&](QByteArrayView key) {
        switch (keys.take(key)) {
        case 0:
            return readOptional(r, d.propAR, readBool);
        case 1:
            return readOptional(r, d.propEV, readBool);
        case 2:
            return readOptional(r, d.propES, readBool);
        case 3:
            return readOptional(r, d.hasImplicit, readHasStatRef);
        case 4:
            return readOptional(r, d.hasExplicit, readHasStatRef);
        case 5:
            return readOptional(r, d.sectionText, readString);
        case 6:
            return readOptional(r, d.mapTier, readString);
        default:
            return false;
        }
    });
    return read ? std::optional(std::move(d)) : std::nullopt;
}

std::optional<BaseType::CraftableInfo> readCraftable(LineReader &r)
{
    // Index 0, "category", is the one required key; the check after the read mirrors requireString
    // in fromJson.
    static constexpr std::array<QByteArrayView, 3> names{"category", "corrupted", "uniqueOnly"};
    KeySet keys(names);
    BaseType::CraftableInfo c;
    const bool read = r.object([&](QByteArrayView key) {
        switch (keys.take(key)) {
        case 0:
            return readRequired(r, c.category, readString);
        case 1:
            return readOptional(r, c.corrupted, readBool);
        case 2:
            return readOptional(r, c.uniqueOnly, readBool);
        default:
            return false;
        }
    });
    return read && keys.has(0) ? std::optional(std::move(c)) : std::nullopt;
}

std::optional<BaseType::UniqueInfo> readUnique(LineReader &r)
{
    // Index 0, "base", is required, matching requireString in fromJson; fixedStats and
    // disenchantValue stay nullopt when missing.
    static constexpr std::array<QByteArrayView, 3> names{"base", "fixedStats", "disenchantValue"};
    KeySet keys(names);
    BaseType::UniqueInfo u;
    const bool read = r.object([&](QByteArrayView key) {
        switch (keys.take(key)) {
        case 0:
            return readRequired(r, u.base, readString);
        case 1:
            return readOptional(r, u.fixedStats, readStringList);
        case 2:
            return readOptional(r, u.disenchantValue, readNumber);
        default:
            return false;
        }
    });
    return read && keys.has(0) ? std::optional(std::move(u)) : std::nullopt;
}

std::optional<BaseType::MapInfo> readMap(LineReader &r)
{
    // The only accepted key is optional, so "{}" reads as a MapInfo whose screenshot is absent.
    static constexpr std::array<QByteArrayView, 1> names{"screenshot"};
    KeySet keys(names);
    BaseType::MapInfo m;
    const bool read = r.object(
        [&](QByteArrayView key) { return keys.take(key) == 0 && readOptional(r, m.screenshot, readString); });
    return read ? std::optional(std::move(m)) : std::nullopt;
}

std::optional<BaseType::GemInfo> readGem(LineReader &r)
{
    // Index 3, "maxLevel", is the only required key here, so the check after the read tests
    // keys.has(3) rather than keys.has(0).
    static constexpr std::array<QByteArrayView, 4> names{"vaal", "transfigured", "normalVariant", "maxLevel"};
    KeySet keys(names);
    BaseType::GemInfo g;
    const bool read = r.object([&](QByteArrayView key) {
        switch (keys.take(key)) {
        case 0:
            return readOptional(r, g.vaal, readBool);
        case 1:
            return readOptional(r, g.transfigured, readBool);
        case 2:
            return readOptional(r, g.normalVariant, readString);
        case 3:
            return readRequired(r, g.maxLevel, readInteger);
        default:
            return false;
        }
    });
    return read && keys.has(3) ? std::optional(std::move(g)) : std::nullopt;
}

std::optional<BaseType::ArmourInfo> readArmour(LineReader &r)
{
    static constexpr std::array<QByteArrayView, 4> names{"ar", "ev", "es", "ward"};
    KeySet keys(names);
    BaseType::ArmourInfo a;
    const bool read = r.object([&](QByteArrayView key) {
        switch (keys.take(key)) {
        case 0:
            return readOptional(r, a.ar, readIntegerList);
        case 1:
            return readOptional(r, a.ev, readIntegerList);
        case 2:
            return readOptional(r, a.es, readIntegerList);
        case 3:
            return readOptional(r, a.ward, readIntegerList);
        default:
            return false;
        }
    });
    return read ? std::optional(std::move(a)) : std::nullopt;
}
} // namespace

// The name order fixes the indices in the switch below: inserting a name shifts every later case
// and the keys.has() checks. An unknown key returns false instead of being skipped. Such a line is
// then left to the full JSON decoder in fromJsonLine, which would accept it.
std::optional<BaseType> BaseType::fromCompactLine(QByteArrayView line)
{
    static constexpr std::array<QByteArrayView, 15> names{
        "name",      "refName", "namespace", "icon",   "w",   "h",   "tradeTag", "exchangeable",
        "tradeDisc", "disc",    "craftable", "unique", "map", "gem", "armour"};
    LineReader r(line);
    KeySet keys(names);
    BaseType b;
    const bool read = r.object([&](QByteArrayView key) {
        switch (keys.take(key)) {
        case 0:
            return readRequired(r, b.name, readString);
        case 1:
            return readRequired(r, b.refName, readString);
        case 2:
            return readRequired(r, b.namespace_, readString);
        case 3:
            return readRequired(r, b.icon, readString);
        case 4:
            return readOptional(r, b.w, readInteger);
        case 5:
            return readOptional(r, b.h, readInteger);
        case 6:
            return readOptional(r, b.tradeTag, readString);
        case 7:
            return readOptional(r, b.exchangeable, readBool);
        case 8:
            return readOptional(r, b.tradeDisc, readString);
        case 9:
            return readOptional(r, b.disc, readDiscriminators);
        case 10:
            return readOptional(r, b.craftable, readCraftable);
        case 11:
            return readOptional(r, b.unique, readUnique);
        case 12:
            return readOptional(r, b.map, readMap);
        case 13:
            return readOptional(r, b.gem, readGem);
        case 14:
            return readOptional(r, b.armour, readArmour);
        default:
            return false;
        }
    });
    // Indices 0 to 3 are name, refName, namespace and icon, the four fields fromJson requires.
    // atEnd() rejects a line with anything after the object, so a line the compact reader does not
    // fully consume falls through to the JSON path.
    if (!read || !r.atEnd() || !keys.has(0) || !keys.has(1) || !keys.has(2) || !keys.has(3))
        return std::nullopt;
    return b;
}

// The compact reader is tried first because it is far cheaper. Any line it declines, whether
// malformed or merely not compact, is parsed as a full JSON document. A DecodingError from either
// parsing or decoding becomes nullopt, so one bad line never aborts reading the whole file.
std::optional<BaseType> BaseType::fromJsonLine(QByteArrayView line)
{
    if (std::optional<BaseType> compact = fromCompactLine(line))
        return compact;
    try {
        return fromJson(parseObject(line));
    } catch (const DecodingError &) {
        return std::nullopt;
    }
}

// Keys are written with the same names that fromJson and fromCompactLine read, and absent
// optionals are omitted rather than written as null. Both readers treat a missing key as absent,
// so a written record reads back equal under operator==.
void writeJson(JsonWriter &w, const BaseType &b)
{
    w.beginObject();
    w.member(u"name", b.name);
    w.member(u"refName", b.refName);
    w.member(u"namespace", b.namespace_);
    w.member(u"icon", b.icon);
    w.optionalMember(u"w", b.w);
    w.optionalMember(u"h", b.h);
    w.optionalMember(u"tradeTag", b.tradeTag);
    w.optionalMember(u"exchangeable", b.exchangeable);
    w.optionalMember(u"tradeDisc", b.tradeDisc);
    if (const auto &d = b.disc) {
        w.key(u"disc").beginObject();
        w.optionalMember(u"propAR", d->propAR);
        w.optionalMember(u"propEV", d->propEV);
        w.optionalMember(u"propES", d->propES);
        // The reference is written as a nested object holding only "ref", the single key
        // readHasStatRef accepts; any extra key here would make the compact reader reject the
        // line.
        if (d->hasImplicit)
            w.key(u"hasImplicit").beginObject().member(u"ref", d->hasImplicit->ref).endObject();
        if (d->hasExplicit)
            w.key(u"hasExplicit").beginObject().member(u"ref", d->hasExplicit->ref).endObject();
        w.optionalMember(u"sectionText", d->sectionText);
        w.optionalMember(u"mapTier", d->mapTier);
        w.endObject();
    }
    // category is written unconditionally because both readers require it; the two flags follow
    // only when present.
    if (const auto &c = b.craftable) {
        w.key(u"craftable").beginObject().member(u"category", c->category);
        w.optionalMember(u"corrupted", c->corrupted).optionalMember(u"uniqueOnly", c->uniqueOnly).endObject();
    }
    if (const auto &u = b.unique) {
        w.key(u"unique").beginObject().member(u"base", u->base);
        w.optionalMember(u"fixedStats", u->fixedStats).optionalMember(u"disenchantValue", u->disenchantValue);
        w.endObject();
    }
    if (const auto &m = b.map)
        w.key(u"map").beginObject().optionalMember(u"screenshot", m->screenshot).endObject();
    if (const auto &g = b.gem) {
        w.key(u"gem").beginObject();
        w.optionalMember(u"vaal", g->vaal).optionalMember(u"transfigured", g->transfigured);
        w.optionalMember(u"normalVariant", g->normalVariant).member(u"maxLevel", g->maxLevel);
        w.endObject();
    }
    // Each armour list goes through writeIntegers, so an absent list is omitted and reads back as
    // nullopt, while an empty list reads back as an empty list.
    if (const auto &a = b.armour) {
        w.key(u"armour").beginObject();
        writeIntegers(w, u"ar", a->ar);
        writeIntegers(w, u"ev", a->ev);
        writeIntegers(w, u"es", a->es);
        writeIntegers(w, u"ward", a->ward);
        w.endObject();
    }
    w.endObject();
}
