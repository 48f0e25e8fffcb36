// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
// The window with a clipboard owner that answers 3 s late, as a game busy under Wine can: the
// window keeps drawing meanwhile and the copy is priced when its text comes. Runs under a
// private X server, with the stand-in trade service.
#include "app/appviewmodel.h"
#include "app/pricelistingmodel.h"
#include "common/testpaths.h"
#include "common/waituntil.h"
#include "faketradeserviceprocess.h"
#include "platform/desktopclipboard.h"
#include "tessivar/tessivarapp.h"
#include "views/viewservices.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QQuickWindow>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

const QByteArray uniqueArmour = "Item Class: Body Armours\n"
                                "Rarity: Unique\n"
                                "Chains of Command\n"
                                "Saintly Chainmail\n"
                                "--------\n"
                                "Item Level: 84\n"
                                "--------\n"
                                "+52 to Intelligence\n";

TEST(SlowClipboardOwner, TheWindowKeepsDrawingAndTheCopyIsPriced)
{
    if (QGuiApplication::platformName() != u"xcb")
        GTEST_SKIP() << "needs an X server (run through with_xvfb.sh)";
    FakeTradeServiceProcess service;
    ASSERT_TRUE(service.isRunning());
    TradeApiUrlOverride api(service.apiBaseUrl());

    TessivarApp app(TessivarApp::Options{TestPaths::generatedDataRoot(), false});
    QQuickWindow *window = app.window();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(app.clipboard().sourceNames().contains(u"X11"_s))
        << app.clipboard().sourceNames().join(u", ").toStdString();
    AppViewModel *vm = ViewServices::get().viewModel;
    ASSERT_TRUE(waitUntil([&] { return window->isExposed() && !vm->isLoadingLeagues(); }));

    // The window is asked for a frame every 10 ms; the times of the frames it draws are kept.
    QElapsedTimer clock;
    clock.start();
    QList<qint64> frames;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] { frames.append(clock.elapsed()); });
    QTimer redraw;
    QObject::connect(&redraw, &QTimer::timeout, window, &QQuickWindow::update);
    redraw.start(10);

    QSignalSpy finished(vm, &AppViewModel::searchFinished);
    // When the owner's text came in, before anything was done with it.
    qint64 readAt = -1;
    ASSERT_NE(app.clipboard().desktopClipboard(), nullptr);
    QObject::connect(app.clipboard().desktopClipboard(), &DesktopClipboard::sourceCopied, window,
                     [&] { readAt = clock.elapsed(); });
    QProcess owner;
    owner.start(QStringLiteral(TESSIVAR_TEST_CLIPBOARD_OWNER), {u"3000"_s});
    ASSERT_TRUE(owner.waitForStarted());
    owner.write(uniqueArmour);
    owner.closeWriteChannel();
    ASSERT_TRUE(waitUntil([&] { return owner.canReadLine(); }));
    const qint64 copiedAt = clock.elapsed();
    ASSERT_TRUE(waitUntil([&] { return readAt >= 0; }, std::chrono::seconds(30)));
    ASSERT_TRUE(waitUntil([&] { return finished.count() > 0; }, std::chrono::seconds(30)));
    const qint64 pricedAt = clock.elapsed();
    redraw.stop();
    owner.kill();
    owner.waitForFinished();

    EXPECT_TRUE(finished.at(0).at(0).toBool());
    EXPECT_GT(vm->priceListings()->rowCount(), 0);
    EXPECT_EQ(vm->itemName(), u"Chains of Command"_s);
    EXPECT_GE(readAt - copiedAt, 2500) << "the owner answered before its delay";

    // The frames while the owner took its time: what a read that waits on it would freeze.
    qint64 longestGap = 0, previous = copiedAt;
    int drawn = 0;
    for (qint64 frame : frames) {
        if (frame < copiedAt || frame > readAt)
            continue;
        longestGap = std::max(longestGap, frame - previous);
        previous = frame;
        ++drawn;
    }
    longestGap = std::max(longestGap, readAt - previous);
    std::printf(
        "owner's answer after %lld ms: %d frames meanwhile, longest gap %lld ms; priced %lld ms later\n",
        static_cast<long long>(readAt - copiedAt), drawn, static_cast<long long>(longestGap),
        static_cast<long long>(pricedAt - readAt));
    // A read that waits on the owner freezes the window for its whole delay; a busy machine (the
    // tests run two at a time) may still miss a few frames, so the bound is a third of the delay.
    EXPECT_GE(drawn, 10) << "the window hardly drew while the owner took its time";
    EXPECT_LT(longestGap, 1000) << "the window stopped drawing while the owner took its time";
}

} // namespace
