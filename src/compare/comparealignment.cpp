// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
// How the two sides of a comparison pair up, and what the numbers of a pair say.
#include "compare/compareoverlayviewmodel.h"

#include <QHash>
#include <QRegularExpression>

#include <cmath>
#include <cstdio>
#include <deque>

using namespace Qt::StringLiterals;

namespace {

const QRegularExpression &numberPattern()
{
    static const QRegularExpression pattern(u"[+-]?\\d+(\\.\\d+)?"_s);
    return pattern;
}

std::optional<double> readNumber(QStringView text)
{
    QString digits = text.toString();
    digits.remove(u'+');
    bool ok = false;
    const double value = digits.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

struct Difference
{
    QString percent;
    CompareColor color;
};

/**
 * The listing's number against the item's, in percent of the item's: nothing without both
 * numbers, for an item number of 0, or within one percent.
 */
std::optional<Difference> difference(QStringView left, QStringView right)
{
    const std::optional<double> a = CompareOverlayViewModel::comparedNumber(left);
    const std::optional<double> b = CompareOverlayViewModel::comparedNumber(right);
    if (!a || !b || *a == 0)
        return std::nullopt;
    const double p = (*b - *a) / std::fabs(*a) * 100;
    if (!std::isfinite(p) || std::fabs(p) < 1.0)
        return std::nullopt;
    // C's "%.0f" rounds halves to even (2.5 gives "2"); Qt's own formatting would not.
    char digits[400];
    std::snprintf(digits, sizeof digits, "%.0f", p);
    return Difference{(p > 0 ? u"+"_s : QString()) + QString::fromLatin1(digits) + u'%',
                      p > 0 ? CompareColor::green : CompareColor::red};
}

CompareRow sideOnly(const ModEntry &entry, bool left)
{
    CompareRow row;
    (left ? row.leftText : row.rightText) = entry.text;
    (left ? row.leftColor : row.rightColor) = entry.color;
    (left ? row.leftBadge : row.rightBadge) = entry.badge;
    return row;
}

} // namespace

QString CompareOverlayViewModel::cleanModText(QString text)
{
    for (const QStringView suffix :
         {u" (implicit)", u" (crafted)", u" (fractured)", u" (enchant)", u" (scourge)"}) {
        if (text.endsWith(suffix))
            text.chop(suffix.size());
    }
    return text;
}

QString CompareOverlayViewModel::numberKey(const QString &cleanedText)
{
    // An item copied with its roll ranges writes them after each number ("+14(12-16)%"); the
    // trade site's lines never do, and the two must still pair.
    static const QRegularExpression rollRange(u"(?<=\\d)\\([+-]?\\d+(?:\\.\\d+)?-[+-]?\\d+(?:\\.\\d+)?\\)"_s);
    return QString(cleanedText).remove(rollRange).replace(numberPattern(), u"#"_s);
}

std::optional<double> CompareOverlayViewModel::extractFirstNumber(QStringView text)
{
    const QRegularExpressionMatch match = numberPattern().match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return readNumber(match.capturedView());
}

std::optional<double> CompareOverlayViewModel::comparedNumber(QStringView text)
{
    static const QRegularExpression range(u"(\\d+(?:\\.\\d+)?)-(\\d+(?:\\.\\d+)?)"_s);
    const QRegularExpressionMatch first = numberPattern().match(text);
    if (!first.hasMatch())
        return std::nullopt;
    double sum = 0;
    bool isRange = false;
    qsizetype at = first.capturedStart();
    while (true) {
        const QRegularExpressionMatch m = range.match(text, at, QRegularExpression::NormalMatch,
                                                      QRegularExpression::AnchorAtOffsetMatchOption);
        const std::optional<double> low = m.hasMatch() ? readNumber(m.capturedView(1)) : std::nullopt;
        const std::optional<double> high = m.hasMatch() ? readNumber(m.capturedView(2)) : std::nullopt;
        if (!low || !high)
            break;
        isRange = true;
        sum += (*low + *high) / 2;
        at = m.capturedEnd();
        if (!text.sliced(at).startsWith(u", "))
            break;
        at += 2;
    }
    if (isRange)
        return std::isfinite(sum) ? std::optional<double>(sum) : std::nullopt;
    return readNumber(first.capturedView());
}

QList<CompareRow> CompareOverlayViewModel::alignRows(const QList<ModEntry> &left,
                                                     const QList<ModEntry> &right)
{
    // The unpaired right entries of each key, in the right list's order: a left entry takes
    // the first of its key, which is the first unpaired right entry with that key.
    QHash<QString, std::deque<qsizetype>> unpaired;
    for (qsizetype i = 0; i < right.size(); ++i)
        unpaired[right.at(i).stripped].push_back(i);
    QList<bool> paired(right.size(), false);

    QList<CompareRow> rows;
    rows.reserve(left.size() + right.size());
    for (const ModEntry &entry : left) {
        const auto candidates = unpaired.find(entry.stripped);
        if (candidates == unpaired.end() || candidates->empty()) {
            rows.append(sideOnly(entry, true));
            continue;
        }
        const ModEntry &match = right.at(candidates->front());
        paired[candidates->front()] = true;
        candidates->pop_front();
        CompareRow row = sideOnly(entry, true);
        row.rightText = match.text;
        row.rightColor = match.color;
        row.rightBadge = match.badge;
        if (const std::optional<Difference> diff = difference(entry.text, match.text)) {
            row.diffPercent = diff->percent;
            row.diffColor = diff->color;
        }
        rows.append(std::move(row));
    }
    for (qsizetype i = 0; i < right.size(); ++i) {
        if (!paired.at(i))
            rows.append(sideOnly(right.at(i), false));
    }
    return rows;
}
