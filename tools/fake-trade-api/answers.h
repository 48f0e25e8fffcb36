// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

/** An answer before it is put on the wire. */
struct Answer
{
    int status = 200;
    QByteArray body;
    QByteArray contentType = "application/json";
};

/**
 * Makes the trade service's answers from the fixture listings, leagues and bulk offers:
 * a search generates its listings (ids, ages and rising prices, or the prices and sellers the
 * script gives) and keeps them for the fetches that follow; the exchange offers divine orbs
 * for chaos from their own fixture. Deterministic: the same requests give the same answers.
 */
class Answers
{
public:
    Answers();

    /** Forgets the searches made so far. */
    void reset();

    Answer leagues(const QJsonObject &options) const;
    Answer search(const QString &league, const QByteArray &body, const QJsonObject &options);
    Answer fetch(const QStringList &ids, const QString &queryId, const QJsonObject &options) const;
    Answer exchange(const QString &league, const QByteArray &body, const QJsonObject &options);

    /** The answer the service gives to a request it does not understand. */
    static Answer error(int status, int code, const QString &message);

private:
    QJsonObject makeListing(const QString &queryId, int index, const QString &league,
                            const QJsonObject &query) const;
    QString nextQueryId();

    QJsonArray m_listingTemplates;
    QJsonArray m_leagues;
    QJsonArray m_bulkOffers;
    QJsonArray m_divineOffers;              // chaos asked for a divine orb
    QHash<QString, QJsonObject> m_listings; // by listing id, for the fetches
    int m_queries = 0;
};
