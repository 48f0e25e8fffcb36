// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
// The kind suffixes both the modifier matching and the comparison read; their number
// patterns are tested through each (the placeholders, the comparison's number keys). The
// hand scan of rolled numbers is held to the pattern it stands for, match by match, and the
// quick word range test to its pattern.
#include "common/printers.h"
#include "common/testpaths.h"
#include "parsing/modifiertext.h"

#include <QDirIterator>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <string_view>

using namespace Qt::StringLiterals;
using ModifierText::kindSuffixes;
using ModifierText::kindSuffixOf;

namespace {

// The name of the kind the line's suffix names, "none" without one: readable failures.
QString kindOf(const QString &line)
{
    const std::optional<ModifierText::KindSuffix> suffix = kindSuffixOf(line);
    return suffix ? rawValue(suffix->type) : u"none"_s;
}

TEST(KindSuffixes, ALineEndsWithOneSuffixWhateverTheTablesOrder)
{
    // The modifier matching takes the first suffix of the table that the line ends with:
    // the table's order must not decide which, even for stacked suffixes.
    for (const auto &inner : kindSuffixes) {
        for (const auto &outer : kindSuffixes) {
            const QString line = u"+10% to Fire Resistance"_s + inner.text + outer.text;
            SCOPED_TRACE(line.toStdString());
            EXPECT_EQ(kindOf(line), rawValue(outer.type));
        }
    }
}

TEST(KindSuffixes, OnlyAtTheEndAndOnlyTheGamesFive)
{
    EXPECT_EQ(kindOf(u"Adds 10 to 20 Fire Damage (crafted)"_s), u"crafted"_s);
    EXPECT_EQ(kindOf(u"+14% to Cold Resistance (implicit)"_s), u"implicit"_s);
    EXPECT_EQ(kindOf(u"+45 to maximum Life"_s), u"none"_s);
    EXPECT_EQ(kindOf(u"a (crafted) b"_s), u"none"_s);
    EXPECT_EQ(kindOf(u"a (veiled)"_s), u"none"_s);
    EXPECT_EQ(kindOf(u"a(crafted)"_s), u"none"_s);
    EXPECT_EQ(kindOf(u" (Crafted)"_s), u"none"_s);
    EXPECT_EQ(kindOf(QString()), u"none"_s);
}

// Every match, as the pattern finds them and as the hand scan does, in one readable form:
// "[start,end) number (lower-upper)" per match, "-" for a group that did not take part.
QStringList patternMatches(QStringView line)
{
    QStringList found;
    QRegularExpressionMatchIterator it = ModifierText::rolledNumberPattern().globalMatch(line);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        found.append(u"[%1,%2) %3 (%4-%5)"_s.arg(m.capturedStart(0))
                         .arg(m.capturedEnd(0))
                         .arg(m.capturedView(1))
                         .arg(m.hasCaptured(2) ? m.capturedView(2) : u"-")
                         .arg(m.hasCaptured(3) ? m.capturedView(3) : u"-"));
    }
    return found;
}

QStringList scannedMatches(QStringView line)
{
    QStringList found;
    for (const ModifierText::RolledNumber &m : ModifierText::rolledNumbers(line)) {
        found.append(u"[%1,%2) %3 (%4-%5)"_s.arg(m.start)
                         .arg(m.end)
                         .arg(m.number)
                         .arg(m.hasRange ? m.lower : u"-")
                         .arg(m.upper ? *m.upper : u"-"));
    }
    return found;
}

// Each text whole (joined lines hold "\n") and line by line; the word range test on the way.
void expectScanMatchesPattern(const QString &text, const QString &where)
{
    QStringList pieces = text.split(u'\n');
    pieces.prepend(text);
    for (const QString &piece : std::as_const(pieces)) {
        const QStringList expected = patternMatches(piece);
        const QStringList scanned = scannedMatches(piece);
        const std::optional<QString> withoutRanges = ModifierText::withoutWordRanges(piece);
        const bool patternFinds = ModifierText::wordRangePattern().match(piece).hasMatch();
        if (withoutRanges.has_value() != patternFinds ||
            (withoutRanges && *withoutRanges != QString(piece).remove(ModifierText::wordRangePattern()))) {
            ADD_FAILURE() << where.toStdString() << ": word ranges read apart from the pattern in "
                          << piece.toStdString()
                          << "\n  scan: " << withoutRanges.value_or(u"(none)"_s).toStdString();
            return;
        }
        if (scanned != expected) {
            ADD_FAILURE() << where.toStdString() << ": " << piece.toStdString()
                          << "\n  pattern: " << expected.join(u"; "_s).toStdString()
                          << "\n  scan:    " << scanned.join(u"; "_s).toStdString();
            return;
        }
    }
}

TEST(RolledNumberScan, ReadsWhatThePatternReads)
{
    const QStringList cases{
        u"+45(40-50) to maximum Life"_s,
        u"-10(-12--9)% to Cold Resistance"_s,
        u"10(10)% increased Damage"_s,
        u"Adds 1.5(1.2-2) to 25(20-30) Fire Damage"_s,
        u"5-3 a1 1a 1.5.3 1. .5 +-5 -+5 ++5 --5 +x 5)6 (5)6"_s,
        u"5() 5(-) 5(--) 5(--5) 5(-abc-) 5(abc-) 5(-5-) 5(+-5) 5(+5-+6) 5((1-2)) 5(1-(2)"_s,
        u"5(a\nb-c\nd) 5(1-2 5(1 5(1-"_s,
        u"Raised Spiders (Animated Weapons-Holy Armaments) commemorate Cadiro(Cadiro-Victario)"_s,
        u"a(b)-c) a(b-c a (\u00e9t\u00e9-\u00c9t\u00e9) a(\U00010400-b) a('-b) x(y)(z-w) q(1-r)"_s,
        u"1(" + QString(64, u'a') + u")2(" + QString(65, u'a') + u")3(+" + QString(64, u'a') + u")"_s,
        u"4(-" + QString(64, u'a') + u")5(1-" + QString(64, u'b') + u")6(1-" + QString(65, u'b') + u")"_s,
        u"7(" + QString(64, u'a') + u"-1)8(" + QString(10, u'a') + u"-" + QString(63, u'b') + u"-)"_s,
        u"9(\U0001F600-\U0001F600) 9(" + QString(32, QChar(0xD83D)) + u")"_s,
        u"1(" + QString(80, u'x').replace(u"xx"_s, u"\U0001F600"_s) + u"x-y)"_s,
        u"1(\xD800) 1(a-\xDC00) 1(\xDC00\xD800-1) \xD800"
        u"1 1\xDC00(2)"_s,
        u"\u0661\u0662 \uFF15(1-2) 5(\u0661-\u0662)"_s,
        u"Ab(C'd e-F g) Ab  (C-D) Ab (C-D)(E-F) Ab (C-D) (E-F) \U00010400(a-b) 1(a-b) a(b-c-d) a(-b) a(b-)"_s,
        u"a(" + QString(64, u'a') + u"-b) a(" + QString(65, u'a') + u"-b) a(b-" + QString(64, u'c') +
            u") a(b-" + QString(65, u'c') + u") a(" + QString(32, u'\'') + u"-b) a(\U00010400" +
            QString(63, u' ') + u"-b)"_s,
    };
    for (const QString &text : cases)
        expectScanMatchesPattern(text, u"case"_s);
}

// Every item text the tests and the shared fixtures hold, and game data texts.
TEST(RolledNumberScan, ReadsEveryKnownTextAsThePatternDoes)
{
    QStringList dirs{TestPaths::sourceDir() + u"/tests"_s,
                     TestPaths::generatedDataRoot() + u"/Resources/data/en"_s};
    if (TestPaths::hasSharedFixtures())
        dirs.append(TestPaths::sharedFixturesDir());
    int texts = 0;
    for (const QString &dir : std::as_const(dirs)) {
        QDirIterator it(dir, {u"*.txt"_s, u"*.json"_s, u"*.ndjson"_s}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (file.size() > (qint64(8) << 20) || !file.open(QIODevice::ReadOnly))
                continue;
            expectScanMatchesPattern(QString::fromUtf8(file.readAll()), file.fileName());
            ++texts;
        }
    }
    EXPECT_GE(texts, 60);
}

// Random lines of the characters the two rules turn on; the seed is fixed, so a failure repeats.
TEST(RolledNumberScan, ReadsRandomLinesAsThePatternDoes)
{
    // Short lines of every character, and long ones with few ")" that reach the range limits.
    static constexpr std::u16string_view dense = u"0123456789+-.()()(-a \n\xD83D\xDE00";
    static constexpr std::u16string_view sparse = u"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa1-(\xD83D\xDE00)";
    QRandomGenerator random(25);
    for (int n = 0; n < 20000; ++n) {
        const std::u16string_view alphabet = n % 2 ? sparse : dense;
        QString line;
        const int length = int(random.bounded(n % 2 ? 200 : 40));
        for (int i = 0; i < length; ++i)
            line.append(QChar(alphabet[random.bounded(int(alphabet.size()))]));
        expectScanMatchesPattern(line, u"random"_s);
        if (::testing::Test::HasFailure())
            return;
    }
}

} // namespace
