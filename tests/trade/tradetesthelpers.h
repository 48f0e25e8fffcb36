// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "platform/error.h"
#include "platform/jsonread.h"
#include "platform/jsonwriter.h"

#include <QByteArray>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <ostream>

// Readable failure output for the byte arrays and strings the trade tests compare.
inline void PrintTo(const QByteArray &bytes, std::ostream *os)
{
    *os << '"' << bytes.toStdString() << '"';
}

inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace TradeTest {

inline QJsonObject object(QByteArrayView json)
{
    return JsonRead::parseObject(json);
}

/** Encodes any record with a writeJson overload. */
template<typename T> QByteArray encode(const T &record)
{
    JsonWriter w;
    writeJson(w, record);
    return w.take();
}

/** The description of the DecodingError the call throws; empty when it throws none. */
template<typename F> QString decodingError(F &&call)
{
    try {
        call();
    } catch (const DecodingError &e) {
        return e.description();
    }
    return {};
}

} // namespace TradeTest
