// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "app/searchdiagnostics.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {
// Absent values add no line. The branch is chosen at compile time because QString::number has no
// QString overload, so the discarded branch would not compile for text fields. Numbers of any type
// go through QString::number.
template<typename T> void addLine(QStringList &lines, const QString &label, const std::optional<T> &value)
{
    if (!value)
        return;
    if constexpr (std::is_same_v<T, QString>)
        lines.append(label + u": "_s + *value);
    else
        lines.append(label + u": "_s + QString::number(*value));
}

// A false flag writes nothing, so the block lists only the flags that are set, each as "Corrupted:
// true" and so on.
void addFlag(QStringList &lines, const QString &label, bool value)
{
    if (value)
        lines.append(label + u": true"_s);
}
} // namespace

QString SearchDiagnostics::describe(const ParsedItem &item)
{
    // The leading newline starts the block on a line of its own in the log, after whatever the log
    // line begins with.
    QStringList lines{u"\n=== START SEARCH REQUEST ==="_s};
    lines.append(u"Name: "_s + item.name);
    addLine(lines, u"Base Type"_s, item.baseType);
    if (item.rarity)
        lines.append(u"Rarity: "_s + rawValue(*item.rarity));
    addLine(lines, u"Category"_s, item.category);
    addLine(lines, u"Item Level"_s, item.itemLevel);
    addLine(lines, u"Quality"_s, item.quality);
    addFlag(lines, u"Corrupted"_s, item.isCorrupted);
    addFlag(lines, u"Unidentified"_s, item.isUnidentified);
    addFlag(lines, u"Mirrored"_s, item.isMirrored);
    addFlag(lines, u"Split"_s, item.isSplit);
    addFlag(lines, u"Fractured"_s, item.isFractured);
    addFlag(lines, u"Foil"_s, item.isFoil);
    addFlag(lines, u"Foulborn"_s, item.isFoulborn);
    addLine(lines, u"Armour"_s, item.armourAR);
    addLine(lines, u"Evasion Rating"_s, item.armourEV);
    addLine(lines, u"Energy Shield"_s, item.armourES);
    addLine(lines, u"Ward"_s, item.armourWARD);
    addLine(lines, u"Chance to Block"_s, item.armourBLOCK);
    addLine(lines, u"Physical Damage (average)"_s, item.weaponPHYSICAL);
    addLine(lines, u"Elemental Damage (average)"_s, item.weaponELEMENTAL);
    addLine(lines, u"Critical Strike Chance"_s, item.weaponCRIT);
    addLine(lines, u"Attacks per Second"_s, item.weaponAS);
    addLine(lines, u"Weapon Range"_s, item.weaponRANGE);
    // The tier is read only when map info exists; without it there is no map line at all.
    if (item.mapInfo)
        addLine(lines, u"Map Tier"_s, item.mapInfo->tier);
    addLine(lines, u"Blight"_s, item.mapBlighted);
    if (!item.influences.isEmpty()) {
        QStringList names;
        for (ItemInfluence influence : item.influences)
            names.append(rawValue(influence));
        lines.append(u"Influences: "_s + names.join(u", "));
    }
    // The sockets line is always written. With no sockets it reads "Sockets: Linked: -, White: 0",
    // and with sockets but no linked count it still shows "-".
    const QString linked =
        item.sockets && item.sockets->linked ? QString::number(*item.sockets->linked) : u"-"_s;
    // Two arg calls, because linked is already text while the white count is a number.
    lines.append(u"Sockets: Linked: %1, White: %2"_s.arg(linked).arg(item.sockets ? item.sockets->white : 0));
    // One line per stat, not per modifier: a modifier with two stats appears twice under the same
    // type tag, and one with no stats leaves no line.
    for (const ParsedModifier &modifier : item.modifiers) {
        for (const ParsedStat &stat : modifier.stats)
            lines.append(u"Modifier [%1]: %2"_s.arg(rawValue(modifier.type), stat.text));
    }
    lines.append(u"============================"_s);
    return lines.join(u'\n');
}
