// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "views/itemheader.h"

#include "app/appviewmodel.h"
#include "views/iconaddress.h"

using namespace Qt::StringLiterals;

void ItemHeader::setViewModel(AppViewModel *viewModel)
{
    if (m_viewModel == viewModel)
        return;
    // Only currentItemChanged is followed; the old view model's connection is dropped before the
    // new one is made.
    disconnect(m_connection);
    m_viewModel = viewModel;
    if (viewModel)
        m_connection = connect(viewModel, &AppViewModel::currentItemChanged, this, &ItemHeader::changed);
    Q_EMIT viewModelChanged();
    Q_EMIT changed();
}

QString ItemHeader::title() const
{
    if (!m_viewModel)
        return {};
    const QString name = m_viewModel->itemName();
    // An item with a name shows it as title and its base type as subtitle (see subtitle());
    // without a name the base type becomes the title and the subtitle stays empty, so it is never
    // shown twice.
    return name.isEmpty() ? m_viewModel->itemBaseType() : name;
}

QString ItemHeader::subtitle() const
{
    if (!m_viewModel || m_viewModel->itemName().isEmpty())
        return {};
    return m_viewModel->itemBaseType();
}

QString ItemHeader::rarity() const
{
    return m_viewModel ? m_viewModel->itemRarity() : QString();
}

bool ItemHeader::hasIcon() const
{
    return m_viewModel && m_viewModel->currentItem() && m_viewModel->currentItem()->icon.has_value();
}

QUrl ItemHeader::iconSource() const
{
    // hasIcon is true for any stored address, but the source stays empty when
    // IconAddress::loadable refuses it, such as a plain http or relative address, so QML shows the
    // placeholder.
    if (!hasIcon())
        return {};
    return IconAddress::loadable(*m_viewModel->currentItem()->icon).value_or(QUrl());
}

QVariantList ItemHeader::badges() const
{
    QVariantList list;
    if (!m_viewModel || !m_viewModel->currentItem())
        return list;
    const ParsedItem &item = *m_viewModel->currentItem();
    // Each badge is a {title, value} map, item level first, then quality.
    const auto add = [&list](const QString &title, const QString &value) {
        list.append(QVariantMap{{u"title"_s, title}, {u"value"_s, value}});
    };
    if (item.itemLevel)
        add(u"iLvl"_s, QString::number(*item.itemLevel));
    // A quality of 20 reads "+20%".
    if (item.quality)
        add(u"Quality"_s, u"+"_s + QString::number(*item.quality) + u"%"_s);
    return list;
}

QVariantList ItemHeader::stateBadges() const
{
    QVariantList list;
    if (!m_viewModel || !m_viewModel->currentItem())
        return list;
    const ParsedItem &item = *m_viewModel->currentItem();
    // Each state badge is a {text, colour} map with a colour name for QML.
    const auto add = [&list](const QString &text, const QString &colour) {
        list.append(QVariantMap{{u"text"_s, text}, {u"colour"_s, colour}});
    };
    // The flags are checked one by one, so several badges can show together, always in this order.
    if (item.isCorrupted)
        add(u"Corrupted"_s, u"red"_s);
    if (item.isMirrored)
        add(u"Mirrored"_s, u"purple"_s);
    if (item.isUnidentified)
        add(u"Unidentified"_s, u"red"_s);
    return list;
}
