// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "itemcategories.h"

#include "parsing/itemcategory.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace ItemCategories {

// Looks up the export's item class by exact, case-sensitive name. Several classes share one
// category: the four flask classes give flask, both gem classes give gem, Map and MapKey give map,
// and both one-hand sword classes give oneHandedSword. Any class not in the table gives nullopt.
std::optional<QString> categoryOf(QStringView itemClass, QStringView baseName)
{
    namespace C = ItemCategory;
    // A function-local static, built once on the first call; C++ makes that first initialisation
    // thread-safe.
    static const QHash<QString, QStringView> byClass{
        {u"Amulet"_s, C::amulet},
        {u"Ring"_s, C::ring},
        {u"Belt"_s, C::belt},
        {u"Trinket"_s, C::trinket},
        {u"Body Armour"_s, C::bodyArmour},
        {u"Boots"_s, C::boots},
        {u"Gloves"_s, C::gloves},
        {u"Helmet"_s, C::helmet},
        {u"Shield"_s, C::shield},
        {u"Quiver"_s, C::quiver},
        {u"Bow"_s, C::bow},
        {u"Claw"_s, C::claw},
        {u"Dagger"_s, C::dagger},
        {u"Rune Dagger"_s, C::runeDagger},
        {u"FishingRod"_s, C::fishingRod},
        {u"One Hand Axe"_s, C::oneHandedAxe},
        {u"One Hand Mace"_s, C::oneHandedMace},
        {u"One Hand Sword"_s, C::oneHandedSword},
        {u"Thrusting One Hand Sword"_s, C::oneHandedSword},
        {u"Sceptre"_s, C::sceptre},
        {u"Staff"_s, C::staff},
        {u"Warstaff"_s, C::warstaff},
        {u"Two Hand Axe"_s, C::twoHandedAxe},
        {u"Two Hand Mace"_s, C::twoHandedMace},
        {u"Two Hand Sword"_s, C::twoHandedSword},
        {u"Wand"_s, C::wand},
        {u"LifeFlask"_s, C::flask},
        {u"ManaFlask"_s, C::flask},
        {u"HybridFlask"_s, C::flask},
        {u"UtilityFlask"_s, C::flask},
        {u"Tincture"_s, C::tincture},
        {u"Active Skill Gem"_s, C::gem},
        {u"Support Skill Gem"_s, C::gem},
        {u"Jewel"_s, C::jewel},
        {u"AbyssJewel"_s, C::abyssJewel},
        {u"Map"_s, C::map},
        {u"MapKey"_s, C::map},
        {u"HeistBlueprint"_s, C::heistBlueprint},
        {u"HeistContract"_s, C::heistContract},
        {u"HeistEquipmentTool"_s, C::heistTool},
        {u"HeistEquipmentReward"_s, C::heistBrooch},
        {u"HeistEquipmentWeapon"_s, C::heistGear},
        {u"HeistEquipmentUtility"_s, C::heistCloak},
        {u"SanctumSpecialRelic"_s, C::sanctumRelic},
        {u"AnimalCharm"_s, C::charm},
        {u"AtlasRelic"_s, C::idol},
    };
    // The view is copied into a QString because the table is keyed by QString.
    const auto it = byClass.constFind(itemClass.toString());
    if (it == byClass.constEnd())
        return std::nullopt;
    // Cluster jewels share the Jewel class and are told apart by name. "Large Cluster Jewel"
    // becomes clusterJewel, while "Cobalt Jewel" stays jewel. The leading space in the suffix
    // means a base named exactly "Cluster Jewel" stays jewel.
    if (*it == ItemCategory::jewel && baseName.endsWith(u" Cluster Jewel"))
        return ItemCategory::clusterJewel.toString();
    return it->toString();
}

} // namespace ItemCategories
