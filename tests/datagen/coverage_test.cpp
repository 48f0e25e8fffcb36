// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
// How much of real-looking copied items the generated game database understands: item
// texts as the game copies them (coverage/*.txt) with what they should give
// (coverage/*.expect: "category: WORD" or "category: -", then one "modifier: LINE" per
// modifier line, "\n" between the lines of a two-line stat, and optionally "kind: WORD" for
// a special shape), run through the item parser; and the real copied texts the team
// collected, where the lines under an advanced copy's headers are the modifier lines.
#include "common/testdatabase.h"
#include "common/testpaths.h"

#include "data/poedatabase.h"
#include "data/resolvestat.h"
#include "item/itemparser.h"
#include "item/modifiersparser.h"

#include <QDir>
#include <QFile>
#include <QMap>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

using namespace Qt::StringLiterals;

namespace {

struct Expectation
{
    QString file;
    QString text;
    QString category; // "-" for none
    QStringList modifiers;
    QString kind; // "normal", "advanced" or the special shape the text shows
};

bool isAdvancedCopy(const QString &text)
{
    return text.contains(u"\n{ "_s);
}

// Items and modifier lines, resolved and matched, for one kind of text.
struct Figures
{
    int items = 0;
    int resolved = 0;
    int lines = 0;
    int matched = 0;
};

QString percent(int part, int whole)
{
    return whole == 0 ? u"-"_s : QString::number(100.0 * part / whole, 'f', 1) + u'%';
}

void printFigures(const QMap<QString, Figures> &byKind)
{
    Figures total;
    for (auto it = byKind.cbegin(); it != byKind.cend(); ++it) {
        std::cout << QString(u"  %1 bases %2/%3 (%4), lines %5/%6 (%7)\n"_s)
                         .arg(it.key(), -22)
                         .arg(it->resolved)
                         .arg(it->items)
                         .arg(percent(it->resolved, it->items))
                         .arg(it->matched)
                         .arg(it->lines)
                         .arg(percent(it->matched, it->lines))
                         .toStdString();
        total.items += it->items;
        total.resolved += it->resolved;
        total.lines += it->lines;
        total.matched += it->matched;
    }
    std::cout << QString(u"  %1 bases %2/%3 (%4), lines %5/%6 (%7)\n"_s)
                     .arg(u"all"_s, -22)
                     .arg(total.resolved)
                     .arg(total.items)
                     .arg(percent(total.resolved, total.items))
                     .arg(total.matched)
                     .arg(total.lines)
                     .arg(percent(total.matched, total.lines))
                     .toStdString();
}

QList<Expectation> coverageItems()
{
    const QDir dir(QString::fromUtf8(TESSIVAR_COVERAGE_ITEMS));
    QList<Expectation> out;
    for (const QString &name : dir.entryList({u"*.txt"_s}, QDir::Files, QDir::Name)) {
        QFile text(dir.filePath(name));
        QFile expect(dir.filePath(name.chopped(4) + u".expect"_s));
        EXPECT_TRUE(text.open(QIODevice::ReadOnly) && expect.open(QIODevice::ReadOnly)) << name.toStdString();
        Expectation e{name, QString::fromUtf8(text.readAll()), {}, {}, {}};
        e.kind = isAdvancedCopy(e.text) ? u"advanced"_s : u"normal"_s;
        for (const QString &line : QString::fromUtf8(expect.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
            if (line.startsWith(u"category: "))
                e.category = line.mid(10);
            else if (line.startsWith(u"modifier: "))
                e.modifiers.append(line.mid(10).replace(u"\\n"_s, u"\n"_s));
            else if (line.startsWith(u"kind: "))
                e.kind = line.mid(6);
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
    const std::optional<DBStat> stat = resolveStat(*record, *modifierTypeFromRaw(type), category);
    if (!stat)
        return u"its group resolves to no stat"_s;
    return u"\"%1\" has no %2 trade ids"_s.arg(stat->ref, type);
}

/**
 * Fails on every miss that is not a known one, and on every known miss that no longer happens
 * (the line matches now: take it off the list, so that the list says what is still missing).
 */
void expectOnlyTheKnownMisses(const QStringList &misses, const QStringList &known)
{
    for (const QString &miss : misses)
        EXPECT_TRUE(known.contains(miss)) << "a new miss: " << miss.toStdString();
    for (const QString &miss : known)
        EXPECT_TRUE(misses.contains(miss)) << "a known miss that matches now: " << miss.toStdString();
}

TEST(Coverage, CopiedItemsFindTheirBaseTypeAndModifierStats)
{
    const QList<Expectation> items = coverageItems();
    ASSERT_GE(items.size(), 30);
    QMap<QString, Figures> byKind;
    QStringList unresolved;
    QStringList unmatched; // "file: line"
    QStringList reasons;   // why each of them missed
    const ItemParser parser(TestDatabase::generated());
    for (const Expectation &e : items) {
        const std::optional<ParsedItem> item = parser.parse(e.text);
        ASSERT_TRUE(item) << e.file.toStdString();
        Figures &f = byKind[e.kind];
        ++f.items;
        const bool categoryRight = e.category == u"-" ? !item->category : item->category == e.category;
        // A record was found: it gave an icon, empty only for beasts, which have no art.
        if (item->icon && categoryRight)
            ++f.resolved;
        else
            unresolved.append(u"%1: icon %2, category %3 (expected %4)"_s.arg(
                e.file, item->icon.value_or(u"none"_s), item->category.value_or(u"none"_s), e.category));
        for (const QString &line : e.modifiers) {
            ++f.lines;
            const ParsedStat *stat = findStat(*item, line);
            if (stat && !stat->tradeId.isEmpty())
                ++f.matched;
            else {
                unmatched.append(u"%1: %2"_s.arg(e.file, QString(line).replace(u"\n"_s, u" / "_s)));
                reasons.append(whyUnmatched(line, item->category));
            }
        }
    }

    // The figures are the point of this check: print them with every miss.
    std::cout << "coverage items, by kind:\n";
    printFigures(byKind);
    for (const QString &miss : std::as_const(unresolved))
        std::cout << "  " << miss.toStdString() << '\n';
    for (qsizetype i = 0; i < unmatched.size(); ++i)
        std::cout << "  " << unmatched.at(i).toStdString() << " -- " << reasons.at(i).toStdString() << '\n';

    EXPECT_TRUE(unresolved.isEmpty());
    expectOnlyTheKnownMisses(unmatched, {});
}

// The modifier lines of a real copied text that the check can tell for sure: in advanced
// copies every line under a "{ ... Modifier ... }" header but the reminder texts in
// brackets, the item's state lines and the stand-ins for a modifier not yet revealed (an
// uncharted chart's "Voyage Modifier will be revealed once Charted": no stat, nothing the
// trade site can search); in any copy, the lines with a kind suffix.
QStringList modifierLinesOf(const QString &text)
{
    static const QStringList suffixes{u" (implicit)"_s, u" (crafted)"_s, u" (enchant)"_s, u" (fractured)"_s};
    QStringList out;
    bool underHeader = false;
    for (QString line : text.split(u'\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line == u"--------") {
            underHeader = false;
            continue;
        }
        if (ModifiersParser::modifierHeaderKind(line)) {
            underHeader = true;
            continue;
        }
        const bool hasSuffix = std::any_of(suffixes.cbegin(), suffixes.cend(),
                                           [&](const QString &s) { return line.endsWith(s); });
        // Reminder texts in brackets and state lines ("Searing Exarch Item") are no modifiers.
        const bool notAModifier =
            line.startsWith(u'(') || line.endsWith(u" Item") || line.contains(u" will be revealed once ");
        if ((underHeader || hasSuffix) && !notAModifier)
            out.append(line);
    }
    return out;
}

bool lineMatched(const ParsedItem &item, const QString &line)
{
    for (const ParsedModifier &m : item.modifiers) {
        for (const ParsedStat &s : m.stats) {
            if (!s.tradeId.isEmpty() && s.text.split(u'\n').contains(line))
                return true;
        }
    }
    return false;
}

TEST(Coverage, RealCopiedItems)
{
    TESSIVAR_SKIP_WITHOUT_SHARED_FIXTURES();
    const QDir dir(TestPaths::sharedFixturesDir() + u"/items"_s);
    QMap<QString, Figures> byKind;
    QStringList misses;
    const ItemParser parser(TestDatabase::generated());
    for (const QString &name : dir.entryList({u"*.txt"_s}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const QString text = QString::fromUtf8(file.readAll()).replace(u"\r\n"_s, u"\n"_s);
        const std::optional<ParsedItem> item = parser.parse(text);
        if (!item)
            continue; // texts from before the item class line: not items
        Figures &f = byKind[isAdvancedCopy(text) ? u"advanced"_s : u"normal"_s];
        ++f.items;
        if (item->icon)
            ++f.resolved;
        else
            misses.append(
                u"%1: no base type record for \"%2\""_s.arg(name, item->baseType.value_or(item->name)));
        for (const QString &line : modifierLinesOf(text)) {
            ++f.lines;
            if (lineMatched(*item, line))
                ++f.matched;
            else
                misses.append(u"%1: %2"_s.arg(name, line));
        }
    }
    std::cout << "real copied items, by kind:\n";
    printFigures(byKind);
    for (const QString &miss : std::as_const(misses))
        std::cout << "  " << miss.toStdString() << '\n';
    ASSERT_FALSE(byKind.isEmpty());

    // Every base resolves; the one line left over is an old wording ("+13 Life gained on
    // Kill") that none of the shipped game data has any more.
    expectOnlyTheKnownMisses(misses, {u"054.txt: +13(11-14) Life gained on Kill"_s});
}

} // namespace
