// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

// Helpers shared by the trade records' hand-written codecs.

#include "platform/jsonread.h"
#include "platform/jsonwriter.h"

#include <QList>
#include <QMap>

#include <cmath>
#include <optional>

namespace RecordJson {

/**
 * Writes a number member when it is present. JSON has no infinities or NaN; such a bound
 * is left out, since the trade service must never receive a null in its place.
 */
inline void numberMember(JsonWriter &w, QStringView key, const std::optional<double> &number)
{
    if (number && std::isfinite(*number))
        w.member(key, *number);
}

template<typename T> T readRequired(const QJsonObject &o, QStringView key, const QString &path)
{
    return T::fromJson(JsonRead::requireObject(o, key, path), JsonRead::childPath(path, key));
}

template<typename T> std::optional<T> readOptional(const QJsonObject &o, QStringView key, const QString &path)
{
    if (const auto object = JsonRead::optionalObject(o, key, path))
        return T::fromJson(*object, JsonRead::childPath(path, key));
    return std::nullopt;
}

/** An array of records; every element must be an object. */
template<typename T> QList<T> readArray(const QJsonArray &array, const QString &arrayPath)
{
    QList<T> out;
    out.reserve(array.size());
    for (qsizetype i = 0; i < array.size(); ++i) {
        const QString elementPath = JsonRead::indexPath(arrayPath, i);
        out.append(T::fromJson(JsonRead::toObject(array.at(i), elementPath), elementPath));
    }
    return out;
}

template<typename T> QList<T> readList(const QJsonObject &o, QStringView key, const QString &path)
{
    return readArray<T>(JsonRead::requireArray(o, key, path), JsonRead::childPath(path, key));
}

template<typename T>
std::optional<QList<T>> readOptionalList(const QJsonObject &o, QStringView key, const QString &path)
{
    if (const auto array = JsonRead::optionalArray(o, key, path))
        return readArray<T>(*array, JsonRead::childPath(path, key));
    return std::nullopt;
}

/** An object whose members are all strings. */
inline QMap<QString, QString> requireStringMap(const QJsonObject &o, QStringView key, const QString &path)
{
    const QJsonObject object = JsonRead::requireObject(o, key, path);
    const QString mapPath = JsonRead::childPath(path, key);
    QMap<QString, QString> out;
    for (auto it = object.constBegin(); it != object.constEnd(); ++it)
        out.insert(it.key(), JsonRead::toString(it.value(), JsonRead::childPath(mapPath, it.key())));
    return out;
}

template<typename T> QByteArray encode(const T &record)
{
    JsonWriter w;
    writeJson(w, record);
    return w.take();
}

} // namespace RecordJson
