// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "statdescriptions.h"

#include "placeholders.h"

#include "platform/jsonread.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
bool isNegateHandler(QStringView name)
{
    // "negate_and_double" also flips the sign, so it counts as negating even though it changes the
    // number as well.
    return name == u"negate" || name == u"negate_and_double";
}

// Handlers that leave the number as the stat stores it (a sign turned round, a reminder
// added); others scale it ("milliseconds_to_seconds", "multiply_by_ten", ...).
bool keepsTheNumber(QStringView name)
{
    return name == u"negate" || name == u"reminderstring" || name == u"canonical_line";
}

// Main file: a variant's handlers are the members other than "limit" and "text",
// each {"k": handler, "v": stat position}.
QStringList mainVariantHandlers(const QJsonObject &variant)
{
    QStringList out;
    for (auto it = variant.begin(); it != variant.end(); ++it) {
        if (it.key() != u"limit" && it.key() != u"text")
            out.append(it->toObject().value(u"k").toString());
    }
    return out;
}

// Secondary files: "index_handlers" holds one list of handler names per stat.
QStringList translationHandlers(const QJsonObject &english)
{
    QStringList out;
    // Handler lists of all stats are flattened into one, so a handler on any stat affects the
    // whole wording.
    const QJsonArray perStats = english.value(u"index_handlers").toArray();
    for (const QJsonValue &perStat : perStats) {
        const QJsonArray handlers = perStat.toArray();
        for (const QJsonValue &handler : handlers)
            out.append(handler.toString());
    }
    return out;
}

// The values a text is printed for, when its condition names them: main file "limit":
// [[100, "#"]], secondary files "condition": [{"min": 100, "max": null}]. Only descriptions
// of one stat: with several, which stat a limit bounds is not the trade stat's to know.
struct Condition
{
    // least is the lower bound of the single condition. onlyValue is true when min and max are the
    // same integer, meaning the text is printed for that one value only.
    std::optional<qint64> least;
    bool onlyValue = false;
};

Condition conditionOf(const QJsonValue &min, const QJsonValue &max)
{
    const std::optional<qint64> least = JsonRead::integerValue(min);
    // min 100 with max null gives least 100 and onlyValue false. min 2 with max 2 gives least 2
    // and onlyValue true. A non-integer min gives no least and therefore onlyValue false.
    return {least, least && least == JsonRead::integerValue(max)};
}

Condition mainVariantCondition(const QJsonObject &variant)
{
    const QJsonArray limits = variant.value(u"limit").toArray();
    // Zero or several limits give an empty condition, so only single-stat descriptions carry a
    // bound.
    if (limits.size() != 1)
        return {};
    const QJsonArray limit = limits.first().toArray();
    return conditionOf(limit.at(0), limit.at(1));
}

Condition translationCondition(const QJsonObject &english)
{
    const QJsonArray conditions = english.value(u"condition").toArray();
    if (conditions.size() != 1)
        return {};
    const QJsonObject condition = conditions.first().toObject();
    return conditionOf(condition.value(u"min"), condition.value(u"max"));
}

StatDescriptions::Wording wording(const QString &text, const QStringList &handlers,
                                  const Condition &condition)
{
    // negate is true if any handler negates. scales is true unless every handler keeps the number,
    // so a wording with no handlers counts as not scaled.
    return {Placeholders::fromDescriptionText(text),
            std::any_of(handlers.cbegin(), handlers.cend(), isNegateHandler), condition.least,
            condition.onlyValue, !std::all_of(handlers.cbegin(), handlers.cend(), keepsTheNumber)};
}

// Words that only change with the number of things ("an additional Curse", "# additional
// Curses"; "is"/"are", "applies its"/"apply their") do not count.
QSet<QString> foldedWords(const QString &text)
{
    // Example: "an additional Curse" and "# additional Curses" both fold to {"additional",
    // "curse"}. "an" is an agreement word, "#" marks a number, and the plural "s" is dropped.
    static const QRegularExpression separators(uR"([\s,.;:]+)"_s);
    static const QSet<QString> agreementWords{u"a"_s,    u"an"_s,   u"is"_s,    u"are"_s,  u"has"_s,
                                              u"have"_s, u"its"_s,  u"their"_s, u"it"_s,   u"they"_s,
                                              u"them"_s, u"this"_s, u"these"_s, u"that"_s, u"those"_s,
                                              u"was"_s,  u"were"_s, u"does"_s,  u"do"_s};
    QSet<QString> words;
    for (QString word : text.toLower().split(separators, Qt::SkipEmptyParts)) {
        if (word.contains(u'#'))
            continue;
        // Brackets and apostrophes are stripped only at the ends of a word, so "(Hits)" folds like
        // "Hits".
        while (!word.isEmpty() && (word.front() == u'(' || word.front() == u'\''))
            word.remove(0, 1);
        while (!word.isEmpty() && (word.back() == u')' || word.back() == u'\''))
            word.chop(1);
        if (agreementWords.contains(word))
            continue;
        // A crude plural fold: "enemies" becomes "enemy" and "curses" becomes "curse". The "ss"
        // test keeps words like "less" whole.
        if (word.endsWith(u"ies"))
            word = word.chopped(3) + u'y';
        else if (word.endsWith(u's') && !word.endsWith(u"ss"))
            word.chop(1);
        if (!word.isEmpty())
            words.insert(word);
    }
    return words;
}
} // namespace

// True when one folded word set contains the other. A text made only of numbers and agreement
// words folds to an empty set and never matches anything.
bool sameWording(const QString &a, const QString &b)
{
    const QSet<QString> wa = foldedWords(a);
    const QSet<QString> wb = foldedWords(b);
    if (wa.isEmpty() || wb.isEmpty())
        return false;
    return wa.contains(wb) || wb.contains(wa);
}

// Each main-file member and each secondary entry becomes one description index: the main file
// first, then the secondary files in the order given. Entries with no usable text give an empty
// list, which add() ignores.
StatDescriptions StatDescriptions::read(const QJsonObject &mainFile,
                                        const QList<std::pair<QString, QJsonArray>> &secondaryFiles)
{
    StatDescriptions d;
    // Keys are stat ids (mapping to an index) and indexes (holding the description).
    for (auto it = mainFile.begin(); it != mainFile.end(); ++it) {
        const QJsonArray variants = it->toObject().value(u"1").toArray();
        QList<Wording> wordings;
        for (const QJsonValue &v : variants) {
            const QJsonObject variant = v.toObject();
            if (variant.value(u"text").isString())
                wordings.append(wording(variant.value(u"text").toString(), mainVariantHandlers(variant),
                                        mainVariantCondition(variant)));
        }
        d.add(std::move(wordings));
    }
    for (const auto &[name, entries] : secondaryFiles) {
        for (const QJsonValue &entry : entries) {
            QList<Wording> wordings;
            const QJsonArray englishWordings = entry.toObject().value(u"English").toArray();
            for (const QJsonValue &v : englishWordings) {
                const QJsonObject english = v.toObject();
                // Variants whose "string" is missing or not a string are left out of the
                // description.
                if (english.value(u"string").isString())
                    wordings.append(wording(english.value(u"string").toString(), translationHandlers(english),
                                            translationCondition(english)));
            }
            d.add(std::move(wordings));
        }
    }
    return d;
}

void StatDescriptions::add(QList<Wording> variants)
{
    if (variants.size() == 0)
        return;
    // The index is the description's position in m_descriptions. Every variant's matcher maps to
    // (index, position), so a matcher that appears in several descriptions collects several pairs.
    const qsizetype index = m_descriptions.size();
    for (qsizetype i = 0; i < variants.size(); ++i)
        m_byMatcher[variants[i].matcher].append({index, i});
    // Marked only with at least two variants, each printed for exactly one value and without "#".
    // These are texts that name a value's meaning outright, and choiceWordings only looks at
    // these.
    const bool oneTextPerValue =
        variants.size() >= 2 && std::all_of(variants.cbegin(), variants.cend(), [](const Wording &w) {
            return w.onlyValue && !w.matcher.contains(u'#');
        });
    if (oneTextPerValue)
        m_oneTextPerValue.append(index);
    m_descriptions.append(std::move(variants));
}

QList<StatDescriptions::Wording> StatDescriptions::otherWordings(const QString &matcher) const
{
    QList<Wording> out;
    // seen starts with the matcher itself, so it is never returned. A wording reached through
    // several descriptions is returned once, the first time it is seen.
    QSet<QString> seen{matcher};
    for (const auto &[index, position] : m_byMatcher.value(matcher)) {
        const QList<Wording> &variants = m_descriptions[index];
        const bool ownSign = variants[position].negate;
        // scaled is decided per description over all its variants, so every wording taken from
        // that description inherits it.
        const bool scaled =
            std::any_of(variants.cbegin(), variants.cend(), [](const Wording &w) { return w.scales; });
        for (const Wording &other : variants) {
            if (seen.contains(other.matcher))
                continue;
            // negate is relative to the matched variant's own sign. A negated wording is taken
            // only if it has a "#" number to flip; a same-sign wording only if its words fold the
            // same as the matcher's.
            const bool negate = other.negate != ownSign;
            if (negate ? !other.matcher.contains(u'#') : !sameWording(other.matcher, matcher))
                continue;
            seen.insert(other.matcher);
            out.append({other.matcher, negate, other.least, other.onlyValue, scaled});
        }
    }
    return out;
}

QList<StatDescriptions::Wording> StatDescriptions::choiceWordings(const QString &matcher,
                                                                  const QList<StatOption> &options) const
{
    QList<Wording> out;
    if (options.isEmpty())
        return out;
    QHash<qint64, QString> choiceText;
    for (const StatOption &option : options)
        choiceText.insert(option.id, option.text);
    const QSet<QString> statWords = foldedWords(matcher);
    for (const qsizetype index : m_oneTextPerValue) {
        const QList<Wording> &variants = m_descriptions[index];
        const bool namesChoices = std::all_of(variants.cbegin(), variants.cend(), [&](const Wording &w) {
            // A value-per-text description only holds variants with onlyValue set, and onlyValue
            // is only true when least has a value, so *w.least is defined here.
            const auto choice = choiceText.constFind(*w.least);
            if (choice == choiceText.constEnd() || !w.matcher.contains(*choice))
                return false;
            const QSet<QString> shared = foldedWords(QString(w.matcher).remove(*choice)) & statWords;
            // At least half of the stat's folded words must remain once the choice text is
            // removed. With 4 stat words, 2 shared words pass (2·2 ≥ 4) and 1 fails. Every variant
            // must pass before the description's wordings are all added.
            return !shared.isEmpty() && 2 * shared.size() >= statWords.size();
        });
        if (namesChoices)
            out.append(variants);
    }
    return out;
}
