// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "parsing/itemcategory.h"

#include <algorithm>
#include <array>

namespace ItemCategory {

namespace {
using enum Group;

// The array holds all 43 entries. Entries without a third field keep Group::other, and Gem's empty
// tradeId marks that it has no trade category.
constexpr std::array<Entry, 43> table{{
    {map, u"map"},
    {abyssJewel, u"jewel.abyss"},
    {amulet, u"accessory.amulet"},
    {belt, u"accessory.belt"},
    {bodyArmour, u"armour.chest", armour},
    {boots, u"armour.boots", armour},
    {bow, u"weapon.bow", weapon},
    {claw, u"weapon.claw", weapon},
    {dagger, u"weapon.dagger", weapon},
    {fishingRod, u"weapon.rod", weapon},
    {flask, u"flask"},
    {gloves, u"armour.gloves", armour},
    {helmet, u"armour.helmet", armour},
    {jewel, u"jewel"},
    {oneHandedAxe, u"weapon.oneaxe", weapon},
    {oneHandedMace, u"weapon.onemace", weapon},
    {oneHandedSword, u"weapon.onesword", weapon},
    {quiver, u"armour.quiver", armour},
    {ring, u"accessory.ring"},
    {runeDagger, u"weapon.runedagger", weapon},
    {sceptre, u"weapon.sceptre", weapon},
    {shield, u"armour.shield", armour},
    {staff, u"weapon.staff", weapon},
    {twoHandedAxe, u"weapon.twoaxe", weapon},
    {twoHandedMace, u"weapon.twomace", weapon},
    {twoHandedSword, u"weapon.twosword", weapon},
    {wand, u"weapon.wand", weapon},
    {warstaff, u"weapon.warstaff", weapon},
    {clusterJewel, u"jewel.cluster"},
    {heistBlueprint, u"heistmission.blueprint"},
    {heistContract, u"heistmission.contract"},
    {heistTool, u"heistequipment.heisttool"},
    {heistBrooch, u"heistequipment.heistreward"},
    {heistGear, u"heistequipment.heistweapon"},
    {heistCloak, u"heistequipment.heistutility"},
    {trinket, u"accessory.trinket"},
    {sanctumRelic, u"sanctum.relic"},
    {tincture, u"tincture"},
    {charm, u"azmeri.charm"},
    {idol, u"idol"},
    {graft, u"graft"},
    {beast, u"monster.beast"},
    {gem, {}},
}};
} // namespace

// The span covers the whole static table, in its written order.
std::span<const Entry> all()
{
    return table;
}

// A linear, case-sensitive search over the table. The returned pointer points into static storage,
// so it stays valid for the whole run.
const Entry *find(QStringView name)
{
    const auto it =
        std::find_if(table.begin(), table.end(), [name](const Entry &e) { return e.name == name; });
    return it == table.end() ? nullptr : &*it;
}

// Both an unknown word and "Gem" give nullopt: find fails for the first, and the second has an
// empty tradeId.
std::optional<QString> tradeId(QStringView name)
{
    const Entry *entry = find(name);
    if (!entry || entry->tradeId.isEmpty())
        return std::nullopt;
    return entry->tradeId.toString();
}

// An unknown word gives false, as does any entry whose group is not weapon.
bool isWeapon(QStringView name)
{
    const Entry *entry = find(name);
    return entry && entry->group == Group::weapon;
}

bool isArmour(QStringView name)
{
    const Entry *entry = find(name);
    return entry && entry->group == Group::armour;
}

} // namespace ItemCategory
