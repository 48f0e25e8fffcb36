// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "tradestats.h"

#include "generationreport.h"
#include "placeholders.h"

#include "parsing/itemcategory.h"
#include "parsing/parseditem.h"
#include "platform/jsonread.h"

#include <QHash>
#include <QJsonObject>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace TradeStats {

namespace {
// The categories a marked text belongs to; a local stat is local to weapons when it is
// about attacks and to armour pieces when it is about defences.
QStringList localCategories(QStringView marker, QStringView text)
{
    if (marker == u"Local") {
        static const QRegularExpression defence(uR"(\b(Armour|Evasion|Energy Shield|Ward|Block)\b)"_s);
        return {defence.match(text).hasMatch() ? u"ARMOUR"_s : u"WEAPON"_s};
    }
    if (marker == u"Shields")
        return {ItemCategory::shield.toString()};
    if (marker == u"Staves")
        return {ItemCategory::staff.toString(), ItemCategory::warstaff.toString()};
    if (marker == u"Maps")
        return {ItemCategory::map.toString()};
    return {};
}
// A choice's id is also the value of its matchers, a double: kept well within its exact whole numbers.
constexpr qint64 maxChoiceId = 1000000000000000;

// The choices of an option stat: {"option": {"options": [{"id": 1, "text": "..."}, ...]}}.
// An entry without a whole-number id or a text is left out.
QList<StatOption> choicesOf(const QJsonObject &entry, GenerationReport &report)
{
    QList<StatOption> out;
    const QJsonArray options = entry.value(u"option").toObject().value(u"options").toArray();
    for (const QJsonValue &value : options) {
        const QJsonObject option = value.toObject();
        const std::optional<qint64> id = JsonRead::integerValue(option.value(u"id"));
        const QString text = option.value(u"text").toString();
        if (!id || *id < 0 || *id > maxChoiceId || text.isEmpty()) {
            report.skip(u"stat choices without a whole-number id or a text"_s, entry.value(u"id").toString());
            continue;
        }
        out.append(StatOption{*id, text});
    }
    return out;
}
} // namespace

QList<Stat> collect(const QJsonArray &statGroups, GenerationReport &report)
{
    static const QRegularExpression marker(uR"( \((Local|Shields|Staves|Maps)\)$)"_s);
    QList<Stat> stats;
    QHash<QString, qsizetype> byText;
    for (const QJsonValue &group : statGroups) {
        const QJsonArray entries = group.toObject().value(u"entries").toArray();
        for (const QJsonValue &value : entries) {
            const QJsonObject entry = value.toObject();
            const QString id = entry.value(u"id").toString();
            const QString text = entry.value(u"text").toString();
            const QString type = entry.value(u"type").toString();
            if (id.isEmpty() || text.isEmpty())
                continue;
            if (!modifierTypeFromRaw(type)) {
                report.skip(u"trade stats of kinds no modifier line has (%1)"_s.arg(type), id);
                continue;
            }
            auto at = byText.find(text);
            if (at == byText.end()) {
                Stat s;
                s.text = text;
                const QRegularExpressionMatch m = marker.match(text);
                if (m.hasMatch()) {
                    s.localTo = localCategories(m.capturedView(1), text);
                    s.matcher = Placeholders::fromTradeText(QStringView(text).first(m.capturedStart()));
                } else {
                    s.matcher = Placeholders::fromTradeText(text);
                }
                at = byText.insert(text, stats.size());
                stats.append(s);
            }
            Stat &s = stats[*at];
            s.option = s.option || entry.contains(u"option");
            if (s.options.isEmpty())
                s.options = choicesOf(entry, report);
            // Ids sharing a text and a type are different stats the item line does not tell
            // apart (an old and a new "Hatred has #% increased Mana Reservation Efficiency"):
            // all are kept, and a search asks for any of them.
            QStringList &ids = s.ids[type];
            if (!ids.contains(id))
                ids.append(id);
        }
    }
    return stats;
}

} // namespace TradeStats
