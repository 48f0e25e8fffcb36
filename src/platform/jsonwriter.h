// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>

#include <optional>
#include <string>

/**
 * Writes compact JSON with members in the order they are written. QJsonObject sorts its
 * keys; records are written in field order instead, so that what Tessivar prints and
 * sends reads like the record it came from and stays byte-for-byte stable.
 */
class JsonWriter
{
public:
    // Room for a search query at once, instead of growing the text through every size to it.
    JsonWriter() { m_out.reserve(1024); }

    JsonWriter &beginObject();
    /** Closes the innermost container, which must be an object (asserted; ignored otherwise). */
    JsonWriter &endObject();
    JsonWriter &beginArray();
    /** Closes the innermost container, which must be an array (asserted; ignored otherwise). */
    JsonWriter &endArray();
    JsonWriter &key(QStringView name);

    JsonWriter &value(QStringView text);
    JsonWriter &value(const QString &text) { return value(QStringView(text)); }
    JsonWriter &value(const char16_t *text) { return value(QStringView(text)); }
    JsonWriter &value(double number);
    JsonWriter &value(qint64 number);
    JsonWriter &value(int number) { return value(qint64(number)); }
    JsonWriter &value(bool flag);
    JsonWriter &null();
    /** Inserts an already encoded JSON value as it is. */
    JsonWriter &raw(QByteArrayView json);
    JsonWriter &value(const QStringList &texts);

    // key + value in one call
    template<typename T> JsonWriter &member(QStringView name, const T &v)
    {
        key(name);
        return value(v);
    }
    /** Writes the member only when the optional holds a value. */
    template<typename T> JsonWriter &optionalMember(QStringView name, const std::optional<T> &v)
    {
        if (v)
            member(name, *v);
        return *this;
    }

    QByteArray data() const { return QByteArray(m_out.data(), qsizetype(m_out.size())); }
    QByteArray take()
    {
        QByteArray out = data();
        m_out.clear();
        return out;
    }

private:
    struct Container
    {
        char closer; // '}' or ']'
        bool hasItem = false;
    };

    void separate();
    JsonWriter &begin(char opener, char closer);
    JsonWriter &end(char closer);

    // A standard string appends a byte inline: writing a query appends a hundred separators.
    std::string m_out;
    QVarLengthArray<Container, 8> m_open; // innermost last; a query nests six deep
    bool m_afterKey = false;
};

/**
 * Writes "key": record when the record is present. Records are written by their own
 * writeJson(JsonWriter &, const T &), found beside the record's type.
 */
template<typename T> void writeOptionalRecord(JsonWriter &w, QStringView key, const std::optional<T> &record)
{
    if (record) {
        w.key(key);
        writeJson(w, *record);
    }
}

/** Writes the records as an array, each by its own writeJson(). */
template<typename List> void writeRecordList(JsonWriter &w, const List &records)
{
    w.beginArray();
    for (const auto &record : records)
        writeJson(w, record);
    w.endArray();
}

/** Formats a number as JSON: integral values without a fraction, others in their shortest form. */
QByteArray jsonNumber(double number);
