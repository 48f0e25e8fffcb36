// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
// The parts of the desktop clipboard that need no display or compositor: which text type is
// asked for, the pipe read with its deadline, the data-control reader's selections, the merge
// of the X11 and Wayland sources, and the platform chosen for the session.
#include "common/waituntil.h"
#include "platform/clipboardsource.h"
#include "platform/clipboardtext.h"
#include "platform/desktopclipboard.h"
#include "platform/pipereader.h"
#include "platform/selectionreader.h"
#include "platform/sessionplatform.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

TEST(ClipboardText, PrefersUtf8ByNameThenTheX11AtomThenPlainText)
{
    struct Case
    {
        const char *name;
        QList<QByteArray> offered;
        std::optional<QByteArray> expected;
    };
    const Case cases[] = {
        {"a browser",
         {"text/html", "text/plain", "text/plain;charset=utf-8", "UTF8_STRING"},
         "text/plain;charset=utf-8"},
        {"the charset in capitals", {"TEXT", "text/plain;charset=UTF-8"}, "text/plain;charset=UTF-8"},
        {"an X11 program through XWayland",
         {"TARGETS", "STRING", "UTF8_STRING", "text/plain"},
         "UTF8_STRING"},
        {"plain text only", {"text/plain"}, "text/plain"},
        {"another charset is no UTF-8", {"text/plain;charset=iso-8859-1", "image/png"}, std::nullopt},
        {"a picture", {"image/png"}, std::nullopt},
        {"nothing", {}, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ClipboardText::preferredType(c.offered), c.expected) << c.name;
}

// A pipe whose write end the test holds, as a clipboard owner would.
struct Pipe
{
    Pipe() { EXPECT_EQ(::pipe2(fds, O_CLOEXEC), 0); }
    ~Pipe()
    {
        for (int fd : fds) {
            if (fd >= 0)
                ::close(fd);
        }
    }
    int takeReadEnd() { return std::exchange(fds[0], -1); }
    void write(const QByteArray &bytes)
    {
        ASSERT_EQ(::write(fds[1], bytes.constData(), bytes.size()), bytes.size());
    }
    void closeWriteEnd() { ::close(std::exchange(fds[1], -1)); }
    int fds[2] = {-1, -1};
};

// The longest gap between the ticks of a 10 ms timer while the condition is awaited: how long
// the event loop was held up.
template<typename Condition> qint64 longestStallWhile(Condition condition, std::chrono::milliseconds patience)
{
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0, longest = 0;
    QTimer ticks;
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        longest = std::max(longest, clock.elapsed() - last);
        last = clock.elapsed();
    });
    ticks.start(10);
    if (!waitUntil(condition, patience))
        return -1;
    return std::max(longest, clock.elapsed() - last);
}

// A read that blocks holds the loop for the whole wait of each case below (300 ms or more); a
// busy machine, running two tests at a time beside builds, has shown gaps of 130 ms without one.
constexpr qint64 mostStallMs = 250;

TEST(PipeReader, ReadsToTheEndWhileTheEventLoopRuns)
{
    Pipe pipe;
    PipeReader reader(pipe.takeReadEnd(), 5000, 1024);
    QSignalSpy finished(&reader, &PipeReader::finished);
    pipe.write("Item Class: ");
    QTimer::singleShot(300, [&pipe] {
        pipe.write("Rings");
        pipe.closeWriteEnd();
    });
    EXPECT_LT(longestStallWhile([&] { return finished.count() > 0; }, std::chrono::seconds(5)), mostStallMs);
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished.at(0).at(0).value<std::optional<QByteArray>>(), QByteArray("Item Class: Rings"));
}

TEST(PipeReader, AWriterThatNeverEndsCostsTheDeadline)
{
    Pipe pipe;
    QElapsedTimer clock;
    clock.start();
    PipeReader reader(pipe.takeReadEnd(), 400, 1024);
    QSignalSpy finished(&reader, &PipeReader::finished);
    pipe.write("Item Class: "); // and nothing more, never closed
    EXPECT_LT(longestStallWhile([&] { return finished.count() > 0; }, std::chrono::seconds(5)), mostStallMs);
    EXPECT_GE(clock.elapsed(), 380); // the deadline is a coarse timer: up to 5 % early
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished.at(0).at(0).value<std::optional<QByteArray>>(), std::nullopt);
}

TEST(PipeReader, MoreThanTheMostBytesIsNothing)
{
    Pipe pipe;
    PipeReader reader(pipe.takeReadEnd(), 5000, 8);
    QSignalSpy finished(&reader, &PipeReader::finished);
    pipe.write("123456789");
    ASSERT_TRUE(waitUntil([&] { return finished.count() > 0; }));
    EXPECT_EQ(finished.at(0).at(0).value<std::optional<QByteArray>>(), std::nullopt);
}

// An owner that writes the text at once, or after a delay, or (without text) never.
struct FakeOwner
{
    explicit FakeOwner(std::optional<QByteArray> text, int delayMs = 0)
        : text(std::move(text)), delayMs(delayMs)
    {}

    std::optional<QByteArray> text;
    int delayMs = 0;
    QList<QByteArray> asked;
    QList<int> heldOpen;

    ~FakeOwner()
    {
        for (int fd : heldOpen)
            ::close(fd);
    }

    SelectionReader::Receive receive()
    {
        return [this](const QByteArray &type, int fd) {
            asked.append(type);
            const int own = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
            if (!text) {
                heldOpen.append(own); // a hung owner: the pipe never ends
                return;
            }
            const auto write = [own, text = *text] {
                (void)!::write(own, text.constData(), text.size());
                ::close(own);
            };
            if (delayMs > 0)
                QTimer::singleShot(delayMs, write);
            else
                write();
        };
    }
};

TEST(SelectionReader, TheSelectionThereBeforeWatchingIsNoCopy)
{
    SelectionReader reader;
    QSignalSpy copied(&reader, &SelectionReader::copied);
    FakeOwner before{"Item Class: Rings\nBefore"};
    reader.selectionChanged({"text/plain;charset=utf-8"}, before.receive());
    reader.watchFromNow();
    QTest::qWait(50);
    EXPECT_TRUE(before.asked.isEmpty());
    EXPECT_EQ(copied.count(), 0);

    FakeOwner after{"Item Class: Rings\nAfter"};
    reader.selectionChanged({"UTF8_STRING", "text/plain;charset=utf-8"}, after.receive());
    ASSERT_TRUE(waitUntil([&] { return copied.count() == 1; }));
    EXPECT_EQ(after.asked, QList<QByteArray>{"text/plain;charset=utf-8"});
    EXPECT_EQ(copied.at(0).at(0).toString(), u"Item Class: Rings\nAfter"_s);
}

TEST(SelectionReader, ACopyWithoutTextIsNotAskedFor)
{
    SelectionReader reader;
    reader.watchFromNow();
    QSignalSpy copied(&reader, &SelectionReader::copied);
    FakeOwner picture{"\x89PNG"};
    reader.selectionChanged({"image/png"}, picture.receive());
    reader.selectionCleared();
    QTest::qWait(50);
    EXPECT_TRUE(picture.asked.isEmpty());
    EXPECT_EQ(copied.count(), 0);
}

TEST(SelectionReader, ASlowOwnerIsWaitedForWithinTheDeadlineAndAHungOneIsLeft)
{
    SelectionReader reader(600);
    reader.watchFromNow();
    QSignalSpy copied(&reader, &SelectionReader::copied);

    FakeOwner slow{"Item Class: Rings\nSlow", 300};
    reader.selectionChanged({"text/plain"}, slow.receive());
    EXPECT_LT(longestStallWhile([&] { return copied.count() == 1; }, std::chrono::seconds(5)), mostStallMs);

    FakeOwner hung{std::nullopt};
    reader.selectionChanged({"text/plain"}, hung.receive());
    QTest::qWait(800); // past the deadline
    EXPECT_EQ(copied.count(), 1);

    // A new copy after a hung owner is read as ever.
    FakeOwner next{"Item Class: Rings\nNext"};
    reader.selectionChanged({"text/plain"}, next.receive());
    ASSERT_TRUE(waitUntil([&] { return copied.count() == 2; }));
    EXPECT_EQ(copied.at(1).at(0).toString(), u"Item Class: Rings\nNext"_s);
}

TEST(SelectionReader, ANewerSelectionReplacesASlowRead)
{
    std::signal(SIGPIPE, SIG_IGN); // the slow owner writes into a pipe nobody reads any more
    SelectionReader reader;
    reader.watchFromNow();
    QSignalSpy copied(&reader, &SelectionReader::copied);
    FakeOwner slow{"old", 300};
    reader.selectionChanged({"text/plain"}, slow.receive());
    FakeOwner quick{"new"};
    reader.selectionChanged({"text/plain"}, quick.receive());
    QTest::qWait(500);
    ASSERT_EQ(copied.count(), 1);
    EXPECT_EQ(copied.at(0).at(0).toString(), u"new"_s);
}

class FakeSource : public ClipboardSource
{
public:
    explicit FakeSource(QString name) : m_name(std::move(name)) {}
    QString name() const override { return m_name; }
    void copy(const QString &text) { Q_EMIT copied(text); }

private:
    QString m_name;
};

TEST(DesktopClipboard, EveryCopyCountsButAMirrorFromTheOtherSideDoesNot)
{
    FakeSource x11(u"X11"_s), wayland(u"data-control"_s);
    DesktopClipboard clipboard;
    clipboard.addSource(&x11);
    clipboard.addSource(&wayland);
    int announced = 0;
    clipboard.setChangeHandler([&announced] { ++announced; });
    EXPECT_TRUE(clipboard.announcesChanges());
    EXPECT_EQ(clipboard.sourceNames(), (QStringList{u"X11"_s, u"data-control"_s}));

    x11.copy(u"A"_s);
    wayland.copy(u"A"_s); // the compositor's mirror of the same copy
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(clipboard.string(), u"A"_s);
    x11.copy(u"A"_s); // the same item copied again in the game
    EXPECT_EQ(announced, 2);
    wayland.copy(u"B"_s); // a copy in a Wayland program
    x11.copy(u"B"_s);     // and its mirror
    EXPECT_EQ(announced, 3);
    EXPECT_EQ(clipboard.changeCount(), 3);
    EXPECT_EQ(clipboard.string(), u"B"_s);
}

TEST(DesktopClipboard, TheSameTextFromTheOtherSideLaterIsANewCopy)
{
    FakeSource x11(u"X11"_s), wayland(u"data-control"_s);
    DesktopClipboard clipboard;
    clipboard.addSource(&x11);
    clipboard.addSource(&wayland);
    x11.copy(u"A"_s);
    QTest::qWait(DesktopClipboard::mirrorWindowMs + 100);
    wayland.copy(u"A"_s);
    EXPECT_EQ(clipboard.changeCount(), 2);
}

TEST(SessionPlatform, XWaylandIsChosenUnlessThePlayerChose)
{
    struct Case
    {
        const char *name;
        QByteArray wayland, display, chosen, expected;
    };
    const Case cases[] = {
        {"Wayland with XWayland", "wayland-0", ":0", "", "xcb;wayland"},
        {"the player's choice", "wayland-0", ":0", "wayland", ""},
        {"Wayland only", "wayland-0", "", "", ""},
        {"X11", "", ":0", "", ""},
        {"no display", "", "", "", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SessionPlatform::choose(c.wayland, c.display, c.chosen), c.expected) << c.name;
}

} // namespace
