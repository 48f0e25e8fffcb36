// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "trade/pricesummary.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

/**
 * The summary line above the price table: its text, its caveat and hover text, and the
 * strip of counted prices, one mark per seller on a scale from the lowest to the highest
 * counted price (0 to 1), the typical price marked among them. Empty (hasSummary false)
 * while a search runs and when no listing counted.
 */
class PriceSummaryState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool hasSummary READ hasSummary NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QString caveat READ caveat NOTIFY changed)
    Q_PROPERTY(QString explanation READ explanation NOTIFY changed)
    Q_PROPERTY(QList<qreal> marks READ marks NOTIFY changed)
    Q_PROPERTY(qreal typicalMark READ typicalMark NOTIFY changed)

public:
    using QObject::QObject;

    const std::optional<PriceSummary> &summary() const { return m_summary; }
    void setSummary(std::optional<PriceSummary> summary);

    bool hasSummary() const { return m_summary.has_value(); }
    QString text() const;
    QString caveat() const;
    QString explanation() const;
    QList<qreal> marks() const;
    qreal typicalMark() const;

    /** Where a price sits between low and high, from 0 to 1; the middle when they are one. */
    static qreal position(double price, double low, double high);

Q_SIGNALS:
    void changed();

private:
    std::optional<PriceSummary> m_summary;
};
