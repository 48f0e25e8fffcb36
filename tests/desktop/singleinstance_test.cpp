// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "common/printers.h"
#include "common/waituntil.h"
#include "desktop/singleinstance.h"

#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using Outcome = SingleInstance::Outcome;

namespace {

// Upper bound for each wait; the waits end as soon as their condition holds.
constexpr int waitMs = 20'000;

/** Runs the probe program as another start of Tessivar; its exit code, -1 when it did not end. */
int runProbe(const QString &folder, const QString &mode, QByteArray *output = nullptr)
{
    QProcess probe;
    // The probe gets the folder and the mode, the two arguments it requires besides its own name.
    probe.start(QString::fromUtf8(SINGLEINSTANCE_PROBE_PATH), {folder, mode});
    // The probe blocks while it talks to this process's instance, so keep this event loop turning.
    if (!QTest::qWaitFor([&] { return probe.state() == QProcess::NotRunning; }, waitMs)) {
        // A probe that does not end is killed and reaped so no process outlives the test.
        probe.kill();
        probe.waitForFinished();
        return -1;
    }
    if (output)
        *output = probe.readAllStandardOutput().trimmed();
    // A crash or kill gives -1, which no probe mode returns, so it cannot be taken for an outcome.
    return probe.exitStatus() == QProcess::NormalExit ? probe.exitCode() : -1;
}

/** Leaves a socket file that nobody listens on, as a crashed program does. */
bool leaveStaleSocket(const QString &path)
{
    // The path in the local file name encoding, as bind expects it.
    const QByteArray native = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path has a fixed size and needs room for a terminating zero, which the zero-filled
    // address supplies; a path that does not fit gives false rather than a cut path.
    if (native.size() >= qsizetype(sizeof(address.sun_path)))
        return false;
    std::copy(native.begin(), native.end(), address.sun_path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // bind creates the socket file; closing without listen or unlink leaves the file with nobody
    // listening on it.
    const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0;
    if (fd >= 0)
        ::close(fd);
    // True only when the file is really there afterwards.
    return bound && QFile::exists(path);
}

// Each test gets a fresh temporary folder for the lock and socket files, so instances from
// different tests never meet.
class SingleInstanceTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_folder.isValid()); }
    QString folder() const { return m_folder.path(); }

    QTemporaryDir m_folder;
};

// The first claim in a folder gives primary and claiming again keeps it; each later claim gives
// raisedOther and makes the first instance emit raiseRequested once.
TEST_F(SingleInstanceTest, ASecondStartRaisesTheFirstAndGoes)
{
    SingleInstance first(folder());
    QSignalSpy raised(&first, &SingleInstance::raiseRequested);
    ASSERT_EQ(first.claim(), Outcome::primary) << first.errorString().toStdString();
    EXPECT_EQ(first.claim(), Outcome::primary) << "claiming again changes nothing";

    SingleInstance second(folder());
    EXPECT_EQ(second.claim(), Outcome::raisedOther) << second.errorString().toStdString();
    // The raise is handled through this process's event loop, so the test waits for the signal
    // instead of checking right after claim.
    ASSERT_TRUE(QTest::qWaitFor([&] { return raised.size() == 1; }, waitMs));

    SingleInstance third(folder());
    EXPECT_EQ(third.claim(), Outcome::raisedOther);
    ASSERT_TRUE(QTest::qWaitFor([&] { return raised.size() == 2; }, waitMs));
}

// A claim from another process makes the probe print "raisedOther" and exit 0, and raises this
// instance.
TEST_F(SingleInstanceTest, AnotherProgramStartRaisesThisOneAndExitsZero)
{
    SingleInstance running(folder());
    QSignalSpy raised(&running, &SingleInstance::raiseRequested);
    ASSERT_EQ(running.claim(), Outcome::primary);
    QByteArray output;
    EXPECT_EQ(runProbe(folder(), u"start"_s, &output), 0) << output.toStdString();
    EXPECT_EQ(output, "raisedOther");
    ASSERT_TRUE(QTest::qWaitFor([&] { return raised.size() == 1; }, waitMs));
}

// Destroying the primary instance removes its socket file, so the next claim in the folder becomes
// primary.
TEST_F(SingleInstanceTest, TheNextStartAfterTheFirstEndsRunsNormally)
{
    {
        SingleInstance first(folder());
        ASSERT_EQ(first.claim(), Outcome::primary);
    }
    EXPECT_FALSE(QFile::exists(folder() + u"/tessivar.socket"_s));
    SingleInstance next(folder());
    EXPECT_EQ(next.claim(), Outcome::primary) << next.errorString().toStdString();
}

// A socket file with nobody listening does not count as a running copy: the next claim becomes
// primary and listens on a new socket there.
TEST_F(SingleInstanceTest, AStaleSocketDoesNotStopTheNextStart)
{
    // This instance never claims; it only gives the socket path for the folder.
    SingleInstance probe(folder());
    ASSERT_TRUE(leaveStaleSocket(probe.socketPath()));
    SingleInstance next(folder());
    QSignalSpy raised(&next, &SingleInstance::raiseRequested);
    ASSERT_EQ(next.claim(), Outcome::primary) << next.errorString().toStdString();
    // And it is reachable on the replaced socket.
    SingleInstance later(folder());
    EXPECT_EQ(later.claim(), Outcome::raisedOther);
    EXPECT_TRUE(QTest::qWaitFor([&] { return raised.size() == 1; }, waitMs));
}

// The crash mode ends through _Exit right after claiming, so its lock and socket files stay
// behind; the next instance still becomes primary and then answers a normal probe start.
TEST_F(SingleInstanceTest, ACrashedProgramsLockAndSocketDoNotStopTheNextStart)
{
    QByteArray output;
    ASSERT_EQ(runProbe(folder(), u"crash"_s, &output), 0) << output.toStdString();
    ASSERT_TRUE(QFile::exists(folder() + u"/tessivar.lock"_s));
    ASSERT_TRUE(QFile::exists(folder() + u"/tessivar.socket"_s));

    SingleInstance next(folder());
    QSignalSpy raised(&next, &SingleInstance::raiseRequested);
    ASSERT_EQ(next.claim(), Outcome::primary) << next.errorString().toStdString();
    EXPECT_EQ(runProbe(folder(), u"start"_s), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return raised.size() == 1; }, waitMs));
}

// Lines sent straight to the socket raise nothing, and the running copy keeps answering; it hangs
// up after a whole line or after 4096 bytes without a line end.
TEST_F(SingleInstanceTest, OnlyTheRaiseMessageRaises)
{
    SingleInstance running(folder());
    QSignalSpy raised(&running, &SingleInstance::raiseRequested);
    ASSERT_EQ(running.claim(), Outcome::primary);
    struct Row
    {
        QByteArray message;
        /** The running copy has read the message and hangs up: a whole line, or too long a one. */
        bool read;
    };
    const Row rows[] = {{"hello\n", true},
                        {"raise", false}, // it waits for the end of the line
                        {"raise now\n", true},
                        {QByteArray(4096, 'r'), true},
                        {"\n", true}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.message.left(16).toStdString());
        QLocalSocket socket;
        socket.connectToServer(running.socketPath());
        ASSERT_TRUE(socket.waitForConnected(waitMs));
        socket.write(row.message);
        socket.flush();
        // Waits for the hang-up only where the copy is expected to close; after "raise" without a
        // line end it keeps waiting, so the test hangs up itself.
        if (row.read) {
            ASSERT_TRUE(waitUntil([&] { return socket.state() == QLocalSocket::UnconnectedState; }));
        }
        socket.disconnectFromServer();
    }
    // The last hang-up came after every earlier message had been read.
    EXPECT_EQ(raised.size(), 0);

    // A proper claim after all that still reaches the copy and raises it exactly once.
    SingleInstance second(folder()); // still answering
    EXPECT_EQ(second.claim(), Outcome::raisedOther);
    ASSERT_TRUE(waitUntil([&] { return !raised.isEmpty(); }));
    EXPECT_EQ(raised.size(), 1);
}

// The folder lies under a folder that does not exist; the claim fails, and the error names the
// lock file.
TEST_F(SingleInstanceTest, AFolderThatCannotBeWrittenFailsClearly)
{
    SingleInstance nowhere(folder() + u"/missing/deeper"_s);
    EXPECT_EQ(nowhere.claim(), Outcome::failed);
    EXPECT_TRUE(nowhere.errorString().startsWith(u"Cannot create the lock file"_s))
        << nowhere.errorString().toStdString();
}

} // namespace
