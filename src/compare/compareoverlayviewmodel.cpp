// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "compare/compareoverlayviewmodel.h"

#include <QLocale>

#include <cmath>

using namespace Qt::StringLiterals;

using ItemDetails = TradeFetchResult::ItemListing::ItemDetails;

namespace {

/** The shortest form that reads back to the same value, always with a decimal part: 37.5, 70.0. */
QString decimalText(double value)
{
    // FloatingPointShortest gives the fewest digits that read back exactly, so 37.5 stays "37.5"
    // and 70 becomes "70", which the next step turns into "70.0".
    QString text = QString::number(value, 'f', QLocale::FloatingPointShortest);
    if (!text.contains(u'.'))
        text += u".0"_s;
    return text;
}

// Each entry's key is its label alone, so it pairs with the listing property of the same name,
// whose key is its text before the colon, whatever the numbers are.
QList<ModEntry> itemBaseStats(const ParsedItem &item)
{
    QList<ModEntry> entries;
    const auto add = [&entries](const QString &text, const QString &key) {
        entries.append({text, CompareColor::primary, std::nullopt, key});
    };
    const auto addInteger = [&add](const std::optional<qint64> &value, const QString &label,
                                   const QString &suffix = {}) {
        // An absent value adds no line, so a figure that only one side has shows as a one-sided
        // row.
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
    // A number is written in decimal; otherwise the value's string is used as it is.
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
        // Values are taken group by group until an empty group, which has no first value; any
        // groups after it are ignored.
        if (group.isEmpty())
            break;
        values.append(valueText(group.first()));
    }
    // No value, or an empty first value, leaves just the name, which then also serves as the
    // pairing key.
    if (values.isEmpty() || values.first().isEmpty())
        return property.name;
    QString text = property.name;
    // A placeholder takes only the first value: "%0 Armour" with 300 becomes "300 Armour", and
    // then has no colon, so the whole line is its key.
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
        // The key is the text before the first colon, matching the labels itemBaseStats uses; a
        // property with no colon is keyed by its whole text, as the item's sub-category line is.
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
    // Kinds with their own colour get a badge, except implicits; every other kind keeps the
    // primary colour and a badge made from its raw value with the first letter upper-cased, so
    // "abc" gives "Abc".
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
    // The kind suffix is removed before the key is made, so "+10 to Strength (crafted)" and a
    // listing's "+12 to Strength" both key as "# to Strength" and pair.
    QString text = CompareOverlayViewModel::cleanModText(line);
    QString key = CompareOverlayViewModel::numberKey(text);
    Look look = lookOf(type);
    return {std::move(text), look.color, std::move(look.badge), std::move(key)};
}

QList<ModEntry> itemModifiers(const ParsedItem &item, bool implicits)
{
    QList<ModEntry> entries;
    for (const ParsedModifier &modifier : item.modifiers) {
        // Pseudo modifiers are skipped; the flag picks either the implicits or every other kind,
        // so each non-pseudo stat lands in exactly one of the two lists.
        if (modifier.type == ModifierType::pseudo || (modifier.type == ModifierType::implicit) != implicits)
            continue;
        for (const ParsedStat &stat : modifier.stats)
            entries.append(modEntry(stat.text, modifier.type));
    }
    return entries;
}

void appendMods(QList<ModEntry> &entries, const std::optional<QStringList> &lines, ModifierType type)
{
    // A missing list adds nothing; each line is cleaned and keyed the same way as the item's own
    // stats.
    for (const QString &line : lines.value_or(QStringList{}))
        entries.append(modEntry(line, type));
}

QList<ModEntry> listingExplicits(const ItemDetails &item)
{
    QList<ModEntry> entries;
    // Kinds are appended in a fixed order, which sets the order of the listing's unpaired rows at
    // the end of the Explicit section.
    appendMods(entries, item.explicitMods, ModifierType::explicit_);
    appendMods(entries, item.craftedMods, ModifierType::crafted);
    appendMods(entries, item.fracturedMods, ModifierType::fractured);
    appendMods(entries, item.enchantMods, ModifierType::enchant);
    return entries;
}

} // namespace

CompareOverlayViewModel::CompareOverlayViewModel(QObject *parent)
    : QObject(parent), m_rows(new CompareRowListModel(this))
{}

CompareOverlayViewModel::CompareOverlayViewModel(const ParsedItem &currentItem,
                                                 const TradeFetchResult::ItemListing &listing,
                                                 QObject *parent)
    : CompareOverlayViewModel(parent)
{
    // The sections are built once here; this constructor does not follow an AppViewModel.
    m_rows->setSections(buildSections(currentItem, listing));
}

void CompareOverlayViewModel::setAppViewModel(AppViewModel *appViewModel)
{
    // Setting the same view model again does nothing and emits no change.
    if (m_appViewModel == appViewModel)
        return;
    m_appViewModel = appViewModel;
    // Without a view model, a current item or an item to compare, the rows are cleared rather than
    // left over from an earlier pair.
    if (appViewModel && appViewModel->currentItem() && appViewModel->itemToCompare())
        m_rows->setSections(buildSections(*appViewModel->currentItem(), *appViewModel->itemToCompare()));
    else
        m_rows->setSections({});
    Q_EMIT appViewModelChanged();
}

void CompareOverlayViewModel::openInTrade()
{
    // Does nothing unless there is a view model with an item to compare.
    if (m_appViewModel && m_appViewModel->itemToCompare())
        m_appViewModel->openInTrade(*m_appViewModel->itemToCompare());
}

QList<CompareSection> CompareOverlayViewModel::buildSections(const ParsedItem &currentItem,
                                                             const TradeFetchResult::ItemListing &listing)
{
    const ItemDetails &other = listing.item;
    // A listing that says nothing about corruption counts as uncorrupted.
    const bool listingCorrupted = other.corrupted.value_or(false);
    const QList<ModEntry> itemImplicits = itemModifiers(currentItem, true);
    QList<ModEntry> listingImplicits;
    appendMods(listingImplicits, other.implicitMods, ModifierType::implicit);
    // The empty list fills whichever side does not belong in a section: with the item corrupted
    // and the listing not, the item's implicits show left-only under "Corrupted Implicit" and the
    // listing's right-only under "Implicit".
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
    // Sections with no rows are dropped, so an item and listing without implicits show no implicit
    // headings.
    for (const CompareSection &section : candidates) {
        if (!section.rows.isEmpty())
            sections.append(section);
    }
    return sections;
}
