// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
// "tessivar-cli compare" run as a player would run it: a copied item against a listing of
// a fetch answer saved from the trade service, with the game database this build generated.
#include "common/capturedanswer.h"
#include "common/golden.h"
#include "common/printers.h"
#include "common/processrun.h"
#include "common/testitems.h"
#include "common/testpaths.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Runs the CLI's compare command with the given arguments, putting the subcommand first and
// appending --data-dir with the generated database root, so every test compares against the
// database this build produced.
ProcessRun compare(QStringList arguments)
{
    arguments.prepend(u"compare"_s);
    arguments << u"--data-dir"_s << TestPaths::generatedDataRoot();
    return runProcess(QString::fromUtf8(TESSIVAR_CLI_PATH), arguments);
}

// Builds the full path of a named item text under the shared test data's items directory, for
// example "rare-ring" gives .../items/rare-ring.txt.
QString testItem(const QString &name)
{
    return TestItems::dataDir() + u"/items/"_s + name + u".txt"_s;
}

// Writes the bytes to a file of that name inside the temporary directory and returns its full
// path, ready to pass to the CLI; an open failure is recorded as a non-fatal test failure and the
// path is still returned.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    QFile file(dir.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return file.fileName();
}

TEST(CompareCli, BodyArmourAgainstACapturedListingMatchesTheGoldenJson)
{
    // The captured answer comes back empty when it is absent, and the test is then skipped rather
    // than failed.
    const QByteArray captured = CapturedAnswer::fetchAnswer2020();
    if (captured.isEmpty())
        GTEST_SKIP() << "no captured answer at " << CapturedAnswer::path().toStdString();
    QTemporaryDir dir;
    const QString answer = writeFile(dir, u"answer.json"_s, CapturedAnswer::withBaseTypes(captured));
    // Listing 14: a Vaal Regalia with a quality, energy shield, an implicit, Life and Fire
    // Resistance to pair with the item's, and lines of its own.
    const ProcessRun r =
        compare({TestPaths::sourceDir() + u"/tests/datagen/coverage/03-rare-body-armour.txt"_s,
                 u"--listing"_s, answer, u"--index"_s, u"14"_s});
    // stderr is attached to the message so a non-zero exit shows the CLI's own reason.
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    expectGolden(TestPaths::sourceDir() + u"/tests/cli/golden/rare-body-armour-vs-listing-14.json"_s, r.out);
}

// Fixture whose answer file holds three results: "a", a corrupted ring with an implicit and Life;
// "b", an uncorrupted ring with Strength; and "c", which has a listing but no item, so selecting
// index 2 reaches the not-a-listing error.
class CompareCliAnswer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Every path handed to the CLI lives in this directory, so a directory that could not be
        // created would make every later step meaningless.
        ASSERT_TRUE(dir.isValid());
        const QByteArray seller =
            R"("listing":{"indexed":"2026-01-01T00:00:00Z","account":{"name":"seller"}})";
        answer = writeFile(
            dir, u"answer.json"_s,
            R"({"result":[{"id":"a",)" + seller +
                R"(,"item":{"ilvl":80,"name":"","baseType":"Two-Stone Ring","corrupted":true,)"
                R"("implicitMods":["+16% to Cold and Lightning Resistances"],"explicitMods":["+52 to maximum Life"]}},)"
                R"({"id":"b",)" +
                seller +
                R"(,"item":{"ilvl":80,"name":"","baseType":"Two-Stone Ring","explicitMods":["+25 to Strength"]}},)"
                R"({"id":"c",)" +
                seller + R"(}]})");
    }

    /** The rows of the section with that title in the printed JSON. */
    static QJsonArray rows(const ProcessRun &r, const QString &title)
    {
        // Walks the "sections" array of the printed JSON and returns the rows of the first section
        // whose title matches; an absent title, or output that is not JSON, gives an empty array.
        for (const QJsonValue section :
             QJsonDocument::fromJson(r.out).object().value(u"sections").toArray()) {
            if (section[u"title"].toString() == title)
                return section[u"rows"].toArray();
        }
        return {};
    }

    QTemporaryDir dir;
    QString answer;
};

TEST_F(CompareCliAnswer, FirstListingByDefault)
{
    // No --index is given, so the CLI compares with result[0], the corrupted ring "a".
    const ProcessRun r = compare({testItem(u"rare-ring"_s), u"--listing"_s, answer});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // The whole comparison is printed as a single line of JSON.
    ASSERT_EQ(r.lines().size(), 1);
    // The ring is not corrupted and the listing is: each implicit in its own section.
    EXPECT_EQ(rows(r, u"Implicit"_s),
              QJsonDocument::fromJson(
                  R"([{"leftText":"+14% to Cold and Lightning Resistances","leftColor":"implicitMod"}])")
                  .array());
    EXPECT_EQ(rows(r, u"Corrupted Implicit"_s),
              QJsonDocument::fromJson(
                  R"([{"rightText":"+16% to Cold and Lightning Resistances","rightColor":"implicitMod"}])")
                  .array());
    // Only the first Explicit row is checked. Its diffPercent follows from the two Life values:
    // (52 - 45) / 45 is about 15.6%, which prints as "+16%" and is green because the listing is
    // higher.
    EXPECT_EQ(rows(r, u"Explicit"_s).first(),
              QJsonDocument::fromJson(R"([{"leftText":"+45 to maximum Life","leftColor":"fracturedMod",)"
                                      R"("leftBadge":"Fractured","rightText":"+52 to maximum Life",)"
                                      R"("rightColor":"explicitMod","rightBadge":"Explicit",)"
                                      R"("diffPercent":"+16%","diffColor":"green"}])")
                  .array()
                  .first());
}

TEST_F(CompareCliAnswer, ListingByIndexFromStandardInput)
{
    // The item text is read here and piped to the CLI on standard input, so the argument list
    // names no item file.
    QFile item(testItem(u"rare-ring"_s));
    ASSERT_TRUE(item.open(QIODevice::ReadOnly));
    const ProcessRun r = runProcess(QString::fromUtf8(TESSIVAR_CLI_PATH),
                                    {u"compare"_s, u"--listing"_s, answer, u"--index"_s, u"1"_s,
                                     u"--data-dir"_s, TestPaths::generatedDataRoot()},
                                    item.readAll());
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    bool found = false;
    // Row order is not assumed; the row is located by its right-hand text, and the found flag
    // turns a missing row into a failure.
    for (const QJsonValue row : rows(r, u"Explicit"_s)) {
        if (row[u"rightText"].toString() == u"+25 to Strength") {
            found = true;
            EXPECT_EQ(row[u"leftText"].toString(), u"+25 to Strength"_s);
            EXPECT_FALSE(row.toObject().contains(u"diffPercent")); // equal numbers
        }
    }
    EXPECT_TRUE(found) << r.out.toStdString();
}

TEST_F(CompareCliAnswer, ReadsWhatPriceJsonPrintedToo)
{
    // The file has the shape of the price command's --json output: a "listings" list in place of
    // "result". Its single listing has +20 Strength against the ring's +25.
    const QString prices = writeFile(
        dir, u"prices.json"_s,
        R"({"queryId":"q","total":1,"listings":[{"id":"b","listing":{"indexed":"2026-01-01T00:00:00Z",)"
        R"("account":{"name":"seller"}},"item":{"ilvl":80,"name":"","baseType":"Two-Stone Ring",)"
        R"("explicitMods":["+20 to Strength"]}}]})");
    const ProcessRun r = compare({testItem(u"rare-ring"_s), u"--listing"_s, prices});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(R"("rightText":"+20 to Strength")")) << r.out.toStdString();
    // (20 - 25) / 25 = -20%, printed with its sign.
    EXPECT_TRUE(r.out.contains(R"("diffPercent":"-20%")")) << r.out.toStdString();
}

// One row of the parameterised error table: its name doubles as the test name, and the expected
// exit code and the message must appear in stderr.
struct ErrorCase
{
    // Used as the gtest instantiation name, so it may hold only letters, digits and underscores.
    const char *name;
    QStringList arguments; // ANSWER, ITEM and DIR stand for the answer, the ring and the temporary directory
    int exitCode;
    QString message;
};

// Makes gtest print a failing parameter as its name, not as raw bytes.
void PrintTo(const ErrorCase &c, std::ostream *os)
{
    *os << c.name;
}

// Reuses the answer file and temporary directory from CompareCliAnswer for every error case.
class CompareCliError : public CompareCliAnswer, public ::testing::WithParamInterface<ErrorCase>
{
};

TEST_P(CompareCliError, SaysWhatIsWrongAndPrintsNothing)
{
    QStringList arguments;
    // The words ANSWER, ITEM and DIR in each argument are swapped for the answer path, the ring's
    // path and the temporary directory before the CLI runs.
    for (const QString &argument : GetParam().arguments) {
        QString a = argument;
        a.replace(u"ANSWER"_s, answer)
            .replace(u"ITEM"_s, testItem(u"rare-ring"_s))
            .replace(u"DIR"_s, dir.path());
        arguments.append(a);
    }
    // Both files are written before every case; only not_an_item reads note.txt and only
    // result_not_a_list reads object.json.
    writeFile(dir, u"note.txt"_s, "Rarity: Rare\nOld Item Format\n");
    writeFile(dir, u"object.json"_s, R"({"result":{}})");
    const ProcessRun r = compare(arguments);
    EXPECT_EQ(r.exitCode, GetParam().exitCode) << r.err.toStdString();
    // An error must leave stdout empty, so a script that reads stdout never gets partial JSON.
    EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
    QString expected = GetParam().message;
    // Messages are matched as substrings of stderr after the same swap of ANSWER and DIR; no
    // message uses ITEM.
    expected.replace(u"ANSWER"_s, answer).replace(u"DIR"_s, dir.path());
    EXPECT_TRUE(QString::fromUtf8(r.err).contains(expected)) << r.err.toStdString();
}

// The exit codes follow one pattern: 2 for bad arguments or a bad answer file, 3 when the item
// text is not an item.
INSTANTIATE_TEST_SUITE_P(
    Cases, CompareCliError,
    ::testing::Values(
        ErrorCase{"no_such_index",
                  {u"ITEM"_s, u"--listing"_s, u"ANSWER"_s, u"--index"_s, u"3"_s},
                  2,
                  u"ANSWER has no listing 3: it holds 3 listings, counted from 0"_s},
        ErrorCase{"negative_index",
                  {u"ITEM"_s, u"--listing"_s, u"ANSWER"_s, u"--index"_s, u"-1"_s},
                  2,
                  u"--index needs a listing number from 0 up, not \"-1\""_s},
        ErrorCase{"index_not_a_number",
                  {u"ITEM"_s, u"--listing"_s, u"ANSWER"_s, u"--index"_s, u"first"_s},
                  2,
                  u"--index needs a listing number from 0 up, not \"first\""_s},
        ErrorCase{"not_a_listing",
                  {u"ITEM"_s, u"--listing"_s, u"ANSWER"_s, u"--index"_s, u"2"_s},
                  2,
                  u"listing 2 of ANSWER is not a trade listing: Key \"item\" not found at result[2]"_s},
        ErrorCase{"not_a_fetch_answer",
                  {u"ITEM"_s, u"--listing"_s, u"ITEM"_s},
                  2,
                  u"is not a fetch answer of the trade service"_s},
        ErrorCase{"result_not_a_list",
                  {u"ITEM"_s, u"--listing"_s, u"DIR/object.json"_s},
                  2,
                  u"DIR/object.json is not a fetch answer of the trade service nor the JSON of "
                  u"\"tessivar-cli price\" "
                  u"(an object with a \"result\" or \"listings\" list): Expected an array at result"_s},
        ErrorCase{"missing_answer_file",
                  {u"ITEM"_s, u"--listing"_s, u"DIR/none.json"_s},
                  2,
                  u"could not read DIR/none.json"_s},
        ErrorCase{"without_listing", {u"ITEM"_s}, 2, u"--listing names the fetch answer to compare with"_s},
        ErrorCase{"two_items",
                  {u"ITEM"_s, u"ITEM"_s, u"--listing"_s, u"ANSWER"_s},
                  2,
                  u"one item text at a time"_s},
        ErrorCase{"not_an_item",
                  {u"DIR/note.txt"_s, u"--listing"_s, u"ANSWER"_s},
                  3,
                  u"DIR/note.txt is not a Path of Exile item"_s}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
