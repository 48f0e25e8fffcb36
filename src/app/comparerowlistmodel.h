// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "compare/comparerow.h"

#include <QAbstractListModel>
#include <QList>

/**
 * The rows of a comparison's sections in one list, for a list view that draws a title bar
 * whenever sectionTitle changes. Absent texts and colours are null; colours are the names
 * of colorName().
 */
class CompareRowListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role
    {
        SectionTitleRole = Qt::UserRole + 1,
        LeftTextRole,
        LeftColorRole,
        LeftBadgeRole,
        RightTextRole,
        RightColorRole,
        RightBadgeRole,
        DiffPercentRole,
        DiffColorRole,
        IsAlternateRole, // the second, fourth, ... row of its section; every section starts plain
    };
    Q_ENUM(Role)

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const QList<CompareSection> &sections() const { return m_sections; }
    void setSections(QList<CompareSection> sections);

private:
    struct Place
    {
        qsizetype section = 0;
        qsizetype row = 0;
    };
    QList<CompareSection> m_sections;
    QList<Place> m_places; // one per row of the list
};
