// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "views/viewsengine.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>

using namespace Qt::StringLiterals;

// Builds the resource address under which the views' module keeps its QML files, e.g. "Main.qml"
// becomes qrc:/Tessivar/Views/Main.qml.
QString ViewsEngine::fileUrl(const QString &fileName)
{
    return u"qrc:/Tessivar/Views/"_s + fileName;
}

QQuickWindow *ViewsEngine::loadMainWindow(QQmlApplicationEngine &engine,
                                          QQmlNetworkAccessManagerFactory *pictures)
{
    // Added before load so that the modules Main.qml imports are looked up from the resource root.
    engine.addImportPath(u"qrc:/"_s);
    if (pictures)
        engine.setNetworkAccessManagerFactory(pictures);
    engine.load(QUrl(fileUrl(u"Main.qml"_s)));
    const QList<QObject *> roots = engine.rootObjects();
    // A failed load leaves no root objects, and a root that is not a QQuickWindow also gives
    // nullptr through qobject_cast.
    return roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.constFirst());
}
