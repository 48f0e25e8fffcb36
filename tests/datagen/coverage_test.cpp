// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
// How much of real-looking copied items the generated game database understands: item
// texts as the game copies them (coverage/*.txt) with what they should give
// (coverage/*.expect: "category: WORD" or "category: -", then one "modifier: LINE" per
// modifier line, "\n" between the lines of a two-line stat), run through the item parser.
#include "common/testdatabase.h"

#include "data/poedatabase.h"
#include "item/itemparser.h"
#include "item/modifiersparser.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <iostream>

using namespace Qt::StringLiterals;

namespace {

struct Expectation
{
    QString file;
    QString text;
    QString category; // "-" for none
    QStringList modifiers;
};

QList<Expectation> coverageItems()
{
    const QDir dir(QString::fromUtf8(TESSIVAR_COVERAGE_ITEMS));
    QList<Expectation> out;
    for (const QString &name : dir.entryList({u"*.txt"_s}, QDir::Files, QDir::Name)) {
        QFile text(dir.filePath(name));
        QFile expect(dir.filePath(name.chopped(4) + u".expect"_s));
        EXPECT_TRUE(text.open(QIODevice::ReadOnly) && expect.open(QIODevice::ReadOnly)) << name.toStdString();
        Expectation e{name, QString::fromUtf8(text.readAll()), {}, {}};
        for (const QString &line : QString::fromUtf8(expect.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
            if (line.startsWith(u"category: "))
                e.category = line.mid(10);
            else if (line.startsWith(u"modifier: "))
                e.modifiers.append(line.mid(10).replace(u"\\n"_s, u"\n"_s));
        }
        out.append(e);
    }
    return out;
}

const ParsedStat *findStat(const ParsedItem &item, const QString &line)
{
    for (const ParsedModifier &m : item.modifiers) {
        for (const ParsedStat &s : m.stats) {
            if (s.text == line)
                return &s;
        }
    }
    return nullptr;
}

// Why the database does not give a line a stat with trade ids.
QString whyUnmatched(const QString &line, const std::optional<QString> &category)
{
    QString text = line.section(u'\n', 0, 0);
    QString type = u"explicit"_s;
    for (const QString &kind : {u"enchant"_s, u"scourge"_s, u"implicit"_s, u"fractured"_s, u"crafted"_s}) {
        if (text.endsWith(u" ("_s + kind + u')')) {
            text.chop(kind.size() + 3);
            type = kind;
        }
    }
    if (line.contains(u'\n'))
        text += u'\n' + line.section(u'\n', 1).remove(u" (" + type + u')');
    const QString placeholder =
        ModifiersParser::replaceNumbersWithPlaceholdersAdvanced(text).placeholderString;
    const std::optional<DBStatOrGroup> record = TestDatabase::generated().findStatByMatchStr(placeholder);
    if (!record)
        return u"no stat reads \"%1\""_s.arg(placeholder);
    const std::optional<DBStat> stat =
        ModifiersParser::resolveStat(*record, *modifierTypeFromRaw(type), category);
    if (!stat)
        return u"its group resolves to no stat"_s;
    return u"\"%1\" has no %2 trade ids"_s.arg(stat->ref, type);
}

TEST(Coverage, CopiedItemsFindTheirBaseTypeAndModifierStats)
{
    const QList<Expectation> items = coverageItems();
    ASSERT_GE(items.size(), 30);
    int resolved = 0;
    int lines = 0;
    int matched = 0;
    QStringList unresolved;
    QStringList unmatched;
    const ItemParser parser(TestDatabase::generated());
    for (const Expectation &e : items) {
        const std::optional<ParsedItem> item = parser.parse(e.text);
        ASSERT_TRUE(item) << e.file.toStdString();
        const bool categoryRight = e.category == u"-" ? !item->category : item->category == e.category;
        if (item->icon && !item->icon->isEmpty() && categoryRight)
            ++resolved;
        else
            unresolved.append(u"%1: icon %2, category %3 (expected %4)"_s.arg(
                e.file, item->icon.value_or(u"none"_s), item->category.value_or(u"none"_s), e.category));
        for (const QString &line : e.modifiers) {
            ++lines;
            const ParsedStat *stat = findStat(*item, line);
            if (stat && !stat->tradeId.isEmpty())
                ++matched;
            else
                unmatched.append(u"%1: %2 -- %3"_s.arg(e.file, QString(line).replace(u"\n"_s, u" / "_s),
                                                       whyUnmatched(line, item->category)));
        }
    }

    // The figures are the point of this check: print them with every miss.
    std::cout << QString(u"base types resolved: %1 of %2 items (%3%)\n"
                         u"modifier lines matched to a stat with trade ids: %4 of %5 (%6%)\n"_s)
                     .arg(resolved)
                     .arg(items.size())
                     .arg(100.0 * resolved / items.size(), 0, 'f', 1)
                     .arg(matched)
                     .arg(lines)
                     .arg(100.0 * matched / lines, 0, 'f', 1)
                     .toStdString();
    for (const QString &miss : unresolved + unmatched)
        std::cout << "  " << miss.toStdString() << '\n';

    EXPECT_EQ(resolved, items.size());
    EXPECT_GE(double(matched) / lines, 0.97);
}

} // namespace
