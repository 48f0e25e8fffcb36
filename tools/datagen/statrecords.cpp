// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "statrecords.h"

#include "generationreport.h"
#include "statdescriptions.h"

#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace StatRecords {

namespace {
struct Wording
{
    QString matcher;
    bool negate = false;
    bool swapped = false; // made by the word swap, not read from a description
    bool choice = false;  // the text of one choice of an option stat
    // The id of the choice the text names, or the number a wording without one stands for.
    std::optional<qint64> value = std::nullopt;
};

DBStat statRecord(const TradeStats::Stat &s, const QList<Wording> &wordings)
{
    DBStat d;
    d.ref = s.text;
    d.matchers.append(StatMatcher{s.matcher, {}, {}, {}, {}});
    for (const Wording &w : wordings)
        d.matchers.append(StatMatcher{w.matcher,
                                      {},
                                      w.negate ? std::optional<bool>(true) : std::nullopt,
                                      w.value ? std::optional<double>(double(*w.value)) : std::nullopt,
                                      {}});
    d.better = 1;
    if (s.option)
        d.trade.option = true;
    d.trade.ids = s.ids;
    if (!s.options.isEmpty())
        d.trade.options = s.options;
    return d;
}

QString withoutCountOfOne(const QString &matcher)
{
    static constexpr QStringView count = u" (\u00d7#)";
    if (!matcher.endsWith(count) || matcher.count(u'#') != 1)
        return {};
    return matcher.chopped(count.size());
}

QList<Wording> wordingsOf(const TradeStats::Stat &s, const StatDescriptions &descriptions)
{
    QList<Wording> out;
    // An item line names the choice in place of the "#": one literal text per choice. A
    // trailing note of the trade text ("Your Maps contain # (Master)") is not on the item.
    const QString withoutNote = statTextWithoutNote(s.text);
    for (const StatOption &option : s.options) {
        if (QString text = statChoiceText(s.text, option.text); !text.isEmpty())
            out.append({std::move(text), false, false, true, option.id});
        if (QString text = statChoiceText(withoutNote, option.text); !text.isEmpty())
            out.append({std::move(text), false, false, true, option.id});
    }
    // The game may name each choice in a sentence of its own ("Area contains Olroth, Origin of
    // the Fall" for the trade site's "Area contains an Expedition Boss (#)").
    for (const StatDescriptions::Wording &w : descriptions.choiceWordings(s.matcher, s.options)) {
        const bool known =
            std::any_of(out.cbegin(), out.cend(), [&](const Wording &o) { return o.matcher == w.matcher; });
        if (!known)
            out.append({w.matcher, false, false, true, w.least});
    }
    // A count the trade text gives ("Delirium Reward Type: Armour (×#)") is not written when
    // it is one.
    if (const QString single = withoutCountOfOne(s.matcher); !single.isEmpty())
        out.append({single, false, false});
    if (descriptions.knows(s.matcher)) {
        for (const StatDescriptions::Wording &w : descriptions.otherWordings(s.matcher)) {
            // A wording without a number stands for the least value it is printed for: "Gain
            // an Endurance Charge on Kill" is a chance of 100, "an additional Arrow" one.
            const bool standsForANumber =
                s.matcher.contains(u'#') && !w.matcher.contains(u'#') && !w.negate && !w.scales;
            out.append({w.matcher, w.negate, false, false, standsForANumber ? w.least : std::nullopt});
        }
    } else if (s.matcher.contains(u'#')) {
        if (const QString swapped = swapSignWords(s.matcher); !swapped.isEmpty())
            out.append({swapped, true, true});
    }
    return out;
}

DBStatOrGroup lineOf(const QList<const TradeStats::Stat *> &members, const QList<QList<Wording>> &wordings,
                     GenerationReport &report)
{
    if (members.size() == 1)
        return statRecord(*members.first(), wordings.first());

    DBStatGroup group;
    QList<std::optional<QString>> test;
    qsizetype firstPlain = -1;
    for (qsizetype i = 0; i < members.size(); ++i) {
        if (members[i]->localTo.isEmpty()) {
            if (firstPlain < 0)
                firstPlain = i;
            continue;
        }
        for (const QString &category : members[i]->localTo) {
            group.stats.append(statRecord(*members[i], wordings[i]));
            test.append(category);
        }
    }
    if (test.isEmpty()) {
        group.resolve.strat = QString::fromUtf16(byTypeStrategy);
        for (qsizetype i = 0; i < members.size(); ++i)
            group.stats.append(statRecord(*members[i], wordings[i]));
        ++report.byTypeGroups;
        return group;
    }
    group.resolve.strat = u"select"_s;
    if (firstPlain >= 0) {
        group.stats.append(statRecord(*members[firstPlain], wordings[firstPlain]));
        test.append(std::nullopt);
        for (qsizetype i = firstPlain + 1; i < members.size(); ++i) {
            if (members[i]->localTo.isEmpty())
                report.skip(u"stats whose text a local/global pair already has (never chosen)"_s,
                            members[i]->text);
        }
    }
    group.resolve.test = test;
    ++report.selectGroups;
    return group;
}
} // namespace

QString swapSignWords(const QString &matcher)
{
    static const QRegularExpression word(uR"(\b(increased|reduced|more|less)\b)"_s);
    static const QHash<QString, QString> opposite{{u"increased"_s, u"reduced"_s},
                                                  {u"reduced"_s, u"increased"_s},
                                                  {u"more"_s, u"less"_s},
                                                  {u"less"_s, u"more"_s}};
    QString out;
    qsizetype last = 0;
    auto it = word.globalMatch(matcher);
    if (!it.hasNext())
        return {};
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        out += QStringView(matcher).mid(last, m.capturedStart() - last);
        out += opposite.value(m.captured(1));
        last = m.capturedEnd();
    }
    out += QStringView(matcher).mid(last);
    return out;
}

QString statChoiceText(QStringView tradeText, QStringView choice)
{
    const qsizetype slot = tradeText.indexOf(u'#');
    if (slot < 0 || tradeText.indexOf(u'#', slot + 1) >= 0)
        return {};
    const QStringView before = tradeText.first(slot);
    const QStringView after = tradeText.sliced(slot + 1);
    if (tradeText.contains(u'\n'))
        return before + choice + after;
    QString out;
    for (const QStringView line : choice.split(u'\n')) {
        if (!out.isEmpty())
            out += u'\n';
        out += before + line + after;
    }
    return out;
}

QString statTextWithoutNote(const QString &tradeText)
{
    static const QRegularExpression note(uR"(^(.*#.*) \([^()#]+\)$)"_s);
    const QRegularExpressionMatch m = note.match(tradeText);
    return m.hasMatch() ? m.captured(1) : QString();
}

QList<DBStatOrGroup> build(const QList<TradeStats::Stat> &stats, const StatDescriptions &descriptions,
                           GenerationReport &report)
{
    // Lines: stats whose own texts are equal, in the order of their first stat.
    QList<QList<qsizetype>> lines;
    QHash<QString, qsizetype> lineOfMatcher;
    for (qsizetype i = 0; i < stats.size(); ++i) {
        auto at = lineOfMatcher.find(stats[i].matcher);
        if (at == lineOfMatcher.end()) {
            at = lineOfMatcher.insert(stats[i].matcher, lines.size());
            lines.append(QList<qsizetype>());
        }
        lines[*at].append(i);
    }

    // Other wordings: never another stat's own text; shared between lines, the first line keeps
    // it. The texts of choices go first: a line naming a choice is that choice ("Your Maps
    // contain Niko" of a compass), not a description's wording of another stat.
    QList<QList<Wording>> candidates;
    candidates.reserve(stats.size());
    for (const TradeStats::Stat &s : stats)
        candidates.append(wordingsOf(s, descriptions));
    QList<QList<Wording>> wordings(stats.size());
    QHash<QString, qsizetype> wordingOwner;
    for (const bool choices : {true, false}) {
        for (qsizetype line = 0; line < lines.size(); ++line) {
            for (const qsizetype i : lines[line]) {
                for (const Wording &w : std::as_const(candidates[i])) {
                    if (w.choice != choices)
                        continue;
                    if (lineOfMatcher.contains(w.matcher)) {
                        report.skip(u"wordings that are another stat's own text"_s,
                                    u"%1 (of %2)"_s.arg(w.matcher, stats[i].text));
                        continue;
                    }
                    const qsizetype owner = wordingOwner.value(w.matcher, line);
                    if (owner != line) {
                        report.skip(u"wordings an earlier stat already has"_s,
                                    u"%1 (of %2)"_s.arg(w.matcher, stats[i].text));
                        continue;
                    }
                    wordingOwner.insert(w.matcher, line);
                    wordings[i].append(w);
                }
            }
        }
    }

    QList<DBStatOrGroup> out;
    for (const QList<qsizetype> &line : lines) {
        QList<const TradeStats::Stat *> members;
        QList<QList<Wording>> memberWordings;
        for (const qsizetype i : line) {
            members.append(&stats[i]);
            memberWordings.append(wordings[i]);
        }
        out.append(lineOf(members, memberWordings, report));
        if (members.size() == 1)
            ++report.singleStatLines;
    }

    report.stats = int(stats.size());
    for (qsizetype i = 0; i < stats.size(); ++i) {
        report.matchers += 1 + int(wordings[i].size());
        report.multiLineMatchers += stats[i].matcher.contains(u'\n') ? 1 : 0;
        for (const Wording &w : wordings[i]) {
            report.multiLineMatchers += w.matcher.contains(u'\n') ? 1 : 0;
            if (w.choice)
                ++report.choiceMatchers;
            else if (w.swapped)
                ++report.swappedMatchers;
            else if (w.negate)
                ++report.negatedMatchers;
            else
                ++report.alternativeMatchers;
        }
    }
    return out;
}

} // namespace StatRecords
