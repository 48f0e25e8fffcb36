// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "desktop/appversion.h"

#include <QStringList>

std::optional<AppVersion> AppVersion::parse(QStringView text)
{
    // Only the whole text is trimmed, so "1. 2" fails on the part " 2". split keeps empty parts,
    // so "", "1..2" and "1." fail at the empty-part check.
    const QList<QStringView> parts = text.trimmed().split(u'.');
    if (parts.size() > maxParts)
        return std::nullopt;
    AppVersion version;
    for (QStringView part : parts) {
        // At most nine digits keeps a part at or below 999,999,999, so the accumulation below
        // cannot overflow quint32.
        if (part.isEmpty() || part.size() > maxDigitsPerPart)
            return std::nullopt;
        quint32 value = 0;
        for (QChar c : part) {
            // Only ASCII digits: toUInt would also take "+1" and other scripts' digits.
            if (c < u'0' || c > u'9')
                return std::nullopt;
            value = value * 10 + quint32(c.unicode() - u'0');
        }
        version.m_parts.append(value);
    }
    return version;
}

QString AppVersion::toString() const
{
    QStringList parts;
    for (quint32 part : m_parts)
        parts.append(QString::number(part));
    return parts.join(u'.');
}

std::strong_ordering operator<=>(const AppVersion &a, const AppVersion &b)
{
    const qsizetype count = std::max(a.m_parts.size(), b.m_parts.size());
    for (qsizetype i = 0; i < count; ++i) {
        // value(i, 0) pads the shorter version with zeros. 1.2 against 1.2.0 is equal, and 1.10
        // against 1.9 compares 10 with 9.
        const std::strong_ordering order = a.m_parts.value(i, 0) <=> b.m_parts.value(i, 0);
        if (order != 0)
            return order;
    }
    return std::strong_ordering::equal;
}
