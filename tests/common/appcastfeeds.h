// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include <QByteArray>
#include <QString> // with QT_USE_QSTRINGBUILDER, the concatenations below need it

/** Update feeds for tests, in the appcast form. */
namespace AppcastFeeds {

/** An RSS channel around the items. */
inline QByteArray feed(const QByteArray &items)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
           "<rss version=\"2.0\" xmlns:sparkle=\"http://www.andymatuschak.org/xml-namespaces/sparkle\">\n"
           "<channel>\n<title>Tessivar</title>\n<link>https://example.org/tessivar</link>\n" +
           items + "</channel>\n</rss>\n";
}

/** One release with its version, display version and download, the versions as elements. */
inline QByteArray item(const QByteArray &version, const QByteArray &display = {},
                       const QByteArray &download = "https://example.org/tessivar.deb")
{
    QByteArray xml = "<item>\n<title>Tessivar " + version + "</title>\n<sparkle:version>" + version +
                     "</sparkle:version>\n";
    if (!display.isEmpty())
        xml += "<sparkle:shortVersionString>" + display + "</sparkle:shortVersionString>\n";
    xml +=
        "<description><![CDATA[<h2>What's new</h2><ul><li>Faster &amp; calmer</li></ul>]]></description>\n";
    xml += "<enclosure url=\"" + download +
           "\" length=\"1234\" type=\"application/vnd.debian.binary-package\"/>\n";
    return xml + "</item>\n";
}

} // namespace AppcastFeeds
