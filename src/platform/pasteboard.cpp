// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "platform/pasteboard.h"

Pasteboard::~Pasteboard() = default;

void FakePasteboard::setString(const QString &text)
{
    m_text = text;
    changed();
}

void FakePasteboard::setNonText()
{
    m_text.reset();
    changed();
}

void FakePasteboard::changed()
{
    // The counter rises before any handler runs, so a handler that reads changeCount() already
    // sees the new value.
    ++m_changeCount;
    if (m_announcesChanges)
        announceChange();
}
