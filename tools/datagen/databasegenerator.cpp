// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "databasegenerator.h"

#include "gamedatainputs.h"
#include "itemrecords.h"
#include "statdescriptions.h"
#include "statrecords.h"
#include "tradestats.h"

#include "platform/jsonwriter.h"

using namespace Qt::StringLiterals;

namespace DatabaseGenerator {

namespace {
// Writes each record as one compact JSON line ended by '\n', in list order. An empty list gives an
// empty array, and the file order is exactly the order the builder returned.
template<typename Record> QByteArray ndjson(const QList<Record> &records)
{
    QByteArray out;
    for (const Record &record : records) {
        JsonWriter w;
        writeJson(w, record);
        out += w.data();
        out += '\n';
    }
    return out;
}
} // namespace

Database generate(const GameDataInputs &in)
{
    Database db;
    // Both builders add their counts and skips to the same db.report, so the one report covers
    // items.ndjson and stats.ndjson. The descriptions are read before StatRecords::build because
    // it takes them as an argument.
    db.itemsNdjson = ndjson(ItemRecords::build(in, db.report));
    const StatDescriptions descriptions = StatDescriptions::read(in.mainDescriptions, in.translationFiles);
    db.statsNdjson = ndjson(
        StatRecords::build(TradeStats::collect(in.tradeStatGroups, db.report), descriptions, db.report));
    return db;
}

} // namespace DatabaseGenerator
