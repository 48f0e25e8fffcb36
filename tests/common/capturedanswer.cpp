// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "common/capturedanswer.h"

#include "common/testpaths.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace CapturedAnswer {

QString path()
{
    return TestPaths::sharedFixturesDir() + u"/api/fetch_answer_2020.json"_s;
}

QByteArray fetchAnswer2020()
{
    QFile file(path());
    // A missing or unreadable file gives an empty array rather than an error, so callers test the
    // result for emptiness.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray withBaseTypes(const QByteArray &answer)
{
    QJsonObject root = QJsonDocument::fromJson(answer).object();
    QJsonArray listings = root.value(u"result").toArray();
    // Qt's JSON values are copies, so each changed item is put back into its listing, each listing
    // back into the array, and the array into the root at the end. For example, an item with
    // typeLine "X" leaves with baseType "X" as well.
    for (qsizetype i = 0; i < listings.size(); ++i) {
        QJsonObject listing = listings.at(i).toObject();
        QJsonObject item = listing.value(u"item").toObject();
        item.insert(u"baseType"_s, item.value(u"typeLine"));
        listing.insert(u"item"_s, item);
        listings.replace(i, listing);
    }
    root.insert(u"result"_s, listings);
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

} // namespace CapturedAnswer
