// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
// Text in, JSON out: every test item against its expected parse and set-up, exactly as
// "tessivar-cli parse" and "tessivar-cli setup" print them. On a mismatch the actual output
// is written beside the expected file as "<file>.actual", for review and diffing.
#include "common/golden.h"
#include "common/printers.h"
#include "common/testdatabase.h"
#include "common/testitems.h"
#include "item/itemparser.h"
#include "item/itemsetupusecase.h"
#include "item/setupresultjson.h"
#include "parsing/parseditemjson.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class Golden : public ::testing::TestWithParam<QString>
{
protected:
    static void expectGolden(const QString &name, const QString &kind, const QByteArray &actual)
    {
        ::expectGolden(TestItems::dataDir() + u"/items/"_s + name + u'.' + kind + u".json"_s, actual);
    }
};

TEST_P(Golden, ParseAndSetupMatchTheExpectedJson)
{
    const std::optional<ParsedItem> item =
        ItemParser(TestDatabase::fixture()).parse(TestItems::text(GetParam()));
    ASSERT_TRUE(item);
    expectGolden(GetParam(), u"parse"_s, toJson(*item) + '\n');
    expectGolden(GetParam(), u"setup"_s,
                 toJson(ItemSetupUseCase::setup(TestDatabase::fixture(), *item)) + '\n');
}

INSTANTIATE_TEST_SUITE_P(Items, Golden, ::testing::ValuesIn(TestItems::names()), [](const auto &info) {
    QString name = info.param;
    name.replace(u'-', u'_');
    return name.toStdString();
});

} // namespace
