// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

/** A symbol name a QML file gives, where, and through which property ("SymbolButton.symbol"). */
struct QmlSymbolName
{
    QString name;
    QString place; // "SearchControlsView.qml:50"
    QString property;
};

struct QmlSymbolNames
{
    QList<QmlSymbolName> names;
    /** Bindings of a symbol property whose names the text does not tell ("File.qml:12: name: x.y"). */
    QStringList unreadable;
};

/**
 * Every symbol name the QML files of the folder give, read from their text: the names given as
 * literals to SymbolIcon's name, to each property that a component passes on to one (its root's
 * own property bound to a SymbolIcon's name, as SymbolButton's symbol), and to Theme.symbol().
 */
QmlSymbolNames qmlSymbolNames(const QString &folder);
