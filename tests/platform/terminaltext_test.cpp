// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
// Text in a terminal's columns: wide East Asian characters take two, combining marks none.
#include "platform/terminaltext.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(TerminalText, ColumnsCountWideCharactersTwiceAndMarksNever)
{
    const struct
    {
        const char16_t *text;
        int columns;
    } cases[] = {
        {u"EmberWarden", 11},
        {u"강철의기사", 10},      // Hangul
        {u"影の商人", 8},         // kanji and kana
        {u"龙之商会", 8},         // Chinese
        {u"Ｍｉｒｒｏｒ", 12},    // full-width Latin
        {u"Ame\u0301lie", 6},     // e and a combining acute accent
        {u"a\u200Bb", 2},         // a zero-width space
        {u"\U0001F409 Drake", 8}, // an emoji beyond the first plane
        {u"", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TerminalText::columns(QStringView(c.text)), c.columns)
            << QString::fromUtf16(c.text).toStdString();
}

TEST(TerminalText, FitPadsOrCutsToTheColumnsWithoutSplittingACharacter)
{
    const struct
    {
        const char16_t *text;
        int width;
        const char16_t *fitted;
    } cases[] = {
        {u"Ember", 8, u"Ember   "},
        {u"EmberWarden", 6, u"Ember…"},
        {u"강철의기사", 10, u"강철의기사"},
        {u"강철의기사", 8, u"강철의… "}, // a wide character never half shown
        {u"강철의기사 (online)", 12, u"강철의기사 …"},
        {u"e\u0301e\u0301e\u0301", 2, u"e\u0301…"}, // the mark stays with its letter
        {u"강a", 2, u"… "},
        {u"\U0001F409\U0001F409", 3, u"\U0001F409…"},
        {u"anything", 0, u""},
    };
    for (const auto &c : cases) {
        const QString fitted = TerminalText::fit(QStringView(c.text), c.width);
        EXPECT_EQ(fitted, QString::fromUtf16(c.fitted)) << QString::fromUtf16(c.text).toStdString();
        EXPECT_EQ(TerminalText::columns(fitted), c.width) << QString::fromUtf16(c.text).toStdString();
    }
}

} // namespace
