// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "logcapture.h"

namespace {
// The one capture currently installed. A newer capture replaces it, and destroying any capture
// clears it.
LogCapture *active = nullptr;
}

LogCapture::LogCapture(const char *category) : m_category(category)
{
    active = this;
    // The previous handler is kept both to restore it on destruction and to pass on lines of other
    // categories.
    m_previous = qInstallMessageHandler(&LogCapture::handler);
}

LogCapture::~LogCapture()
{
    qInstallMessageHandler(m_previous);
    active = nullptr;
}

QStringList LogCapture::messages(QtMsgType type) const
{
    QStringList out;
    for (const Line &line : m_lines) {
        if (line.type == type)
            out.append(line.message);
    }
    return out;
}

// A line is kept only when its category text equals the captured one. It then goes to the listener
// and is not passed on. Any other line goes to the handler that was installed before the capture,
// if there was one.
void LogCapture::handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (active && context.category && active->m_category == context.category) {
        active->m_lines.append({type, message});
        if (active->m_listener)
            active->m_listener(active->m_lines.last());
        return;
    }
    if (active && active->m_previous)
        active->m_previous(type, context, message);
}
