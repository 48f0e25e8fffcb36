// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include <QStringView>

/**
 * The English words and line prefixes of the game client's item text. Trailing blanks
 * belong to the texts: parsers remove exactly these prefixes.
 */
namespace ClientStrings {
// Rarity words, with no prefix or trailing blank.
inline constexpr QStringView RARITY_NORMAL = u"Normal";
inline constexpr QStringView RARITY_MAGIC = u"Magic";
inline constexpr QStringView RARITY_RARE = u"Rare";
inline constexpr QStringView RARITY_UNIQUE = u"Unique";
// Map property prefixes, each followed by its value, as in "Item Quantity: +80%".
inline constexpr QStringView MAP_ITEM_QUANTITY = u"Item Quantity: ";
inline constexpr QStringView MAP_ITEM_RARITY = u"Item Rarity: ";
inline constexpr QStringView MAP_MONSTER_PACK_SIZE = u"Monster Pack Size: ";
inline constexpr QStringView MAP_MONSTER_LEVEL = u"Monster Level: ";
inline constexpr QStringView MAP_MORE_MAPS = u"More Maps: ";
inline constexpr QStringView MAP_MORE_SCARABS = u"More Scarabs: ";
inline constexpr QStringView MAP_MORE_CURRENCY = u"More Currency: ";
inline constexpr QStringView MAP_MORE_DIVINATION_CARDS = u"More Divination Cards: ";
// "Item Rarity: " contains RARITY but does not start with it, so a startsWith test keeps the two
// apart.
inline constexpr QStringView RARITY = u"Rarity: ";
inline constexpr QStringView ITEM_CLASS = u"Item Class: ";
inline constexpr QStringView ITEM_LEVEL = u"Item Level: ";
inline constexpr QStringView CORPSE_LEVEL = u"Corpse Level: ";
inline constexpr QStringView SOCKETS = u"Sockets: ";
// Weapon property prefixes; ATTACK_SPEED's line carries the attacks per second.
inline constexpr QStringView PHYSICAL_DAMAGE = u"Physical Damage: ";
inline constexpr QStringView ELEMENTAL_DAMAGE = u"Elemental Damage: ";
inline constexpr QStringView CRIT_CHANCE = u"Critical Strike Chance: ";
inline constexpr QStringView ATTACK_SPEED = u"Attacks per Second: ";
inline constexpr QStringView WEAPON_RANGE = u"Weapon Range: ";
// Armour property prefixes. A modifier such as "+# to maximum Energy Shield" does not start with
// ENERGY_SHIELD, so it is not read as the property.
inline constexpr QStringView ARMOUR = u"Armour: ";
inline constexpr QStringView EVASION = u"Evasion Rating: ";
inline constexpr QStringView ENERGY_SHIELD = u"Energy Shield: ";
inline constexpr QStringView TAG_WARD = u"Ward: ";
inline constexpr QStringView BLOCK_CHANCE = u"Chance to Block: ";
// Whole-line markers with no blanks: ItemStateParser compares the entire line for equality.
inline constexpr QStringView CORRUPTED = u"Corrupted";
inline constexpr QStringView UNIDENTIFIED = u"Unidentified";
// Influence lines, matched whole by ItemStateParser and turned into ItemInfluence values.
inline constexpr QStringView INFLUENCE_SHAPER = u"Shaper Item";
inline constexpr QStringView INFLUENCE_ELDER = u"Elder Item";
inline constexpr QStringView INFLUENCE_CRUSADER = u"Crusader Item";
inline constexpr QStringView INFLUENCE_HUNTER = u"Hunter Item";
inline constexpr QStringView INFLUENCE_REDEEMER = u"Redeemer Item";
inline constexpr QStringView INFLUENCE_WARLORD = u"Warlord Item";
inline constexpr QStringView MIRRORED = u"Mirrored";
inline constexpr QStringView SPLIT = u"Split";
// It begins with a blank and an em dash, so it can only follow other text on a line.
inline constexpr QStringView UNSCALABLE_VALUE = u" \u2014 Unscalable Value";
// Kind suffixes, each with its leading blank, so removing one exactly leaves the modifier text
// with no trailing blank.
inline constexpr QStringView SUFFIX_IMPLICIT = u" (implicit)";
inline constexpr QStringView SUFFIX_CRAFTED = u" (crafted)";
inline constexpr QStringView SUFFIX_FRACTURED = u" (fractured)";
inline constexpr QStringView SUFFIX_ENCHANT = u" (enchant)";
inline constexpr QStringView SUFFIX_SCOURGE = u" (scourge)";
// ItemStateParser sets the same corrupted flag for UNMODIFIABLE as for CORRUPTED.
inline constexpr QStringView FOIL_UNIQUE = u"Foil Unique";
inline constexpr QStringView UNMODIFIABLE = u"Unmodifiable";
// Charge lines come in two parts: FlaskParser wants a line that starts with CURRENTLY and ends
// with SUFFIX, or one that starts with CONSUMES and contains CONSUMES_SUFFIX.
inline constexpr QStringView FLASK_CHARGES_CURRENTLY = u"Currently has ";
inline constexpr QStringView FLASK_CHARGES_SUFFIX = u" Charges";
inline constexpr QStringView FLASK_CHARGES_CONSUMES = u"Consumes ";
inline constexpr QStringView FLASK_CHARGES_CONSUMES_SUFFIX = u" Charges on use";
inline constexpr QStringView METAMORPH_SAMPLES = u"Metamorph Samples";
inline constexpr QStringView METAMORPH_SAMPLE_BASE_PREFIX = u"Metamorph ";
// GemParser::isGemClass tests this at the end of the item class, so "Support Gems" matches and
// "Gem" does not.
inline constexpr QStringView GEM_CLASS_SUFFIX = u" Gems";
// "Level: 20 (Max)": GemParser removes GEM_MAX_LEVEL before it reads the number.
inline constexpr QStringView GEM_LEVEL = u"Level: ";
inline constexpr QStringView GEM_MAX_LEVEL = u" (Max)";
// FlaskParser tests that the line starts with FLASK_LASTS and contains FLASK_LASTS_SUFFIX, not
// that it ends with it.
inline constexpr QStringView FLASK_LASTS = u"Lasts ";
inline constexpr QStringView FLASK_LASTS_SUFFIX = u" Seconds";
} // namespace ClientStrings
