// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "generationreport.h"

using namespace Qt::StringLiterals;

// Prints three summary lines. The item total is baseTypes + uniques, and transfiguredGems, beasts
// and gameExportOnly are shown as parts of baseTypes. The stats line total adds single stats,
// select groups and by-type groups, while stats counts stats inside groups as well.
void GenerationReport::print(QTextStream &out, bool details) const
{
    out << u"items.ndjson: %1 records: %2 base types (%3 transfigured gems, %4 beasts, %5 only in the game "
           u"export), %6 uniques; %7 with a trade tag\n"_s.arg(baseTypes + uniques)
               .arg(baseTypes)
               .arg(transfiguredGems)
               .arg(beasts)
               .arg(gameExportOnly)
               .arg(uniques)
               .arg(tradeTags);
    out << u"stats.ndjson: %1 lines: %2 single stats, %3 select groups, %4 by-type groups (%5 stats)\n"_s
               .arg(singleStatLines + selectGroups + byTypeGroups)
               .arg(singleStatLines)
               .arg(selectGroups)
               .arg(byTypeGroups)
               .arg(stats);
    out << u"matchers: %1 (%2 negated from the stat descriptions, %3 negated by word swap, %4 other "
           u"wordings, %5 choices of option stats, %6 spanning several lines)\n"_s.arg(matchers)
               .arg(negatedMatchers)
               .arg(swappedMatchers)
               .arg(alternativeMatchers)
               .arg(choiceMatchers)
               .arg(multiLineMatchers);
    // With nothing skipped, the "left out" section is left out entirely.
    if (skipped.isEmpty())
        return;
    out << u"left out:\n"_s;
    // QMap iterates in key order, so reasons print sorted. Each reason shows its count, and with
    // details its inputs in the order skip() recorded them.
    for (auto it = skipped.cbegin(); it != skipped.cend(); ++it) {
        out << u"  %1: %2\n"_s.arg(it.key()).arg(it->size());
        if (details) {
            for (const QString &input : *it)
                out << u"    "_s << input << u'\n';
        }
    }
}
