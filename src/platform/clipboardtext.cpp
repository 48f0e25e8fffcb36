// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "platform/clipboardtext.h"

namespace ClipboardText {

const QList<QByteArray> &textTypes()
{
    static const QList<QByteArray> types = {"text/plain;charset=utf-8", "UTF8_STRING", "text/plain"};
    return types;
}

std::optional<QByteArray> preferredType(const QList<QByteArray> &offered)
{
    for (const QByteArray &wanted : textTypes()) {
        for (const QByteArray &type : offered) {
            // "text/plain;charset=UTF-8" names the same type; the other two are exact names.
            if (type == wanted || (wanted.contains(';') && type.compare(wanted, Qt::CaseInsensitive) == 0))
                return type;
        }
    }
    return std::nullopt;
}

} // namespace ClipboardText
