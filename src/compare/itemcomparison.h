// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "compare/comparerow.h"
#include "parsing/parseditem.h"
#include "trade/tradefetchresult.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

/**
 * The side-by-side comparison of the copied item ("Your Item", left) with one listing's
 * item ("Seller's Item", right): up to four titled sections ("Base Stats", "Implicit",
 * "Corrupted Implicit", "Explicit") of aligned rows, with the percentage difference of each
 * pair of numbers. The window's overlay and the command line's compare both show it.
 */
class ItemComparison
{
public:
    /** The sections that have at least one row, in their fixed order. */
    static QList<CompareSection> buildSections(const ParsedItem &currentItem,
                                               const TradeFetchResult::ItemListing &listing);
    /**
     * Rows in the left list's order: each left entry with the first still unpaired right
     * entry of the same key (with the difference of their numbers), or alone; then the right
     * entries nobody paired, in their order.
     */
    static QList<CompareRow> alignRows(const QList<ModEntry> &left, const QList<ModEntry> &right);
    /** The first number of the text ("+" dropped, "-" kept); none without one or when it does not read. */
    static std::optional<double> extractFirstNumber(QStringView text);
    /**
     * The text without an advanced copy's " — Unscalable Value" marker and without its kind
     * suffixes: each of ModifierText's table at most once, in the table's order.
     */
    static QString cleanModText(QString text);
    /** The matching key of a modifier line: without roll ranges ("(12-16)", "(10)"), its numbers replaced by
     * "#". */
    static QString numberKey(const QString &cleanedText);
    /**
     * The number a difference compares: the first number, except that a range ("25-50")
     * counts as its mid-point and the game's list of ranges ("10-20, 5-105", elemental
     * damage) as the sum of their mid-points, as the item's own damage figures are written.
     */
    static std::optional<double> comparedNumber(QStringView text);
};
