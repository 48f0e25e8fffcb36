// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include <QString>

#include <functional>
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

    /**
     * Whether the platform announces every change of the contents. Then changeCount() reads
     * nothing from the clipboard and the change handler runs at each change; otherwise a
     * change is only noticed by reading the text.
     */
    virtual bool announcesChanges() const { return false; }
    /** Runs on the main thread after each announced change; replaces the previous handler. */
    void setChangeHandler(std::function<void()> handler) { m_changeHandler = std::move(handler); }

protected:
    void announceChange()
    {
        if (m_changeHandler)
            m_changeHandler();
    }

private:
    std::function<void()> m_changeHandler;
};

/** A clipboard for tests: every set* call is one change, announced when asked to. */
class FakePasteboard : public Pasteboard
{
public:
    explicit FakePasteboard(bool announcesChanges = false) : m_announcesChanges(announcesChanges) {}

    qint64 changeCount() override { return m_changeCount; }
    std::optional<QString> string() override
    {
        ++m_readCount;
        return m_text;
    }
    bool announcesChanges() const override { return m_announcesChanges; }

    void setString(const QString &text);
    /** Something without text, such as an image. */
    void setNonText();
    /** How often the text was read. */
    int readCount() const { return m_readCount; }

private:
    void changed();

    bool m_announcesChanges;
    qint64 m_changeCount = 0;
    int m_readCount = 0;
    std::optional<QString> m_text;
};
