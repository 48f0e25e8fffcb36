// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "common/printers.h"

#include "parsing/parseditemjson.h"
#include "platform/jsonwriter.h"

namespace {
// Renders any record through the project's writeJson overload for its type, so a failing assertion
// shows the record's full JSON form.
template<typename T> void printJson(const T &record, std::ostream *os)
{
    JsonWriter w;
    writeJson(w, record);
    *os << w.data().toStdString();
}
} // namespace

void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

void PrintTo(const QStringList &texts, std::ostream *os)
{
    // The list prints as a JSON array, with each text as a JSON string.
    JsonWriter w;
    w.value(texts);
    *os << w.data().toStdString();
}

void PrintTo(const ParsedItem &item, std::ostream *os)
{
    printJson(item, os);
}
void PrintTo(const ParsedModifier &modifier, std::ostream *os)
{
    printJson(modifier, os);
}
void PrintTo(const ParsedStat &stat, std::ostream *os)
{
    printJson(stat, os);
}
void PrintTo(const StatRoll &roll, std::ostream *os)
{
    printJson(roll, os);
}
void PrintTo(const StatBounds &bounds, std::ostream *os)
{
    printJson(bounds, os);
}
void PrintTo(const SocketsInfo &sockets, std::ostream *os)
{
    printJson(sockets, os);
}
void PrintTo(const MapInfo &map, std::ostream *os)
{
    printJson(map, os);
}
