// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "app/clipboardpoller.h"
#include "common/testdatabase.h"
#include "parsing/itemtextlimit.h"
#include "platform/pasteboard.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString itemText(const QString &name)
{
    return u"Item Class: Rings\nRarity: Rare\n"_s + name + u"\nTwo-Stone Ring\n--------\nItem Level: 80\n"_s;
}

class ClipboardPollerTest : public ::testing::Test
{
protected:
    // Polls once and lets the one-hop delivery through; the names of the items that came out.
    QStringList pollNames()
    {
        QSignalSpy spy(&poller, &ClipboardPollerType::itemDetected);
        poller.checkClipboard();
        QCoreApplication::processEvents();
        QStringList names;
        for (const QList<QVariant> &args : spy)
            names.append(args.at(0).value<ParsedItem>().name);
        return names;
    }

    FakePasteboard pasteboard;
    ClipboardPoller poller{&pasteboard, TestDatabase::fixture()};
};

TEST_F(ClipboardPollerTest, DeliversOneHopLaterNotDuringThePoll)
{
    QSignalSpy spy(&poller, &ClipboardPollerType::itemDetected);
    pasteboard.setString(itemText(u"Doom Knuckle"_s));
    poller.checkClipboard();
    EXPECT_EQ(spy.count(), 0);
    QCoreApplication::processEvents();
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).value<ParsedItem>().rarity, ItemRarity::rare);
}

TEST(ClipboardPoller, IgnoresWhatIsOnTheClipboardAtStart)
{
    FakePasteboard pasteboard;
    pasteboard.setString(itemText(u"Already There"_s));
    ClipboardPoller poller(&pasteboard, TestDatabase::fixture());
    QSignalSpy spy(&poller, &ClipboardPollerType::itemDetected);
    poller.checkClipboard();
    QCoreApplication::processEvents();
    EXPECT_EQ(spy.count(), 0);
}

TEST_F(ClipboardPollerTest, AcceptsLeadingBlankLinesAndRefusesOtherText)
{
    pasteboard.setString(u"\n\n   "_s + itemText(u"Padded"_s));
    EXPECT_EQ(pollNames(), QStringList{u"Padded"_s});
    pasteboard.setString(u"item class: Rings\nRarity: Rare\nLower\nTwo-Stone Ring"_s);
    EXPECT_TRUE(pollNames().isEmpty());
    pasteboard.setString(u"Rarity: Rare\nOld Format\nTwo-Stone Ring"_s);
    EXPECT_TRUE(pollNames().isEmpty());
    pasteboard.setNonText();
    EXPECT_TRUE(pollNames().isEmpty());
}

TEST_F(ClipboardPollerTest, SameItemTwiceIsOneItemAndABAIsThree)
{
    pasteboard.setString(itemText(u"A"_s));
    EXPECT_EQ(pollNames(), QStringList{u"A"_s});
    pasteboard.setString(itemText(u"A"_s));
    EXPECT_TRUE(pollNames().isEmpty());
    // Ordinary text in between does not make the same item count again.
    pasteboard.setString(u"hello"_s);
    EXPECT_TRUE(pollNames().isEmpty());
    pasteboard.setString(itemText(u"A"_s) + u"\n"_s);
    EXPECT_TRUE(pollNames().isEmpty());

    pasteboard.setString(itemText(u"B"_s));
    EXPECT_EQ(pollNames(), QStringList{u"B"_s});
    pasteboard.setString(itemText(u"A"_s));
    EXPECT_EQ(pollNames(), QStringList{u"A"_s});
}

TEST_F(ClipboardPollerTest, UnparsableItemTextIsTriedOnce)
{
    // "Item Class: " but a header of one line: not an item.
    pasteboard.setString(u"Item Class: Rings\n--------\nItem Level: 1"_s);
    EXPECT_TRUE(pollNames().isEmpty());
    pasteboard.setString(u"Item Class: Rings\n--------\nItem Level: 1"_s);
    EXPECT_TRUE(pollNames().isEmpty());
}

// The text of a named item made exactly `length` characters long by a last line of filler.
QString itemTextOfLength(const QString &name, qsizetype length)
{
    const QString head = itemText(name) + u"--------\n"_s;
    return head + QString(length - head.size(), u'x');
}

TEST_F(ClipboardPollerTest, TextsOverTheItemTextLimitAreNotParsed)
{
    struct Case
    {
        const char *name;
        QString text;
        QStringList expected;
    };
    const Case cases[] = {
        {"at the limit", itemTextOfLength(u"At Limit"_s, ItemTextLimit::maxLength), {u"At Limit"_s}},
        {"one over", itemTextOfLength(u"One Over"_s, ItemTextLimit::maxLength + 1), {}},
        {"megabytes", itemTextOfLength(u"Huge"_s, 5'000'000), {}},
        // The refused texts did not replace the last accepted one.
        {"the last accepted again", itemTextOfLength(u"At Limit"_s, ItemTextLimit::maxLength), {}},
        // Blanks around the text do not count: the limit applies to the trimmed text.
        {"padded to over the limit",
         u"\n"_s.repeated(10) + itemTextOfLength(u"Padded"_s, ItemTextLimit::maxLength) + u"  "_s,
         {u"Padded"_s}},
    };
    for (const Case &c : cases) {
        pasteboard.setString(c.text);
        EXPECT_EQ(pollNames(), c.expected) << c.name;
    }
}

TEST_F(ClipboardPollerTest, StopAndRestartPollOnTheTimerOnly)
{
    QSignalSpy spy(&poller, &ClipboardPollerType::itemDetected);
    poller.startPolling();
    poller.startPolling(); // replaces the timer: never two
    EXPECT_TRUE(poller.isPolling());
    pasteboard.setString(itemText(u"Timed"_s));
    EXPECT_TRUE(spy.wait(2000));
    EXPECT_EQ(spy.count(), 1);

    poller.stopPolling();
    EXPECT_FALSE(poller.isPolling());
    pasteboard.setString(itemText(u"While Stopped"_s));
    QTest::qWait(ClipboardPoller::intervalMs * 2);
    EXPECT_EQ(spy.count(), 1);

    // After a restart the change made while stopped is seen, as the counter moved since the last poll.
    poller.startPolling();
    EXPECT_TRUE(spy.wait(2000));
    EXPECT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(1).at(0).value<ParsedItem>().name, u"While Stopped"_s);
}

// Where the clipboard announces its changes, a copy is checked at once and idle ticks read nothing.
class AnnouncingClipboardPollerTest : public ::testing::Test
{
protected:
    FakePasteboard pasteboard{true};
    ClipboardPoller poller{&pasteboard, TestDatabase::fixture()};
};

TEST_F(AnnouncingClipboardPollerTest, AnAnnouncedChangeIsCheckedWithoutWaitingForATick)
{
    QSignalSpy spy(&poller, &ClipboardPollerType::itemDetected);
    poller.startPolling();
    pasteboard.setString(itemText(u"At Once"_s));
    EXPECT_EQ(spy.count(), 0); // never inside the clipboard's own signal
    // Two hops: the check, then the delivery. No timer has to fire for either.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).value<ParsedItem>().name, u"At Once"_s);
}

TEST_F(AnnouncingClipboardPollerTest, TicksWithoutAnAnnouncedChangeReadNoText)
{
    poller.startPolling();
    pasteboard.setString(itemText(u"Once"_s));
    QCoreApplication::processEvents();
    const int reads = pasteboard.readCount();
    EXPECT_EQ(reads, 1);
    for (int tick = 0; tick < 5; ++tick)
        poller.checkClipboard();
    EXPECT_EQ(pasteboard.readCount(), reads);
}

TEST_F(AnnouncingClipboardPollerTest, AStoppedPollerIgnoresAnnouncements)
{
    QSignalSpy spy(&poller, &ClipboardPollerType::itemDetected);
    poller.startPolling();
    poller.stopPolling();
    pasteboard.setString(itemText(u"Ignored"_s));
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(pasteboard.readCount(), 0);
}

TEST_F(AnnouncingClipboardPollerTest, EveryAnnouncedCopyCountsEvenOfTheSameItem)
{
    QSignalSpy spy(&poller, &ClipboardPollerType::itemDetected);
    poller.startPolling();
    const auto copy = [&](const QString &text) {
        pasteboard.setString(text);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    };
    copy(itemText(u"A"_s));
    copy(itemText(u"A"_s));
    copy(u"hello"_s);
    copy(itemText(u"A"_s));
    ASSERT_EQ(spy.count(), 3);
    for (const QList<QVariant> &args : spy)
        EXPECT_EQ(args.at(0).value<ParsedItem>().name, u"A"_s);
}

TEST(ClipboardPollerLifetime, APollerGoneBeforeTheAnnouncementLeavesThePasteboardAlone)
{
    FakePasteboard pasteboard(true);
    {
        ClipboardPoller poller(&pasteboard, TestDatabase::fixture());
        poller.startPolling();
    }
    pasteboard.setString(itemText(u"After"_s));
    QCoreApplication::processEvents();
    EXPECT_EQ(pasteboard.readCount(), 0);
}

} // namespace
