// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

class JsonWriter;

/** A line text, with "#" for each number, by which item lines show a stat. */
struct StatMatcher
{
    QString string;
    std::optional<QString> advanced;
    std::optional<bool> negate; // the text states the stat with the opposite sign ("reduced" for "increased")
    // What a line found by a text without a number means: the id of the choice it names, or
    // the number it stands for ("Gain an Endurance Charge on Kill": a chance of 100).
    std::optional<double> value;
    std::optional<QString> oils;
    bool operator==(const StatMatcher &) const = default;
};

/** One choice of a stat that takes a choice instead of a number ("Entropy" of "Allocates #"). */
struct StatOption
{
    qint64 id = 0; // what a search sends as the stat's value
    QString text;  // lines joined by "\n" for a choice that spans several
    bool operator==(const StatOption &) const = default;
};

struct StatTradeInfo
{
    std::optional<bool> inverted; // the trade service counts the stat with the opposite sign
    std::optional<bool> option;
    QMap<QString, QStringList> ids;                          // modifier type name -> trade stat ids
    std::optional<QList<StatOption>> options = std::nullopt; // JSON "options": the choices of an option stat
    bool operator==(const StatTradeInfo &) const = default;
};

struct RingAnointment
{
    double roll = 0;
    QString oils;
    bool operator==(const RingAnointment &) const = default;
};

struct DBStat
{
    QString ref;
    std::optional<bool> dp;
    QList<StatMatcher> matchers;
    qint64 better = 0;
    std::optional<QString> fromAreaMods;
    std::optional<QList<RingAnointment>> anointments;
    StatTradeInfo trade;
    bool operator==(const DBStat &) const = default;
};

/** The rule that picks one stat of a group. */
struct StatGroupResolver
{
    QString strat; // "select", "trivial-merge", "percent-merge", "flag-merge", ...
    std::optional<QList<std::optional<QString>>> test;
    std::optional<QStringList> kind;
    bool operator==(const StatGroupResolver &) const = default;
};

/** Alternative stats that share one matcher text. */
struct DBStatGroup
{
    StatGroupResolver resolve;
    QList<DBStat> stats;
    bool operator==(const DBStatGroup &) const = default;
};

/** One line of stats.ndjson. */
using DBStatOrGroup = std::variant<DBStat, DBStatGroup>;

DBStat dbStatFromJson(const QJsonObject &o);
DBStatGroup dbStatGroupFromJson(const QJsonObject &o);
/**
 * A group when the value decodes as one, else a single stat; otherwise throws
 * DecodingError "Unable to decode DBStat or DBStatGroup".
 */
DBStatOrGroup dbStatOrGroupFromJson(const QJsonValue &value);
/** Decodes one ndjson line; nullopt when it is neither a group nor a stat. */
std::optional<DBStatOrGroup> dbStatOrGroupFromJsonLine(QByteArrayView line);
/**
 * The same for a line in the compact form the data generator writes, read without a JSON
 * document (many times faster); nullopt when the line is not of that form or not a record,
 * and dbStatOrGroupFromJsonLine() must decide. Whatever it reads, that function reads alike.
 */
std::optional<DBStatOrGroup> dbStatOrGroupFromCompactLine(QByteArrayView line);

void writeJson(JsonWriter &w, const StatMatcher &matcher);
void writeJson(JsonWriter &w, const DBStat &stat);
void writeJson(JsonWriter &w, const DBStatGroup &group);
void writeJson(JsonWriter &w, const DBStatOrGroup &record);
