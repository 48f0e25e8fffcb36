// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "desktop/webaddress.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(WebAddress, FetchesHttpsAndPlainHttpOnlyFromLoopbackAddresses)
{
    struct Row
    {
        const char *url;
        bool mayFetch;
        bool mayOpen;
    };
    const Row rows[] = {
        {"https://example.org/feed.xml", true, true},
        {"HTTPS://Example.org/", true, true},
        {"http://127.0.0.1:8080/feed.xml", true, false},
        {"http://127.5.6.7/feed.xml", true, false},
        {"http://[::1]:9000/feed.xml", true, false},
        {"http://localhost/feed.xml", false, false},
        {"http://example.org/feed.xml", false, false},
        {"http://10.0.0.1/feed.xml", false, false},
        {"http://127.0.0.1.example.org/", false, false},
        {"ftp://127.0.0.1/feed.xml", false, false},
        {"file:///etc/passwd", false, false},
        {"javascript:alert(1)", false, false},
        {"https:///no-host", false, false},
        {"https:relative", false, false},
        {"", false, false},
    };
    for (const Row &row : rows) {
        // Puts the address in every failure message, so a failing row can be found in the table.
        SCOPED_TRACE(row.url);
        // StrictMode makes a malformed address invalid rather than quietly corrected, so the empty
        // and host-less rows reach both checks unrepaired.
        const QUrl url(QString::fromUtf8(row.url), QUrl::StrictMode);
        EXPECT_EQ(WebAddress::mayFetch(url), row.mayFetch);
        EXPECT_EQ(WebAddress::mayOpen(url), row.mayOpen);
    }
}

TEST(WebAddress, ASettingIsAnAbsoluteAddressOrNone)
{
    // Blanks around the setting are trimmed. Empty text, text without a scheme and text that fails
    // to parse, such as the blank inside the host, all give an empty QUrl.
    EXPECT_EQ(WebAddress::fromSetting(u" https://example.org/a "_s), QUrl(u"https://example.org/a"_s));
    EXPECT_TRUE(WebAddress::fromSetting(u""_s).isEmpty());
    EXPECT_TRUE(WebAddress::fromSetting(u"example.org/feed.xml"_s).isEmpty());
    EXPECT_TRUE(WebAddress::fromSetting(u"https://exa mple.org/"_s).isEmpty());
}

} // namespace
