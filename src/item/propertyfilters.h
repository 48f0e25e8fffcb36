// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include <QtGlobal>

#include <optional>

/**
 * The item property filters that the set-up decides and a search carries, in field order,
 * written once: FLAG(name, Name) is a switch, BOUND(name, Name) an optional whole number,
 * DECIMAL(name, Name) an optional number with decimals (attacks per second and critical strike
 * chance, which a whole number would round far off). The set-up's result and the search
 * options declare them with TESSIVAR_DECLARE_FLAG, TESSIVAR_DECLARE_BOUND and
 * TESSIVAR_DECLARE_DECIMAL; their JSON forms and the filter panel's properties are made from
 * the same list, so a filter added here reaches all of them. searchByItemClass leaves the
 * base type out of the search (the item's class alone); the weapon and defence values are
 * the item's own properties (DPS, attacks per second, critical strike chance, armour, ...).
 */
#define TESSIVAR_PROPERTY_FILTERS(FLAG, BOUND, DECIMAL)                                                      \
    FLAG(useItemLevel, UseItemLevel)                                                                         \
    BOUND(itemLevelMin, ItemLevelMin)                                                                        \
    BOUND(itemLevelMax, ItemLevelMax)                                                                        \
    FLAG(useQuality, UseQuality)                                                                             \
    BOUND(qualityMin, QualityMin)                                                                            \
    BOUND(qualityMax, QualityMax)                                                                            \
    FLAG(useGemLevel, UseGemLevel)                                                                           \
    BOUND(gemLevelMin, GemLevelMin)                                                                          \
    BOUND(gemLevelMax, GemLevelMax)                                                                          \
    FLAG(useCorrupted, UseCorrupted)                                                                         \
    FLAG(useSockets, UseSockets)                                                                             \
    FLAG(useWhiteSockets, UseWhiteSockets)                                                                   \
    FLAG(useMapTier, UseMapTier)                                                                             \
    BOUND(mapTierMin, MapTierMin)                                                                            \
    BOUND(mapTierMax, MapTierMax)                                                                            \
    FLAG(searchByItemClass, SearchByItemClass)                                                               \
    FLAG(usePhysicalDps, UsePhysicalDps)                                                                     \
    BOUND(physicalDpsMin, PhysicalDpsMin)                                                                    \
    BOUND(physicalDpsMax, PhysicalDpsMax)                                                                    \
    FLAG(useElementalDps, UseElementalDps)                                                                   \
    BOUND(elementalDpsMin, ElementalDpsMin)                                                                  \
    BOUND(elementalDpsMax, ElementalDpsMax)                                                                  \
    FLAG(useTotalDps, UseTotalDps)                                                                           \
    BOUND(totalDpsMin, TotalDpsMin)                                                                          \
    BOUND(totalDpsMax, TotalDpsMax)                                                                          \
    FLAG(useAttacksPerSecond, UseAttacksPerSecond)                                                           \
    DECIMAL(attacksPerSecondMin, AttacksPerSecondMin)                                                        \
    DECIMAL(attacksPerSecondMax, AttacksPerSecondMax)                                                        \
    FLAG(useCriticalChance, UseCriticalChance)                                                               \
    DECIMAL(criticalChanceMin, CriticalChanceMin)                                                            \
    DECIMAL(criticalChanceMax, CriticalChanceMax)                                                            \
    FLAG(useArmour, UseArmour)                                                                               \
    BOUND(armourMin, ArmourMin)                                                                              \
    BOUND(armourMax, ArmourMax)                                                                              \
    FLAG(useEvasion, UseEvasion)                                                                             \
    BOUND(evasionMin, EvasionMin)                                                                            \
    BOUND(evasionMax, EvasionMax)                                                                            \
    FLAG(useEnergyShield, UseEnergyShield)                                                                   \
    BOUND(energyShieldMin, EnergyShieldMin)                                                                  \
    BOUND(energyShieldMax, EnergyShieldMax)                                                                  \
    FLAG(useWard, UseWard)                                                                                   \
    BOUND(wardMin, WardMin)                                                                                  \
    BOUND(wardMax, WardMax)                                                                                  \
    FLAG(useBlock, UseBlock)                                                                                 \
    BOUND(blockMin, BlockMin)                                                                                \
    BOUND(blockMax, BlockMax)

#define TESSIVAR_DECLARE_FLAG(name, Name) bool name = false;
#define TESSIVAR_DECLARE_BOUND(name, Name) std::optional<qint64> name;
#define TESSIVAR_DECLARE_DECIMAL(name, Name) std::optional<double> name;
