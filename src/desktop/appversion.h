// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <compare>
#include <optional>

/**
 * A version of Tessivar as numbers separated by dots ("1.10.2"), compared part by part as
 * numbers: 1.10 is newer than 1.9, and missing parts count as 0 (1.2 equals 1.2.0).
 */
class AppVersion
{
public:
    static constexpr int maxParts = 8;
    static constexpr int maxDigitsPerPart = 9;

    AppVersion() = default;

    /** nullopt unless the text (spaces around it aside) is 1 to 8 numbers of 1 to 9 digits each. */
    static std::optional<AppVersion> parse(QStringView text);

    QString toString() const;

    friend std::strong_ordering operator<=>(const AppVersion &a, const AppVersion &b);
    friend bool operator==(const AppVersion &a, const AppVersion &b) { return (a <=> b) == 0; }

private:
    QList<quint32> m_parts;
};
