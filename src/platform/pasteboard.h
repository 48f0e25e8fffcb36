// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include <QString>

#include <optional>

/**
 * The system clipboard as the clipboard poller sees it: a counter that grows with every
 * change of the contents, and the current plain text.
 */
class Pasteboard
{
public:
    virtual ~Pasteboard();
    virtual qint64 changeCount() = 0;
    /** The current plain text; nullopt when the clipboard holds no text. */
    virtual std::optional<QString> string() = 0;
};

/** A clipboard for tests: every set* call is one change. */
class FakePasteboard : public Pasteboard
{
public:
    qint64 changeCount() override { return m_changeCount; }
    std::optional<QString> string() override { return m_text; }

    void setString(const QString &text);
    /** Something without text, such as an image. */
    void setNonText();

private:
    qint64 m_changeCount = 0;
    std::optional<QString> m_text;
};
