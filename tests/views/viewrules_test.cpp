// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
// The views' rules in C++: theme look-ups, symbols, picture addresses and the layout split.
#include "qmlsymbolnames.h"

#include "common/testpaths.h"
#include "views/contentstate.h"
#include "views/fontfaces.h"
#include "views/iconaddress.h"
#include "views/symbols.h"
#include "views/theme.h"

#include <QFontDatabase>
#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A dark case for the theme tests: its window colour is darker than its text. The tests compare
// the theme against roles read back from this same palette, so changing a colour here changes both
// sides together.
QPalette darkPalette()
{
    QPalette palette(QColor(53, 53, 53), QColor(40, 40, 40));
    palette.setColor(QPalette::WindowText, QColor(230, 230, 230));
    return palette;
}

// --- theme -------------------------------------------------------------------------------

struct StatusCase
{
    // The instantiation's name generator uses it as the test's suffix, so it must stay a valid
    // test name (letters, digits or underscores) and be unique among the cases.
    const char *name;
    // std::nullopt is the absent case, kept apart from the empty string of the "empty" case.
    std::optional<QString> status;
    // The Theme accessor whose colour the status must get. It is called on the same theme as
    // statusColor, so the case holds for whichever palette is in use.
    QColor (Theme::*expected)() const;
};

class ThemeStatus : public ::testing::TestWithParam<StatusCase>
{
};

// Each case runs under a light and a dark palette, so the mapping from status to accessor must
// hold in both.
TEST_P(ThemeStatus, ColoursByStatusInAnyLetterCase)
{
    for (const QPalette &palette : {QPalette(QColor(239, 239, 239)), darkPalette()}) {
        const Theme theme(palette);
        EXPECT_EQ(theme.statusColor(GetParam().status), (theme.*GetParam().expected)());
    }
}

// Only online, in any letter case, and AFK get colours of their own. An unknown word, the empty
// string and no status at all fall back to the offline colour.
INSTANTIATE_TEST_SUITE_P(Statuses, ThemeStatus,
                         ::testing::Values(StatusCase{"online", u"online"_s, &Theme::onlineStatus},
                                           StatusCase{"Online", u"Online"_s, &Theme::onlineStatus},
                                           StatusCase{"ONLINE", u"ONLINE"_s, &Theme::onlineStatus},
                                           StatusCase{"AFK", u"AFK"_s, &Theme::afkStatus},
                                           StatusCase{"offline", u"offline"_s, &Theme::offlineStatus},
                                           StatusCase{"other", u"busy"_s, &Theme::offlineStatus},
                                           StatusCase{"empty", u""_s, &Theme::offlineStatus},
                                           StatusCase{"absent", std::nullopt, &Theme::offlineStatus}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(Theme, RarityAndModifierLookUps)
{
    const Theme theme(darkPalette());
    // Rarity names map to the fixed rarity colours. No rarity, or a name that is not a rarity such
    // as Gem, falls back to the theme's primary text.
    EXPECT_EQ(theme.rarityColor(u"Normal"_s), Theme::normalRarity());
    EXPECT_EQ(theme.rarityColor(u"Magic"_s), Theme::magicRarity());
    EXPECT_EQ(theme.rarityColor(u"Rare"_s), Theme::rareRarity());
    EXPECT_EQ(theme.rarityColor(u"Unique"_s), Theme::uniqueRarity());
    EXPECT_EQ(theme.rarityColor(std::optional<ItemRarity>()), theme.primaryText());
    EXPECT_EQ(theme.rarityColor(u"Gem"_s), theme.primaryText());

    // Five modifier types have a colour of their own. The other types listed are shown in primary
    // text.
    const std::pair<ModifierType, QColor (Theme::*)() const> kinds[] = {
        {ModifierType::implicit, &Theme::implicitMod}, {ModifierType::explicit_, &Theme::explicitMod},
        {ModifierType::crafted, &Theme::craftedMod},   {ModifierType::fractured, &Theme::fracturedMod},
        {ModifierType::enchant, &Theme::enchantMod},   {ModifierType::scourge, &Theme::primaryText},
        {ModifierType::veiled, &Theme::primaryText},   {ModifierType::necropolis, &Theme::primaryText},
        {ModifierType::imbued, &Theme::primaryText},   {ModifierType::pseudo, &Theme::primaryText},
    };
    for (const auto &[type, expected] : kinds) {
        // Each type is looked up both by its enum and by its raw string from rawValue, so the two
        // overloads must agree.
        EXPECT_EQ(theme.modifierText(type), (theme.*expected)()) << rawValue(type).toStdString();
        EXPECT_EQ(theme.modifierText(rawValue(type)), (theme.*expected)()) << rawValue(type).toStdString();
    }
}

TEST(Theme, FollowsTheDesktopsLightOrDarkPalette)
{
    const Theme light{QPalette(QColor(239, 239, 239))};
    const Theme dark(darkPalette());
    // Darkness is judged from the palette: the light grey window gives false and the dark palette
    // gives true.
    EXPECT_FALSE(light.isDark());
    EXPECT_TRUE(dark.isDark());
    EXPECT_EQ(dark.appBackground(), darkPalette().color(QPalette::Window));
    EXPECT_EQ(dark.primaryText(), darkPalette().color(QPalette::WindowText));
    EXPECT_NE(light.onlineStatus(), dark.onlineStatus()) << "a variant for each";
    // systemColors exposes palette roles by lowercase name, here window for QPalette::Window.
    EXPECT_EQ(dark.systemColors().value(u"window"_s).value<QColor>(), darkPalette().color(QPalette::Window));
}

TEST(Theme, AFaceWithoutAFontFallsBackToTheSystemFace)
{
    // FontFaces holds its faces globally. Clearing it first and last keeps this test independent
    // of any face registered elsewhere.
    FontFaces::clear();
    const Theme theme;
    // With no face registered, a face falls back to the system's general font but keeps the
    // requested pixel size. The fixed styles keep theirs: 20 for the title and 10 for the caption.
    const QFont font = theme.oldFenris(12);
    EXPECT_EQ(font.family(), QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
    EXPECT_EQ(font.pixelSize(), 12);
    EXPECT_EQ(theme.diabloTitle().pixelSize(), 20);
    EXPECT_EQ(theme.oldFenrisCaption().pixelSize(), 10);

    // The theme was built before this face was added and still picks it up, so faces are looked up
    // when a font is requested, not when the theme is made.
    FontFaces::add(Theme::diabloFace, {u"Some Family"_s, QFont::Black});
    EXPECT_EQ(theme.diablo(14).family(), u"Some Family"_s);
    EXPECT_EQ(theme.diablo(14).weight(), QFont::Black);
    FontFaces::clear();
}

TEST(Symbols, EveryNameTheViewsUseHasAGlyph)
{
    // Reads every symbol name that the views' QML gives. A binding it cannot read goes into the
    // unreadable list, and that list must be empty for the check to cover every name.
    const QmlSymbolNames used = qmlSymbolNames(TestPaths::sourceDir() + u"/src/views"_s);
    EXPECT_TRUE(used.unreadable.isEmpty()) << "symbol names the test cannot read:\n"
                                           << used.unreadable.join(u'\n').toStdString();
    QSet<QString> properties;
    for (const QmlSymbolName &symbol : used.names) {
        // A name must map to exactly one character. An unknown name gives an empty string, as the
        // last check shows.
        EXPECT_EQ(Symbols::glyph(symbol.name).size(), 1)
            << symbol.place.toStdString() << ": no glyph for \"" << symbol.name.toStdString() << '"';
        properties.insert(symbol.property);
    }
    // The reading finds the names each way the views give them.
    for (const QString &property :
         {u"SymbolIcon.name"_s, u"SymbolButton.symbol"_s, u"PlainSymbolButton.symbol"_s})
        EXPECT_TRUE(properties.contains(property)) << property.toStdString();
    EXPECT_TRUE(Symbols::glyph(u"no.such.symbol"_s).isEmpty());
}

// --- icons -------------------------------------------------------------------------------

TEST(IconAddress, OnlyHttpsAddressesWithAHostAreLoaded)
{
    // Only https with a host passes. Plain http, the file and data schemes, https with an empty
    // host, a relative path, the empty string and a bare scheme are all refused.
    EXPECT_TRUE(IconAddress::loadable(u"https://web.poecdn.com/image/Art/a.png"_s));
    for (const QString &address :
         {u"http://web.poecdn.com/a.png"_s, u"file:///etc/passwd"_s, u"https:///a.png"_s,
          u"data:image/png;base64,AAAA"_s, u"/relative.png"_s, u""_s, u"https://"_s})
        EXPECT_FALSE(IconAddress::loadable(address)) << address.toStdString();
}

// --- the layout ----------------------------------------------------------------------------

TEST(ContentState, SplitsAt600AndSizesTheSidePanelWithinItsBounds)
{
    // The split is inclusive at 600, so a width even a tenth below it stays narrow.
    EXPECT_FALSE(ContentState::isWideLayout(599.9));
    EXPECT_TRUE(ContentState::isWideLayout(600));
    // The ideal panel width at some content widths: 300 at 600, 390 at 700, and capped at 400 from
    // 800 upward.
    const std::pair<qreal, qreal> widths[] = {{600, 300}, {700, 390}, {800, 400}, {1100, 400}, {2000, 400}};
    for (const auto &[width, panel] : widths)
        EXPECT_DOUBLE_EQ(ContentState::sidePanelWidth(width), panel) << width;
    // A dragged divider stays within the panel's bounds and leaves the table its minimum.
    EXPECT_DOUBLE_EQ(ContentState::clampedSidePanelWidth(50, 1100), 200);
    // A request above the maximum comes back as 400, even where the content has room for more.
    EXPECT_DOUBLE_EQ(ContentState::clampedSidePanelWidth(900, 1100), 400);
    // At a content width of 650 the requested 380 is cut to 340. That is below the 400 maximum, so
    // the limit here comes from the room left for the table.
    EXPECT_DOUBLE_EQ(ContentState::clampedSidePanelWidth(380, 650), 340);
    // A width inside every bound comes back unchanged.
    EXPECT_DOUBLE_EQ(ContentState::clampedSidePanelWidth(300, 1100), 300);
}

} // namespace
