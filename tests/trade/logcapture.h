// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include <functional>

/** Collects the log lines of one category while it lives (one at a time per process). */
class LogCapture
{
public:
    struct Line
    {
        QtMsgType type;
        QString message;
    };

    explicit LogCapture(const char *category);
    ~LogCapture();

    const QList<Line> &lines() const { return m_lines; }
    /** Messages at one level, in order. */
    QStringList messages(QtMsgType type) const;
    /** Called on the logging thread after each captured line. */
    void setListener(std::function<void(const Line &)> listener) { m_listener = std::move(listener); }

private:
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &message);

    QByteArray m_category;
    QList<Line> m_lines;
    std::function<void(const Line &)> m_listener;
    QtMessageHandler m_previous;
};
