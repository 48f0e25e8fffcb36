// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "data/dbstat.h"

#include "data/linereader.h"
#include "parsing/parseditem.h"
#include "platform/error.h"
#include "platform/jsonread.h"
#include "platform/jsonwriter.h"

#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <map>

using namespace Qt::StringLiterals;
using namespace JsonRead;

namespace {
// Builds a matcher from one JSON object: "string" is required and the other four keys are
// optional. Each read is handed path, so a failure can name the member it came from.
StatMatcher matcherFromJson(const QJsonObject &o, const QString &path)
{
    return StatMatcher{requireString(o, u"string", path), optionalString(o, u"advanced", path),
                       optionalBool(o, u"negate", path), optionalNumber(o, u"value", path),
                       optionalString(o, u"oils", path)};
}

// Reads the "trade" object. "ids" must be an object whose every value is a string list, "inverted"
// and "option" are optional, and "options", when present, is a list of objects that each need both
// "id" and "text".
StatTradeInfo tradeFromJson(const QJsonObject &o, const QString &path)
{
    StatTradeInfo trade;
    trade.inverted = optionalBool(o, u"inverted", path);
    trade.option = optionalBool(o, u"option", path);
    const QString idsPath = childPath(path, u"ids");
    const QJsonObject ids = requireObject(o, u"ids", path);
    // Each key of "ids" becomes one map entry, and its list is read under the path "ids" plus that
    // key, so a bad list is reported with the key it belongs to.
    for (auto it = ids.begin(); it != ids.end(); ++it)
        trade.ids.insert(it.key(), toStringList(it.value(), childPath(idsPath, it.key())));
    if (const auto options = optionalArray(o, u"options", path)) {
        const QString optionsPath = childPath(path, u"options");
        QList<StatOption> list;
        list.reserve(options->size());
        for (qsizetype i = 0; i < options->size(); ++i) {
            const QString p = indexPath(optionsPath, i);
            const QJsonObject option = toObject(options->at(i), p);
            list.append(StatOption{requireInteger(option, u"id", p), requireString(option, u"text", p)});
        }
        // Set only when the array was found, so a stat without "options" keeps nullopt while an
        // empty array gives an empty list; the writer keeps the two apart the same way.
        trade.options = std::move(list);
    }
    return trade;
}

// Decodes every element of the array with decode, each as an object at its own indexed path; the
// result keeps the array's order and length.
template<typename T, typename Decode>
QList<T> listOf(const QJsonArray &array, const QString &path, Decode decode)
{
    QList<T> out;
    out.reserve(array.size());
    for (qsizetype i = 0; i < array.size(); ++i) {
        const QString p = indexPath(path, i);
        out.append(decode(toObject(array.at(i), p), p));
    }
    return out;
}

// Reads one stat: "ref", "matchers", "better" and "trade" are required and the rest are optional.
// isCompleteStat asks for the same four members in the compact form.
DBStat statFromJson(const QJsonObject &o, const QString &path)
{
    DBStat stat;
    stat.ref = requireString(o, u"ref", path);
    stat.dp = optionalBool(o, u"dp", path);
    stat.matchers = listOf<StatMatcher>(requireArray(o, u"matchers", path), childPath(path, u"matchers"),
                                        matcherFromJson);
    stat.better = requireInteger(o, u"better", path);
    stat.fromAreaMods = optionalString(o, u"fromAreaMods", path);
    if (const auto anointments = optionalArray(o, u"anointments", path)) {
        stat.anointments = listOf<RingAnointment>(
            *anointments, childPath(path, u"anointments"), [](const QJsonObject &a, const QString &p) {
                // Each anointment needs both a numeric "roll" and a string "oils"; readAnointment
                // asks for the same two.
                return RingAnointment{requireNumber(a, u"roll", p), requireString(a, u"oils", p)};
            });
    }
    stat.trade = tradeFromJson(requireObject(o, u"trade", path), childPath(path, u"trade"));
    return stat;
}
} // namespace

// An empty path makes every error path start at the stat's own member names.
DBStat dbStatFromJson(const QJsonObject &o)
{
    return statFromJson(o, {});
}

// Reads a group: "resolve" with a required "strat" and optional "test" and "kind", then the
// required "stats", each decoded as a full stat with its index in the path. Other members of the
// object are not looked at.
DBStatGroup dbStatGroupFromJson(const QJsonObject &o)
{
    DBStatGroup group;
    const QJsonObject resolve = requireObject(o, u"resolve");
    group.resolve.strat = requireString(resolve, u"strat", u"resolve"_s);
    if (const auto test = optionalArray(resolve, u"test", u"resolve"_s)) {
        QList<std::optional<QString>> entries;
        for (qsizetype i = 0; i < test->size(); ++i) {
            const QJsonValue v = test->at(i);
            // A JSON null stays in the list as an empty entry instead of being dropped, so the
            // list keeps the array's length and positions; any other entry must be a string.
            entries.append(v.isNull() ? std::nullopt
                                      : std::optional(toString(v, indexPath(u"resolve.test"_s, i))));
        }
        group.resolve.test = entries;
    }
    group.resolve.kind = optionalStringList(resolve, u"kind", u"resolve"_s);
    group.stats = listOf<DBStat>(requireArray(o, u"stats"), u"stats"_s, statFromJson);
    return group;
}

// Tries the group form first and the stat form second, and swallows a DecodingError from either
// attempt; the error is thrown only when both fail or the value is not an object. For example, an
// object with "resolve" but no "stats" fails as a group, then decodes as a stat if it has ref,
// matchers, better and trade.
DBStatOrGroup dbStatOrGroupFromJson(const QJsonValue &value)
{
    if (value.isObject()) {
        const QJsonObject o = value.toObject();
        // Without "resolve" the group decode can only fail; skipping it spares a throw per stat.
        if (o.contains(u"resolve")) {
            try {
                return dbStatGroupFromJson(o);
            } catch (const DecodingError &) {
            }
        }
        try {
            return dbStatFromJson(o);
        } catch (const DecodingError &) {
        }
    }
    throw DecodingError(u"Unable to decode DBStat or DBStatGroup"_s);
}

namespace {
// The compact reading of the same keys as the decoders above; a change to one is a change to both.
bool readMatcher(LineReader &r, StatMatcher &m)
{
    // The case numbers below are positions in this array, so the two must change together; default
    // returns false, which fails the whole object and leaves the line to the JSON decoder.
    static constexpr std::array<QByteArrayView, 5> names{"string", "advanced", "negate", "value", "oils"};
    KeySet keys(names);
    const bool read = r.object([&](QByteArrayView key) {
        switch (keys.take(key)) {
        case 0:
            return readRequired(r, m.string, readString);
        case 1:
            return readOptional(r, m.advanced, readString);
        case 2:
            return readOptional(r, m.negate, readBool);
        case 3:
            return readOptional(r, m.value, readNumber);
        case 4:
            return readOptional(r, m.oils, readString);
        default:
            return false;
        }
    });
    // Only "string" is required, as in matcherFromJson; has(0) tells whether the name at position
    // 0 was read.
    return read && keys.has(0);
}

bool readOption(LineReader &r, StatOption &option)
{
    static constexpr std::array<QByteArrayView, 2> names{"id", "text"};
    KeySet keys(names);
    const bool read = r.object([&](QByteArrayView key) {
        switch (keys.take(key)) {
        case 0:
            return readRequired(r, option.id, readInteger);
        case 1:
            return readRequired(r, option.text, readString);
        default:
            return false;
        }
    });
    // Both members are required here, as in tradeFromJson.
    return read && keys.has(0) && keys.has(1);
}

// Records file their trade ids under modifier kinds: the kind's own name is shared instead of
// a new string made for each record.
QString tradeIdType(QByteArrayView key)
{
    // Widening each byte to a char16_t lets the key be looked up as a string view without building
    // a QString; a key of up to 16 bytes stays in the inline buffer.
    QVarLengthArray<char16_t, 16> name(key.size()); // keys are plain ASCII (LineReader::key)
    std::copy(key.begin(), key.end(), name.begin());
    // A known modifier type returns the type's own raw name string; any other key gets a new
    // Latin-1 string with the same text.
    if (const std::optional<ModifierType> type = modifierTypeFromRaw(QStringView(name.data(), name.size())))
        return rawValue(*type);
    return QString::fromLatin1(key);
}

std::optional<QMap<QString, QStringList>> readTradeIds(LineReader &r)
{
    // Filled as a standard map, which takes the lists by move, and handed to QMap whole.
    std::map<QString, QStringList> ids;
    const bool read = r.object([&](QByteArrayView key) {
        std::optional<QStringList> list = readStringList(r);
        // A type named twice is the JSON decoder's to settle.
        return list && ids.try_emplace(tradeIdType(key), std::move(*list)).second;
    });
    // The map is handed over only when every member read; otherwise nullopt, and readRequired in
    // readTrade fails the trade.
    return read ? std::optional(QMap<QString, QStringList>(std::move(ids))) : std::nullopt;
}

std::optional<StatTradeInfo> readTrade(LineReader &r)
{
    // Position 2, "ids", is the one member readTrade requires, matching tradeFromJson.
    static constexpr std::array<QByteArrayView, 4> names{"inverted", "option", "ids", "options"};
    KeySet keys(names);
    StatTradeInfo trade;
    const bool read = r.object([&](QByteArrayView key) {
        switch (keys.take(key)) {
        case 0:
            return readOptional(r, trade.inverted, readBool);
        case 1:
            return readOptional(r, trade.option, readBool);
        case 2:
            return readRequired(r, trade.ids, readTradeIds);
        case 3:
            // A null "options" is consumed and leaves the field nullopt; otherwise a list is put
            // in place and filled record by record, so an empty array gives an empty list, as in
            // the JSON decoder.
            return r.consumeNull() || readRecordsInto(r, trade.options.emplace(), readOption);
        default:
            return false;
        }
    });
    return read && keys.has(2) ? std::optional(std::move(trade)) : std::nullopt;
}

std::optional<RingAnointment> readAnointment(LineReader &r)
{
    static constexpr std::array<QByteArrayView, 2> names{"roll", "oils"};
    KeySet keys(names);
    RingAnointment a;
    const bool read = r.object([&](QByteArrayView key) {
        switch (keys.take(key)) {
        case 0:
            return readRequired(r, a.roll, readNumber);
        case 1:
            return readRequired(r, a.oils, readString);
        default:
            return false;
        }
    });
    // Both members are required, as in the JSON decoder's anointment lambda.
    return read && keys.has(0) && keys.has(1) ? std::optional(std::move(a)) : std::nullopt;
}

std::optional<StatGroupResolver> readResolver(LineReader &r)
{
    static constexpr std::array<QByteArrayView, 3> names{"strat", "test", "kind"};
    KeySet keys(names);
    StatGroupResolver resolve;
    // The two layers keep a failure apart from a null: the outer nullopt means the entry did not
    // read, and the inner one is a JSON null. For [null, "x"] the list becomes {nullopt, "x"}.
    const auto testEntry = [](LineReader &r) -> std::optional<std::optional<QString>> {
        if (r.consumeNull())
            return std::make_optional(std::optional<QString>());
        std::optional<QString> category = r.string();
        if (!category)
            return std::nullopt;
        return std::make_optional(std::move(category));
    };
    const bool read = r.object([&](QByteArrayView key) {
        switch (keys.take(key)) {
        case 0:
            return readRequired(r, resolve.strat, readString);
        case 1:
            return readOptional(r, resolve.test, [&](LineReader &r) {
                return readList<std::optional<QString>>(r, testEntry);
            });
        case 2:
            return readOptional(r, resolve.kind, readStringList);
        default:
            return false;
        }
    });
    // Only "strat" is required, as in dbStatGroupFromJson.
    return read && keys.has(0) ? std::optional(std::move(resolve)) : std::nullopt;
}

// The members of a stat, and of a group beside them: a line is read once, then taken for
// the one it holds.
constexpr std::array<QByteArrayView, 9> statOrGroupKeys{
    "ref", "dp", "matchers", "better", "fromAreaMods", "anointments", "trade", "resolve", "stats"};
// Each enumerator is the position of its key in statOrGroupKeys, from refKey 0 to statsKey 8, so
// the two must stay in the same order.
enum StatOrGroupKey
{
    refKey,
    dpKey,
    matchersKey,
    betterKey,
    fromAreaModsKey,
    anointmentsKey,
    tradeKey,
    resolveKey,
    statsKey
};

// Declared ahead because readStatMember reads a group's stats through it; the null default makes
// those nested stats plain stats.
std::optional<DBStat> readStat(LineReader &r, DBStatGroup *group = nullptr);

// Reads the member at position key into stat, or, for "resolve" and "stats", into group. Without a
// group those two fail the object, as does any position outside the enum.
bool readStatMember(LineReader &r, int key, DBStat &stat, DBStatGroup *group)
{
    switch (key) {
    case refKey:
        return readRequired(r, stat.ref, readString);
    case dpKey:
        return readOptional(r, stat.dp, readBool);
    case matchersKey:
        return readRecordsInto(r, stat.matchers, readMatcher);
    case betterKey:
        return readRequired(r, stat.better, readInteger);
    case fromAreaModsKey:
        return readOptional(r, stat.fromAreaMods, readString);
    case anointmentsKey:
        return readOptional(r, stat.anointments,
                            [](LineReader &r) { return readList<RingAnointment>(r, readAnointment); });
    case tradeKey:
        return readRequired(r, stat.trade, readTrade);
    case resolveKey:
        return group && readRequired(r, group->resolve, readResolver);
    case statsKey:
        // Each nested stat is read with no group, so a stat that carries "resolve" or "stats"
        // fails the line.
        return group && readRequired(r, group->stats, [](LineReader &r) {
                   return readList<DBStat>(r, [](LineReader &r) { return readStat(r); });
               });
    default:
        return false;
    }
}

// A stat; with a group given, also the group's members, and the line is a group when it
// has "resolve".
template<typename OnRead>
bool readStatOrGroupObject(LineReader &r, DBStat &stat, DBStatGroup *group, OnRead onRead)
{
    // One key set over all nine names serves both a stat and a group, since a line's kind is known
    // only from the keys it turns out to have.
    KeySet keys(statOrGroupKeys);
    const bool read = r.object([&](QByteArrayView key) {
        const int k = keys.take(key);
        // Within a group, "resolve" and "stats" of a stat are keys the stat does not know.
        return (group || (k != resolveKey && k != statsKey)) && readStatMember(r, k, stat, group);
    });
    // onRead judges completeness from the keys seen, and is asked only after the whole object has
    // read without a failure.
    return read && onRead(keys);
}

bool isCompleteStat(const KeySet<9> &keys)
{
    // These are the four members statFromJson requires.
    return keys.has(refKey) && keys.has(matchersKey) && keys.has(betterKey) && keys.has(tradeKey);
}

std::optional<DBStat> readStat(LineReader &r, DBStatGroup *group)
{
    DBStat stat;
    if (!readStatOrGroupObject(r, stat, group, isCompleteStat))
        return std::nullopt;
    return stat;
}
} // namespace

// Reads stat members into stat and group members into group side by side, then keeps whichever the
// keys make the line and drops the other.
std::optional<DBStatOrGroup> dbStatOrGroupFromCompactLine(QByteArrayView line)
{
    LineReader r(line);
    DBStat stat;
    DBStatGroup group;
    bool isGroup = false;
    const bool read = readStatOrGroupObject(r, stat, &group, [&](const KeySet<9> &keys) {
        // A line with "resolve" is a group when it reads as one; when it does not, the JSON
        // decoder tries it as a stat.
        isGroup = keys.has(resolveKey);
        return isGroup ? keys.has(statsKey) : isCompleteStat(keys);
    });
    // Anything left after the object refuses the compact read, so the JSON decoder gets to see the
    // line.
    if (!read || !r.atEnd())
        return std::nullopt;
    if (isGroup)
        return DBStatOrGroup(std::move(group));
    return DBStatOrGroup(std::move(stat));
}

// The compact reader is tried first. When it gives nothing, the line is parsed as a JSON document
// and decoded, and a DecodingError from that step becomes nullopt.
std::optional<DBStatOrGroup> dbStatOrGroupFromJsonLine(QByteArrayView line)
{
    if (std::optional<DBStatOrGroup> compact = dbStatOrGroupFromCompactLine(line))
        return compact;
    try {
        return dbStatOrGroupFromJson(parse(line));
    } catch (const DecodingError &) {
        return std::nullopt;
    }
}

// Writes the members in the order of readMatcher's names, and "string" is always written.
void writeJson(JsonWriter &w, const StatMatcher &m)
{
    w.beginObject().member(u"string", m.string);
    w.optionalMember(u"advanced", m.advanced).optionalMember(u"negate", m.negate);
    w.optionalMember(u"value", m.value).optionalMember(u"oils", m.oils);
    w.endObject();
}

// Members go out in the order of statOrGroupKeys, and the trade object's members in the order of
// readTrade's names.
void writeJson(JsonWriter &w, const DBStat &s)
{
    w.beginObject();
    w.member(u"ref", s.ref);
    w.optionalMember(u"dp", s.dp);
    w.key(u"matchers");
    writeRecordList(w, s.matchers);
    w.member(u"better", s.better);
    w.optionalMember(u"fromAreaMods", s.fromAreaMods);
    // Written only when present, so nullopt and an empty list come back as they went out.
    if (s.anointments) {
        w.key(u"anointments").beginArray();
        for (const RingAnointment &a : *s.anointments)
            w.beginObject().member(u"roll", a.roll).member(u"oils", a.oils).endObject();
        w.endArray();
    }
    w.key(u"trade").beginObject();
    w.optionalMember(u"inverted", s.trade.inverted).optionalMember(u"option", s.trade.option);
    w.key(u"ids").beginObject();
    // QMap iterates by key, so ids are written sorted by type name, whatever order they were read
    // in.
    for (auto it = s.trade.ids.cbegin(); it != s.trade.ids.cend(); ++it)
        w.member(it.key(), it.value());
    w.endObject();
    if (s.trade.options) {
        w.key(u"options").beginArray();
        for (const StatOption &option : *s.trade.options)
            w.beginObject().member(u"id", option.id).member(u"text", option.text).endObject();
        w.endArray();
    }
    w.endObject();
    w.endObject();
}

void writeJson(JsonWriter &w, const DBStatGroup &g)
{
    w.beginObject();
    w.key(u"resolve").beginObject().member(u"strat", g.resolve.strat);
    // An absent test list writes no key; empty entries are written as JSON null, which both
    // readers turn back into empty entries.
    if (g.resolve.test) {
        w.key(u"test").beginArray();
        for (const auto &entry : *g.resolve.test) {
            if (entry)
                w.value(*entry);
            else
                w.null();
        }
        w.endArray();
    }
    w.optionalMember(u"kind", g.resolve.kind);
    w.endObject();
    w.key(u"stats");
    writeRecordList(w, g.stats);
    w.endObject();
}

void writeJson(JsonWriter &w, const DBStatOrGroup &record)
{
    // Picks the writer by which alternative the record holds.
    std::visit([&w](const auto &r) { writeJson(w, r); }, record);
}
