// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include <QString>
#include <QStringView>

#include <optional>
#include <span>

/**
 * The words Tessivar files an item's category under (ParsedItem::category, the game
 * database's craftable.category), with the trade service's name for each: the one table
 * the parsers, the set-up, the query builder and the data generator share.
 */
namespace ItemCategory {

inline constexpr QStringView amulet = u"Amulet";
inline constexpr QStringView ring = u"Ring";
inline constexpr QStringView belt = u"Belt";
inline constexpr QStringView trinket = u"Trinket";
inline constexpr QStringView bodyArmour = u"BodyArmour";
inline constexpr QStringView boots = u"Boots";
inline constexpr QStringView gloves = u"Gloves";
inline constexpr QStringView helmet = u"Helmet";
inline constexpr QStringView shield = u"Shield";
inline constexpr QStringView quiver = u"Quiver";
inline constexpr QStringView bow = u"Bow";
inline constexpr QStringView claw = u"Claw";
inline constexpr QStringView dagger = u"Dagger";
inline constexpr QStringView runeDagger = u"RuneDagger";
inline constexpr QStringView fishingRod = u"FishingRod";
inline constexpr QStringView oneHandedAxe = u"OneHandedAxe";
inline constexpr QStringView oneHandedMace = u"OneHandedMace";
inline constexpr QStringView oneHandedSword = u"OneHandedSword";
inline constexpr QStringView sceptre = u"Sceptre";
inline constexpr QStringView staff = u"Staff";
inline constexpr QStringView warstaff = u"Warstaff";
inline constexpr QStringView twoHandedAxe = u"TwoHandedAxe";
inline constexpr QStringView twoHandedMace = u"TwoHandedMace";
inline constexpr QStringView twoHandedSword = u"TwoHandedSword";
inline constexpr QStringView wand = u"Wand";
inline constexpr QStringView flask = u"Flask";
inline constexpr QStringView tincture = u"Tincture";
inline constexpr QStringView gem = u"Gem";
inline constexpr QStringView jewel = u"Jewel";
inline constexpr QStringView abyssJewel = u"AbyssJewel";
inline constexpr QStringView clusterJewel = u"ClusterJewel";
inline constexpr QStringView map = u"Map";
inline constexpr QStringView heistBlueprint = u"HeistBlueprint";
inline constexpr QStringView heistContract = u"HeistContract";
inline constexpr QStringView heistTool = u"HeistTool";
inline constexpr QStringView heistBrooch = u"HeistBrooch";
inline constexpr QStringView heistGear = u"HeistGear";
inline constexpr QStringView heistCloak = u"HeistCloak";
inline constexpr QStringView sanctumRelic = u"SanctumRelic";
inline constexpr QStringView charm = u"Charm";
inline constexpr QStringView idol = u"Idol";
inline constexpr QStringView graft = u"Graft";
inline constexpr QStringView beast = u"Beast"; // a captured beast, an item of the bestiary

/** Weapons and armour pieces are named as groups by the stat groups' "WEAPON" and "ARMOUR" tests. */
enum class Group
{
    weapon,
    armour,
    other
};

struct Entry
{
    QStringView name;
    QStringView tradeId; // the trade service's category filter; empty for "Gem", which has none
    Group group = Group::other;
};

/** Every category, in a fixed order. */
std::span<const Entry> all();
/** The entry of an exact category word; nullptr for any other text. */
const Entry *find(QStringView name);
/** The trade service's category of an exact category word ("Ring" -> "accessory.ring"). */
std::optional<QString> tradeId(QStringView name);
bool isWeapon(QStringView name);
bool isArmour(QStringView name);

} // namespace ItemCategory
