// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
// The two sides of a comparison: what each side lists, how the lines pair up, and what the
// numbers of a pair say.
#include "compare/itemcomparison.h"

#include "parsing/clientstrings.h"
#include "parsing/itemtext.h"
#include "parsing/modifiertext.h"

#include <QHash>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <cstdio>
#include <deque>

using namespace Qt::StringLiterals;

using ItemDetails = TradeFetchResult::ItemListing::ItemDetails;

namespace {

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
    const std::optional<double> a = ItemComparison::comparedNumber(left);
    const std::optional<double> b = ItemComparison::comparedNumber(right);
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

/** The shortest form that reads back to the same value, always with a decimal part: 37.5, 70.0. */
QString decimalText(double value)
{
    QString text = QString::number(value, 'f', QLocale::FloatingPointShortest);
    if (!text.contains(u'.'))
        text += u".0"_s;
    return text;
}

QList<ModEntry> itemBaseStats(const ParsedItem &item)
{
    QList<ModEntry> entries;
    const auto add = [&entries](const QString &text, const QString &key) {
        entries.append({text, CompareColor::primary, std::nullopt, key});
    };
    const auto addInteger = [&add](const std::optional<qint64> &value, const QString &label,
                                   const QString &suffix = {}) {
        if (value)
            add(label + u": "_s + QString::number(*value) + suffix, label);
    };
    // A damage figure too large to be finite is no figure at all.
    const auto addDecimal = [&add](const std::optional<double> &value, const QString &label,
                                   const QString &suffix = {}) {
        if (value && std::isfinite(*value))
            add(label + u": "_s + decimalText(*value) + suffix, label);
    };

    if (item.subCategoryText)
        add(*item.subCategoryText, *item.subCategoryText);
    if (item.quality)
        add(u"Quality: +"_s + QString::number(*item.quality) + u'%', u"Quality"_s);
    addInteger(item.armourAR, u"Armour"_s);
    addInteger(item.armourEV, u"Evasion Rating"_s);
    addInteger(item.armourES, u"Energy Shield"_s);
    addInteger(item.armourWARD, u"Ward"_s);
    addInteger(item.armourBLOCK, u"Chance to Block"_s, u"%"_s);
    addDecimal(item.weaponPHYSICAL, u"Physical Damage"_s);
    addDecimal(item.weaponELEMENTAL, u"Elemental Damage"_s);
    addDecimal(item.weaponCRIT, u"Critical Strike Chance"_s, u"%"_s);
    addDecimal(item.weaponAS, u"Attacks per Second"_s);
    addDecimal(item.weaponRANGE, u"Weapon Range"_s, u" metres"_s);
    return entries;
}

QString valueText(const TradeItemPropertyValue &value)
{
    if (const auto *number = std::get_if<qint64>(&value.value))
        return QString::number(*number);
    return std::get<QString>(value.value);
}

/**
 * "Name: value" from the first value of the first value group, or the name with the value in
 * its "%0" or "{0}" placeholder. A "Name: value" property with several groups lists the first
 * value of each, as the game writes elemental damage ("10-20, 5-105"): its first range alone
 * would set one element against the item's sum over all of them.
 */
QString propertyText(const TradeItemProperty &property)
{
    QStringList values;
    for (const QList<TradeItemPropertyValue> &group :
         property.values.value_or(QList<QList<TradeItemPropertyValue>>{})) {
        if (group.isEmpty())
            break;
        values.append(valueText(group.first()));
    }
    if (values.isEmpty() || values.first().isEmpty())
        return property.name;
    QString text = property.name;
    if (text.contains(u"%0"))
        return text.replace(u"%0"_s, values.first());
    if (text.contains(u"{0}"))
        return text.replace(u"{0}"_s, values.first());
    return text + u": "_s + values.join(u", "_s);
}

QList<ModEntry> listingProperties(const ItemDetails &item)
{
    QList<ModEntry> entries;
    for (const TradeItemProperty &property : item.properties.value_or(QList<TradeItemProperty>{})) {
        QString text = propertyText(property);
        const qsizetype colon = text.indexOf(u':');
        QString key = colon < 0 ? text : text.left(colon);
        entries.append({std::move(text), CompareColor::primary, std::nullopt, std::move(key)});
    }
    return entries;
}

struct Look
{
    CompareColor color = CompareColor::primary;
    std::optional<QString> badge;
};

/** How a modifier kind's lines look on either side. */
Look lookOf(ModifierType type)
{
    switch (type) {
    case ModifierType::implicit:
        return {CompareColor::implicitMod, std::nullopt};
    case ModifierType::explicit_:
        return {CompareColor::explicitMod, u"Explicit"_s};
    case ModifierType::crafted:
        return {CompareColor::craftedMod, u"Crafted"_s};
    case ModifierType::fractured:
        return {CompareColor::fracturedMod, u"Fractured"_s};
    case ModifierType::enchant:
        return {CompareColor::enchantMod, u"Enchant"_s};
    default: { // scourge, veiled, necropolis, imbued
        const QString raw = rawValue(type);
        return {CompareColor::primary, raw.left(1).toUpper() + raw.mid(1)};
    }
    }
}

ModEntry modEntry(const QString &line, ModifierType type)
{
    QString text = ItemComparison::cleanModText(line);
    QString key = ItemComparison::numberKey(text);
    Look look = lookOf(type);
    return {std::move(text), look.color, std::move(look.badge), std::move(key)};
}

QList<ModEntry> itemModifiers(const ParsedItem &item, bool implicits)
{
    QList<ModEntry> entries;
    for (const ParsedModifier &modifier : item.modifiers) {
        if (modifier.type == ModifierType::pseudo || (modifier.type == ModifierType::implicit) != implicits)
            continue;
        for (const ParsedStat &stat : modifier.stats)
            entries.append(modEntry(stat.text, modifier.type));
    }
    return entries;
}

void appendMods(QList<ModEntry> &entries, const std::optional<QStringList> &lines, ModifierType type)
{
    for (const QString &line : lines.value_or(QStringList{}))
        entries.append(modEntry(line, type));
}

QList<ModEntry> listingExplicits(const ItemDetails &item)
{
    QList<ModEntry> entries;
    appendMods(entries, item.explicitMods, ModifierType::explicit_);
    appendMods(entries, item.craftedMods, ModifierType::crafted);
    appendMods(entries, item.fracturedMods, ModifierType::fractured);
    appendMods(entries, item.enchantMods, ModifierType::enchant);
    return entries;
}

} // namespace

QString ItemComparison::cleanModText(QString text)
{
    // The trade site never writes the advanced copy's marker; it may stand before a suffix.
    text = ItemText::removeAll(text, ClientStrings::UNSCALABLE_VALUE);
    // Each suffix at most once, in the table's order: stacked suffixes come off only when
    // they stand in that order.
    for (const ModifierText::KindSuffix &suffix : ModifierText::kindSuffixes) {
        if (text.endsWith(suffix.text))
            text.chop(suffix.text.size());
    }
    return text;
}

QString ItemComparison::numberKey(const QString &cleanedText)
{
    // An item copied with its roll ranges writes them after each number ("+14(12-16)%"); the
    // trade site's lines never do, and the two must still pair.
    return QString(cleanedText)
        .remove(ModifierText::rollRangePattern())
        .replace(ModifierText::numberPattern(), u"#"_s);
}

std::optional<double> ItemComparison::extractFirstNumber(QStringView text)
{
    const QRegularExpressionMatch match = ModifierText::numberPattern().match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return ItemText::decimal(match.capturedView());
}

std::optional<double> ItemComparison::comparedNumber(QStringView text)
{
    const QRegularExpression &range = ModifierText::numberRangePattern();
    const QRegularExpressionMatch first = ModifierText::numberPattern().match(text);
    if (!first.hasMatch())
        return std::nullopt;
    double sum = 0;
    bool isRange = false;
    qsizetype at = first.capturedStart();
    while (true) {
        const QRegularExpressionMatch m = range.match(text, at, QRegularExpression::NormalMatch,
                                                      QRegularExpression::AnchorAtOffsetMatchOption);
        const std::optional<double> low = m.hasMatch() ? ItemText::decimal(m.capturedView(1)) : std::nullopt;
        const std::optional<double> high = m.hasMatch() ? ItemText::decimal(m.capturedView(2)) : std::nullopt;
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
    return ItemText::decimal(first.capturedView());
}

QList<CompareRow> ItemComparison::alignRows(const QList<ModEntry> &left, const QList<ModEntry> &right)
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

QList<CompareSection> ItemComparison::buildSections(const ParsedItem &currentItem,
                                                    const TradeFetchResult::ItemListing &listing)
{
    const ItemDetails &other = listing.item;
    const bool listingCorrupted = other.corrupted.value_or(false);
    const QList<ModEntry> itemImplicits = itemModifiers(currentItem, true);
    QList<ModEntry> listingImplicits;
    appendMods(listingImplicits, other.implicitMods, ModifierType::implicit);
    const QList<ModEntry> none;

    // Each side's implicits go to "Implicit" or "Corrupted Implicit" by that side's own corruption.
    const QList<CompareSection> candidates{
        {u"Base Stats"_s, alignRows(itemBaseStats(currentItem), listingProperties(other))},
        {u"Implicit"_s, alignRows(currentItem.isCorrupted ? none : itemImplicits,
                                  listingCorrupted ? none : listingImplicits)},
        {u"Corrupted Implicit"_s, alignRows(currentItem.isCorrupted ? itemImplicits : none,
                                            listingCorrupted ? listingImplicits : none)},
        {u"Explicit"_s, alignRows(itemModifiers(currentItem, false), listingExplicits(other))},
    };
    QList<CompareSection> sections;
    for (const CompareSection &section : candidates) {
        if (!section.rows.isEmpty())
            sections.append(section);
    }
    return sections;
}
