// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
// The X11 clipboard source against a private X server, with a stand-in for the game as the
// clipboard's owner; and the gamescope mark on an X11 window.
#include "common/fakex11desktop.h"
#include "common/testclipboardowner.h"
#include "common/waituntil.h"
#include "platform/gamescopeoverlay.h"
#include "platform/x11clipboard.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QWindow>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class X11ClipboardTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            GTEST_SKIP() << "needs an X server (run through with_xvfb.sh)";
        ASSERT_TRUE(owner.isConnected());
    }

    /** The texts the source reported as copies. */
    static QStringList texts(const QSignalSpy &spy)
    {
        QStringList result;
        for (const QList<QVariant> &args : spy)
            result.append(args.at(0).toString());
        return result;
    }

    TestClipboardOwner owner;
};

TEST_F(X11ClipboardTest, WhatIsThereAtStartIsNoCopyAndEveryNewOwnerIs)
{
    owner.setText("Item Class: Rings\nBefore");
    owner.take();
    std::unique_ptr<X11Clipboard> clipboard = X11Clipboard::connect();
    ASSERT_NE(clipboard, nullptr);
    QSignalSpy copied(clipboard.get(), &ClipboardSource::copied);
    QTest::qWait(300);
    EXPECT_EQ(copied.count(), 0);
    EXPECT_EQ(owner.requestsAnswered(), 0) << "the clipboard was not even read";

    owner.setText("Item Class: Rings\nA");
    owner.take();
    ASSERT_TRUE(waitUntil([&] { return copied.count() == 1; }));
    owner.take(); // the same item copied again
    ASSERT_TRUE(waitUntil([&] { return copied.count() == 2; }));
    EXPECT_EQ(texts(copied), QStringList(2, u"Item Class: Rings\nA"_s));
}

TEST_F(X11ClipboardTest, ALateTextIsACopyWhenItComes)
{
    std::unique_ptr<X11Clipboard> clipboard = X11Clipboard::connect();
    ASSERT_NE(clipboard, nullptr);
    QSignalSpy copied(clipboard.get(), &ClipboardSource::copied);
    owner.setText(std::nullopt); // the copy is announced before its text is there, as Wine can
    owner.take();
    ASSERT_TRUE(waitUntil([&] { return owner.requestsAnswered() > 0; }));
    owner.setText("Item Class: Rings\nLate");
    ASSERT_TRUE(waitUntil([&] { return copied.count() == 1; },
                          std::chrono::milliseconds(X11Clipboard::lateTextIntervalMs * 4)));
    EXPECT_EQ(texts(copied), QStringList{u"Item Class: Rings\nLate"_s});
}

TEST_F(X11ClipboardTest, ATextThatChangesWithoutANewOwnerIsReadWhenTheActiveWindowChanges)
{
    FakeDesktop desktop;
    const xcb_window_t game = desktop.window(QByteArray("game\0Game\0", 10), "Path of Exile", 4242);
    std::unique_ptr<X11Clipboard> clipboard = X11Clipboard::connect();
    ASSERT_NE(clipboard, nullptr);
    QSignalSpy copied(clipboard.get(), &ClipboardSource::copied);
    owner.setText("Item Class: Rings\nFirst");
    owner.take();
    ASSERT_TRUE(waitUntil([&] { return copied.count() == 1; }));

    owner.setText("Item Class: Rings\nSecond"); // no change of owner
    QTest::qWait(X11Clipboard::lateTextIntervalMs * 2);
    EXPECT_EQ(copied.count(), 1) << "nothing asks while the owner had text and no window changed";
    desktop.activate(game);
    ASSERT_TRUE(waitUntil([&] { return copied.count() == 2; }));
    EXPECT_EQ(copied.at(1).at(0).toString(), u"Item Class: Rings\nSecond"_s);

    const int asked = owner.requestsAnswered();
    desktop.activate(XCB_WINDOW_NONE); // the same text again is no copy
    ASSERT_TRUE(waitUntil([&] { return owner.requestsAnswered() > asked; }));
    QTest::qWait(100);
    EXPECT_EQ(copied.count(), 2);
}

TEST_F(X11ClipboardTest, ASlowOwnerNeverHoldsUpTheEventLoop)
{
    std::unique_ptr<X11Clipboard> clipboard = X11Clipboard::connect();
    ASSERT_NE(clipboard, nullptr);
    QSignalSpy copied(clipboard.get(), &ClipboardSource::copied);
    // The owner is a program of its own, as the game is: it answers 3 s after each request.
    // The clock starts before the owner does, so its answer, 3 s after a request that cannot
    // come before it exists, is at least 3 s on this clock.
    QElapsedTimer clock;
    clock.start();
    QProcess slowOwner;
    slowOwner.start(QStringLiteral(TESSIVAR_TEST_CLIPBOARD_OWNER), {u"3000"_s});
    ASSERT_TRUE(slowOwner.waitForStarted());
    slowOwner.write("Item Class: Rings\nSlow");
    slowOwner.closeWriteChannel();
    ASSERT_TRUE(slowOwner.waitForReadyRead(10000));

    qint64 last = clock.elapsed(), longest = 0;
    QTimer ticks;
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        longest = std::max(longest, clock.elapsed() - last);
        last = clock.elapsed();
    });
    ticks.start(10);
    ASSERT_TRUE(waitUntil([&] { return copied.count() == 1; }));
    EXPECT_GE(clock.elapsed(), 3000) << "the owner answered before its delay";
    EXPECT_LT(longest, 100) << "the event loop stalled while the owner took its time";
    EXPECT_EQ(copied.at(0).at(0).toString(), u"Item Class: Rings\nSlow"_s);
    slowOwner.kill();
    slowOwner.waitForFinished();
}

TEST(GamescopeOverlay, MarksTheWindowAsAnExternalOverlay)
{
    if (QGuiApplication::platformName() != u"xcb")
        GTEST_SKIP() << "needs an X server (run through with_xvfb.sh)";
    QWindow window;
    GamescopeOverlay::mark(&window);
    FakeDesktop desktop;
    const xcb_atom_t overlay = desktop.atom("GAMESCOPE_EXTERNAL_OVERLAY");
    auto *reply = xcb_get_property_reply(
        desktop.c,
        xcb_get_property(desktop.c, 0, xcb_window_t(window.winId()), overlay, XCB_ATOM_CARDINAL, 0, 1),
        nullptr);
    ASSERT_NE(reply, nullptr);
    ASSERT_EQ(xcb_get_property_value_length(reply), 4);
    EXPECT_EQ(*static_cast<const uint32_t *>(xcb_get_property_value(reply)), 1u);
    std::free(reply);
}

} // namespace
