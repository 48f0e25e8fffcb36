// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "itemcategories.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace ItemCategories {

std::optional<QString> categoryOf(QStringView itemClass, QStringView baseName)
{
    static const QHash<QString, QString> byClass{
        {u"Amulet"_s, u"Amulet"_s},
        {u"Ring"_s, u"Ring"_s},
        {u"Belt"_s, u"Belt"_s},
        {u"Trinket"_s, u"Trinket"_s},
        {u"Body Armour"_s, u"BodyArmour"_s},
        {u"Boots"_s, u"Boots"_s},
        {u"Gloves"_s, u"Gloves"_s},
        {u"Helmet"_s, u"Helmet"_s},
        {u"Shield"_s, u"Shield"_s},
        {u"Quiver"_s, u"Quiver"_s},
        {u"Bow"_s, u"Bow"_s},
        {u"Claw"_s, u"Claw"_s},
        {u"Dagger"_s, u"Dagger"_s},
        {u"Rune Dagger"_s, u"RuneDagger"_s},
        {u"FishingRod"_s, u"FishingRod"_s},
        {u"One Hand Axe"_s, u"OneHandedAxe"_s},
        {u"One Hand Mace"_s, u"OneHandedMace"_s},
        {u"One Hand Sword"_s, u"OneHandedSword"_s},
        {u"Thrusting One Hand Sword"_s, u"OneHandedSword"_s},
        {u"Sceptre"_s, u"Sceptre"_s},
        {u"Staff"_s, u"Staff"_s},
        {u"Warstaff"_s, u"Warstaff"_s},
        {u"Two Hand Axe"_s, u"TwoHandedAxe"_s},
        {u"Two Hand Mace"_s, u"TwoHandedMace"_s},
        {u"Two Hand Sword"_s, u"TwoHandedSword"_s},
        {u"Wand"_s, u"Wand"_s},
        {u"LifeFlask"_s, u"Flask"_s},
        {u"ManaFlask"_s, u"Flask"_s},
        {u"HybridFlask"_s, u"Flask"_s},
        {u"UtilityFlask"_s, u"Flask"_s},
        {u"Tincture"_s, u"Tincture"_s},
        {u"Active Skill Gem"_s, u"Gem"_s},
        {u"Support Skill Gem"_s, u"Gem"_s},
        {u"Jewel"_s, u"Jewel"_s},
        {u"AbyssJewel"_s, u"AbyssJewel"_s},
        {u"Map"_s, u"Map"_s},
        {u"MapKey"_s, u"Map"_s},
        {u"HeistBlueprint"_s, u"HeistBlueprint"_s},
        {u"HeistContract"_s, u"HeistContract"_s},
        {u"HeistEquipmentTool"_s, u"HeistTool"_s},
        {u"HeistEquipmentReward"_s, u"HeistBrooch"_s},
        {u"HeistEquipmentWeapon"_s, u"HeistGear"_s},
        {u"HeistEquipmentUtility"_s, u"HeistCloak"_s},
        {u"SanctumSpecialRelic"_s, u"SanctumRelic"_s},
        {u"AnimalCharm"_s, u"Charm"_s},
        {u"AtlasRelic"_s, u"Idol"_s},
    };
    const auto it = byClass.constFind(itemClass.toString());
    if (it == byClass.constEnd())
        return std::nullopt;
    if (*it == u"Jewel" && baseName.endsWith(u" Cluster Jewel"))
        return u"ClusterJewel"_s;
    return *it;
}

} // namespace ItemCategories
