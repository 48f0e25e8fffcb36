// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "desktop/appcast.h"

#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace {

// The version elements and the enclosure's version attributes are matched only in this namespace.
// Same-named elements in other namespaces are skipped.
const QString sparkleNamespace = u"http://www.andymatuschak.org/xml-namespaces/sparkle"_s;

// An item as the feed gives it, before its version is read.
struct FeedItem
{
    QString version;
    QString shortVersion;
    QString enclosureVersion;
    QString enclosureShortVersion;
    QUrl file;
    QUrl info;
    QUrl releaseNotes;
    QString description;
};

QUrl address(QStringView text)
{
    // Surrounding spaces are trimmed. Strict mode makes malformed text give an invalid QUrl rather
    // than a repaired one.
    return QUrl(text.trimmed().toString(), QUrl::StrictMode);
}

// Feed text on one line of bounded length, fit for a log line or a label.
QString oneLine(const QString &text)
{
    // simplified() turns newlines and runs of whitespace into single spaces, then the text is cut
    // to maxDisplayVersionLength (64) characters.
    return text.simplified().left(AppcastReader::maxDisplayVersionLength);
}

// The reader must stand on an item's start element. The loop ends at that item's end element,
// leaving the reader ready for the next sibling. A repeated child overwrites the earlier value.
// Unknown children are skipped whole, so their own children are never read as item fields.
FeedItem readFeedItem(QXmlStreamReader &xml)
{
    FeedItem item;
    while (xml.readNextStartElement()) {
        const QStringView ns = xml.namespaceUri();
        const QStringView name = xml.name();
        if (ns.isEmpty() && name == u"link") {
            item.info = address(xml.readElementText(QXmlStreamReader::SkipChildElements));
        } else if (ns.isEmpty() && name == u"description") {
            // Child elements add their text instead of making the read fail, so markup nested as
            // elements survives as plain text.
            item.description = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (ns.isEmpty() && name == u"enclosure") {
            const QXmlStreamAttributes attributes = xml.attributes();
            item.file = address(attributes.value(u"url"_s));
            item.enclosureVersion = attributes.value(sparkleNamespace, u"version"_s).toString();
            item.enclosureShortVersion =
                attributes.value(sparkleNamespace, u"shortVersionString"_s).toString();
            // Only the enclosure's attributes are used; its content is skipped.
            xml.skipCurrentElement();
        } else if (ns == sparkleNamespace && name == u"version") {
            item.version = xml.readElementText(QXmlStreamReader::SkipChildElements);
        } else if (ns == sparkleNamespace && name == u"shortVersionString") {
            item.shortVersion = xml.readElementText(QXmlStreamReader::SkipChildElements);
        } else if (ns == sparkleNamespace && name == u"releaseNotesLink") {
            item.releaseNotes = address(xml.readElementText(QXmlStreamReader::SkipChildElements));
        } else {
            xml.skipCurrentElement();
        }
    }
    return item;
}

// The release an item describes, or why it is left out.
std::optional<AppcastItem> toAppcastItem(const FeedItem &feed, qsizetype number, QStringList &skipped)
{
    // The version element is preferred over the enclosure attribute. For example, an empty element
    // with an enclosure version of " 2.1 " gives "2.1".
    const QString versionString = (feed.version.isEmpty() ? feed.enclosureVersion : feed.version).trimmed();
    if (versionString.isEmpty()) {
        // number counts every item read so far, including skipped ones, so the message points at
        // the item's position in the feed.
        skipped.append(u"Item %1 has no version."_s.arg(number));
        return std::nullopt;
    }
    const std::optional<AppVersion> version = AppVersion::parse(versionString);
    if (!version) {
        skipped.append(
            u"Item %1: the version \"%2\" is not a number."_s.arg(number).arg(oneLine(versionString)));
        return std::nullopt;
    }
    AppcastItem item;
    item.version = *version;
    item.versionString = versionString;
    // The display version also prefers the element. When both are empty, the whole version string
    // is shown, without the 64-character cut.
    QString display = oneLine(feed.shortVersion.isEmpty() ? feed.enclosureShortVersion : feed.shortVersion);
    item.displayVersionString = display.isEmpty() ? versionString : display;
    item.fileURL = feed.file;
    item.infoURL = feed.info;
    item.releaseNotesURL = feed.releaseNotes;
    item.itemDescription = feed.description;
    return item;
}

AppcastReadResult failure(QString error)
{
    AppcastReadResult result;
    result.error = std::move(error);
    return result;
}

AppcastReadResult xmlFailure(const QXmlStreamReader &reader)
{
    return failure(u"The update feed is not valid XML: %1 (line %2)."_s.arg(reader.errorString())
                       .arg(reader.lineNumber()));
}

} // namespace

// The root must be an rss element with no namespace. Only un-namespaced channel children, and
// their un-namespaced item children, are read. Items from several channels are all gathered into
// one appcast.
AppcastReadResult AppcastReader::read(const QByteArray &xml)
{
    QXmlStreamReader reader(xml);
    const bool hasRoot = reader.readNextStartElement();
    if (reader.hasError())
        return xmlFailure(reader);
    if (!hasRoot || reader.name() != u"rss" || !reader.namespaceUri().isEmpty())
        return failure(u"The update feed is not an RSS feed."_s);
    AppcastReadResult result;
    Appcast appcast;
    qsizetype count = 0;
    while (reader.readNextStartElement()) {
        if (reader.name() != u"channel" || !reader.namespaceUri().isEmpty()) {
            reader.skipCurrentElement();
            continue;
        }
        while (reader.readNextStartElement()) {
            if (reader.name() != u"item" || !reader.namespaceUri().isEmpty()) {
                reader.skipCurrentElement();
                continue;
            }
            // The count includes items that are later skipped. The 1001st item fails the whole
            // read and drops the items already gathered.
            if (++count > maxItems)
                return failure(u"The update feed has more than %1 items."_s.arg(maxItems));
            const FeedItem feedItem = readFeedItem(reader);
            if (std::optional<AppcastItem> item = toAppcastItem(feedItem, count, result.skippedItems))
                appcast.items.append(std::move(*item));
        }
    }
    // Whatever follows the feed must be well-formed too.
    while (!reader.atEnd())
        reader.readNext();
    // Reading on to the end makes a malformed tail, such as unclosed tags or stray text after the
    // channel, fail the whole read.
    if (reader.hasError())
        return xmlFailure(reader);
    result.appcast = std::move(appcast);
    return result;
}
