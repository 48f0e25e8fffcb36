// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
// The trade client's own cost per price check, over loopback against the stand-in trade
// service answering at once: one search and two fetches of ten listings, as the item
// search makes them. Run from the build tree:
//   build/default/bench/bench_tradeclient
// PriceCheck is the wall time of the whole check (the stand-in's own work included),
// BareRoundTrips the same three requests without the client, and DecodeAnswers the part
// of a check spent decoding the three answers.
#include "data/poedatabase.h"
#include "platform/error.h"
#include "trade/poetradeapi.h"
#include "trade/poetraderepository.h"
#include "trade/tradefetchresult.h"
#include "trade/tradesearchresult.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>

#include <benchmark/benchmark.h>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

QString serviceUrl; // "http://127.0.0.1:PORT/api"

struct Outcome
{
    std::optional<TradeResult> result;
    QString error;
};

QCoro::Task<Outcome> capture(QCoro::Task<TradeResult> task)
{
    Outcome outcome;
    try {
        outcome.result = co_await std::move(task);
    } catch (const Error &e) {
        outcome.error = e.description();
    }
    co_return outcome;
}

ParsedItem rareRing()
{
    ParsedItem item;
    item.baseType = u"Diamond Ring"_s;
    item.rarity = ItemRarity::rare;
    item.category = u"Ring"_s;
    for (const char *id :
         {"explicit.stat_3299347043", "explicit.stat_3372524247", "explicit.stat_4220027924"}) {
        ParsedStat stat;
        stat.tradeId = {QString::fromLatin1(id)};
        stat.roll = StatRoll{40, 32, std::nullopt, false, std::nullopt, false};
        item.modifiers.append({ModifierType::explicit_, {stat}});
    }
    return item;
}

QByteArray send(QNetworkAccessManager &network, const QByteArray &method, const QString &url,
                const QByteArray &body = {})
{
    QNetworkRequest request{QUrl(url)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, u"application/json"_s);
    QNetworkReply *reply = method == "POST" ? network.post(request, body) : network.get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    reply->deleteLater();
    return reply->readAll();
}

void PriceCheck(benchmark::State &state)
{
    // With the fetch's info log on, each fetch also re-indents its answer for the log.
    QLoggingCategory::setFilterRules(state.range(0) ? u"org.tessivar.*.info=true"_s
                                                    : u"org.tessivar.*.info=false"_s);
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});

    QNetworkAccessManager network;
    const PoEDatabase noUniques; // a rare item looks nothing up
    PoETradeRepository repository(std::make_shared<PoETradeAPI>(&network), noUniques);
    const ParsedItem item = rareRing();
    for (auto _ : state) {
        const Outcome outcome =
            QCoro::waitFor(capture(repository.searchAndFetch(item, u"Mirage"_s, {}, {}, {})));
        if (!outcome.result || outcome.result->listings.size() != 20) {
            state.SkipWithError(qPrintable(u"price check failed: "_s + outcome.error));
            break;
        }
    }
    qInstallMessageHandler(previous);
    state.SetLabel(state.range(0) ? "search + 2 fetches, fetch answers logged" : "search + 2 fetches");
}
BENCHMARK(PriceCheck)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The same three requests sent bare, with no headers, retries or decoding: what the
// loopback and the stand-in cost by themselves. PriceCheck minus this is the client's own share.
void BareRoundTrips(benchmark::State &state)
{
    QNetworkAccessManager network;
    for (auto _ : state) {
        const QByteArray searchBody = send(
            network, "POST", serviceUrl + u"/trade/search/Mirage"_s,
            R"({"query":{"status":{"option":"available"},"type":"Diamond Ring"},"sort":{"price":"asc"}})");
        // Only the ids are picked out, without decoding the answer.
        const qsizetype start = searchBody.indexOf("\"result\":[") + 10;
        const QList<QByteArray> ids =
            searchBody.mid(start, searchBody.indexOf(']', start) - start).split(',');
        const QByteArray queryId = searchBody.mid(searchBody.indexOf("\"id\":\"") + 6, 10);
        for (int batch = 0; batch < 2; ++batch) {
            QByteArray joined;
            for (int i = batch * 10; i < batch * 10 + 10 && i < ids.size(); ++i)
                joined += (joined.isEmpty() ? "" : ",") + ids.at(i).mid(1, ids.at(i).size() - 2);
            benchmark::DoNotOptimize(send(network, "GET",
                                          serviceUrl + u"/trade/fetch/"_s + QString::fromLatin1(joined) +
                                              u"?query="_s + QString::fromLatin1(queryId)));
        }
    }
    state.SetLabel("search + 2 fetches, bare HTTP");
}
BENCHMARK(BareRoundTrips)->Unit(benchmark::kMicrosecond)->UseRealTime();

void DecodeAnswers(benchmark::State &state)
{
    // The three answers of one check, taken from the stand-in once.
    QNetworkAccessManager network;
    const QByteArray searchBody =
        send(network, "POST", serviceUrl + u"/trade/search/Mirage"_s,
             R"({"query":{"status":{"option":"online"},"type":"Diamond Ring"},"sort":{"price":"asc"}})");
    const TradeSearchResult search = TradeSearchResult::decode(searchBody);
    QList<QByteArray> fetchBodies;
    for (int batch = 0; batch < 2; ++batch) {
        fetchBodies.append(send(network, "GET",
                                serviceUrl + u"/trade/fetch/"_s +
                                    search.result.mid(batch * 10, 10).join(u',') + u"?query="_s + search.id));
    }
    qint64 bytes = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(TradeSearchResult::decode(searchBody));
        for (const QByteArray &body : fetchBodies)
            benchmark::DoNotOptimize(TradeFetchResult::decode(body));
        bytes += searchBody.size() + fetchBodies.at(0).size() + fetchBodies.at(1).size();
    }
    state.SetBytesProcessed(bytes);
    state.SetLabel(qPrintable(u"search %1 B + fetches %2 B, %3 B"_s.arg(searchBody.size())
                                  .arg(fetchBodies.at(0).size())
                                  .arg(fetchBodies.at(1).size())));
}
BENCHMARK(DecodeAnswers)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);

    QProcess service;
    service.start(QString::fromUtf8(FAKE_TRADE_API_PATH), {u"--port"_s, u"0"_s});
    if (!service.waitForStarted(5000) || !service.waitForReadyRead(5000)) {
        std::fputs("bench_tradeclient: the stand-in trade service did not start\n", stderr);
        return 1;
    }
    serviceUrl = QString::fromUtf8(service.readLine()).trimmed();
    qputenv("TESSIVAR_TRADE_API_URL", serviceUrl.toUtf8());
    {
        // Twenty listing ids per search, so that a check is exactly one search and two fetches.
        QNetworkAccessManager network;
        QString root = serviceUrl;
        root.chop(4);
        send(network, "POST", root + u"/_control"_s, R"({"search": {"results": 20}})");
    }

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    service.terminate();
    service.waitForFinished(3000);
    return 0;
}
