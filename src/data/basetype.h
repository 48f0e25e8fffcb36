// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class JsonWriter;

/** One line of items.ndjson: an item base type (namespace "ITEM") or a unique item ("UNIQUE"). */
struct BaseType
{
    struct HasStatRef
    {
        QString ref;
        bool operator==(const HasStatRef &) const = default;
    };

    /** Present when several records share one name: what tells them apart. */
    struct Discriminators
    {
        std::optional<bool> propAR;
        std::optional<bool> propEV;
        std::optional<bool> propES;
        std::optional<HasStatRef> hasImplicit;
        std::optional<HasStatRef> hasExplicit;
        std::optional<QString> sectionText;
        std::optional<QString> mapTier;
        bool operator==(const Discriminators &) const = default;
    };

    struct CraftableInfo
    {
        QString category; // "Flask", "Ring", "BodyArmour", ...
        std::optional<bool> corrupted;
        std::optional<bool> uniqueOnly;
        bool operator==(const CraftableInfo &) const = default;
    };

    struct UniqueInfo
    {
        QString base; // refName of the base type record
        std::optional<QStringList> fixedStats;
        std::optional<double> disenchantValue;
        bool operator==(const UniqueInfo &) const = default;
    };

    struct MapInfo
    {
        std::optional<QString> screenshot;
        bool operator==(const MapInfo &) const = default;
    };

    struct GemInfo
    {
        std::optional<bool> vaal;
        std::optional<bool> transfigured;
        std::optional<QString> normalVariant;
        qint64 maxLevel = 0;
        bool operator==(const GemInfo &) const = default;
    };

    struct ArmourInfo
    {
        std::optional<QList<qint64>> ar;
        std::optional<QList<qint64>> ev;
        std::optional<QList<qint64>> es;
        std::optional<QList<qint64>> ward;
        bool operator==(const ArmourInfo &) const = default;
    };

    QString name;
    QString refName;
    QString namespace_; // JSON key "namespace"
    QString icon;
    std::optional<qint64> w;
    std::optional<qint64> h;
    std::optional<QString> tradeTag;
    std::optional<bool> exchangeable;
    std::optional<QString> tradeDisc;
    std::optional<Discriminators> disc;
    std::optional<CraftableInfo> craftable;
    std::optional<UniqueInfo> unique;
    std::optional<MapInfo> map;
    std::optional<GemInfo> gem;
    std::optional<ArmourInfo> armour;

    bool operator==(const BaseType &) const = default;

    /** Decodes one record; throws DecodingError when a required field is missing or mistyped. */
    static BaseType fromJson(const QJsonObject &o);
    /** Decodes one ndjson line; nullopt when it is not a valid record. */
    static std::optional<BaseType> fromJsonLine(QByteArrayView line);
    /**
     * The same for a line in the compact form the data generator writes, read without a
     * JSON document (many times faster); nullopt when the line is not of that form or not a
     * record, and fromJsonLine() must decide. Whatever it reads, fromJsonLine() reads alike.
     */
    static std::optional<BaseType> fromCompactLine(QByteArrayView line);
};

void writeJson(JsonWriter &w, const BaseType &base);
