// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "platform/decimalnumber.h"

#include "platform/wholenumber.h"

#include <QString>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
// Checks a typed decimal's shape by hand before Qt converts it, so only an optional sign, one to
// fifteen whole digits and up to six fraction digits pass; decimalBoundFromText hands this check
// to the shared bound reader, and decimalBoundText writes a bound back to six decimals at most.
constexpr qsizetype maxWholeDigits = 15; // exact as a double
constexpr qsizetype maxFractionDigits = 6;

bool allDigits(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}
} // namespace

std::optional<double> decimalFromText(QStringView text)
{
    const QStringView unsignedText = text.startsWith(u'-') ? text.sliced(1) : text;
    const qsizetype point = unsignedText.indexOf(u'.');
    const QStringView whole = point < 0 ? unsignedText : unsignedText.first(point);
    const QStringView fraction = point < 0 ? QStringView() : unsignedText.sliced(point + 1);
    if (whole.isEmpty() || whole.size() > maxWholeDigits || !allDigits(whole))
        return std::nullopt;
    // A point must have digits after it: "5." is refused.
    if (point >= 0 && (fraction.isEmpty() || fraction.size() > maxFractionDigits || !allDigits(fraction)))
        return std::nullopt;
    bool ok = false;
    const double value = text.toDouble(&ok); // the C locale: "." whatever the player's
    return ok ? std::optional(value) : std::nullopt;
}

std::optional<std::optional<double>> decimalBoundFromText(QStringView text)
{
    return boundFromText(text, decimalFromText);
}

QString decimalBoundText(const std::optional<double> &value)
{
    if (!value)
        return {};
    // As many decimals as a field takes, trailing zeros dropped: "1.2", not "1.2000000000000002".
    QString text = QString::number(*value, 'f', int(maxFractionDigits));
    // 1.5 prints as "1.500000" and is chopped to "1.5"; 5 prints as "5.000000", becomes "5." and
    // then "5".
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    // -0.0000001 prints as "-0.000000" and is chopped to "-0", which is shown as "0".
    return text == u"-0" ? u"0"_s : text;
}
