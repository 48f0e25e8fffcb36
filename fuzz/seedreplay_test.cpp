// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
// Every seed of the fuzz targets (fuzz/seeds.txt and the database's written seeds) replayed
// through the targets as the fuzzers run them, in every build: a change that makes a target
// crash or fail a round trip on a seed fails here without clang or libFuzzer. A finding aborts
// this program; the input it was on is printed first.
#include "databaseinput.h"
#include "fuzztargets.h"

#include "common/testpaths.h"

#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <memory>
#include <ostream>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

using Target = int (*)(const uint8_t *, size_t);

struct FuzzTarget
{
    const char *name; // as in fuzz/seeds.txt
    Target run;
    friend void PrintTo(const FuzzTarget &target, std::ostream *out) { *out << target.name; }
};

// The input on the way through a target, for the report of a finding: written before each
// run, only read by the signal handler.
char replaying[4096];

void reportInput(int)
{
    static constexpr char prefix[] = "\nthe fuzz target failed on: ";
    (void)!write(STDERR_FILENO, prefix, sizeof prefix - 1);
    (void)!write(STDERR_FILENO, replaying, std::strlen(replaying));
    (void)!write(STDERR_FILENO, "\n", 1);
}

/** Runs the target on the input, in a buffer of its exact size as libFuzzer hands it over. */
void replay(Target target, const QString &name, const QByteArray &input)
{
    qstrncpy(replaying, qPrintable(name), sizeof replaying);
    const auto copy = std::make_unique<uint8_t[]>(size_t(input.size()));
    std::memcpy(copy.get(), input.constData(), size_t(input.size()));
    (void)target(copy.get(), size_t(input.size()));
}

/** The seed folders of a target in fuzz/seeds.txt, those that exist (the shared fixtures may not). */
QStringList seedDirs(const QString &target)
{
    QFile list(TestPaths::sourceDir() + u"/fuzz/seeds.txt"_s);
    EXPECT_TRUE(list.open(QIODevice::ReadOnly | QIODevice::Text)) << qPrintable(list.fileName());
    QStringList dirs;
    for (const QByteArray &line : list.readAll().split('\n')) {
        const QStringList words = QString::fromUtf8(line).split(u' ', Qt::SkipEmptyParts);
        if (words.isEmpty() || words.constFirst() != target)
            continue;
        for (const QString &dir : words.sliced(1)) {
            if (QFileInfo(TestPaths::sourceDir() + u'/' + dir).isDir())
                dirs.append(TestPaths::sourceDir() + u'/' + dir);
        }
    }
    return dirs;
}

/** Every file below the folders, as libFuzzer reads a corpus folder. */
QStringList filesBelow(const QStringList &dirs)
{
    QStringList files;
    for (const QString &dir : dirs) {
        QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            files.append(it.next());
    }
    return files;
}

class SeedReplay : public ::testing::TestWithParam<FuzzTarget>
{
protected:
    static void SetUpTestSuite()
    {
        std::signal(SIGABRT, reportInput);
        // As scripts/run-fuzzers.sh: the generated game database makes the item look-ups hit.
        if (!qEnvironmentVariableIsSet("TESSIVAR_FUZZ_DATA_DIR"))
            qputenv("TESSIVAR_FUZZ_DATA_DIR", TestPaths::generatedDataRoot().toUtf8());
    }
    static void TearDownTestSuite() { std::signal(SIGABRT, SIG_DFL); }
};

TEST_P(SeedReplay, EverySeedGoesThroughTheTarget)
{
    const QString name = QString::fromLatin1(GetParam().name);
    const QStringList dirs = seedDirs(name);
    ASSERT_FALSE(dirs.isEmpty());
    const QString own = TestPaths::sourceDir() + u"/fuzz/seeds/"_s + name;
    EXPECT_EQ(dirs.constFirst(), own) << "the target's own seeds come first";
    const QStringList files = filesBelow(dirs);
    ASSERT_GT(files.size(), filesBelow({own}).size()) << "the project's test data are seeds too";
    for (const QString &path : files) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(path);
        replay(GetParam().run, path, file.readAll());
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, SeedReplay,
                         ::testing::Values(FuzzTarget{"itemtext", &FuzzTargets::itemText},
                                           FuzzTarget{"tradeanswer", &FuzzTargets::tradeAnswer},
                                           FuzzTarget{"json", &FuzzTargets::json}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(SeedReplay, TheDatabaseSeedsStandForTheFixtureDatabaseAndGoThroughTheTarget)
{
    const QList<std::pair<QString, QByteArray>> seeds = DatabaseInput::fixtureSeeds();
    ASSERT_EQ(seeds.size(), 2);
    const QList<QByteArrayView> itemsAlone = DatabaseInput::files(seeds.at(0).second);
    ASSERT_EQ(itemsAlone.size(), 1);
    const QList<QByteArrayView> allSix = DatabaseInput::files(seeds.at(1).second);
    ASSERT_EQ(allSix.size(), DatabaseInput::fileNames().size());
    EXPECT_EQ(allSix.constFirst(), itemsAlone.constFirst());
    for (const QByteArrayView file : allSix)
        EXPECT_FALSE(file.isEmpty());
    for (const auto &[name, bytes] : seeds)
        replay(&FuzzTargets::database, name, bytes);
}

} // namespace
