// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "trade/tradequerypayload.h"

#include <QStringList>

/** What the bulk exchange is asked for: offered currencies, the wanted item, a minimum stock. */
struct BulkTradeQuery
{
    TradeStatus status;
    QStringList have; // currency trade tags offered
    QStringList want; // trade tags wanted
    std::optional<qint64> minimum;
    bool operator==(const BulkTradeQuery &) const = default;
    static BulkTradeQuery fromJson(const QJsonObject &o, const QString &path = {});
};

/** The body posted to the exchange endpoint. */
struct BulkTradeQueryPayload
{
    QString engine = QStringLiteral("new");
    BulkTradeQuery query;
    QMap<QString, QString> sort{{QStringLiteral("have"), QStringLiteral("asc")}};
    bool operator==(const BulkTradeQueryPayload &) const = default;
    static BulkTradeQueryPayload fromJson(const QJsonObject &o, const QString &path = {});
};

void writeJson(JsonWriter &w, const BulkTradeQuery &v);
void writeJson(JsonWriter &w, const BulkTradeQueryPayload &v);
QByteArray toJson(const BulkTradeQueryPayload &payload);
