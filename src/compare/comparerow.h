// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "compare/comparecolor.h"

#include <QList>
#include <QString>

#include <optional>

/** One line of one side of a comparison, before the two sides are aligned. */
struct ModEntry
{
    QString text; // the line as shown
    CompareColor color = CompareColor::primary;
    std::optional<QString> badge; // "Explicit", "Crafted", ...; absent for base stats and implicits
    QString stripped;             // the matching key: entries of the two sides pair when their keys are equal
    bool operator==(const ModEntry &) const = default;
};

/**
 * One displayed row: the copied item's line on the left, the listing's on the right, and
 * the difference of their numbers when both sides have one. A row's identity is its place
 * in its section; a comparison never changes once built.
 */
struct CompareRow
{
    std::optional<QString> leftText; // absent when only the listing has the line
    std::optional<CompareColor> leftColor;
    std::optional<QString> leftBadge;
    std::optional<QString> rightText; // absent when only the item has the line
    std::optional<CompareColor> rightColor;
    std::optional<QString> rightBadge;
    std::optional<QString> diffPercent; // "+12%", "-8%"; absent when there is nothing to compare
    std::optional<CompareColor> diffColor;
    bool operator==(const CompareRow &) const = default;
};

struct CompareSection
{
    QString title;
    QList<CompareRow> rows;
    bool operator==(const CompareSection &) const = default;
};
