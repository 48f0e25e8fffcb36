// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "viewfixture.h"

#include "common/testdatabase.h"
#include "views/viewsengine.h"
#include "views/viewservices.h"

#include <QQuickStyle>
#include <QTest>
#include <QtQuickTest/quicktest.h>

using namespace Qt::StringLiterals;

void ViewFixture::SetUp()
{
    QQuickStyle::setStyle(u"Fusion"_s);
    settings = std::make_unique<AppSettings>(settingsDir.filePath(u"settings.ini"_s));
    vm = std::make_unique<AppViewModel>(TestDatabase::fixture(), trade, leagues, &poller, &opener);
    // The desktop services stay as a derived fixture set them.
    ViewServices::Services services = ViewServices::get();
    services.viewModel = vm.get();
    services.settings = settings.get();
    services.database = nullptr;
    ViewServices::set(services);
    engine = std::make_unique<QQmlApplicationEngine>();
    window = ViewsEngine::loadMainWindow(*engine, &pictures);
    ASSERT_NE(window, nullptr);
    window->setMinimumSize({0, 0});
    window->show();
    ASSERT_TRUE(waitUntil([this] { return window->isExposed() && !vm->isLoadingLeagues(); }));
}

void ViewFixture::TearDown()
{
    engine.reset();
    vm.reset();
    ViewServices::set({});
}

QList<QQuickItem *> findItems(QQuickItem *root, const QString &name)
{
    // Delegates and layouts hang in the visual tree, not always in the object tree.
    QList<QQuickItem *> found;
    if (root->objectName() == name)
        found.append(root);
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children)
        found.append(findItems(child, name));
    return found;
}

QObject *ViewFixture::find(const QString &name) const
{
    if (QObject *found = window->findChild<QObject *>(name))
        return found;
    const QList<QQuickItem *> items = findItems(window->contentItem(), name);
    return items.isEmpty() ? nullptr : items.constFirst();
}

bool ViewFixture::shows(const QString &name) const
{
    auto *item = qobject_cast<QQuickItem *>(find(name));
    return item && item->isVisible();
}

QString ViewFixture::textOf(const QString &name) const
{
    QObject *object = find(name);
    return object ? object->property("text").toString() : QString();
}

bool ViewFixture::isEnabled(const QString &name) const
{
    auto *item = qobject_cast<QQuickItem *>(find(name));
    return item && item->isEnabled();
}

void ViewFixture::click(const QString &name)
{
    // An item is where the last layout pass put it: let a pending pass run first, or the click
    // lands where the item was (a message banner shown again lies under the panel that moved up).
    ASSERT_TRUE(laidOut());
    auto *item = qobject_cast<QQuickItem *>(find(name));
    ASSERT_NE(item, nullptr) << name.toStdString();
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
}

void ViewFixture::copy(const ParsedItem &item)
{
    vm->handleNewItem(item);
    QCoreApplication::processEvents();
}

bool ViewFixture::resizeContent(int width, int height)
{
    // The content sits one point inside the window's left and right edges.
    window->resize(width + 2, height);
    return waitUntil([this, width] {
               return int(qobject_cast<QQuickItem *>(find(u"content"_s))->width()) == width;
           }) &&
           laidOut();
}

bool ViewFixture::laidOut() const
{
    return waitUntil([this] { return !QQuickTest::qIsPolishScheduled(window); });
}

ParsedItem rareItem(const QString &name)
{
    ParsedItem item;
    item.name = name;
    item.baseType = u"Two-Stone Ring"_s;
    item.rarity = ItemRarity::rare;
    item.itemLevel = 84;
    return item;
}

TradeResult listings(int count, qint64 total)
{
    TradeResult result{u"q1"_s, total, {}};
    for (int i = 0; i < count; ++i) {
        TradeFetchResult::ItemListing l;
        l.id = u"id%1"_s.arg(i);
        l.listing.indexed = u"2020-01-01T00:00:00Z"_s;
        if (i < count - 1)
            l.listing.price = TradeFetchResult::ItemListing::PriceDetails{3.0 + i, u"chaos"_s};
        l.listing.account.name = u"seller%1"_s.arg(i);
        l.item.ilvl = 80;
        result.listings.append(l);
    }
    return result;
}
