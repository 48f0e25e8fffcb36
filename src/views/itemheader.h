// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "app/appviewmodel.h"

/**
 * What the item header shows for the current item: the name and base type lines, the
 * rarity, the icon and the badges, each only when it applies.
 */
class ItemHeader : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AppViewModel *viewModel READ viewModel WRITE setViewModel NOTIFY viewModelChanged)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    Q_PROPERTY(QString rarity READ rarity NOTIFY changed)
    Q_PROPERTY(bool hasIcon READ hasIcon NOTIFY changed)
    Q_PROPERTY(QUrl iconSource READ iconSource NOTIFY changed)
    Q_PROPERTY(QVariantList badges READ badges NOTIFY changed)
    Q_PROPERTY(QVariantList stateBadges READ stateBadges NOTIFY changed)

public:
    using QObject::QObject;

    AppViewModel *viewModel() const { return m_viewModel; }
    void setViewModel(AppViewModel *viewModel);

    /** The name, in bold; the base type instead when the name is empty. */
    QString title() const;
    /** The base type under a name; empty when the title is the base type. */
    QString subtitle() const;
    /** The rarity's game text; empty without one. */
    QString rarity() const;
    /** The item has an icon address, whether or not it may be loaded. */
    bool hasIcon() const;
    /** The icon's address when it may be loaded; empty otherwise (the placeholder shows). */
    QUrl iconSource() const;
    /** {title, value} for "iLvl" and "Quality", when the item has them. */
    QVariantList badges() const;
    /** {text, colour} for "Corrupted" (red), "Mirrored" (purple), "Unidentified" (red), when they apply. */
    QVariantList stateBadges() const;

Q_SIGNALS:
    void viewModelChanged();
    void changed();

private:
    QPointer<AppViewModel> m_viewModel;
    QMetaObject::Connection m_connection;
};
