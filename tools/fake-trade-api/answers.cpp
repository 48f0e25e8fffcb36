// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "answers.h"

#include "platform/buildsettings.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonDocument>
#include <QRandomGenerator>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The real service hands out at most this many ids per search.
constexpr int defaultResults = 100;
// The total a search reports when the script gives neither "total" nor "results", above the 100
// ids it returns by default.
constexpr int defaultTotal = 1342;
// Keeps memory bounded when a long session makes many searches.
constexpr qsizetype maxKeptListings = 50'000;

// Fixtures come from the Qt resource path ":/fixtures/"; a missing one ends the process, and
// content that is not a JSON array yields an empty array.
QJsonArray readFixture(const QString &name)
{
    QFile file(u":/fixtures/"_s + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("fixture %s is missing", qPrintable(name));
    return QJsonDocument::fromJson(file.readAll()).array();
}

QByteArray compact(const QJsonValue &value)
{
    if (value.isArray())
        return QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
    return QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
}

// A 64-character hex SHA-256 digest of the seed: the same seed always gives the same id, which
// keeps listing and offer ids stable between runs.
QString hexId(const QString &seed)
{
    return QString::fromLatin1(QCryptographicHash::hash(seed.toUtf8(), QCryptographicHash::Sha256).toHex());
}

// Listing ages cycle through these, so a table shows "just now" to "1 year ago".
constexpr qint64 agesInSeconds[] = {25,        95,        720,        3 * 3600,   26 * 3600,
                                    3 * 86400, 9 * 86400, 16 * 86400, 45 * 86400, 400 * 86400};

// Counted back from the time Tessivar counts listing ages from (TESSIVAR_NOW when set).
QString indexedAt(int index)
{
    // Index 12 takes agesInSeconds[2] = 720 and adds 12 * 7 = 84, so the listing is 804 seconds
    // old; the added term makes index 12 older than index 2 (734 seconds), which shares its slot.
    const qint64 age = agesInSeconds[index % std::size(agesInSeconds)] + index * 7;
    return BuildSettings::now().toUTC().addSecs(-age).toString(Qt::ISODate);
}

QSet<int> positions(const QJsonValue &value)
{
    QSet<int> out;
    const QJsonArray values = value.toArray();
    // A value that is not an array gives an empty set; non-numeric entries become -1, which
    // matches no position.
    for (const QJsonValue &v : values)
        out.insert(v.toInt(-1));
    return out;
}

} // namespace

Answers::Answers()
    : m_listingTemplates(readFixture(u"listings.json"_s)), m_leagues(readFixture(u"leagues.json"_s)),
      m_bulkOffers(readFixture(u"exchange.json"_s)), m_divineOffers(readFixture(u"divine.json"_s))
{}

void Answers::reset()
{
    // Clearing the kept listings and the counter makes the next query ids, and so the listing ids,
    // repeat those of a fresh start; the fixtures stay loaded.
    m_listings.clear();
    m_queries = 0;
}

Answer Answers::error(int status, int code, const QString &message)
{
    return {status,
            compact(QJsonObject{{u"error"_s, QJsonObject{{u"code"_s, code}, {u"message"_s, message}}}})};
}

QString Answers::nextQueryId()
{
    // Short letters-and-digits ids, like the service's own.
    static constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    // The counter is raised before hashing, so the first id comes from "query:1", and the sequence
    // after reset matches the one after construction.
    const QByteArray hash = QCryptographicHash::hash(QByteArray("query:" + QByteArray::number(++m_queries)),
                                                     QCryptographicHash::Sha256);
    QString id;
    for (int i = 0; i < 10; ++i)
        id.append(QLatin1Char(alphabet[static_cast<unsigned char>(hash.at(i)) % 62]));
    return id;
}

Answer Answers::leagues(const QJsonObject &options) const
{
    return {200, compact(options.contains(u"list") ? options.value(u"list").toArray() : m_leagues)};
}

QJsonObject Answers::makeListing(const QString &queryId, int index, const QString &league,
                                 const QJsonObject &query) const
{
    // Templates repeat in a cycle: with 5 templates, position 7 uses template 2.
    QJsonObject result = m_listingTemplates.at(index % m_listingTemplates.size()).toObject();
    QJsonObject listing = result.value(u"listing").toObject();
    QJsonObject item = result.value(u"item").toObject();
    QJsonObject account = listing.value(u"account").toObject();

    // The listing id mixes the query id with the position, so ids differ between positions and
    // between searches.
    const QString id = hexId(queryId + u':' + QString::number(index));
    result.insert(u"id"_s, id);
    item.insert(u"id"_s, hexId(u"item:"_s + id));
    item.insert(u"league"_s, league);
    listing.insert(u"indexed"_s, indexedAt(index));

    // Prices rise with the position, as the search asks for the cheapest first.
    const QString currency =
        query.value(u"filters"_s)[u"trade_filters"][u"filters"][u"price"][u"option"].toString();
    QJsonObject price = listing.value(u"price").toObject();
    // Position 3 costs 1 + 3 * 0.5 = 2.5 divine, or 2 + 3 * 3 = 11 chaos for any other price
    // option, including none.
    if (currency == u"divine") {
        price.insert(u"currency"_s, u"divine"_s);
        price.insert(u"amount"_s, 1 + index * 0.5);
    } else {
        price.insert(u"currency"_s, u"chaos"_s);
        price.insert(u"amount"_s, 2 + index * 3);
    }
    listing.insert(u"price"_s, price);
    if (account.value(u"online").isObject()) {
        QJsonObject online = account.value(u"online").toObject();
        online.insert(u"league"_s, league);
        account.insert(u"online"_s, online);
    }
    listing.insert(u"account"_s, account);

    // The listings show the searched item, so a price table reads naturally.
    if (query.contains(u"name")) {
        item.insert(u"name"_s, query.value(u"name"));
        item.insert(u"frameType"_s, 3);
    }
    if (query.contains(u"type")) {
        // A type with a discriminator is {"option": type, "discriminator": ...}.
        const QJsonValue type = query.value(u"type").isObject()
                                    ? query.value(u"type").toObject().value(u"option")
                                    : query.value(u"type");
        // Both typeLine and baseType take the searched type, or its option when a discriminator
        // object is given.
        item.insert(u"typeLine"_s, type);
        item.insert(u"baseType"_s, type);
    }
    result.insert(u"listing"_s, listing);
    result.insert(u"item"_s, item);
    return result;
}

Answer Answers::search(const QString &league, const QByteArray &body, const QJsonObject &options)
{
    const QJsonDocument doc = QJsonDocument::fromJson(body);
    const QJsonObject query = doc.object().value(u"query").toObject();
    // The body must parse to an object whose query has a status object; anything else gets a 400,
    // and the query counter is not advanced.
    if (!doc.isObject() || !query.value(u"status").isObject())
        return error(400, 2, u"Invalid query"_s);

    // Results are clamped to 0..10000; a script giving "results" but no "total" reports a total
    // equal to results, e.g. results 3 gives total 3.
    const int results = std::clamp(options.value(u"results").toInt(defaultResults), 0, 10'000);
    const int total = options.value(u"total").toInt(options.contains(u"results") ? results : defaultTotal);
    const QString queryId = nextQueryId();
    // When this search would pass the cap, every kept listing is dropped, so fetches for ids of
    // earlier searches then return nothing for them.
    if (m_listings.size() + results > maxKeptListings)
        m_listings.clear();

    QJsonArray ids;
    const QSet<int> withoutPrice = positions(options.value(u"withoutPrice"));
    const QJsonArray prices = options.value(u"prices").toArray();
    const QJsonArray sellers = options.value(u"sellers").toArray();
    for (int i = 0; i < results; ++i) {
        QJsonObject listing = makeListing(queryId, i, league, query);
        QJsonObject details = listing.value(u"listing").toObject();
        if (i < prices.size()) {
            // [amount, currency], or null for a listing without a price.
            const QJsonArray price = prices.at(i).toArray();
            // Script prices cover only the first prices.size() positions; a pair [5, "chaos"] sets
            // amount 5 in chaos, while null or any other shape removes the price.
            if (price.size() == 2)
                details.insert(u"price"_s, QJsonObject{{u"type"_s, u"~price"_s},
                                                       {u"amount"_s, price.at(0)},
                                                       {u"currency"_s, price.at(1)}});
            else
                details.remove(u"price"_s);
        }
        // Checked after the script prices, so a position listed here has no price even if prices
        // gave it one.
        if (withoutPrice.contains(i))
            details.remove(u"price"_s);
        if (i < sellers.size()) {
            QJsonObject account = details.value(u"account").toObject();
            account.insert(u"name"_s, sellers.at(i).toString());
            // The character name is the account name up to '#': "Seller#1234" gives "Seller".
            account.insert(u"lastCharacterName"_s, sellers.at(i).toString().section(u'#', 0, 0));
            details.insert(u"account"_s, account);
        }
        listing.insert(u"listing"_s, details);
        const QString id = listing.value(u"id").toString();
        ids.append(id);
        m_listings.insert(id, listing);
    }
    return {200, compact(QJsonObject{{u"id"_s, queryId},
                                     {u"complexity"_s, 8},
                                     {u"result"_s, ids},
                                     {u"total"_s, total},
                                     {u"inexact"_s, false}})};
}

Answer Answers::fetch(const QStringList &ids, const QString &queryId, const QJsonObject &options) const
{
    // A fetch takes one to ten ids and a non-empty query id; the query id is only checked for
    // presence, not matched to a search.
    if (ids.isEmpty() || ids.size() > 10 || queryId.isEmpty())
        return error(400, 2, u"Invalid query"_s);

    // Omit positions index the requested ids, not the kept listings, so omit [0] drops whatever
    // the first requested id names.
    const QSet<int> omit = positions(options.value(u"omit"));
    QJsonArray result;
    for (qsizetype i = 0; i < ids.size(); ++i) {
        const auto it = m_listings.constFind(ids.at(i));
        // Unknown ids, such as those of cleared or reset searches, are skipped without an error,
        // so the result may hold fewer listings than ids.
        if (it != m_listings.constEnd() && !omit.contains(int(i)))
            result.append(*it);
    }
    const QString order = options.value(u"order").toString();
    if (order == u"reverse" || order == u"shuffle") {
        QList<QJsonValue> reordered(result.begin(), result.end());
        if (order == u"reverse") {
            std::reverse(reordered.begin(), reordered.end());
        } else {
            // The shuffle is seeded by a hash of the joined ids, so the same id list is shuffled
            // the same way each time.
            QRandomGenerator random(quint32(qHash(ids.join(u','))));
            std::shuffle(reordered.begin(), reordered.end(), random);
        }
        result = QJsonArray();
        for (const QJsonValue &v : reordered)
            result.append(v);
    }
    // Applied after reordering, so the copy is of the first listing in the returned order and
    // always comes last.
    if (options.value(u"duplicate").toBool() && !result.isEmpty()) {
        // The same listing again, priced differently, so a client shows which copy it kept.
        QJsonObject copy = result.first().toObject();
        QJsonObject details = copy.value(u"listing").toObject();
        details.insert(
            u"price"_s,
            QJsonObject{{u"type"_s, u"~price"_s}, {u"amount"_s, 99999}, {u"currency"_s, u"chaos"_s}});
        copy.insert(u"listing"_s, details);
        result.append(copy);
    }
    return {200, compact(QJsonObject{{u"result"_s, result}})};
}

Answer Answers::exchange(const QString &league, const QByteArray &body, const QJsonObject &options)
{
    const QJsonDocument doc = QJsonDocument::fromJson(body);
    const QJsonObject query = doc.object().value(u"query").toObject();
    const QJsonArray want = query.value(u"want").toArray();
    // Requires an object body whose query has a non-empty want array and a have array; the first
    // wanted entry decides the fixture.
    if (!doc.isObject() || want.isEmpty() || !query.value(u"have").isArray())
        return error(400, 2, u"Invalid query"_s);

    const QString wanted = want.first().toString();
    const QString queryId = nextQueryId();
    // Script offers win; otherwise wanting "divine" picks the divine fixture, and anything else
    // the bulk one.
    const QJsonArray entries = options.contains(u"offers") ? options.value(u"offers").toArray()
                               : wanted == u"divine"       ? m_divineOffers
                                                           : m_bulkOffers;
    QJsonObject result;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QJsonObject entry = entries.at(i).toObject();
        // An entry's own id is kept; otherwise the id comes from the query id and the position,
        // like a search listing's.
        const QString id = entry.contains(u"id") ? entry.value(u"id").toString()
                                                 : hexId(queryId + u':' + QString::number(i));
        QJsonObject account = entry.value(u"account").toObject();
        if (account.value(u"online").isObject()) {
            QJsonObject online = account.value(u"online").toObject();
            online.insert(u"league"_s, league);
            account.insert(u"online"_s, online);
        }
        QJsonArray offers;
        // An entry without "exchange" gets an empty offers array, so it lists a seller with
        // nothing to trade.
        if (entry.contains(u"exchange")) {
            QJsonObject pays = entry.value(u"exchange").toObject();
            QJsonObject gets = entry.value(u"item").toObject();
            pays.insert(u"whisper"_s, u"{0} for my {1}"_s);
            gets.insert(u"currency"_s, wanted);
            gets.insert(u"id"_s, hexId(u"offer:"_s + id));
            gets.insert(u"whisper"_s, u"@seller Hi, I'd like to buy your {0}"_s);
            offers.append(QJsonObject{{u"exchange"_s, pays}, {u"item"_s, gets}});
        }
        const QJsonObject listing{
            {u"indexed"_s, indexedAt(int(i))},
            {u"account"_s, account},
            {u"offers"_s, offers},
            {u"whisper"_s, QString(u"@seller Hi, I'd like to buy your {0} for my {1} in "_s + league)}};
        // Results are keyed by id, so two entries with the same id leave only the later one, while
        // the default total below still counts both.
        result.insert(id, QJsonObject{{u"id"_s, id}, {u"item"_s, QJsonValue::Null}, {u"listing"_s, listing}});
    }
    const int total = options.value(u"total").toInt(int(entries.size()));
    return {200, compact(QJsonObject{{u"id"_s, queryId},
                                     {u"complexity"_s, QJsonValue::Null},
                                     {u"result"_s, result},
                                     {u"total"_s, total}})};
}
