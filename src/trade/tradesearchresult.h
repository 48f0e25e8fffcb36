// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

class JsonWriter;

/** The search endpoint's answer: the query id and the listing ids in the server's order. */
struct TradeSearchResult
{
    QString id;
    QStringList result;
    qint64 total = 0; // matches on the server

    bool operator==(const TradeSearchResult &) const = default;

    /** Strict: every key is required. Throws DecodingError naming the key and its path. */
    static TradeSearchResult fromJson(const QJsonObject &o, const QString &path = {});
    /** Parses and decodes an answer body; throws DecodingError. */
    static TradeSearchResult decode(QByteArrayView json);
};

void writeJson(JsonWriter &w, const TradeSearchResult &v);
QByteArray toJson(const TradeSearchResult &v);
