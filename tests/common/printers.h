// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "parsing/parseditem.h"

#include <QString>
#include <QStringList>

#include <ostream>

// Readable GoogleTest failure messages: texts as UTF-8, item records as their JSON form.
void PrintTo(const QString &text, std::ostream *os);
void PrintTo(const QStringList &texts, std::ostream *os);
void PrintTo(const ParsedItem &item, std::ostream *os);
void PrintTo(const ParsedModifier &modifier, std::ostream *os);
void PrintTo(const ParsedStat &stat, std::ostream *os);
void PrintTo(const StatRoll &roll, std::ostream *os);
void PrintTo(const StatBounds &bounds, std::ostream *os);
void PrintTo(const SocketsInfo &sockets, std::ostream *os);
void PrintTo(const MapInfo &map, std::ostream *os);
