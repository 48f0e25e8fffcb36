// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "platform/terminaltext.h"

#include <clocale>
#include <cwchar>
#include <locale.h>

namespace {

// The C library knows the widths (wcwidth) in a UTF-8 locale; C.UTF-8 is built into the C
// library, so the widths do not depend on the locale the user runs in.
locale_t utf8Locale()
{
    static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(nullptr));
    return locale;
}

int charColumns(char32_t codePoint, locale_t locale)
{
    if (!locale)
        return 1;
    const locale_t previous = uselocale(locale);
    const int w = wcwidth(wchar_t(codePoint));
    uselocale(previous);
    return w < 0 ? 1 : w;
}

// The code point at index and how many UTF-16 units it takes; a lone surrogate is one unit.
char32_t codePointAt(QStringView text, qsizetype index, qsizetype &units)
{
    const QChar c = text.at(index);
    if (c.isHighSurrogate() && index + 1 < text.size() && text.at(index + 1).isLowSurrogate()) {
        units = 2;
        return QChar::surrogateToUcs4(c, text.at(index + 1));
    }
    units = 1;
    return c.unicode();
}

} // namespace

int TerminalText::columns(QStringView text)
{
    const locale_t locale = utf8Locale();
    int total = 0;
    qsizetype units = 0;
    for (qsizetype i = 0; i < text.size(); i += units)
        total += charColumns(codePointAt(text, i, units), locale);
    return total;
}

QString TerminalText::fit(QStringView text, int width)
{
    if (width <= 0)
        return {};
    const int used = columns(text);
    if (used <= width)
        return text.toString() + QString(width - used, u' ');

    // Whole characters up to one column short, for the ellipsis; marks that follow the last
    // one stay with it.
    const locale_t locale = utf8Locale();
    QString out;
    int taken = 0;
    qsizetype units = 0;
    for (qsizetype i = 0; i < text.size(); i += units) {
        const int w = charColumns(codePointAt(text, i, units), locale);
        if (taken + w > width - 1)
            break;
        taken += w;
        out.append(text.mid(i, units));
    }
    out.append(u'…');
    return out + QString(qMax(0, width - 1 - taken), u' ');
}
