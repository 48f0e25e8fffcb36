// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "platform/jsonread.h"

#include "platform/error.h"

#include <QJsonDocument>
#include <QJsonParseError>

using namespace Qt::StringLiterals;

namespace JsonRead {

// An empty path stands for the top level, so the key alone starts the path: "" and "listing" give
// "listing", then "listing" and "account" give "listing.account".
QString childPath(const QString &path, QStringView key)
{
    return path.isEmpty() ? key.toString() : path + u'.' + key;
}

// Takes no account of an empty path: "result" and 2 give "result[2]", while "" and 0 give "[0]".
QString indexPath(const QString &path, qsizetype index)
{
    return path + u'[' + QString::number(index) + u']';
}

void throwMissing(const QString &path, QStringView key)
{
    // An empty path is worded as "the top level" so the message never ends in a blank.
    throw DecodingError(u"Key \"%1\" not found at %2"_s.arg(key, path.isEmpty() ? u"the top level"_s : path));
}

void throwTypeMismatch(const QString &path, QStringView expected)
{
    throw DecodingError(u"Expected %1 at %2"_s.arg(expected, path.isEmpty() ? u"the top level"_s : path));
}

QJsonValue parse(QByteArrayView bytes)
{
    QJsonParseError error{};
    // fromRawData wraps the caller's bytes without copying them; they only need to live until
    // fromJson returns.
    const QJsonDocument doc =
        QJsonDocument::fromJson(QByteArray::fromRawData(bytes.data(), bytes.size()), &error);
    // The parser's offset is a byte position in the input.
    if (error.error != QJsonParseError::NoError)
        throw DecodingError(
            u"The data is not valid JSON: %1 at offset %2"_s.arg(error.errorString()).arg(error.offset));
    if (doc.isObject())
        return doc.object();
    if (doc.isArray())
        return doc.array();
    // A document that parses without error but is neither an object nor an array still throws.
    throw DecodingError(u"The data is not valid JSON"_s);
}

QJsonObject parseObject(QByteArrayView bytes)
{
    // The empty path makes a non-object document report "Expected an object at the top level".
    return toObject(parse(bytes), {});
}

QString toString(const QJsonValue &v, const QString &path)
{
    if (!v.isString())
        throwTypeMismatch(path, u"a string");
    return v.toString();
}

double toNumber(const QJsonValue &v, const QString &path)
{
    // Any JSON number passes, whole or fractional; toInteger() is the strict form.
    if (!v.isDouble())
        throwTypeMismatch(path, u"a number");
    return v.toDouble();
}

std::optional<qint64> integerValue(const QJsonValue &v)
{
    // The reader keeps a whole number that fits 64 bits as an integer: read it as one, not
    // through a double, whose 53 bits cannot tell 2^63 - 1 from 2^63. toInteger() gives its
    // fallback for anything else, so two different fallbacks tell that apart.
    if (!v.isDouble())
        return std::nullopt;
    // For 3, both calls give 3 and the value is kept. For 2.5, or a whole number beyond 64 bits,
    // the calls return their fallbacks 0 and 1, which differ, so the result is nullopt.
    const qint64 value = v.toInteger(0);
    if (value != v.toInteger(1))
        return std::nullopt;
    return value;
}

qint64 toInteger(const QJsonValue &v, const QString &path)
{
    const std::optional<qint64> value = integerValue(v);
    // throwTypeMismatch never returns, so the dereference below only runs when a value is present.
    if (!value)
        throwTypeMismatch(path, u"an integer");
    return *value;
}

bool toBool(const QJsonValue &v, const QString &path)
{
    if (!v.isBool())
        throwTypeMismatch(path, u"a Boolean");
    return v.toBool();
}

QJsonObject toObject(const QJsonValue &v, const QString &path)
{
    if (!v.isObject())
        throwTypeMismatch(path, u"an object");
    return v.toObject();
}

QJsonArray toArray(const QJsonValue &v, const QString &path)
{
    if (!v.isArray())
        throwTypeMismatch(path, u"an array");
    return v.toArray();
}

QStringList toStringList(const QJsonValue &v, const QString &path)
{
    // An empty array gives an empty list.
    const QJsonArray array = toArray(v, path);
    QStringList out;
    out.reserve(array.size());
    for (qsizetype i = 0; i < array.size(); ++i)
        out.append(toString(array.at(i), indexPath(path, i)));
    return out;
}

namespace {
// A present key whose value is null still reaches convert, which then throws a type mismatch
// rather than a missing-key error.
template<typename Convert>
auto required(const QJsonObject &o, QStringView key, const QString &path, Convert convert)
{
    const auto it = o.constFind(key);
    if (it == o.constEnd())
        throwMissing(path, key);
    return convert(it.value(), childPath(path, key));
}

// The result type is the converter's own return type wrapped in std::optional.
template<typename Convert>
auto optional(const QJsonObject &o, QStringView key, const QString &path, Convert convert)
    -> std::optional<decltype(convert(QJsonValue(), QString()))>
{
    const auto it = o.constFind(key);
    // Only a missing key or a null value gives nullopt. A present value of the wrong type still
    // throws through convert.
    if (it == o.constEnd() || it.value().isNull())
        return std::nullopt;
    return convert(it.value(), childPath(path, key));
}
} // namespace

QString requireString(const QJsonObject &o, QStringView key, const QString &path)
{
    // Each require* function passes the matching to* converter to required(), so errors name the
    // child path built from path and key.
    return required(o, key, path, toString);
}
double requireNumber(const QJsonObject &o, QStringView key, const QString &path)
{
    return required(o, key, path, toNumber);
}
qint64 requireInteger(const QJsonObject &o, QStringView key, const QString &path)
{
    return required(o, key, path, toInteger);
}
bool requireBool(const QJsonObject &o, QStringView key, const QString &path)
{
    return required(o, key, path, toBool);
}
QJsonObject requireObject(const QJsonObject &o, QStringView key, const QString &path)
{
    return required(o, key, path, toObject);
}
QJsonArray requireArray(const QJsonObject &o, QStringView key, const QString &path)
{
    return required(o, key, path, toArray);
}
QStringList requireStringList(const QJsonObject &o, QStringView key, const QString &path)
{
    return required(o, key, path, toStringList);
}

std::optional<QString> optionalString(const QJsonObject &o, QStringView key, const QString &path)
{
    // Each optional* function passes the matching to* converter to optional() in the same way.
    return optional(o, key, path, toString);
}
std::optional<double> optionalNumber(const QJsonObject &o, QStringView key, const QString &path)
{
    return optional(o, key, path, toNumber);
}
std::optional<qint64> optionalInteger(const QJsonObject &o, QStringView key, const QString &path)
{
    return optional(o, key, path, toInteger);
}
std::optional<bool> optionalBool(const QJsonObject &o, QStringView key, const QString &path)
{
    return optional(o, key, path, toBool);
}
std::optional<QJsonObject> optionalObject(const QJsonObject &o, QStringView key, const QString &path)
{
    return optional(o, key, path, toObject);
}
std::optional<QJsonArray> optionalArray(const QJsonObject &o, QStringView key, const QString &path)
{
    return optional(o, key, path, toArray);
}
std::optional<QStringList> optionalStringList(const QJsonObject &o, QStringView key, const QString &path)
{
    return optional(o, key, path, toStringList);
}

} // namespace JsonRead
