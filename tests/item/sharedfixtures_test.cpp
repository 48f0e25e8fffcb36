// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
// The real item texts the team collected (read in place from the shared fixtures): every
// one parses without trouble, and its header is read as its index says.
#include "common/printers.h"
#include "common/testdatabase.h"
#include "common/testpaths.h"
#include "item/itemparser.h"
#include "item/itemsetupusecase.h"
#include "item/setupresultjson.h"
#include "parsing/parseditemjson.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct RealItem
{
    QString file;
    QString itemClassLine; // "(none)" for texts from before the item class line existed
    QString rarityLine;
};

void PrintTo(const RealItem &item, std::ostream *os)
{
    *os << item.file.toStdString();
}

QString itemsDir()
{
    return TestPaths::sharedFixturesDir() + u"/items"_s;
}

// index.tsv: file, item class line, rarity line, then notes.
QList<RealItem> realItems()
{
    QList<RealItem> items;
    QFile index(itemsDir() + u"/index.tsv"_s);
    if (!index.open(QIODevice::ReadOnly))
        return items;
    const QStringList lines = QString::fromUtf8(index.readAll()).split(u'\n', Qt::SkipEmptyParts);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList fields = lines.at(i).split(u'\t');
        if (fields.size() >= 3)
            items.append({fields.at(0), fields.at(1), fields.at(2)});
    }
    return items;
}

class RealItems : public ::testing::TestWithParam<RealItem>
{
};
// Without the shared fixtures there are no texts, and ListsTheFixtureTexts says so.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(RealItems);

TEST(RealItemIndex, ListsTheFixtureTexts)
{
    TESSIVAR_SKIP_WITHOUT_SHARED_FIXTURES();
    EXPECT_GE(realItems().size(), 80) << "index.tsv missing or unreadable in " << itemsDir().toStdString();
}

TEST_P(RealItems, ParseWithTheirHeader)
{
    const RealItem &real = GetParam();
    QFile file(itemsDir() + u'/' + real.file);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    const QString text = QString::fromUtf8(file.readAll());

    const std::optional<ParsedItem> item = ItemParser(TestDatabase::fixture()).parse(text);
    if (real.itemClassLine == u"(none)") { // texts that begin "Rarity: " are not items
        EXPECT_EQ(item, std::nullopt);
        return;
    }
    ASSERT_TRUE(item);
    EXPECT_EQ(item->rawText, text);
    EXPECT_FALSE(item->name.isEmpty());
    EXPECT_EQ(item->rarity, itemRarityFromRaw(QStringView(real.rarityLine).sliced(u"Rarity: "_s.size())));
    if (real.itemClassLine.contains(u"Map")) {
        EXPECT_EQ(item->category, u"Map"_s);
    }
    EXPECT_FALSE(toJson(*item).isEmpty());
    EXPECT_FALSE(toJson(ItemSetupUseCase::setup(TestDatabase::fixture(), *item)).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Fixtures, RealItems, ::testing::ValuesIn(realItems()), [](const auto &info) {
    return u"file_"_s.append(info.param.file.chopped(4)).toStdString();
});

} // namespace
