// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "common/appcastfeeds.h"
#include "common/printers.h"
#include "desktop/appcast.h"
#include "desktop/appcastupdater.h"
#include "desktop/updatedialog.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using AppcastFeeds::feed;
using AppcastFeeds::item;

namespace {

// Reads one item that uses every element the reader knows and checks where each lands in
// AppcastItem; minimumSystemVersion and the enclosure's length, type and signature are given but
// not checked here.
TEST(AppcastReader, ReadsEveryFieldOfAnItem)
{
    // The description sits in CDATA, so its HTML tags reach the reader as text rather than as
    // child elements of the item.
    const QByteArray xml = feed(R"(
<item>
  <title>Tessivar 1.10</title>
  <link>https://example.org/releases/1.10</link>
  <pubDate>Mon, 02 Mar 2026 10:00:00 +0000</pubDate>
  <sparkle:version>1.10.0</sparkle:version>
  <sparkle:shortVersionString>1.10 "Harvest"</sparkle:shortVersionString>
  <sparkle:releaseNotesLink>https://example.org/notes/1.10.html</sparkle:releaseNotesLink>
  <sparkle:minimumSystemVersion>12</sparkle:minimumSystemVersion>
  <description><![CDATA[<p>Prices for <b>cluster jewels</b>.</p>]]></description>
  <enclosure url="https://example.org/tessivar_1.10.0_amd64.deb" length="5000000"
             type="application/vnd.debian.binary-package" sparkle:edSignature="abc="/>
</item>)");
    // read() yields either an appcast or an error text; streaming the error into the ASSERT shows
    // why a parse failed.
    const AppcastReadResult read = AppcastReader::read(xml);
    ASSERT_TRUE(read.appcast.has_value()) << read.error.toStdString();
    ASSERT_EQ(read.appcast->items.size(), 1);
    const AppcastItem &release = read.appcast->items.first();
    EXPECT_EQ(release.versionString, u"1.10.0"_s);
    // versionString keeps "1.10.0" as written, while version is the parsed value, equal to the
    // parse of "1.10" because missing trailing parts count as zero.
    EXPECT_EQ(release.version, *AppVersion::parse(u"1.10"_s));
    // The short version string becomes the display text as it is, quotes and inner space included.
    EXPECT_EQ(release.displayVersionString, u"1.10 \"Harvest\""_s);
    EXPECT_EQ(release.fileURL, QUrl(u"https://example.org/tessivar_1.10.0_amd64.deb"_s));
    EXPECT_EQ(release.infoURL, QUrl(u"https://example.org/releases/1.10"_s));
    EXPECT_EQ(release.releaseNotesURL, QUrl(u"https://example.org/notes/1.10.html"_s));
    // The CDATA comes back verbatim with its tags; turning it into plain text is left to
    // UpdateDialog::plainReleaseNotes.
    EXPECT_EQ(release.itemDescription, u"<p>Prices for <b>cluster jewels</b>.</p>"_s);
    // A fully valid item gives no skip reasons.
    EXPECT_TRUE(read.skippedItems.isEmpty());
}

// Item 1 takes both versions from enclosure attributes, item 2 has no short version so its display
// text falls back to the version, and item 3 has both an element and an attribute.
TEST(AppcastReader, VersionsMayComeFromTheEnclosureAndTheDisplayVersionDefaultsToTheVersion)
{
    const QByteArray xml = feed(R"(
<item><enclosure url="https://example.org/a.deb" sparkle:version="2.1" sparkle:shortVersionString="2.1 beta"/></item>
<item><enclosure url="https://example.org/b.deb" sparkle:version="2.2"/></item>
<item><sparkle:version>2.3</sparkle:version><enclosure url="https://example.org/c.deb" sparkle:version="9.9"/></item>)");
    const AppcastReadResult read = AppcastReader::read(xml);
    ASSERT_TRUE(read.appcast.has_value()) << read.error.toStdString();
    ASSERT_EQ(read.appcast->items.size(), 3);
    EXPECT_EQ(read.appcast->items[0].versionString, u"2.1"_s);
    EXPECT_EQ(read.appcast->items[0].displayVersionString, u"2.1 beta"_s);
    EXPECT_EQ(read.appcast->items[1].displayVersionString, u"2.2"_s);
    // The version element gives "2.3" although the enclosure says "9.9".
    EXPECT_EQ(read.appcast->items[2].versionString, u"2.3"_s) << "the element wins over the enclosure";
}

// Items whose version does not parse are dropped from items, and each leaves one reason in
// skippedItems that names its position.
TEST(AppcastReader, ItemsWithoutANumericVersionAreLeftOutAndNamed)
{
    // The last item's version text closes the version element early and opens an x element that is
    // never closed, so the document as a whole is not well formed.
    const QByteArray xml = feed(item("1.2") + item("nightly") + "<item><title>no version</title></item>\n" +
                                item("2.0-rc1") + item("1.3\n</sparkle:version><x>"));
    const AppcastReadResult read = AppcastReader::read(xml);
    // The last item breaks the XML itself: the whole feed is refused.
    EXPECT_FALSE(read.appcast.has_value());

    // The same first four items, with a 200-character version in place of the breaking one, so the
    // feed stays readable and only items are skipped.
    const AppcastReadResult readable =
        AppcastReader::read(feed(item("1.2") + item("nightly") + "<item><title>no version</title></item>\n" +
                                 item("2.0-rc1") + item(QByteArray(200, 'x'))));
    ASSERT_TRUE(readable.appcast.has_value()) << readable.error.toStdString();
    // Only "1.2" survives; "nightly", the item with no version, "2.0-rc1" and the 200 x's give
    // four reasons.
    ASSERT_EQ(readable.appcast->items.size(), 1);
    EXPECT_EQ(readable.appcast->items.first().versionString, u"1.2"_s);
    ASSERT_EQ(readable.skippedItems.size(), 4);
    // Positions count every item from 1, kept or skipped, so "nightly" is item 2 although it is
    // the first one left out.
    EXPECT_EQ(readable.skippedItems[0], u"Item 2: the version \"nightly\" is not a number."_s);
    EXPECT_EQ(readable.skippedItems[1], u"Item 3 has no version."_s);
    EXPECT_EQ(readable.skippedItems[2], u"Item 4: the version \"2.0-rc1\" is not a number."_s);
    // A long version is cut to a line's worth in the reason.
    EXPECT_EQ(readable.skippedItems[3],
              u"Item 5: the version \"%1\" is not a number."_s.arg(QString(64, u'x')));
}

// Display versions are folded to one line and capped at maxDisplayVersionLength characters.
TEST(AppcastReader, DisplayVersionsAreOneShortLine)
{
    const AppcastReadResult read = AppcastReader::read(
        feed(item("3.0", "3.0\n  forged log line\r\n") + item("3.1", QByteArray(500, 'v'))));
    ASSERT_TRUE(read.appcast.has_value()) << read.error.toStdString();
    // "3.0\n  forged log line\r\n" becomes "3.0 forged log line": the newline and two spaces turn
    // into one space and the trailing CR LF goes, so the text cannot spread over several log lines
    // when the updater logs it.
    EXPECT_EQ(read.appcast->items[0].displayVersionString, u"3.0 forged log line"_s);
    // 500 v's are cut to exactly the limit; only the length is checked.
    EXPECT_EQ(read.appcast->items[1].displayVersionString.size(), AppcastReader::maxDisplayVersionLength);
}

// Each row must give no appcast and an error that begins with the row's text; startsWith lets the
// reader add details after that prefix.
TEST(AppcastReader, RefusesWhatIsNotAReadableFeed)
{
    // The loop runs from 0 to maxItems inclusive, so this feed has one item more than the limit.
    QByteArray manyItems;
    for (int i = 0; i <= AppcastReader::maxItems; ++i)
        manyItems += "<item><sparkle:version>1." + QByteArray::number(i) + "</sparkle:version></item>";
    // Each entity names the one before it twenty times, so f stands for 20^5 = 3,200,000 copies of
    // a's text; the row expects the reader to refuse this as invalid XML rather than expand it.
    const QByteArray billionLaughs = R"(<?xml version="1.0"?>
<!DOCTYPE rss [
 <!ENTITY a "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa">
 <!ENTITY b "&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;">
 <!ENTITY c "&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;">
 <!ENTITY d "&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;">
 <!ENTITY e "&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;">
 <!ENTITY f "&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;">
]>
<rss version="2.0" xmlns:sparkle="http://www.andymatuschak.org/xml-namespaces/sparkle"><channel>
<item><sparkle:version>9.0</sparkle:version><description>&f;</description></item></channel></rss>)";
    struct Row
    {
        const char *name;
        QByteArray xml;
        QString error;
    };
    // Three kinds of refusal: input that is not well formed XML (empty, JSON, cut off after 200
    // bytes, crossed tags, a second root after the feed), well formed XML whose root is not rss,
    // and too many items.
    const Row rows[] = {
        {"empty", "", u"The update feed is not valid XML"_s},
        {"not XML", "{\"version\": \"9.0\"}", u"The update feed is not valid XML"_s},
        {"cut off", feed(item("9.0")).left(200), u"The update feed is not valid XML"_s},
        {"tags crossed", "<rss><channel><item></channel></item></rss>",
         u"The update feed is not valid XML"_s},
        {"junk after the feed", feed(item("9.0")) + "<rss/>", u"The update feed is not valid XML"_s},
        {"an Atom feed", "<feed xmlns=\"http://www.w3.org/2005/Atom\"><entry/></feed>",
         u"The update feed is not an RSS feed."_s},
        {"an HTML page", "<html><body>Not found</body></html>", u"The update feed is not an RSS feed."_s},
        {"too many items", feed(manyItems), u"The update feed has more than 1000 items."_s},
        {"entities that expand without end", billionLaughs, u"The update feed is not valid XML"_s},
    };
    for (const Row &row : rows) {
        // SCOPED_TRACE tags any failure below with the row's name.
        SCOPED_TRACE(row.name);
        const AppcastReadResult read = AppcastReader::read(row.xml);
        EXPECT_FALSE(read.appcast.has_value());
        EXPECT_TRUE(read.error.startsWith(row.error)) << read.error.toStdString();
    }
}

// With i from 0 to maxItems - 1 there are exactly maxItems items, and all are kept: the limit
// allows that many and refuses only more.
TEST(AppcastReader, AFeedOfExactlyTheItemLimitIsRead)
{
    QByteArray items;
    for (int i = 0; i < AppcastReader::maxItems; ++i)
        items += "<item><sparkle:version>1." + QByteArray::number(i) + "</sparkle:version></item>";
    const AppcastReadResult read = AppcastReader::read(feed(items));
    ASSERT_TRUE(read.appcast.has_value()) << read.error.toStdString();
    EXPECT_EQ(read.appcast->items.size(), AppcastReader::maxItems);
}

// newestUpdate offers the highest version strictly above the running one, or nothing.
TEST(AppcastUpdater, TheValidUpdateIsTheHighestVersionAboveTheRunningOne)
{
    const AppcastReadResult read =
        AppcastReader::read(feed(item("1.9") + item("1.10", "1.10 final") + item("1.2") + item("1.10.0")));
    ASSERT_TRUE(read.appcast.has_value());
    // Returns the chosen item's display text, or "(none)", so a mismatch prints readable text.
    const auto newest = [&](const QString &running) {
        const std::optional<AppcastItem> update =
            AppcastUpdater::newestUpdate(*read.appcast, *AppVersion::parse(running));
        return update ? update->displayVersionString : u"(none)"_s;
    };
    // 1.10 and 1.10.0 tie as highest; the earlier item, "1.10 final", is the one chosen.
    EXPECT_EQ(newest(u"1.0"_s), u"1.10 final"_s) << "the first of equal versions";
    // 1.9.9 is below 1.10 because the second parts compare as the numbers 9 and 10.
    EXPECT_EQ(newest(u"1.9.9"_s), u"1.10 final"_s);
    // Running 1.10 equals the best item, and an equal version is not an update.
    EXPECT_EQ(newest(u"1.10"_s), u"(none)"_s);
    EXPECT_EQ(newest(u"2.0"_s), u"(none)"_s);
}

// plainReleaseNotes drops tags, decodes entities, trims the ends and caps the length at
// maxReleaseNotesLength.
TEST(UpdateDialog, ReleaseNotesArePlainText)
{
    // The heading and the list item each become a line of their own, and &amp; is decoded to &.
    EXPECT_EQ(UpdateDialog::plainReleaseNotes(u"<h2>What's new</h2><ul><li>Faster &amp; calmer</li></ul>"_s),
              u"What's new\nFaster & calmer"_s);
    // Text with no tags is only trimmed; "<" followed by a space stays as text.
    EXPECT_EQ(UpdateDialog::plainReleaseNotes(u"  Plain notes: 1 < 2  "_s), u"Plain notes: 1 < 2"_s);
    // The image adds no text of its own, so the notes still end with the i of "Hi".
    EXPECT_EQ(UpdateDialog::plainReleaseNotes(u"<p><img src=\"https://example.org/x.png\">Hi</p>"_s).back(),
              u'i');
    // 100,000 characters are cut to exactly the limit.
    EXPECT_EQ(UpdateDialog::plainReleaseNotes(QString(100'000, u'n')).size(),
              UpdateDialog::maxReleaseNotesLength);
}

} // namespace
