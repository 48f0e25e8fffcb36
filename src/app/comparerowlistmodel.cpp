// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "app/comparerowlistmodel.h"

namespace {
// An absent value becomes an invalid QVariant, so the view gets no value at all rather than an
// empty string.
QVariant orNull(const std::optional<QString> &text)
{
    return text ? QVariant(*text) : QVariant();
}

// A colour goes out as its colorName() text, never as the enum value.
QVariant orNull(const std::optional<CompareColor> &color)
{
    return color ? QVariant(colorName(*color)) : QVariant();
}
} // namespace

int CompareRowListModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: only the invalid root index has rows.
    return parent.isValid() ? 0 : int(m_places.size());
}

QVariant CompareRowListModel::data(const QModelIndex &index, int role) const
{
    // Rows that are out of range, and child indexes, are turned away here, before the at() lookups
    // below.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    // The place maps a list row to its section and its row within it. For example, sections of 2
    // and 3 rows give (0,0),(0,1),(1,0),(1,1),(1,2), so list row 3 is section 1, row 1.
    const Place place = m_places.at(index.row());
    const CompareSection &section = m_sections.at(place.section);
    const CompareRow &row = section.rows.at(place.row);
    switch (role) {
    case SectionTitleRole:
        return section.title;
    case LeftTextRole:
        return orNull(row.leftText);
    case LeftColorRole:
        return orNull(row.leftColor);
    case LeftBadgeRole:
        return orNull(row.leftBadge);
    case RightTextRole:
        return orNull(row.rightText);
    case RightColorRole:
        return orNull(row.rightColor);
    case RightBadgeRole:
        return orNull(row.rightBadge);
    case DiffPercentRole:
        return orNull(row.diffPercent);
    case DiffColorRole:
        return orNull(row.diffColor);
    case IsAlternateRole:
        // This counts from the row within its section, not from the list row, so each section
        // restarts plain. In the example above, list row 3 is alternate.
        return place.row % 2 == 1;
    default:
        return {};
    }
}

QHash<int, QByteArray> CompareRowListModel::roleNames() const
{
    return {
        {SectionTitleRole, "sectionTitle"}, {LeftTextRole, "leftText"},       {LeftColorRole, "leftColor"},
        {LeftBadgeRole, "leftBadge"},       {RightTextRole, "rightText"},     {RightColorRole, "rightColor"},
        {RightBadgeRole, "rightBadge"},     {DiffPercentRole, "diffPercent"}, {DiffColorRole, "diffColor"},
        {IsAlternateRole, "isAlternate"},
    };
}

void CompareRowListModel::setSections(QList<CompareSection> sections)
{
    // The flat index is rebuilt inside the reset, so no view reads m_places while it disagrees
    // with m_sections.
    beginResetModel();
    m_sections = std::move(sections);
    m_places.clear();
    for (qsizetype s = 0; s < m_sections.size(); ++s) {
        for (qsizetype r = 0; r < m_sections.at(s).rows.size(); ++r)
            m_places.append({s, r});
    }
    endResetModel();
}
