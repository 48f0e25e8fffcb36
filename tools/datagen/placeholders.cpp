// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "placeholders.h"

#include "item/modifiersparser.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace Placeholders {

QString fromItemLine(QStringView line)
{
    return ModifiersParser::replaceNumbersWithPlaceholdersAdvanced(line).placeholderString;
}

QString fromTradeText(QStringView text)
{
    // A sample number in every slot, then the item parser's own rule: whatever sign or
    // neighbouring literal the trade text writes, the result is what an item line gives.
    QString sample = text.toString();
    sample.replace(u'#', u'1');
    return fromItemLine(sample);
}

QString fromDescriptionText(QStringView text)
{
    static const QRegularExpression slot(uR"(\{\d*(?::[^}]*)?\})"_s);
    QString sample = text.toString();
    sample.replace(slot, u"1"_s);
    return fromItemLine(sample);
}

} // namespace Placeholders
