// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "data/dbstat.h"
#include "tradestats.h"

#include <QList>

class StatDescriptions;
struct GenerationReport;

/** The records of stats.ndjson: stats with their matchers, and groups where stats share one text. */
namespace StatRecords {

/** The resolver word of groups whose stats differ by modifier type: the one stat with ids for the line's
 * type. */
inline constexpr char16_t byTypeStrategy[] = u"by-type";

/**
 * One line per stat, or per group of stats whose item lines read the same. Each stat's
 * matchers are its own text, then its other wordings: the stat descriptions' opposite-sign
 * texts (negate) and plain rewordings, or for stats the descriptions do not know, the
 * "increased"/"reduced" and "more"/"less" swap of its text. A wording that is another
 * stat's own text, or that stats of different lines share, stays with the first.
 *
 * Stats with one text form a group: when some are marked local to categories, a "select"
 * group tests them first and falls back to the first unmarked stat; otherwise a
 * "by-type" group. Lines follow the trade service's order of their first stat.
 */
QList<DBStatOrGroup> build(const QList<TradeStats::Stat> &stats, const StatDescriptions &descriptions,
                           GenerationReport &report);

/** "increased" <-> "reduced" and "more" <-> "less", word by word; empty when the text has none of them. */
QString swapSignWords(const QString &matcher);

/**
 * The text item lines show for one choice of an option stat: the stat's trade text with the
 * choice in place of its one "#" ("Allocates #" + "Entropy" -> "Allocates Entropy"). A choice
 * of several lines fills a one-line text once per line, the lines joined by "\n", as the game
 * writes them. Empty when the text does not have exactly one "#".
 */
QString statChoiceText(QStringView tradeText, QStringView choice);

/**
 * The trade text without a trailing note in brackets that item lines do not show ("Your
 * Maps contain # (Master)" -> "Your Maps contain #"); empty when it has no such note.
 */
QString statTextWithoutNote(const QString &tradeText);

} // namespace StatRecords
