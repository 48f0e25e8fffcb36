// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "views/propertyfiltermodel.h"

#include "app/sliderpercentage.h"
#include "platform/wholenumber.h"

#include <QMetaProperty>

using namespace Qt::StringLiterals;

namespace {

using Filters = SearchFilterState;

struct Flag
{
    const char *name;
    bool (Filters::*get)() const;
    void (Filters::*set)(bool);
};
struct Bound
{
    std::optional<qint64> (Filters::*get)() const = nullptr;
    void (Filters::*set)(std::optional<qint64>) = nullptr;
};
struct Share
{
    double (Filters::*get)() const = nullptr;
    void (Filters::*set)(double) = nullptr;
};

/** One property row: its label for an item (none when the row does not apply) and its filter. */
struct PropertyRow
{
    std::optional<QString> (*label)(const ParsedItem &);
    Flag flag;
    Bound min;
    Bound max;
    Share percentage;
    void (AppViewModel::*recomputeMin)() = nullptr; // the slider's action
};

#define FLAG(name, Name)                                                                                     \
    Flag                                                                                                     \
    {                                                                                                        \
#name, &Filters::name, &Filters::set##Name                                                           \
    }
#define BOUND(name, Name)                                                                                    \
    Bound                                                                                                    \
    {                                                                                                        \
        &Filters::name, &Filters::set##Name                                                                  \
    }
#define SHARE(name, Name)                                                                                    \
    Share                                                                                                    \
    {                                                                                                        \
        &Filters::name, &Filters::set##Name                                                                  \
    }

std::optional<QString> labelled(const QString &prefix, const std::optional<qint64> &value,
                                const QString &suffix = {})
{
    return value ? std::optional(prefix + QString::number(*value) + suffix) : std::nullopt;
}

std::optional<qint64> mapValue(const ParsedItem &item, std::optional<qint64> MapInfo::*field)
{
    return item.mapInfo ? (*item.mapInfo).*field : std::nullopt;
}

// A new filter of the item needs one row here.
const PropertyRow propertyRows[] = {
    {[](const ParsedItem &i) { return i.isCorrupted ? std::optional(u"Corrupted"_s) : std::nullopt; },
     FLAG(useCorrupted, UseCorrupted), Bound{}, Bound{}, Share{}, nullptr},
    {[](const ParsedItem &i) {
         return labelled(u"Sockets: "_s, i.sockets ? i.sockets->linked : std::nullopt, u"L"_s);
     },
     FLAG(useSockets, UseSockets), Bound{}, Bound{}, Share{}, nullptr},
    {[](const ParsedItem &i) { return labelled(u"Item Level: "_s, i.itemLevel); },
     FLAG(useItemLevel, UseItemLevel), BOUND(itemLevelMin, ItemLevelMin), BOUND(itemLevelMax, ItemLevelMax),
     SHARE(itemLevelPercentage, ItemLevelPercentage), &AppViewModel::updateItemLevelMinRoll},
    {[](const ParsedItem &i) { return labelled(u"Quality: +"_s, i.quality, u"%"_s); },
     FLAG(useQuality, UseQuality), BOUND(qualityMin, QualityMin), BOUND(qualityMax, QualityMax),
     SHARE(qualityPercentage, QualityPercentage), &AppViewModel::updateQualityMinRoll},
    {[](const ParsedItem &i) { return labelled(u"Gem Level: "_s, i.gemLevel); },
     FLAG(useGemLevel, UseGemLevel), BOUND(gemLevelMin, GemLevelMin), BOUND(gemLevelMax, GemLevelMax),
     Share{}, nullptr},
    {[](const ParsedItem &i) { return labelled(u"Map Tier: "_s, mapValue(i, &MapInfo::tier)); },
     FLAG(useMapTier, UseMapTier), BOUND(mapTierMin, MapTierMin), BOUND(mapTierMax, MapTierMax), Share{},
     nullptr},
    {[](const ParsedItem &i) {
         return labelled(u"Item Quantity: +"_s, mapValue(i, &MapInfo::itemQuantity), u"%"_s);
     },
     FLAG(useMapQuantity, UseMapQuantity), BOUND(mapQuantityMin, MapQuantityMin), Bound{},
     SHARE(mapQuantityPercentage, MapQuantityPercentage), &AppViewModel::updateMapQuantityMinRoll},
    {[](const ParsedItem &i) {
         return labelled(u"Item Rarity: +"_s, mapValue(i, &MapInfo::itemRarity), u"%"_s);
     },
     FLAG(useMapRarity, UseMapRarity), BOUND(mapRarityMin, MapRarityMin), Bound{},
     SHARE(mapRarityPercentage, MapRarityPercentage), &AppViewModel::updateMapRarityMinRoll},
    {[](const ParsedItem &i) {
         return labelled(u"Monster Pack Size: +"_s, mapValue(i, &MapInfo::packSize), u"%"_s);
     },
     FLAG(useMapPackSize, UseMapPackSize), BOUND(mapPackSizeMin, MapPackSizeMin), Bound{},
     SHARE(mapPackSizePercentage, MapPackSizePercentage), &AppViewModel::updateMapPackSizeMinRoll},
};

#undef FLAG
#undef BOUND
#undef SHARE

QString boundText(const std::optional<qint64> &value)
{
    return value ? QString::number(*value) : QString();
}

} // namespace

void PropertyFilterModel::setViewModel(AppViewModel *viewModel)
{
    if (m_viewModel == viewModel)
        return;
    if (m_viewModel) {
        disconnect(m_viewModel, nullptr, this, nullptr);
        disconnect(m_viewModel->filters(), nullptr, this, nullptr);
    }
    m_viewModel = viewModel;
    if (viewModel) {
        connect(viewModel, &AppViewModel::currentItemChanged, this, &PropertyFilterModel::reload);
        // Every filter has its own change signal; any of them may change what a row shows.
        const QMetaObject *meta = viewModel->filters()->metaObject();
        const QMetaMethod refresh = metaObject()->method(metaObject()->indexOfSlot("valuesChanged()"));
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            if (meta->property(i).hasNotifySignal())
                connect(viewModel->filters(), meta->property(i).notifySignal(), this, refresh);
        }
    }
    reload();
    Q_EMIT viewModelChanged();
}

void PropertyFilterModel::reload()
{
    beginResetModel();
    m_rows.clear();
    if (m_viewModel && m_viewModel->currentItem()) {
        for (qsizetype i = 0; i < qsizetype(std::size(propertyRows)); ++i) {
            if (propertyRows[i].label(*m_viewModel->currentItem()))
                m_rows.push_back(i);
        }
    }
    endResetModel();
}

void PropertyFilterModel::valuesChanged()
{
    if (!m_rows.empty())
        Q_EMIT dataChanged(index(0), index(int(m_rows.size()) - 1));
}

int PropertyFilterModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant PropertyFilterModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) ||
        !m_viewModel || !m_viewModel->currentItem())
        return {};
    const PropertyRow &row = propertyRows[m_rows.at(size_t(index.row()))];
    const SearchFilterState &filters = *m_viewModel->filters();
    switch (role) {
    case FilterRole:
        return QString::fromLatin1(row.flag.name);
    case Qt::DisplayRole:
    case LabelRole:
        return row.label(*m_viewModel->currentItem()).value_or(QString());
    case CheckedRole:
        return (filters.*row.flag.get)();
    case ShowsFieldsRole:
        return row.min.get && (filters.*row.flag.get)();
    case HasMaxRole:
        return row.max.get != nullptr;
    case HasSliderRole:
        return row.percentage.get != nullptr;
    case MinTextRole:
        return row.min.get ? boundText((filters.*row.min.get)()) : QString();
    case MaxTextRole:
        return row.max.get ? boundText((filters.*row.max.get)()) : QString();
    case PercentageRole:
        return row.percentage.get ? QVariant((filters.*row.percentage.get)()) : QVariant();
    case PercentTextRole:
        return row.percentage.get ? SliderPercentage::label((filters.*row.percentage.get)()) : QString();
    }
    return {};
}

bool PropertyFilterModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) ||
        !m_viewModel)
        return false;
    const PropertyRow &row = propertyRows[m_rows.at(size_t(index.row()))];
    SearchFilterState &filters = *m_viewModel->filters();
    switch (role) {
    case CheckedRole:
        (filters.*row.flag.set)(value.toBool()); // the bounds stay for when it is switched on again
        return true;
    case MinTextRole:
    case MaxTextRole: {
        const Bound &bound = role == MinTextRole ? row.min : row.max;
        if (!bound.set)
            return false;
        const std::optional<std::optional<qint64>> typed = boundFromText(value.toString());
        if (!typed)
            return false;
        (filters.*bound.set)(*typed);
        return true;
    }
    case PercentageRole: {
        bool ok = false;
        const auto percentage = SliderPercentage::snapped(value.toDouble(&ok));
        if (!row.percentage.set || !ok || !percentage)
            return false;
        (filters.*row.percentage.set)(*percentage);
        if (row.recomputeMin)
            (m_viewModel->*row.recomputeMin)();
        return true;
    }
    }
    return false;
}

Qt::ItemFlags PropertyFilterModel::flags(const QModelIndex &index) const
{
    return QAbstractListModel::flags(index) | (index.isValid() ? Qt::ItemIsEditable : Qt::NoItemFlags);
}

QHash<int, QByteArray> PropertyFilterModel::roleNames() const
{
    return {
        {FilterRole, "filter"},           {LabelRole, "label"},     {CheckedRole, "checked"},
        {ShowsFieldsRole, "showsFields"}, {HasMaxRole, "hasMax"},   {HasSliderRole, "hasSlider"},
        {MinTextRole, "minText"},         {MaxTextRole, "maxText"}, {PercentageRole, "percentage"},
        {PercentTextRole, "percentText"},
    };
}
