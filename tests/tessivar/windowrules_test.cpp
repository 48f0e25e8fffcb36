// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
// The window program's rules in C++: the floating rule, where the window reopens and the
// bundled fonts.
#include "tessivar/bundledfontregistrar.h"
#include "tessivar/floatingrule.h"
#include "tessivar/windowframe.h"
#include "views/fontfaces.h"
#include "views/symbols.h"
#include "views/theme.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// --- the floating rule -------------------------------------------------------------------

struct FloatingCase
{
    // Each case's name also becomes its test name through the generator at the end of the
    // instantiation, so it must hold only letters, digits and underscores and differ from every
    // other name in the table.
    const char *name;
    bool alwaysOnTop;
    // Empty means the foreground window could not be told; with the setting on, the table expects
    // such a case to float.
    std::optional<ForegroundApp> foreground;
    // The value FloatingRule::shouldFloat must return for the two inputs above.
    bool floats;
};

class FloatingRuleTable : public ::testing::TestWithParam<FloatingCase>
{
};

// Each row runs as its own test: only the setting and the foreground go in, and only the boolean
// is compared.
TEST_P(FloatingRuleTable, Decides)
{
    EXPECT_EQ(FloatingRule::shouldFloat(GetParam().alwaysOnTop, GetParam().foreground), GetParam().floats);
}

// As the rows expect it, the setting off never floats. With it on, the window floats for an
// unknown foreground, for its own window (third field true), and where the game's name appears in
// the class or title in any letter case or among other words. It does not float for a browser or a
// title that only looks alike.
INSTANTIATE_TEST_SUITE_P(
    Cases, FloatingRuleTable,
    ::testing::Values(
        FloatingCase{"SettingOffGameInFront", false, ForegroundApp{u"steam_app_238960"_s, u"Path of Exile"_s},
                     false},
        FloatingCase{"SettingOffUnknown", false, std::nullopt, false},
        FloatingCase{"UnknownOrNoneFloats", true, std::nullopt, true},
        FloatingCase{"ProtonTitle", true,
                     ForegroundApp{u"steam_app_238960 steam_app_238960"_s, u"Path of Exile"_s}, true},
        FloatingCase{"WineClass", true,
                     ForegroundApp{u"pathofexile_x64steam.exe"_s, u"Default - Wine desktop"_s}, true},
        FloatingCase{"WordsAroundTheName", true, ForegroundApp{u"game"_s, u"Playing Path of Exile 2 now"_s},
                     true},
        FloatingCase{"AnyLetterCase", true, ForegroundApp{u"PATHOFEXILE"_s, u""_s}, true},
        FloatingCase{"OwnWindow", true, ForegroundApp{u"tessivar Tessivar"_s, u"Tessivar"_s, true}, true},
        FloatingCase{"Browser", true, ForegroundApp{u"Navigator firefox"_s, u"Trade - Mozilla Firefox"_s},
                     false},
        FloatingCase{"NearMiss", true, ForegroundApp{u"path"_s, u"Path to Exile"_s}, false}),
    [](const auto &info) { return std::string(info.param.name); });

// --- where the window reopens ------------------------------------------------------------

TEST(WindowFrame, ReopensWhereItWasWhileItsTopStripIsReachable)
{
    // Two screens side by side. The second starts at x 1920, so together they span x 0 to 3200
    // without a gap.
    const QList<QRect> screens = {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
    // A restored frame is grown to at least this size, but it is never refused for being small.
    const QSize minimum(800, 600);
    // With nothing saved there is nothing to restore, and the result is empty rather than a
    // default frame.
    EXPECT_EQ(WindowFrame::restored(std::nullopt, screens, minimum), std::nullopt);
    EXPECT_EQ(WindowFrame::restored(QRect(100, 50, 900, 700), screens, minimum), QRect(100, 50, 900, 700));
    EXPECT_EQ(WindowFrame::restored(QRect(2000, 100, 900, 700), screens, minimum), QRect(2000, 100, 900, 700))
        << "on the second screen";
    // Too small: the position is kept and only the size is raised to 800 by 600.
    EXPECT_EQ(WindowFrame::restored(QRect(100, 50, 300, 200), screens, minimum), QRect(100, 50, 800, 600))
        << "never below the minimum";
    // It runs from x 1800 to 2700, over the seam at 1920. Lying on more than one screen is
    // allowed.
    EXPECT_EQ(WindowFrame::restored(QRect(1800, 500, 900, 700), screens, minimum), QRect(1800, 500, 900, 700))
        << "across two screens";
    // x 3300 is past 1920 + 1280 = 3200, so no screen holds any part of it and the saved frame is
    // dropped.
    EXPECT_EQ(WindowFrame::restored(QRect(3300, 100, 900, 700), screens, minimum), std::nullopt)
        << "the screen it was on is gone";
    // From y -500 with height 700 the frame reaches down to y 200, so it overlaps the first
    // screen. It is still refused because its top edge is off every screen: the top strip decides,
    // not overlap.
    EXPECT_EQ(WindowFrame::restored(QRect(100, -500, 900, 700), screens, minimum), std::nullopt)
        << "its top strip is above every screen";
    // A negative width is refused outright rather than raised to the minimum.
    EXPECT_EQ(WindowFrame::restored(QRect(100, 100, -5, 10), screens, minimum), std::nullopt);
}

// --- fonts ---------------------------------------------------------------------------------

TEST(BundledFontRegistrar, AMissingFileIsSkippedAndTheFaceFallsBack)
{
    // FontFaces is process-wide. Clearing it first keeps faces registered by earlier tests from
    // making the lookup below succeed.
    FontFaces::clear();
    QTemporaryDir empty;
    // An empty directory makes every bundled file missing. The call is expected to skip them
    // without failing.
    BundledFontRegistrar::registerFonts(empty.path());
    EXPECT_FALSE(FontFaces::find(Theme::oldFenrisFace));
    // An unregistered face falls back to the system's general font family.
    EXPECT_EQ(Theme::face(Theme::oldFenrisFace, 12).family(),
              QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
}

TEST(BundledFontRegistrar, FindsFontsInTheResourcesOrTheirFontsFolder)
{
    QTemporaryDir dir;
    // One font goes in a Fonts subfolder and one at the top. Both files are empty, which is enough
    // for a lookup that goes by path only.
    QDir(dir.path()).mkpath(u"Fonts"_s);
    QFile(dir.filePath(u"Fonts/a.ttf"_s)).open(QIODevice::WriteOnly);
    QFile(dir.filePath(u"b.ttf"_s)).open(QIODevice::WriteOnly);
    // The name and extension are joined into a file name. The path returned is the one where that
    // file exists.
    EXPECT_EQ(BundledFontRegistrar::fontURL(dir.path(), u"a"_s, u"ttf"_s), dir.filePath(u"Fonts/a.ttf"_s));
    EXPECT_EQ(BundledFontRegistrar::fontURL(dir.path(), u"b"_s, u"ttf"_s), dir.filePath(u"b.ttf"_s));
    // A file in neither place gives no path.
    EXPECT_EQ(BundledFontRegistrar::fontURL(dir.path(), u"c"_s, u"ttf"_s), std::nullopt);
    // An empty file is no font.
    EXPECT_EQ(BundledFontRegistrar::registerFont(dir.filePath(u"b.ttf"_s)),
              BundledFontRegistrar::Outcome::failed);
}

TEST(BundledFontRegistrar, TheBuildsFontsProvideTheThemesFaces)
{
    // Starts from an empty registry so that find below reports only what this registration added.
    FontFaces::clear();
    const QString resources = QStringLiteral(TESSIVAR_GENERATED_DATA_ROOT) + u"/Resources"_s;
    // The same lookup decides whether the build has its fonts at all, so a build without them
    // skips rather than fails.
    if (!BundledFontRegistrar::fontURL(resources, u"vollkorn_regular"_s, u"ttf"_s))
        GTEST_SKIP() << "the font packages were not installed when this build was configured";
    BundledFontRegistrar::registerFonts(resources);
    for (const QString &face :
         {Theme::oldFenrisFace, Theme::diabloFace, QString::fromUtf16(Symbols::faceName)})
        EXPECT_TRUE(FontFaces::find(face)) << face.toStdString();
    // Only the order of the recorded weights is checked, not their values.
    EXPECT_GT(FontFaces::find(Theme::diabloFace)->weight, FontFaces::find(Theme::oldFenrisFace)->weight)
        << "the display face is the heavy one";
    const auto path = BundledFontRegistrar::fontURL(resources, u"vollkorn_regular"_s, u"ttf"_s);
    // Registering a file already registered reports alreadyRegistered, not failed.
    EXPECT_EQ(BundledFontRegistrar::registerFont(*path), BundledFontRegistrar::Outcome::alreadyRegistered);
    // Cleared again so that later tests in this process see no bundled faces.
    FontFaces::clear();
}

} // namespace
