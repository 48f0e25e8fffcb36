// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "data/dbstat.h"

#include "platform/error.h"
#include "platform/jsonread.h"
#include "platform/jsonwriter.h"

using namespace Qt::StringLiterals;
using namespace JsonRead;

namespace {
StatMatcher matcherFromJson(const QJsonObject &o, const QString &path)
{
    return StatMatcher{requireString(o, u"string", path), optionalString(o, u"advanced", path),
                       optionalBool(o, u"negate", path), optionalNumber(o, u"value", path),
                       optionalString(o, u"oils", path)};
}

StatTradeInfo tradeFromJson(const QJsonObject &o, const QString &path)
{
    StatTradeInfo trade;
    trade.inverted = optionalBool(o, u"inverted", path);
    trade.option = optionalBool(o, u"option", path);
    const QString idsPath = childPath(path, u"ids");
    const QJsonObject ids = requireObject(o, u"ids", path);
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
        trade.options = std::move(list);
    }
    return trade;
}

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
                return RingAnointment{requireNumber(a, u"roll", p), requireString(a, u"oils", p)};
            });
    }
    stat.trade = tradeFromJson(requireObject(o, u"trade", path), childPath(path, u"trade"));
    return stat;
}
} // namespace

DBStat dbStatFromJson(const QJsonObject &o)
{
    return statFromJson(o, {});
}

DBStatGroup dbStatGroupFromJson(const QJsonObject &o)
{
    DBStatGroup group;
    const QJsonObject resolve = requireObject(o, u"resolve");
    group.resolve.strat = requireString(resolve, u"strat", u"resolve"_s);
    if (const auto test = optionalArray(resolve, u"test", u"resolve"_s)) {
        QList<std::optional<QString>> entries;
        for (qsizetype i = 0; i < test->size(); ++i) {
            const QJsonValue v = test->at(i);
            entries.append(v.isNull() ? std::nullopt
                                      : std::optional(toString(v, indexPath(u"resolve.test"_s, i))));
        }
        group.resolve.test = entries;
    }
    group.resolve.kind = optionalStringList(resolve, u"kind", u"resolve"_s);
    group.stats = listOf<DBStat>(requireArray(o, u"stats"), u"stats"_s, statFromJson);
    return group;
}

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

std::optional<DBStatOrGroup> dbStatOrGroupFromJsonLine(QByteArrayView line)
{
    try {
        return dbStatOrGroupFromJson(parse(line));
    } catch (const DecodingError &) {
        return std::nullopt;
    }
}

void writeJson(JsonWriter &w, const StatMatcher &m)
{
    w.beginObject().member(u"string", m.string);
    w.optionalMember(u"advanced", m.advanced).optionalMember(u"negate", m.negate);
    w.optionalMember(u"value", m.value).optionalMember(u"oils", m.oils);
    w.endObject();
}

void writeJson(JsonWriter &w, const DBStat &s)
{
    w.beginObject();
    w.member(u"ref", s.ref);
    w.optionalMember(u"dp", s.dp);
    w.key(u"matchers");
    writeRecordList(w, s.matchers);
    w.member(u"better", s.better);
    w.optionalMember(u"fromAreaMods", s.fromAreaMods);
    if (s.anointments) {
        w.key(u"anointments").beginArray();
        for (const RingAnointment &a : *s.anointments)
            w.beginObject().member(u"roll", a.roll).member(u"oils", a.oils).endObject();
        w.endArray();
    }
    w.key(u"trade").beginObject();
    w.optionalMember(u"inverted", s.trade.inverted).optionalMember(u"option", s.trade.option);
    w.key(u"ids").beginObject();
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
    std::visit([&w](const auto &r) { writeJson(w, r); }, record);
}
