// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "app/appsettings.h"
#include "app/appviewmodel.h"
#include "app/clipboardpoller.h"
#include "app/scriptedrepositories.h"
#include "common/waituntil.h"
#include "platform/urlopener.h"
#include "views/iconnetwork.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

/**
 * The real main window, loaded offscreen over a view model whose poller, trade and league
 * repositories the test drives.
 */
class ViewFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    /** An object of the window by its objectName; nullptr when there is none. */
    QObject *find(const QString &name) const;
    /** The object exists and is visible. */
    bool shows(const QString &name) const;
    QString textOf(const QString &name) const;
    bool isEnabled(const QString &name) const;
    /** Clicks the middle of an item, once the layout is up to date. */
    void click(const QString &name);
    /** Adopts an item, as if copied. */
    void copy(const ParsedItem &item);
    /** Resizes the window so that its content is that wide; whether it did, and was laid out. */
    [[nodiscard]] bool resizeContent(int width, int height = 700);
    /**
     * Runs the event loop until no layout pass is pending: then every item is where the bindings
     * put it, as a frame would show it. Whether that came.
     */
    [[nodiscard]] bool laidOut() const;

    std::shared_ptr<ScriptedTradeRepository> trade = std::make_shared<ScriptedTradeRepository>();
    std::shared_ptr<ScriptedLeagueRepository> leagues = std::make_shared<ScriptedLeagueRepository>(
        QList<LeagueOption>{{QStringLiteral("Mirage"), true}, {QStringLiteral("Standard"), true}},
        std::chrono::milliseconds(50));
    MockClipboardPoller poller;
    RecordingUrlOpener opener;
    QTemporaryDir settingsDir;
    std::unique_ptr<AppSettings> settings;
    std::unique_ptr<AppViewModel> vm;
    IconNetworkFactory pictures = IconNetworkFactory::offline();
    std::unique_ptr<QQmlApplicationEngine> engine;
    QQuickWindow *window = nullptr;
};

/** Every item of that objectName below the root, in the visual tree. */
QList<QQuickItem *> findItems(QQuickItem *root, const QString &name);

/** A rare item the set-up does not search for by itself. */
ParsedItem rareItem(const QString &name = QStringLiteral("Doom Knuckle"));
/** Listings priced in chaos, the first at 3 exactly; the last without a price. */
TradeResult listings(int count, qint64 total);
