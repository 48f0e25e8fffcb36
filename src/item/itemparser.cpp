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

// The text cut at every newline character into trimmed lines, grouped into the sections the
// separator lines divide; empty lines are skipped ("\r\n" leaves one between the two). Only
// the lines kept are copied. Nothing when the first line does not name the item class.
QList<QStringList> sectionsOf(const QString &text)
{
    QList<QStringList> sections;
    QStringList current;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !isNewline(text.at(i)))
            continue;
        const QStringView piece = QStringView(text).sliced(start, i - start).trimmed();
        if (start == 0 && !piece.startsWith(ClientStrings::ITEM_CLASS))
            return {};
        start = i + 1;
        if (piece == separator) {
            if (!current.isEmpty())
                sections.append(std::exchange(current, {}));
        } else if (!piece.isEmpty()) {
            current.append(piece.toString());
        }
    }
    if (!current.isEmpty())
        sections.append(current);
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
