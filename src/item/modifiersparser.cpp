// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "item/modifiersparser.h"

#include "data/fnv1a.h"
#include "data/poedatabase.h"
#include "data/resolvestat.h"
#include "parsing/clientstrings.h"
#include "parsing/itemtext.h"
#include "parsing/modifiertext.h"
#include "platform/wholenumber.h"

#include <algorithm>
#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace ModifiersParser {

namespace {
// The most lines after the first that one stat's text spans in the game data (the Maven's
// texts have five lines in all).
constexpr qsizetype maxExtraLines = 4;

struct HeaderWord
{
    QStringView text;
    ModifierType type;
};

// Words of an advanced copy's modifier header and the kind they name, tested in this order;
// a header with none of them ("{ Prefix Modifier ... }", "{ Unique Modifier }") is explicit.
constexpr std::array<HeaderWord, 6> headerWords{{
    {u"Master Crafted", ModifierType::crafted},
    {u"Fractured", ModifierType::fractured},
    {u"Enchant", ModifierType::enchant},
    {u"Scourge", ModifierType::scourge},
    {u"Veiled", ModifierType::veiled},
    {u"Implicit", ModifierType::implicit},
}};

struct LineText
{
    ModifierType type = ModifierType::explicit_;
    QStringView line;              // the line without its kind suffix
    std::optional<QString> edited; // the same, when a marker or a word range had to go from within
    // What is looked up: the line without its kind suffix and without the unscalable marker.
    // A view into the line or into `edited`: most lines are looked up without a copy.
    QStringView text() const { return edited ? QStringView(*edited) : line; }
};

// The line's kind by its suffix, else the one of the header above it, else explicit.
LineText lineText(const QString &line, std::optional<ModifierType> headerKind)
{
    LineText result;
    result.type = headerKind.value_or(ModifierType::explicit_);
    result.line = line;
    // Advanced copies mark some values as unscalable; no stat text carries the marker. It
    // goes first, so the kind suffix is found on either side of it. Its dash is rare in a
    // line: looking for that first passes most lines by sooner.
    if (result.line.contains(ClientStrings::UNSCALABLE_VALUE.at(1)) &&
        result.line.contains(ClientStrings::UNSCALABLE_VALUE))
        result.edited = ItemText::removeAll(line, ClientStrings::UNSCALABLE_VALUE);
    if (const std::optional<ModifierText::KindSuffix> suffix = ModifierText::kindSuffixOf(result.text())) {
        result.type = suffix->type;
        if (result.edited)
            result.edited->chop(suffix->text.size());
        else
            result.line.chop(suffix->text.size());
    }
    // Advanced copies give words their range too: "commemorate Cadiro(Cadiro-Victario)". The
    // range is no part of the stat's text.
    if (std::optional<QString> withoutRanges = ModifierText::withoutWordRanges(result.text()))
        result.edited = std::move(withoutRanges);
    return result;
}

std::optional<QStringList> tradeIdsOf(const DBStat &stat, ModifierType type)
{
    auto it = stat.trade.ids.constFind(rawValue(type));
    // Fractured modifiers are often known to the trade service only as explicit ones.
    if (it == stat.trade.ids.cend() && type == ModifierType::fractured)
        it = stat.trade.ids.constFind(u"explicit"_s);
    if (it == stat.trade.ids.cend())
        return std::nullopt;
    return it.value();
}

bool tradeInvertOf(const DBStat &stat, QStringView placeholder, QStringView text)
{
    const bool inverted = stat.trade.inverted.value_or(false);
    const auto matcher =
        std::find_if(stat.matchers.cbegin(), stat.matchers.cend(),
                     [&](const StatMatcher &m) { return m.string == placeholder || m.string == text; });
    if (matcher != stat.matchers.cend() && matcher->negate)
        return inverted != *matcher->negate;
    return inverted;
}

StatRoll rollOf(const ParsedValue &first, const DBStat &stat, QStringView placeholder, QStringView text,
                const ParsedItem &item)
{
    StatRoll roll;
    roll.value = first.value;
    roll.tradeInvert = tradeInvertOf(stat, placeholder, text);
    roll.dp = first.hasDecimalPoint;
    if (first.hasRange) {
        roll.min = first.min;
        if (first.min && first.max)
            roll.bounds = StatBounds{*first.min, *first.max};
    } else if (item.rarity != ItemRarity::unique) {
        // Without a range in the text, assume the roll lies within 10 % of its value.
        const double a = first.value * 0.9;
        const double b = first.value * 1.1;
        roll.bounds = StatBounds{std::min(a, b), std::max(a, b)};
        roll.min = roll.bounds->min;
    }
    return roll;
}

// The value the matcher a line was found by carries: the id of the choice the line names
// ("Allocates Entropy"), or the number a wording without one stands for.
std::optional<double> matcherValue(const DBStat &stat, QStringView text, QStringView placeholder)
{
    for (const StatMatcher &matcher : stat.matchers) {
        if (matcher.value && (matcher.string == placeholder || matcher.string == text))
            return matcher.value;
    }
    return std::nullopt;
}

} // namespace

std::optional<ModifierType> modifierHeaderKind(QStringView line)
{
    // Every line is asked: its ends are compared a unit at a time, without a library call.
    const qsizetype n = line.size();
    if (n < 4 || line[0] != u'{' || line[1] != u' ' || line[n - 2] != u' ' || line[n - 1] != u'}')
        return std::nullopt; // "{ }" would be both ends at once
    // The title before the affix's quoted name and the " — " of its tags.
    QStringView title = line.sliced(2, line.size() - 4);
    for (const QStringView end : {QStringView(u"\""), QStringView(u" \u2014 ")}) {
        if (const qsizetype at = title.indexOf(end); at >= 0)
            title = title.first(at);
    }
    if (!title.contains(u"Modifier"))
        return std::nullopt;
    for (const HeaderWord &word : headerWords) {
        if (title.contains(word.text))
            return word.type;
    }
    return ModifierType::explicit_;
}

namespace {
// The stat one line (or two joined lines) shows, or nullopt when nothing in the database
// matches it for its kind.
std::optional<ParsedStat> matchText(const PoEDatabase &db, QStringView text,
                                    const PlaceholderText &placeholder, ModifierType type,
                                    const QString &wholeText, const ParsedItem &item)
{
    const DBStatOrGroup *record = db.statByMatchStr(placeholder.placeholderString);
    // A matcher that keeps a literal number ("Level 20") is found by the text itself.
    if (!record && placeholder.placeholderString != text)
        record = db.statByMatchStr(text);
    if (!record)
        return std::nullopt;
    const std::optional<DBStat> stat = resolveStat(*record, type, item.category);
    if (!stat)
        return std::nullopt;
    std::optional<QStringList> tradeIds = tradeIdsOf(*stat, type);
    if (!tradeIds)
        return std::nullopt;

    ParsedStat parsed;
    parsed.statRef = stat->ref;
    parsed.text = wholeText;
    parsed.tradeId = std::move(*tradeIds);
    if (stat->trade.options) {
        // The line names a choice, not a number: "Allocates Entropy". Numbers in the choice's
        // text ("12% increased Fire Damage") are part of its name, not a roll.
        if (const std::optional<double> choice = matcherValue(*stat, text, placeholder.placeholderString))
            parsed.option = wholeNumber(*choice);
    } else if (!placeholder.values.isEmpty()) {
        parsed.roll = rollOf(placeholder.values.first(), *stat, placeholder.placeholderString, text, item);
    } else if (const std::optional<double> value = matcherValue(*stat, text, placeholder.placeholderString)) {
        // "Gain an Endurance Charge on Kill" is the chance stat at 100: a roll like any other.
        parsed.roll = rollOf(ParsedValue{*value, {}, {}, false, false}, *stat, placeholder.placeholderString,
                             text, item);
    }
    parsed.disabled = true; // the item set-up decides what is searched for
    return parsed;
}

// Whether the lines joined by "\n" could be found by matchText(): their text or their text
// with "#" for its numbers has a row in the matcher index. Both hashes grow a line at a time,
// from each line's own placeholders (no number or roll range spans a line, so they are the
// joined text's), and each longer run is tried without joining any text.
class JoinedLookup
{
public:
    JoinedLookup(QStringView text, const PlaceholderText &placeholder) { add(text, placeholder); }

    void append(QStringView text, const PlaceholderText &placeholder)
    {
        m_text = Fnv1a::hash32(QByteArrayView("\n"), m_text);
        m_placeholder = Fnv1a::hash32(QByteArrayView("\n"), m_placeholder);
        add(text, placeholder);
    }

    bool mayMatch(const PoEDatabase &db) const
    {
        return db.hasMatchStrHash(m_placeholder) || (!m_same && db.hasMatchStrHash(m_text));
    }

private:
    void add(QStringView text, const PlaceholderText &placeholder)
    {
        // Until a line has numbers, the placeholder text is the text itself, hashed once.
        m_same = m_same && placeholder.values.isEmpty();
        m_text = Fnv1a::hash32(text, m_text);
        m_placeholder = m_same ? m_text : Fnv1a::hash32(placeholder.placeholderString, m_placeholder);
    }

    quint32 m_text = Fnv1a::offsetBasis;
    quint32 m_placeholder = Fnv1a::offsetBasis;
    bool m_same = true; // the two texts are one so far
};

// A line's text to look up, and the same with "#" for its numbers.
struct PreparedLine
{
    LineText text;
    PlaceholderText placeholder;

    static PreparedLine of(const QString &line, std::optional<ModifierType> headerKind)
    {
        PreparedLine prepared{lineText(line, headerKind), {}};
        prepared.placeholder = replaceNumbersWithPlaceholdersAdvanced(prepared.text.text());
        return prepared;
    }
};

// The stats of one section by kind, kinds in the order they first occur.
class FiledStats
{
public:
    // A section of `lines` lines has at most as many stats of one kind: room for them at once.
    explicit FiledStats(qsizetype lines) : m_lines(lines) {}

    void add(ModifierType type, ParsedStat stat)
    {
        for (auto &[t, stats] : m_byType) {
            if (t == type) {
                stats.append(std::move(stat));
                return;
            }
        }
        QList<ParsedStat> stats;
        stats.reserve(m_lines);
        stats.append(std::move(stat));
        m_byType.append({type, std::move(stats)});
    }

    void mergeInto(ParsedItem &item)
    {
        for (auto &[type, stats] : m_byType) {
            const auto existing =
                std::find_if(item.modifiers.begin(), item.modifiers.end(),
                             [type = type](const ParsedModifier &m) { return m.type == type; });
            if (existing != item.modifiers.end())
                existing->stats.append(std::move(stats));
            else
                item.modifiers.append(ParsedModifier{type, std::move(stats)});
        }
    }

private:
    qsizetype m_lines = 0;
    QVarLengthArray<std::pair<ModifierType, QList<ParsedStat>>, 4> m_byType; // a few kinds a section
};
} // namespace

PlaceholderText replaceNumbersWithPlaceholdersAdvanced(QStringView line)
{
    PlaceholderText result;
    // Every number starts with a digit: most lines without one are left as they are at once.
    const bool hasDigit =
        std::any_of(line.begin(), line.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (!hasDigit) {
        result.placeholderString = line.toString();
        return result;
    }
    result.placeholderString.reserve(line.size());
    const ModifierText::RolledNumbers numbers = ModifierText::rolledNumbers(line);
    result.values.reserve(numbers.size());
    qsizetype last = 0;
    for (const ModifierText::RolledNumber &m : numbers) {
        result.placeholderString += line.sliced(last, m.start - last);
        result.placeholderString += u'#';

        ParsedValue value;
        // The sign is only ever the first character; a number reads the same without "+".
        value.value =
            ItemText::decimal(m.number.startsWith(u'+') ? m.number.sliced(1) : m.number).value_or(0);
        value.hasDecimalPoint = std::find(m.number.begin(), m.number.end(), u'.') != m.number.end();
        if (m.hasRange) {
            value.hasRange = true;
            value.min = ItemText::decimal(m.lower);
        }
        const std::optional<double> upper = m.upper ? ItemText::decimal(*m.upper) : std::optional<double>();
        value.max = upper ? upper : value.min;
        result.values.append(value);
        last = m.end;
    }
    result.placeholderString += line.sliced(last);
    return result;
}

void parse(const PoEDatabase &db, const QStringList &section, ParsedItem &item)
{
    FiledStats filed(section.size());
    std::optional<ModifierType> headerKind; // of the advanced copy's header above the line
    // Each line is read once: one after a line that matched nothing is read for that line's
    // run first, and kept for its own turn (no header comes between, so its kind is the same).
    QVarLengthArray<std::optional<PreparedLine>, 8> prepared(section.size());
    const auto prepare = [&](qsizetype k) -> const PreparedLine & {
        if (!prepared[k])
            prepared[k] = PreparedLine::of(section.at(k), headerKind);
        return *prepared[k];
    };
    const auto file = [&](ModifierType type, ParsedStat stat) {
        if (type == ModifierType::fractured)
            item.isFractured = true;
        filed.add(type, std::move(stat));
    };
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QString &line = section.at(i);
        if (const std::optional<ModifierType> kind = modifierHeaderKind(line)) {
            headerKind = kind;
            continue;
        }
        const PreparedLine &first = prepare(i);
        const ModifierType type = first.text.type;
        if (std::optional<ParsedStat> stat =
                matchText(db, first.text.text(), first.placeholder, type, line, item)) {
            file(type, std::move(*stat));
            continue;
        }
        // The game data holds some stats whose text spans several lines ("Immunity to Freeze
        // and Chill during Effect" + "Removes Freeze and Chill on use"; a blighted map's three
        // implicit lines); the copied text shows them as lines of one kind, the database as
        // one text joined by "\n". The shortest run of following lines that matches wins.
        // Most lines that match nothing ("Requirements:", a flavour text) start no such run:
        // a run's texts are joined only once the index knows it.
        std::optional<JoinedLookup> lookup; // once a following line is of the same kind
        for (qsizetype j = i + 1; j < section.size() && j <= i + maxExtraLines; ++j) {
            if (modifierHeaderKind(section.at(j)))
                break; // the next modifier starts there
            const PreparedLine &next = prepare(j);
            if (next.text.type != type)
                break;
            if (!lookup)
                lookup.emplace(first.text.text(), first.placeholder);
            lookup->append(next.text.text(), next.placeholder);
            if (!lookup->mayMatch(db))
                continue;
            QString joinedText = first.text.text().toString();
            QString joinedLines = line;
            for (qsizetype k = i + 1; k <= j; ++k) {
                joinedText += u'\n';
                joinedText += prepared[k]->text.text();
                joinedLines += u'\n';
                joinedLines += section.at(k);
            }
            const PlaceholderText joined = replaceNumbersWithPlaceholdersAdvanced(joinedText);
            if (std::optional<ParsedStat> stat = matchText(db, joinedText, joined, type, joinedLines, item)) {
                file(type, std::move(*stat));
                i = j; // the following lines belong to this stat
                break;
            }
        }
    }
    filed.mergeInto(item);
}

} // namespace ModifiersParser
