// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "itemrecords.h"

#include "baseitems.h"
#include "gamedatainputs.h"
#include "generationreport.h"
#include "tradeitems.h"
#include "tradetags.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ItemRecords {

// Only a trailing ".dds" is removed before ".png" is added. "Art/2DItems/Rings/Ring1.dds" becomes
// the image host's ".../Art/2DItems/Rings/Ring1.png", and a path without ".dds" simply gains
// ".png".
QString artUrl(QStringView ddsPath)
{
    QString path = ddsPath.toString();
    if (path.endsWith(u".dds"))
        path.chop(4);
    return u"https://web.poecdn.com/image/"_s + path + u".png"_s;
}

QString tradeImageUrl(QStringView imagePath)
{
    // The image path is appended directly after the host, so it must start with "/".
    return u"https://web.poecdn.com"_s + imagePath;
}

QList<BaseType> build(const GameDataInputs &in, GenerationReport &report)
{
    const QSet<QString> tradeNames = TradeItems::baseNames(in.tradeItemGroups);
    QList<BaseType> items = BaseItems::build(in, tradeNames, report);
    // Keeps the first record for each name. For the map tiers, which all share "Map", that is the
    // first tier record built, and gameExportOnly counts each name once.
    QHash<QString, BaseType> baseByName;
    for (const BaseType &b : items) {
        if (baseByName.contains(b.name))
            continue;
        baseByName.insert(b.name, b);
        // Newer than the trade service's list: searched by their type all the same.
        if (!tradeNames.contains(b.name))
            ++report.gameExportOnly;
    }
    const QList<BaseType> gems = TradeItems::transfiguredGems(in.tradeItemGroups, baseByName, report);
    report.transfiguredGems = int(gems.size());
    items += gems;
    // The tags are built before missingBases because that call takes them as an argument.
    const QHash<QString, TradeTags::Entry> tags = TradeTags::byName(in.tradeStaticGroups, report);
    items += TradeItems::missingBases(in.tradeItemGroups, baseByName, tags, report);

    // What the bulk exchange knows is priced there; its own picture is what the trade site shows.
    for (BaseType &b : items) {
        const auto tag = tags.constFind(b.name);
        if (tag == tags.constEnd())
            continue;
        b.tradeTag = tag->id;
        b.exchangeable = true;
        if (tag->image)
            b.icon = tradeImageUrl(*tag->image);
        ++report.tradeTags;
    }
    const auto byName = [](const BaseType &a, const BaseType &b) { return a.name < b.name; };
    // A stable sort keeps records that share a name in the order they were built, so they stay
    // consecutive and in builder order.
    std::stable_sort(items.begin(), items.end(), byName);
    report.baseTypes = int(items.size());

    // Uniques are sorted on their own and appended after all base types, so the two namespaces
    // never interleave.
    QList<BaseType> uniques = TradeItems::uniques(in, baseByName, report);
    std::stable_sort(uniques.begin(), uniques.end(), byName);
    report.uniques = int(uniques.size());
    return items + uniques;
}

} // namespace ItemRecords
