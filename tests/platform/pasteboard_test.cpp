// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "platform/qtpasteboard.h"
#include "platform/urlopener.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(QtPasteboard, WhatIsOnTheClipboardAtStartIsNotAChange)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setText(u"before"_s);
    // The pasteboard is made after the text is set, so the text already there starts the count at
    // zero, and reading it leaves the count unchanged.
    QtPasteboard pasteboard(clipboard);
    EXPECT_EQ(pasteboard.changeCount(), 0);
    EXPECT_EQ(pasteboard.string(), u"before"_s);
    EXPECT_EQ(pasteboard.changeCount(), 0);
}

TEST(QtPasteboard, CountsEveryNewTextAndTheLossOfText)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setText(u"a"_s);
    QtPasteboard pasteboard(clipboard);
    qint64 last = pasteboard.changeCount();

    // "b" comes again after "c" and must still count, so the count follows each new text rather
    // than each distinct one; it only has to rise, not rise by one.
    for (const QString &text : {u"b"_s, u"c"_s, u"b"_s}) {
        clipboard->setText(text);
        const qint64 now = pasteboard.changeCount();
        EXPECT_GT(now, last) << text.toStdString();
        EXPECT_EQ(pasteboard.string(), text);
        last = now;
    }

    // QClipboard::setMimeData takes ownership of the QMimeData, so it is not deleted here; an
    // image in place of text is a change, and string() then gives nullopt.
    auto *image = new QMimeData;
    image->setImageData(QImage(2, 2, QImage::Format_RGB32));
    clipboard->setMimeData(image);
    EXPECT_GT(pasteboard.changeCount(), last);
    EXPECT_EQ(pasteboard.string(), std::nullopt);
}

TEST(QtPasteboard, NoticesADifferentTextEvenWithoutTheChangeSignal)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setText(u"first"_s);
    QtPasteboard pasteboard(clipboard);
    const qint64 before = pasteboard.changeCount();
    {
        // The signal is lost, as it can be on X11 when another program takes the clipboard.
        const QSignalBlocker blocker(clipboard);
        // QSignalBlocker holds back the clipboard's signals until the block ends, yet the count
        // must still rise, so it cannot come from the signal alone.
        clipboard->setText(u"second"_s);
    }
    EXPECT_GT(pasteboard.changeCount(), before);
    EXPECT_EQ(pasteboard.string(), u"second"_s);
}

TEST(QtPasteboard, AnnouncingClipboardCountsSignalsAndReadsNothingForTheCount)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setText(u"start"_s);
    // The second argument turns on announcing: the handler runs once for each change signal, and
    // the count rises by exactly one for each signal.
    QtPasteboard pasteboard(clipboard, true);
    int announced = 0;
    pasteboard.setChangeHandler([&announced] { ++announced; });
    EXPECT_TRUE(pasteboard.announcesChanges());
    const qint64 before = pasteboard.changeCount();

    clipboard->setText(u"copied"_s);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(pasteboard.changeCount(), before + 1);
    EXPECT_EQ(pasteboard.string(), u"copied"_s);

    {
        // Without an announcement the counter stays: it is not worked out by reading the text.
        const QSignalBlocker blocker(clipboard);
        clipboard->setText(u"unannounced"_s);
    }
    // With the signal blocked, neither the count nor the handler moves, even though the clipboard
    // now holds another text.
    EXPECT_EQ(pasteboard.changeCount(), before + 1);
    EXPECT_EQ(announced, 1);
}

TEST(QtPasteboard, OffscreenAndX11AnnounceTheirChanges)
{
    // The tests run on Qt's offscreen platform, which platformAnnouncesChanges reports as
    // announcing.
    EXPECT_EQ(QGuiApplication::platformName(), u"offscreen"_s);
    EXPECT_TRUE(QtPasteboard::platformAnnouncesChanges());
}

TEST(FakePasteboard, EverySetIsOneChange)
{
    FakePasteboard pasteboard;
    pasteboard.setString(u"x"_s);
    // The same text set twice counts twice, so FakePasteboard counts calls, not differences;
    // setNonText counts as well and leaves no text.
    pasteboard.setString(u"x"_s);
    EXPECT_EQ(pasteboard.changeCount(), 2);
    pasteboard.setNonText();
    EXPECT_EQ(pasteboard.changeCount(), 3);
    EXPECT_EQ(pasteboard.string(), std::nullopt);
}

TEST(FakePasteboard, AnnouncesOnlyWhenAskedTo)
{
    int announced = 0;
    FakePasteboard quiet;
    // A FakePasteboard made without true never calls its handler; one made with true calls it once
    // for each set, text or not.
    quiet.setChangeHandler([&announced] { ++announced; });
    quiet.setString(u"x"_s);
    EXPECT_EQ(announced, 0);
    FakePasteboard announcing(true);
    announcing.setChangeHandler([&announced] { ++announced; });
    announcing.setString(u"x"_s);
    announcing.setNonText();
    EXPECT_EQ(announced, 2);
}

TEST(RecordingUrlOpener, RemembersTheAddressesInOrder)
{
    RecordingUrlOpener opener;
    opener.open(QUrl(u"https://example.org/a"_s));
    opener.open(QUrl(u"https://example.org/b"_s));
    // opened() lists the URLs in the order open was called.
    ASSERT_EQ(opener.opened().size(), 2);
    EXPECT_EQ(opener.opened().at(1).path(), u"/b"_s);
}

} // namespace
