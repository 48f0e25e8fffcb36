// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
// tessivar-cli "parse" and "setup" run as a player would run them, as a separate process.
#include "common/printers.h"
#include "common/processrun.h"
#include "common/testitems.h"
#include "common/testpaths.h"
#include "parsing/itemtextlimit.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Unlike TradeCli there is no trade service, because parse, setup and query run offline. The
// shared data directory is held by a raw pointer that TearDownTestSuite deletes and resets to
// null.
class Cli : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_dataDir = new QTemporaryDir;
        ASSERT_TRUE(s_dataDir->isValid());
        const QString error = TestItems::writeFixtureDatabase(s_dataDir->path());
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    }
    static void TearDownTestSuite()
    {
        delete s_dataDir;
        s_dataDir = nullptr;
    }

    // input is written to the process's standard input. withDataDir false leaves --data-dir to the
    // test's own arguments, or omits it entirely as help does.
    static ProcessRun run(QStringList arguments, const QByteArray &input = {}, bool withDataDir = true)
    {
        if (withDataDir)
            arguments << u"--data-dir"_s << s_dataDir->path();
        return runProcess(QString::fromUtf8(TESSIVAR_CLI_PATH), arguments, input);
    }

    static QString item(const QString &name)
    {
        return TestItems::dataDir() + u"/items/"_s + name + u".txt"_s;
    }

    // Golden files sit beside the item text as name.kind.json. A missing file is reported by
    // EXPECT and yields empty bytes, so the comparison fails instead of the test stopping.
    static QByteArray golden(const QString &name, const QString &kind)
    {
        QFile file(TestItems::dataDir() + u"/items/"_s + name + u'.' + kind + u".json"_s);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        return file.readAll();
    }

    static inline QTemporaryDir *s_dataDir = nullptr;
};

TEST_F(Cli, ParsePrintsTheItemJson)
{
    const ProcessRun r = run({u"parse"_s, item(u"rare-ring"_s)});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, golden(u"rare-ring"_s, u"parse"_s));
}

// With no file argument, setup reads the item text from standard input.
TEST_F(Cli, SetupReadsStandardInput)
{
    QFile text(item(u"weapon"_s));
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    const ProcessRun r = run({u"setup"_s}, text.readAll());
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, golden(u"weapon"_s, u"setup"_s));
}

// Each argument gives one output line in order, and the non-item yields "null". The exit code is 3
// even though the other two items printed. The golden files each end in a newline, which is why
// simple concatenation matches.
TEST_F(Cli, SeveralFilesGiveOneLineEachAndNullForNonItems)
{
    QTemporaryDir dir;
    QFile notAnItem(dir.filePath(u"note.txt"_s));
    ASSERT_TRUE(notAnItem.open(QIODevice::WriteOnly));
    notAnItem.write("Rarity: Rare\nOld Item Format\n");
    notAnItem.close();

    const ProcessRun r = run({u"setup"_s, item(u"gem"_s), notAnItem.fileName(), item(u"currency"_s)});
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_EQ(r.out, golden(u"gem"_s, u"setup"_s) + "null\n" + golden(u"currency"_s, u"setup"_s));
    EXPECT_TRUE(r.err.contains(notAnItem.fileName().toUtf8())) << r.err.toStdString();
    // Exactly one stderr line, the one naming the non-item file.
    EXPECT_EQ(r.err.count('\n'), 1);
}

TEST_F(Cli, TextThatIsNotAnItemPrintsNullAndOneLineOfExplanation)
{
    const ProcessRun r = run({u"parse"_s}, "Hello, exile.\n");
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_EQ(r.out, "null\n");
    EXPECT_EQ(r.err.count('\n'), 1);
    EXPECT_TRUE(r.err.startsWith("tessivar-cli parse: standard input is not a Path of Exile item"))
        << r.err.toStdString();
}

// The invalid bytes do not stop parsing. Each of the two bytes becomes U+FFFD, encoded in UTF-8 as
// EF BF BD, inside the name.
TEST_F(Cli, InvalidUtf8OnStandardInputIsRead)
{
    const ProcessRun r = run(
        {u"parse"_s}, "Item Class: Rings\nRarity: Rare\nStorm \xFF\xFE Knuckle\nTwo-Stone Ring\n--------\n"
                      "+40 to Strength\n");
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("\"name\":\"Storm \xEF\xBF\xBD\xEF\xBF\xBD Knuckle\"")) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains("\"statRef\":\"+# to Strength\""));
}

// A ring made exactly `length` UTF-16 code units long by a last line of the filler character.
QByteArray ringOfLength(qsizetype length, QChar filler = u'x')
{
    const QString head = u"Item Class: Rings\nRarity: Rare\nStorm Knuckle\nTwo-Stone Ring\n--------\n"_s;
    // Counts are in UTF-16 code units. QChar(0x20AC) therefore counts as one character here
    // although it takes three bytes in UTF-8. length must be at least head.size(), or the QString
    // size would be negative.
    return (head + QString(length - head.size(), filler)).toUtf8();
}

// The limit counts characters, not bytes. A text at the limit written in three-byte characters is
// about three times the limit in bytes and is still read as an item, while one character more is
// refused. The same refusal applies on standard input and in files.
TEST_F(Cli, TextsOverTheItemTextLimitAreRefusedAsNotItems)
{
    struct Case
    {
        const char *name;
        QByteArray text;
        bool fromFile;
        bool isItem;
    };
    constexpr qsizetype limit = ItemTextLimit::maxLength;
    const Case cases[] = {
        {"at the limit on standard input", ringOfLength(limit), false, true},
        {"one over on standard input", ringOfLength(limit + 1), false, false},
        // Three UTF-8 bytes a character: the most bytes a text within the limit can have.
        {"at the limit in three-byte characters", ringOfLength(limit, QChar(0x20AC)), true, true},
        {"one over in three-byte characters", ringOfLength(limit + 1, QChar(0x20AC)), true, false},
        {"megabytes in a file", ringOfLength(5'000'000), true, false},
    };
    QTemporaryDir dir;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QStringList arguments{u"parse"_s};
        // Each file case reuses item.txt. Truncate keeps a shorter case from carrying the tail of
        // a longer one.
        if (c.fromFile) {
            QFile file(dir.filePath(u"item.txt"_s));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(c.text);
            arguments << file.fileName();
        }
        const ProcessRun r = run(arguments, c.fromFile ? QByteArray() : c.text);
        if (c.isItem) {
            EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
            EXPECT_TRUE(r.out.startsWith("{\"name\":\"Storm Knuckle\""));
            continue;
        }
        EXPECT_EQ(r.exitCode, 3);
        EXPECT_EQ(r.out, "null\n");
        EXPECT_EQ(r.err.count('\n'), 1);
        EXPECT_TRUE(r.err.contains("is too long to be a Path of Exile item (more than 65536 characters)"))
            << r.err.toStdString();
    }
}

// withDataDir false makes the nonexistent subdirectory the only --data-dir. Failing to load game
// data exits with 4 before any output.
TEST_F(Cli, MissingGameDataExitsWithFour)
{
    const ProcessRun r =
        run({u"parse"_s, item(u"gem"_s), u"--data-dir"_s, s_dataDir->path() + u"/nowhere"_s}, {}, false);
    EXPECT_EQ(r.exitCode, 4);
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_TRUE(r.err.contains("could not load the game data")) << r.err.toStdString();
}

// A file that cannot be read is a usage error, exit 2 like a bad flag, and the message names the
// file.
TEST_F(Cli, UnreadableFileIsAUsageError)
{
    const ProcessRun r = run({u"parse"_s, s_dataDir->path() + u"/missing.txt"_s});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_TRUE(r.err.contains("missing.txt")) << r.err.toStdString();
}

// Runs only where the shared fixtures and generated data exist. No body has a "type" key, so each
// item is searched by its class. Each minimum is the item's value times 0.8, rounded: 74 gives 59,
// 162.75 gives 130 and 1299 gives 1039.
TEST_F(Cli, QueryOfRealRaresAsksForTotalsDpsAndDefencesOfTheirClass)
{
    TESSIVAR_SKIP_WITHOUT_SHARED_FIXTURES();
    const QString items = TestPaths::sharedFixturesDir() + u"/items/"_s;
    // A ring with three resistances, a two-handed axe and a helmet with armour, as copied in the game.
    const ProcessRun r = runProcess(QString::fromUtf8(TESSIVAR_CLI_PATH),
                                    {u"query"_s, items + u"078.txt"_s, items + u"054.txt"_s,
                                     items + u"066.txt"_s, u"--data-dir"_s, TestPaths::generatedDataRoot()});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QList<QByteArray> bodies = r.out.trimmed().split('\n');
    ASSERT_EQ(bodies.size(), 3);
    for (const QByteArray &body : bodies)
        EXPECT_FALSE(QJsonDocument::fromJson(body).object().value(u"query").toObject().contains(u"type"))
            << body.toStdString();
    // +44% lightning, +20% fire and +10% cold: 74, searched from 59; not the lines themselves.
    EXPECT_TRUE(
        bodies[0].contains(R"({"id":"pseudo.pseudo_total_elemental_resistance","value":{"min":59}})"));
    EXPECT_FALSE(bodies[0].contains("explicit.stat_1671376347"));
    EXPECT_TRUE(bodies[0].contains(R"("category":{"option":"accessory.ring"})"));
    // 155 average physical damage at 1.05 attacks per second: 162.75 physical DPS.
    EXPECT_TRUE(bodies[1].contains(R"("weapon_filters":{"filters":{"pdps":{"min":130}}})"));
    EXPECT_FALSE(bodies[1].contains("explicit.stat_3336890334")); // the added lightning it counts
    // 1299 armour; the local armour lines it already counts are left out.
    EXPECT_TRUE(bodies[2].contains(R"("armour_filters":{"filters":{"ar":{"min":1039}}})"));
    EXPECT_FALSE(bodies[2].contains("explicit.stat_1062208444"));
}

// The item level of 80 becomes a minimum of 64, +45 Life becomes 36, and 22% becomes 17.6, rounded
// to 18. The "count" group with min 1 matches a ring that has either of the two ambiguous stats.
TEST_F(Cli, QueryOfAWordingTwoStatsShareAsksForEither)
{
    // Two explicit stats read "Hatred has #% increased Mana Reservation Efficiency" and nothing
    // in the data tells which a ring has: either is enough.
    const QByteArray ring = "Item Class: Rings\n"
                            "Rarity: Rare\n"
                            "Gale Knot\n"
                            "Iron Ring\n"
                            "--------\n"
                            "Item Level: 80\n"
                            "--------\n"
                            "Adds 1 to 4 Physical Damage to Attacks (implicit)\n"
                            "--------\n"
                            "Hatred has 22(20-30)% increased Mana Reservation Efficiency\n"
                            "+45 to maximum Life\n";
    const ProcessRun r = runProcess(QString::fromUtf8(TESSIVAR_CLI_PATH),
                                    {u"query"_s, u"--data-dir"_s, TestPaths::generatedDataRoot()}, ring);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(
        r.out,
        QByteArray(
            R"({"query":{"status":{"option":"available"},"stats":[{"type":"and","filters":[)"
            R"({"id":"implicit.stat_3032590688","value":{"min":1}},{"id":"explicit.stat_3299347043","value":{"min":36}}]},)"
            R"({"type":"count","filters":[{"id":"explicit.stat_2156140483","value":{"min":18}},)"
            R"({"id":"explicit.stat_1920370417","value":{"min":18}}],"value":{"min":1}}],)"
            R"("filters":{"misc_filters":{"filters":{"ilvl":{"min":64},"corrupted":{"option":"false"}}},)"
            R"("type_filters":{"filters":{"category":{"option":"accessory.ring"},"rarity":{"option":"nonunique"}}}}},)"
            R"("sort":{"price":"asc"}})"
            "\n"));
}

// Help exits 0 and needs no game data, so it runs without --data-dir.
TEST_F(Cli, HelpDescribesTheCommand)
{
    const ProcessRun r = run({u"setup"_s, u"--help"_s}, {}, false);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.out.contains("--data-dir")) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains("FILE")) << r.out.toStdString();
}

} // namespace
