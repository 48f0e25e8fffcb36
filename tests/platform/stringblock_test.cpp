// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "platform/stringblock.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

TEST(StringBlock, StringsHoldTheirTextsTerminated)
{
    StringBlock block(32);
    const QString first = block.copy(u"first");
    const QString second = block.copy(u"second line");
    EXPECT_EQ(first, u"first"_s);
    EXPECT_EQ(second, u"second line"_s);
    EXPECT_EQ(block.room(), 32 - 6 - 12);
    for (const QString &s : {first, second})
        EXPECT_EQ(s.utf16()[s.size()], 0) << s.toStdString();

    // Written in place, then taken.
    const QStringView third = u"abc";
    std::copy_n(third.utf16(), third.size(), block.next());
    EXPECT_EQ(block.take(third.size()), u"abc"_s);
}

TEST(StringBlock, EmptyTextsAndTextsWithoutRoom)
{
    StringBlock block(8);
    const QString empty = block.copy(u"");
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_FALSE(empty.isNull()); // as a copy of an empty text is
    EXPECT_EQ(block.room(), 8);

    // Seven units and the terminator fill the block; one unit more is a copy of its own.
    EXPECT_EQ(block.copy(u"12345678"), u"12345678"_s);
    EXPECT_EQ(block.room(), 8);
    EXPECT_EQ(block.copy(u"1234567"), u"1234567"_s);
    EXPECT_EQ(block.room(), 0);
    EXPECT_EQ(block.copy(u"x"), u"x"_s);

    StringBlock none(0);
    EXPECT_EQ(none.room(), 0);
    EXPECT_EQ(none.copy(u"text"), u"text"_s);
}

// The strings share one block: each must still behave as a string of its own when it is
// changed, kept alone, or outlives the block's maker and the other strings.
TEST(StringBlock, StringsAreValuesOfTheirOwn)
{
    std::optional<StringBlock> block(std::in_place, 64);
    QString life = block->copy(u"# to maximum Life");
    QString mana = block->copy(u"# to maximum Mana");
    QString id = block->copy(u"explicit.stat_2");

    // Changed while the others share the block: they stay as they were.
    QString changed = life;
    changed[0] = u'+';
    changed += u" and more"_s;
    EXPECT_EQ(changed, u"+ to maximum Life and more"_s);
    EXPECT_EQ(life, u"# to maximum Life"_s);
    EXPECT_EQ(mana, u"# to maximum Mana"_s);
    life.append(u'!');
    EXPECT_EQ(life, u"# to maximum Life!"_s);
    EXPECT_EQ(mana, u"# to maximum Mana"_s);

    // The maker and all but one string gone: the last grows and is written in place.
    block.reset();
    life = QString();
    changed = QString();
    mana.clear();
    id.append(QString(300, u'x'));
    id[1] = u'_';
    EXPECT_EQ(id, u"e_plicit.stat_2"_s + QString(300, u'x'));
}

} // namespace
