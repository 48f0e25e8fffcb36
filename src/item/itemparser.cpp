// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "item/itemparser.h"

#include "item/headerparser.h"
#include "item/modifiersparser.h"
#include "parsing/clientstrings.h"
#include "parsing/flaskparser.h"
#include "parsing/gemparser.h"
#include "parsing/itemcategory.h"
#include "parsing/itemstateparser.h"
#include "parsing/mapparser.h"
#include "parsing/propertiesparser.h"
#include "parsing/socketsparser.h"
#include "platform/stringblock.h"

#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

using namespace Qt::StringLiterals;

namespace {
constexpr QStringView separator = u"--------";

bool isNewline(QChar c)
{
    switch (c.unicode()) {
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
    case 0x0085: // next line
    case 0x2028: // line separator
    case 0x2029: // paragraph separator
        return true;
    default:
        return false;
    }
}

// Where the first newline character from `from` on is, or the text's size. Every unit of the
// text is asked: eight at a time where the CPU can, each of them only when one might be.
qsizetype nextNewline(QStringView text, qsizetype from)
{
    const char16_t *const data = text.utf16();
    const qsizetype size = text.size();
    qsizetype i = from;
#if defined(__SSE2__)
    const __m128i belowNewlines = _mm_set1_epi16(0x0E);
    const __m128i nextLine = _mm_set1_epi16(0x0085);
    const __m128i separatorsButTheirLowBit = _mm_set1_epi16(short(0xFFFE));
    const __m128i lineSeparator = _mm_set1_epi16(0x2028);
    for (; size - i >= 8; i += 8) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i));
        // Signed, the units from 0x8000 up are below 0x0E too: they are asked one by one.
        const __m128i maybe = _mm_or_si128(
            _mm_or_si128(_mm_cmplt_epi16(units, belowNewlines), _mm_cmpeq_epi16(units, nextLine)),
            _mm_cmpeq_epi16(_mm_and_si128(units, separatorsButTheirLowBit), lineSeparator));
        for (unsigned mask = unsigned(_mm_movemask_epi8(maybe)); mask != 0; mask &= mask - 1) {
            const qsizetype at = i + std::countr_zero(mask) / 2; // two mask bits a unit
            if (isNewline(data[at]))
                return at;
        }
    }
#endif
    while (i < size && !isNewline(data[i]))
        ++i;
    return i;
}

// The text cut at every newline character into trimmed lines, grouped into the sections the
// separator lines divide; empty lines are skipped ("\r\n" leaves one between the two). Only
// the lines kept are copied, into one block. Nothing when the first line does not name the
// item class.
QList<QStringList> sectionsOf(const QString &text)
{
    QList<QStringList> sections;
    QStringList current;
    // Each line's terminator takes the place of the newline after it, the last one's a unit more.
    StringBlock lines(text.size() + 1);
    // Room for what most items have, instead of growing a list a line at a time.
    constexpr qsizetype sectionsMost = 12;
    constexpr qsizetype linesMost = 16;
    sections.reserve(sectionsMost);
    current.reserve(linesMost);
    for (qsizetype start = 0; start <= text.size();) {
        const qsizetype end = nextNewline(text, start);
        const QStringView piece = QStringView(text).sliced(start, end - start).trimmed();
        if (start == 0 && !piece.startsWith(ClientStrings::ITEM_CLASS))
            return {};
        start = end + 1;
        if (piece == separator) {
            if (!current.isEmpty()) {
                sections.append(std::exchange(current, {}));
                current.reserve(linesMost);
            }
        } else if (!piece.isEmpty()) {
            current.append(lines.copy(piece));
        }
    }
    if (!current.isEmpty())
        sections.append(std::move(current));
    return sections;
}
} // namespace

namespace {
// A map's "Monster Level: 83" tells the area's level; it is not a modifier of the map, though a
// stat of other items shares its wording.
bool isMapMonsterLevel(const QStringList &section, const ParsedItem &item)
{
    return item.category == ItemCategory::map && section.size() == 1 &&
           section.first().startsWith(ClientStrings::MAP_MONSTER_LEVEL);
}
} // namespace

std::optional<ParsedItem> ItemParser::parse(const QString &clipboard) const
{
    const QList<QStringList> sections = sectionsOf(clipboard);
    if (sections.isEmpty())
        return std::nullopt;
    std::optional<ParsedItem> item = HeaderParser::parse(*m_database, sections.first(), clipboard);
    if (!item || sections.size() == 1)
        return item;

    // The line under the header names the weapon or armour class ("Two Handed Axe").
    const QString &classLine = sections.at(1).first();
    if (!classLine.contains(u':'))
        item->subCategoryText = classLine;

    // A gem's level is in its first properties section; its other sections describe the
    // skill and the effects of quality, which are not modifiers of the gem.
    const bool isGem = item->category == ItemCategory::gem;
    if (isGem)
        GemParser::parseLevel(sections.at(1), *item);

    for (qsizetype i = 1; i < sections.size(); ++i) {
        const QStringList &section = sections.at(i);
        PropertiesParser::parse(section, *item);
        SocketsParser::parse(section, *item);
        ItemStateParser::parse(section, *item);
        MapParser::parse(section, *item);
        if (!FlaskParser::parse(section, *item) && !isGem && !isMapMonsterLevel(section, *item))
            ModifiersParser::parse(*m_database, section, *item);
    }
    return item;
}
