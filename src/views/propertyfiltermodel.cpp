// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "views/propertyfiltermodel.h"

#include "app/sliderpercentage.h"
#include "item/itemsetupusecase.h"
#include "item/minrollcalculator.h"
#include "item/weapondps.h"
#include "parsing/itemcategory.h"
#include "platform/decimalnumber.h"
#include "platform/wholenumber.h"

#include <QMetaProperty>

using namespace Qt::StringLiterals;

namespace {

using Filters = SearchFilterState;

// A row's switch: the filter name the views see, and the getter and setter of its boolean in the
// search filter state, called through member pointers on the view model's filters.
struct Flag
{
    const char *name;
    bool (Filters::*get)() const;
    void (Filters::*set)(bool);
    bool inverted = false; // the row is ticked while the filter is off
};
// A whole-number bound, or one that keeps decimals (its own pair of accessors).
struct Bound
{
    // Exactly one pair is set for a real bound: get and set for whole numbers, getDecimal and
    // setDecimal for decimals; a default Bound{} has neither and stands for a row with no such
    // bound.
    std::optional<qint64> (Filters::*get)() const = nullptr;
    void (Filters::*set)(std::optional<qint64>) = nullptr;
    std::optional<double> (Filters::*getDecimal)() const = nullptr;
    void (Filters::*setDecimal)(std::optional<double>) = nullptr;

    bool exists() const { return get || getDecimal; }
    bool hasDecimals() const { return getDecimal != nullptr; }

    // Reads the bound as field text; a decimal bound goes through decimalBoundText, and an unset
    // whole bound gives an empty string, so the field shows blank rather than 0.
    QString text(const Filters &filters) const
    {
        if (getDecimal)
            return decimalBoundText((filters.*getDecimal)());
        const std::optional<qint64> value = get ? (filters.*get)() : std::nullopt;
        return value ? QString::number(*value) : QString();
    }

    /** False when the text is no bound of this kind: the bound stays as it was. */
    bool setText(Filters &filters, QStringView text) const
    {
        // The lambda serves both kinds: the setter is called only when the parse gave a value, and
        // the result tells the caller whether the text was accepted.
        const auto apply = [&filters](auto setter, const auto &typed) {
            if (typed)
                (filters.*setter)(*typed);
            return typed.has_value();
        };
        // The decimal pair wins when present, as in text(); a bound with neither pair returns
        // false without calling any setter.
        if (setDecimal)
            return apply(setDecimal, decimalBoundFromText(text));
        return set && apply(set, boundFromText(text));
    }

    /** The bound as the share of the item's value, as the item's set-up computes it. */
    void setShare(Filters &filters, double value, double percentage) const
    {
        // The decimal path keeps the fraction while the whole path goes through percentageOf; with
        // neither setter the call does nothing.
        if (setDecimal)
            (filters.*setDecimal)(MinRollCalculator::decimalPercentageOf(value, percentage));
        else if (set)
            (filters.*set)(MinRollCalculator::percentageOf(value, percentage));
    }
};
// The slider's share of the item's value; a default Share{} means the row has no slider, which
// HasSliderRole and PercentageRole detect through a null get.
struct Share
{
    double (Filters::*get)() const = nullptr;
    void (Filters::*set)(double) = nullptr;
};

/**
 * One property row: the item's value it shows (the row applies to an item that has one), its
 * label around that value, and its filter.
 */
struct PropertyRow
{
    // value returns nullopt for an item the row does not apply to, and reload uses exactly that to
    // leave the row out; label turns the same value into the switch's text.
    std::optional<double> (*value)(const ParsedItem &);
    QString (*label)(const ParsedItem &item, double value);
    Flag flag;
    Bound min;
    Bound max;
    Share percentage; // the slider: the minimum is this share of the value
};

// FLAG(useQuality, UseQuality) expands to Flag{"useQuality", &Filters::useQuality,
// &Filters::setUseQuality}, so the filter name and both accessor names must follow that pattern;
// inverted keeps its default false.
#define FLAG(name, Name)                                                                                     \
    Flag                                                                                                     \
    {                                                                                                        \
#name, &Filters::name, &Filters::set##Name                                                           \
    }
// BOUND fills only the whole-number pair; DECIMAL below puts two nulls first and fills only the
// decimal pair, matching Bound's field order.
#define BOUND(name, Name)                                                                                    \
    Bound                                                                                                    \
    {                                                                                                        \
        &Filters::name, &Filters::set##Name                                                                  \
    }
#define DECIMAL(name, Name)                                                                                  \
    Bound                                                                                                    \
    {                                                                                                        \
        nullptr, nullptr, &Filters::name, &Filters::set##Name                                                \
    }
// SHARE pairs a percentage getter with its setter for the row's slider.
#define SHARE(name, Name)                                                                                    \
    Share                                                                                                    \
    {                                                                                                        \
        &Filters::name, &Filters::set##Name                                                                  \
    }

// Widens an optional whole number for the row table, keeping nullopt as nullopt.
std::optional<double> number(const std::optional<qint64> &value)
{
    return value ? std::optional<double>(double(*value)) : std::nullopt;
}

// Reads one field of the map information through a member pointer; an item without map information
// yields nullopt, so every map row drops out for it.
std::optional<double> mapValue(const ParsedItem &item, std::optional<qint64> MapInfo::*field)
{
    return item.mapInfo ? number((*item.mapInfo).*field) : std::nullopt;
}

// The base row applies to the items the search can name by their class instead.
std::optional<double> hasBaseChoice(const ParsedItem &item)
{
    // Example: a rare item with a base type, in a category with class search, gives 1 and the row
    // shows; the same item as a unique, or with no rarity, gives nullopt and the row is left out.
    const bool applies = item.baseType && item.rarity && item.rarity != ItemRarity::unique &&
                         ItemSetupUseCase::hasClassSearch(item.category);
    return applies ? std::optional<double>(1) : std::nullopt;
}

QString whole(double value)
{
    // Rounds to the nearest whole number before printing, so 86.6 shows as "87".
    return QString::number(std::llround(value));
}

QString oneDecimal(double value)
{
    // Fixed notation with one decimal: 123.46 shows as "123.5".
    return QString::number(value, 'f', 1);
}

QString twoDecimals(double value)
{
    // Two decimals are always printed: 1.2 shows as "1.20".
    return QString::number(value, 'f', 2);
}

// A new filter of the item needs one row here. Corruption has no number: its value is 1 when
// the item is corrupted.
const PropertyRow propertyRows[] = {
    {[](const ParsedItem &i) { return i.isCorrupted ? std::optional<double>(1) : std::nullopt; },
     [](const ParsedItem &, double) { return u"Corrupted"_s; }, FLAG(useCorrupted, UseCorrupted), Bound{},
     Bound{}, Share{}},
    {hasBaseChoice,
     [](const ParsedItem &i, double) -> QString { return u"Base: "_s + i.baseType.value_or(QString()); },
     Flag{"searchByItemClass", &Filters::searchByItemClass, &Filters::setSearchByItemClass, true}, Bound{},
     Bound{}, Share{}},
    {[](const ParsedItem &i) { return i.sockets ? number(i.sockets->linked) : std::nullopt; },
     [](const ParsedItem &, double v) { return u"Sockets: %1L"_s.arg(whole(v)); },
     FLAG(useSockets, UseSockets), Bound{}, Bound{}, Share{}},
    {[](const ParsedItem &i) { return number(i.itemLevel); },
     [](const ParsedItem &, double v) { return u"Item Level: %1"_s.arg(whole(v)); },
     FLAG(useItemLevel, UseItemLevel), BOUND(itemLevelMin, ItemLevelMin), BOUND(itemLevelMax, ItemLevelMax),
     SHARE(itemLevelPercentage, ItemLevelPercentage)},
    {[](const ParsedItem &i) { return number(i.quality); },
     [](const ParsedItem &, double v) { return u"Quality: +%1%"_s.arg(whole(v)); },
     FLAG(useQuality, UseQuality), BOUND(qualityMin, QualityMin), BOUND(qualityMax, QualityMax),
     SHARE(qualityPercentage, QualityPercentage)},
    {[](const ParsedItem &i) { return number(i.gemLevel); },
     [](const ParsedItem &, double v) { return u"Gem Level: %1"_s.arg(whole(v)); },
     FLAG(useGemLevel, UseGemLevel), BOUND(gemLevelMin, GemLevelMin), BOUND(gemLevelMax, GemLevelMax),
     Share{}},
    {WeaponDps::physical,
     [](const ParsedItem &, double v) { return u"Physical DPS: %1"_s.arg(oneDecimal(v)); },
     FLAG(usePhysicalDps, UsePhysicalDps), BOUND(physicalDpsMin, PhysicalDpsMin),
     BOUND(physicalDpsMax, PhysicalDpsMax), SHARE(physicalDpsPercentage, PhysicalDpsPercentage)},
    {WeaponDps::elemental,
     [](const ParsedItem &, double v) { return u"Elemental DPS: %1"_s.arg(oneDecimal(v)); },
     FLAG(useElementalDps, UseElementalDps), BOUND(elementalDpsMin, ElementalDpsMin),
     BOUND(elementalDpsMax, ElementalDpsMax), SHARE(elementalDpsPercentage, ElementalDpsPercentage)},
    {WeaponDps::total, [](const ParsedItem &, double v) { return u"Total DPS: %1"_s.arg(oneDecimal(v)); },
     FLAG(useTotalDps, UseTotalDps), BOUND(totalDpsMin, TotalDpsMin), BOUND(totalDpsMax, TotalDpsMax),
     SHARE(totalDpsPercentage, TotalDpsPercentage)},
    {[](const ParsedItem &i) {
         // Attack speed counts only for weapons; for other categories the row is absent even when
         // weaponAS holds a value.
         return i.category && ItemCategory::isWeapon(*i.category) ? i.weaponAS : std::nullopt;
     },
     [](const ParsedItem &, double v) { return u"Attacks per Second: %1"_s.arg(twoDecimals(v)); },
     FLAG(useAttacksPerSecond, UseAttacksPerSecond), DECIMAL(attacksPerSecondMin, AttacksPerSecondMin),
     DECIMAL(attacksPerSecondMax, AttacksPerSecondMax),
     SHARE(attacksPerSecondPercentage, AttacksPerSecondPercentage)},
    {[](const ParsedItem &i) {
         // Same rule for critical strike chance: weapons only.
         return i.category && ItemCategory::isWeapon(*i.category) ? i.weaponCRIT : std::nullopt;
     },
     [](const ParsedItem &, double v) { return u"Critical Strike Chance: %1%"_s.arg(twoDecimals(v)); },
     FLAG(useCriticalChance, UseCriticalChance), DECIMAL(criticalChanceMin, CriticalChanceMin),
     DECIMAL(criticalChanceMax, CriticalChanceMax),
     SHARE(criticalChancePercentage, CriticalChancePercentage)},
    {[](const ParsedItem &i) { return number(i.armourAR); },
     [](const ParsedItem &, double v) { return u"Armour: %1"_s.arg(whole(v)); }, FLAG(useArmour, UseArmour),
     BOUND(armourMin, ArmourMin), BOUND(armourMax, ArmourMax), SHARE(armourPercentage, ArmourPercentage)},
    {[](const ParsedItem &i) { return number(i.armourEV); },
     [](const ParsedItem &, double v) { return u"Evasion Rating: %1"_s.arg(whole(v)); },
     FLAG(useEvasion, UseEvasion), BOUND(evasionMin, EvasionMin), BOUND(evasionMax, EvasionMax),
     SHARE(evasionPercentage, EvasionPercentage)},
    {[](const ParsedItem &i) { return number(i.armourES); },
     [](const ParsedItem &, double v) { return u"Energy Shield: %1"_s.arg(whole(v)); },
     FLAG(useEnergyShield, UseEnergyShield), BOUND(energyShieldMin, EnergyShieldMin),
     BOUND(energyShieldMax, EnergyShieldMax), SHARE(energyShieldPercentage, EnergyShieldPercentage)},
    {[](const ParsedItem &i) { return number(i.armourWARD); },
     [](const ParsedItem &, double v) { return u"Ward: %1"_s.arg(whole(v)); }, FLAG(useWard, UseWard),
     BOUND(wardMin, WardMin), BOUND(wardMax, WardMax), SHARE(wardPercentage, WardPercentage)},
    {[](const ParsedItem &i) { return number(i.armourBLOCK); },
     [](const ParsedItem &, double v) { return u"Chance to Block: %1%"_s.arg(whole(v)); },
     FLAG(useBlock, UseBlock), BOUND(blockMin, BlockMin), BOUND(blockMax, BlockMax),
     SHARE(blockPercentage, BlockPercentage)},
    {[](const ParsedItem &i) { return mapValue(i, &MapInfo::tier); },
     [](const ParsedItem &, double v) { return u"Map Tier: %1"_s.arg(whole(v)); },
     FLAG(useMapTier, UseMapTier), BOUND(mapTierMin, MapTierMin), BOUND(mapTierMax, MapTierMax), Share{}},
    {[](const ParsedItem &i) { return mapValue(i, &MapInfo::itemQuantity); },
     [](const ParsedItem &, double v) { return u"Item Quantity: +%1%"_s.arg(whole(v)); },
     FLAG(useMapQuantity, UseMapQuantity), BOUND(mapQuantityMin, MapQuantityMin), Bound{},
     SHARE(mapQuantityPercentage, MapQuantityPercentage)},
    {[](const ParsedItem &i) { return mapValue(i, &MapInfo::itemRarity); },
     [](const ParsedItem &, double v) { return u"Item Rarity: +%1%"_s.arg(whole(v)); },
     FLAG(useMapRarity, UseMapRarity), BOUND(mapRarityMin, MapRarityMin), Bound{},
     SHARE(mapRarityPercentage, MapRarityPercentage)},
    {[](const ParsedItem &i) { return mapValue(i, &MapInfo::packSize); },
     [](const ParsedItem &, double v) { return u"Monster Pack Size: +%1%"_s.arg(whole(v)); },
     FLAG(useMapPackSize, UseMapPackSize), BOUND(mapPackSizeMin, MapPackSizeMin), Bound{},
     SHARE(mapPackSizePercentage, MapPackSizePercentage)},
};

#undef FLAG
#undef BOUND
#undef DECIMAL
#undef SHARE

/** The row's minimum as its slider's share of the item's value, as the item's set-up computes it. */
void updateMinRoll(const PropertyRow &row, const ParsedItem &item, SearchFilterState &filters)
{
    // Reads the slider's share from the filters, so the caller must store the new percentage
    // first; an item without this row's value leaves the minimum untouched.
    if (const std::optional<double> value = row.value(item))
        row.min.setShare(filters, *value, (filters.*row.percentage.get)());
}

} // namespace

// Wires the model to the view model's current item and to every notifying property of its search
// filters, dropping the old view model's connections first.
void PropertyFilterModel::setViewModel(AppViewModel *viewModel)
{
    // Setting the same view model again returns early, so its signals are not connected twice.
    if (m_viewModel == viewModel)
        return;
    if (m_viewModel) {
        // Both the view model and its filter object are disconnected from this model; a view model
        // already destroyed reads as a null QPointer and is skipped.
        disconnect(m_viewModel, nullptr, this, nullptr);
        disconnect(m_viewModel->filters(), nullptr, this, nullptr);
    }
    m_viewModel = viewModel;
    if (viewModel) {
        connect(viewModel, &AppViewModel::currentItemChanged, this, &PropertyFilterModel::reload);
        // Every filter has its own change signal; any of them may change what a row shows.
        const QMetaObject *meta = viewModel->filters()->metaObject();
        // The slot is looked up as a QMetaMethod because the notify signals are QMetaMethods too,
        // and this connect overload takes a pair of them.
        const QMetaMethod refresh = metaObject()->method(metaObject()->indexOfSlot("valuesChanged()"));
        // Starting at propertyOffset skips the properties inherited from QObject, such as
        // objectName, so only the filter state's own properties are wired.
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            if (meta->property(i).hasNotifySignal())
                connect(viewModel->filters(), meta->property(i).notifySignal(), this, refresh);
        }
    }
    // Reloads even for a null view model, which clears the rows.
    reload();
    Q_EMIT viewModelChanged();
}

void PropertyFilterModel::reload()
{
    // A full reset, since which rows exist depends on the item; m_rows holds indices into
    // propertyRows in table order. Example: an item with values only for item level and quality
    // gives m_rows {3, 4}, so model row 0 is the Item Level entry.
    beginResetModel();
    m_rows.clear();
    if (m_viewModel && m_viewModel->currentItem()) {
        for (qsizetype i = 0; i < qsizetype(std::size(propertyRows)); ++i) {
            if (propertyRows[i].value(*m_viewModel->currentItem()))
                m_rows.push_back(i);
        }
    }
    endResetModel();
}

void PropertyFilterModel::valuesChanged()
{
    // Filter changes never add or remove rows, only alter what they show, so every row is marked
    // changed; the empty check keeps index(-1) from being passed.
    if (!m_rows.empty())
        Q_EMIT dataChanged(index(0), index(int(m_rows.size()) - 1));
}

int PropertyFilterModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: any valid parent has no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant PropertyFilterModel::data(const QModelIndex &index, int role) const
{
    // Returns an empty QVariant for a bad index or when there is no current item.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) ||
        !m_viewModel || !m_viewModel->currentItem())
        return {};
    // Maps the model row to its entry in propertyRows.
    const PropertyRow &row = propertyRows[m_rows.at(size_t(index.row()))];
    const SearchFilterState &filters = *m_viewModel->filters();
    switch (role) {
    case FilterRole:
        return QString::fromLatin1(row.flag.name);
    case Qt::DisplayRole:
    case LabelRole: {
        const ParsedItem &item = *m_viewModel->currentItem();
        const std::optional<double> value = row.value(item);
        // The label is rebuilt from the current item on each call rather than stored.
        return value ? row.label(item, *value) : QString();
    }
    case CheckedRole:
        // The switch is ticked when the filter's value differs from inverted: for the base row,
        // ticked means searchByItemClass is false.
        return (filters.*row.flag.get)() != row.flag.inverted;
    case ShowsFieldsRole:
        // Fields show only for a ticked row that has a minimum; the corrupted, base and sockets
        // rows have none, so they stay a bare switch.
        return row.min.exists() && (filters.*row.flag.get)() != row.flag.inverted;
    case HasMaxRole:
        return row.max.exists();
    case DecimalsRole:
        return row.min.hasDecimals();
    case HasSliderRole:
        // The slider shows for rows that have a Share; gem level and map tier have none.
        return row.percentage.get != nullptr;
    case MinTextRole:
        return row.min.text(filters);
    case MaxTextRole:
        return row.max.text(filters);
    case PercentageRole:
        // Without a slider this is an invalid QVariant rather than 0.
        return row.percentage.get ? QVariant((filters.*row.percentage.get)()) : QVariant();
    case PercentTextRole:
        return row.percentage.get ? SliderPercentage::label((filters.*row.percentage.get)()) : QString();
    }
    return {};
}

bool PropertyFilterModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Same guard as data(); false tells the view nothing was stored.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) ||
        !m_viewModel || !m_viewModel->currentItem())
        return false;
    const PropertyRow &row = propertyRows[m_rows.at(size_t(index.row()))];
    SearchFilterState &filters = *m_viewModel->filters();
    switch (role) {
    case CheckedRole:
        // The bounds stay for when it is switched on again.
        (filters.*row.flag.set)(value.toBool() != row.flag.inverted);
        return true;
    case MinTextRole:
    case MaxTextRole: {
        const Bound &bound = role == MinTextRole ? row.min : row.max;
        // A row without this bound, such as the maximum of the map quantity row, rejects the text;
        // text that does not parse leaves the stored bound unchanged.
        return bound.exists() && bound.setText(filters, value.toString());
    }
    case PercentageRole: {
        bool ok = false;
        // snapped gives nullopt for a value it cannot place on a step, and a value that is not a
        // number fails ok; either way nothing is stored.
        const auto percentage = SliderPercentage::snapped(value.toDouble(&ok));
        if (!row.percentage.set || !ok || !percentage)
            return false;
        (filters.*row.percentage.set)(*percentage);
        // The minimum is recomputed after the share is stored, because updateMinRoll reads the
        // share back from the filters.
        updateMinRoll(row, *m_viewModel->currentItem(), filters);
        // setData emits no dataChanged of its own; it relies on the filter properties' notify
        // signals, connected to valuesChanged in setViewModel.
        return true;
    }
    }
    return false;
}

Qt::ItemFlags PropertyFilterModel::flags(const QModelIndex &index) const
{
    // Every valid index is editable; which roles actually accept an edit is decided in setData.
    return QAbstractListModel::flags(index) | (index.isValid() ? Qt::ItemIsEditable : Qt::NoItemFlags);
}

QHash<int, QByteArray> PropertyFilterModel::roleNames() const
{
    // The names QML delegates use for the roles, such as model.minText.
    return {
        {FilterRole, "filter"},           {LabelRole, "label"},       {CheckedRole, "checked"},
        {ShowsFieldsRole, "showsFields"}, {HasMaxRole, "hasMax"},     {HasSliderRole, "hasSlider"},
        {MinTextRole, "minText"},         {MaxTextRole, "maxText"},   {PercentageRole, "percentage"},
        {PercentTextRole, "percentText"}, {DecimalsRole, "decimals"},
    };
}
