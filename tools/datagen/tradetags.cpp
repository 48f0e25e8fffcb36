// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "tradetags.h"

#include "generationreport.h"

#include <QJsonObject>
#include <QMap>

using namespace Qt::StringLiterals;

namespace TradeTags {

// Entries are grouped by text and a decision is made only after every group is read, so a text
// listed twice is never kept with whichever identifier came first; each left-out entry gets a
// report line.
QHash<QString, Entry> byName(const QJsonArray &staticGroups, GenerationReport &report)
{
    QMap<QString, QList<Entry>> candidates; // ordered, so the report lists texts alike on every run
    for (const QJsonValue &group : staticGroups) {
        const QJsonArray entries = group.toObject().value(u"entries").toArray();
        for (const QJsonValue &value : entries) {
            const QJsonObject entry = value.toObject();
            const QString id = entry.value(u"id").toString();
            const QString text = entry.value(u"text").toString();
            // Entries without an id or a text, and separators, are dropped without any report
            // line.
            if (id.isEmpty() || text.isEmpty() || id == u"sep")
                continue;
            if (entry.contains(u"subtext")) {
                report.skip(
                    u"exchange identifiers of one tier of an item (the name does not tell the tier)"_s,
                    u"%1 (%2)"_s.arg(text, id));
                continue;
            }
            Entry e{id, std::nullopt};
            // Only a string image is taken; any other JSON kind leaves the image unset.
            if (entry.value(u"image").isString())
                e.image = entry.value(u"image").toString();
            candidates[text].append(e);
        }
    }
    QHash<QString, Entry> out;
    for (auto it = candidates.cbegin(); it != candidates.cend(); ++it) {
        // For a text under ids a and b nothing is inserted, and the report line reads "text (a,
        // b)".
        if (it->size() == 1) {
            out.insert(it.key(), it->first());
            continue;
        }
        QStringList ids;
        for (const Entry &e : *it)
            ids.append(e.id);
        report.skip(u"exchange identifiers whose text several identifiers share"_s,
                    u"%1 (%2)"_s.arg(it.key(), ids.join(u", "_s)));
    }
    return out;
}

} // namespace TradeTags
