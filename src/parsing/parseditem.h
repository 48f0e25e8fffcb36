// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include <QList>
#include <QString>

#include <optional>

enum class ItemRarity
{
    normal,
    magic,
    rare,
    unique
};
enum class ItemInfluence
{
    crusader,
    elder,
    hunter,
    redeemer,
    shaper,
    warlord
};
/** The kind of a modifier; its raw value is also the prefix of the trade service's stat ids. */
enum class ModifierType
{
    implicit,
    explicit_,
    crafted,
    fractured,
    enchant,
    scourge,
    veiled,
    necropolis,
    imbued,
    pseudo
};

// Raw values as the game text (rarity, influence) and the trade service (modifier type) write them.
QString rawValue(ItemRarity rarity);
QString rawValue(ItemInfluence influence);
QString rawValue(ModifierType type);
/** Case from its raw value; nullopt for any other text (also for "Gem" and the like). */
std::optional<ItemRarity> itemRarityFromRaw(QStringView raw);
std::optional<ItemInfluence> itemInfluenceFromRaw(QStringView raw);
std::optional<ModifierType> modifierTypeFromRaw(QStringView raw);
/** Every modifier type, in declaration order. */
const QList<ModifierType> &allModifierTypes();

struct StatBounds
{
    double min = 0;
    double max = 0;
    bool operator==(const StatBounds &) const = default;
};

/** The number of one stat line and its search range. */
struct StatRoll
{
    double value = 0;
    std::optional<double> min;
    std::optional<double> max;
    bool dp = false; // the number is written with a decimal point
    std::optional<StatBounds> bounds;
    bool tradeInvert = false; // the trade service counts this stat with the opposite sign
    bool operator==(const StatRoll &) const = default;
};

/**
 * The share of a value that becomes its default lower search bound: of a roll (a stat's
 * minRollPercentage), and of item level, quality and the map values (the search options).
 */
inline constexpr double defaultMinRollPercentage = 0.8;

struct ParsedStat
{
    QString statRef;
    QString text; // the whole line as the item shows it
    QStringList tradeId;
    std::optional<StatRoll> roll;
    bool disabled = false;
    bool isNegated = false;
    double minRollPercentage = defaultMinRollPercentage;
    bool isHidden = false;
    // The trade service's id of the choice a line names, for stats that take a choice
    // instead of a number ("Allocates Entropy"); such a stat has no roll.
    std::optional<qint64> option = std::nullopt;
    bool operator==(const ParsedStat &) const = default;
};

struct ParsedModifier
{
    ModifierType type = ModifierType::explicit_;
    QList<ParsedStat> stats;
    bool operator==(const ParsedModifier &) const = default;
};

struct SocketsInfo
{
    std::optional<qint64> linked; // 6 or 5; absent for four links or fewer
    qint64 white = 0;
    bool operator==(const SocketsInfo &) const = default;
};

struct MapInfo
{
    std::optional<qint64> tier;
    std::optional<qint64> itemQuantity;
    std::optional<qint64> itemRarity;
    std::optional<qint64> packSize;
    std::optional<qint64> moreMaps;
    std::optional<qint64> moreScarabs;
    std::optional<qint64> moreCurrency;
    std::optional<qint64> moreDivCards;
    std::optional<QString> completionReward;
    std::optional<QString> area;
    bool operator==(const MapInfo &) const = default;
};

/** One copied item, as the parsers understand it. Fields in this order everywhere. */
struct ParsedItem
{
    QString name;
    std::optional<QString> baseType;
    std::optional<ItemRarity> rarity;
    std::optional<QString> category;
    std::optional<qint64> itemLevel;
    std::optional<qint64> quality;
    std::optional<qint64> gemLevel; // a gem's "Level: " in its first properties section
    std::optional<QString> icon;
    std::optional<QString> subCategoryText;
    std::optional<qint64> armourAR;
    std::optional<qint64> armourEV;
    std::optional<qint64> armourES;
    std::optional<qint64> armourWARD;
    std::optional<qint64> armourBLOCK;
    std::optional<double> weaponCRIT;
    std::optional<double> weaponAS;
    std::optional<double> weaponRANGE;
    std::optional<double> weaponPHYSICAL;
    std::optional<double> weaponELEMENTAL;
    std::optional<SocketsInfo> sockets;
    std::optional<MapInfo> mapInfo;
    std::optional<QString> mapBlighted;
    QList<ItemInfluence> influences;
    bool isUnidentified = false;
    bool isCorrupted = false;
    bool isMirrored = false;
    bool isSplit = false;
    bool isFractured = false;
    bool isVeiled = false;
    bool isFoil = false;
    bool isFoulborn = false;
    QList<ParsedModifier> modifiers;
    QString rawText;
    bool exchangeable = false;
    std::optional<QString> tradeTag;
    // The trade service's discriminator of the base: a transfigured gem is listed under its
    // ordinary gem's type with one ("alt_x").
    std::optional<QString> tradeDisc;
    bool operator==(const ParsedItem &) const = default;
};
