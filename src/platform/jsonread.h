// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <optional>

/**
 * Strict readers for hand-written JSON codecs. A required key that is missing, or any
 * present value of the wrong type, throws DecodingError naming the key and its path
 * ("result[2].listing.account"). An optional key that is missing or null gives nullopt.
 */
namespace JsonRead {

QString childPath(const QString &path, QStringView key);
QString indexPath(const QString &path, qsizetype index);

[[noreturn]] void throwMissing(const QString &path, QStringView key);
[[noreturn]] void throwTypeMismatch(const QString &path, QStringView expected);

/** Parses a whole document; throws DecodingError when the bytes are not JSON. */
QJsonValue parse(QByteArrayView bytes);
/** Like parse(), but the document must be an object. */
QJsonObject parseObject(QByteArrayView bytes);

// Values, with the path of the value itself for the error text.
QString toString(const QJsonValue &v, const QString &path);
double toNumber(const QJsonValue &v, const QString &path);
/** A JSON number with an integral value that fits a 64-bit integer. */
qint64 toInteger(const QJsonValue &v, const QString &path);
/** The same without a path: nullopt for anything but a whole number within 64 bits. */
std::optional<qint64> integerValue(const QJsonValue &v);
bool toBool(const QJsonValue &v, const QString &path);
QJsonObject toObject(const QJsonValue &v, const QString &path);
QJsonArray toArray(const QJsonValue &v, const QString &path);
QStringList toStringList(const QJsonValue &v, const QString &path);

// Members of an object; "path" is the object's own path.
QString requireString(const QJsonObject &o, QStringView key, const QString &path = {});
double requireNumber(const QJsonObject &o, QStringView key, const QString &path = {});
qint64 requireInteger(const QJsonObject &o, QStringView key, const QString &path = {});
bool requireBool(const QJsonObject &o, QStringView key, const QString &path = {});
QJsonObject requireObject(const QJsonObject &o, QStringView key, const QString &path = {});
QJsonArray requireArray(const QJsonObject &o, QStringView key, const QString &path = {});
QStringList requireStringList(const QJsonObject &o, QStringView key, const QString &path = {});

std::optional<QString> optionalString(const QJsonObject &o, QStringView key, const QString &path = {});
std::optional<double> optionalNumber(const QJsonObject &o, QStringView key, const QString &path = {});
std::optional<qint64> optionalInteger(const QJsonObject &o, QStringView key, const QString &path = {});
std::optional<bool> optionalBool(const QJsonObject &o, QStringView key, const QString &path = {});
std::optional<QJsonObject> optionalObject(const QJsonObject &o, QStringView key, const QString &path = {});
std::optional<QJsonArray> optionalArray(const QJsonObject &o, QStringView key, const QString &path = {});
std::optional<QStringList> optionalStringList(const QJsonObject &o, QStringView key,
                                              const QString &path = {});

} // namespace JsonRead
