// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "parsing/parseditem.h"

#include <QJsonObject>

class JsonWriter;

/**
 * The keyed JSON form of the item records: keys are the field names, in field order,
 * enumerations as their raw values, absent optionals left out. The command-line front
 * end prints items in this form, so it is compact and stable.
 *
 * Reading back throws DecodingError when a required key is missing or has the wrong type.
 * Fields with a default (flags, lists, ParsedStat's isNegated, isHidden and
 * minRollPercentage) take that default when missing or unreadable.
 */
void writeJson(JsonWriter &w, const StatBounds &bounds);
void writeJson(JsonWriter &w, const StatRoll &roll);
void writeJson(JsonWriter &w, const ParsedStat &stat);
void writeJson(JsonWriter &w, const ParsedModifier &modifier);
void writeJson(JsonWriter &w, const SocketsInfo &sockets);
void writeJson(JsonWriter &w, const MapInfo &map);
void writeJson(JsonWriter &w, const ParsedItem &item);

/** The item as one compact JSON document. */
QByteArray toJson(const ParsedItem &item);

StatBounds statBoundsFromJson(const QJsonObject &o, const QString &path = {});
StatRoll statRollFromJson(const QJsonObject &o, const QString &path = {});
ParsedStat parsedStatFromJson(const QJsonObject &o, const QString &path = {});
ParsedModifier parsedModifierFromJson(const QJsonObject &o, const QString &path = {});
SocketsInfo socketsInfoFromJson(const QJsonObject &o, const QString &path = {});
MapInfo mapInfoFromJson(const QJsonObject &o, const QString &path = {});
ParsedItem parsedItemFromJson(const QJsonObject &o, const QString &path = {});
