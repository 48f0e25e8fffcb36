// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "platform/wholenumber.h"

#include <QString>

#include <cmath>

std::optional<qint64> wholeNumber(double value)
{
    // -2^63 and 2^63 are exact doubles: the range is [-2^63, 2^63).
    constexpr double limit = 9223372036854775808.0;
    if (!std::isfinite(value) || std::trunc(value) != value || value >= limit || value < -limit)
        return std::nullopt;
    return static_cast<qint64>(value);
}

std::optional<qint64> wholeNumberFromText(QStringView text)
{
    const QStringView digits = text.startsWith(u'-') ? text.sliced(1) : text;
    if (digits.isEmpty() || digits.size() > 19) // qint64 has at most 19 digits
        return std::nullopt;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    bool ok = false;
    const qint64 value = text.toLongLong(&ok); // refuses what does not fit
    return ok ? std::optional(value) : std::nullopt;
}

std::optional<std::optional<qint64>> boundFromText(QStringView text)
{
    return boundFromText(text, wholeNumberFromText);
}
