// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "parsing/socketsparser.h"

#include "parsing/clientstrings.h"
#include "parsing/itemtext.h"

using namespace Qt::StringLiterals;

namespace SocketsParser {

namespace {
// "R-G-B W" -> "#-#-# #": every upper-case ASCII letter is one socket.
QString shapeOf(QStringView sockets)
{
    QString shape = sockets.toString();
    for (QChar &c : shape) {
        if (c >= u'A' && c <= u'Z')
            c = u'#';
    }
    return shape;
}

std::optional<qint64> linksOf(QStringView shape)
{
    if (shape == u"#-#-#-#-#-#")
        return 6;
    if (shape == u"# #-#-#-#-#" || shape == u"#-#-#-#-# #" || shape == u"#-#-#-#-#")
        return 5;
    return std::nullopt; // four links or fewer, or a six-link with a seventh socket
}
} // namespace

void parse(const QStringList &section, ParsedItem &item)
{
    for (const QString &line : section) {
        if (!line.startsWith(ClientStrings::SOCKETS))
            continue;
        const QString sockets = ItemText::removeAll(line, ClientStrings::SOCKETS).trimmed();
        item.sockets = SocketsInfo{linksOf(shapeOf(sockets)), sockets.count(u'W')};
        return;
    }
}

} // namespace SocketsParser
