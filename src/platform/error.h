// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include <QString>

#include <exception>

/**
 * Base of every error Tessivar throws. Only loading the game database, talking to the
 * trade service and decoding its answers throw; parsers and look-ups return "not found".
 * description() is the text a player sees.
 */
class Error : public std::exception
{
public:
    explicit Error(QString description);

    const QString &description() const noexcept { return m_description; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_description;
    QByteArray m_utf8;
};

/** A JSON value that does not have the shape a record needs. */
class DecodingError : public Error
{
public:
    using Error::Error;
};
