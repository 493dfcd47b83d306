/*
 * Checks the decisions that lead from what a desktop reports to a look: whether a theme name is
 * dark, whether the facts as a whole ask for dark, which palette and font follow, and whether the
 * application applies a look of its own at all. The functions are called directly with plain
 * values and their results compared, mostly from tables of cases. The theme name test covers the
 * rule that the second test then uses as the fallback when no clear preference is given.
 */
#include <gtest/gtest.h>

#include "platform/look/DesktopLook.h"

namespace selenar {
namespace {

TEST(GtkThemeNames, DarkByADarkPartOfTheName) {
  struct Case {
    const char* theme;
    bool dark;
  };
  // The word has to be a whole part of the name, set off by "-", "_" or ":", in either case and at
  // any place after the first part. "Darkish" and "Arc-Darker" merely begin a part with it and
  // stay light, while "HighContrastInverse" is dark without the word.
  for (const Case c : {Case{"Adwaita-dark", true}, Case{"Greybird-dark", true},
                       Case{"Greybird-dark-accessibility", true}, Case{"Arc-Dark", true}, Case{"Adwaita:dark", true},
                       Case{"Yaru_dark", true}, Case{"HighContrastInverse", true}, Case{"Adwaita", false},
                       Case{"Greybird", false}, Case{"Darkish", false}, Case{"Arc-Darker", false}, Case{"", false}}) {
    EXPECT_EQ(gtkThemeIsDark(c.theme), c.dark) << c.theme;
  }
}

TEST(DesktopLook, ThePreferenceComesBeforeTheThemesName) {
  struct Case {
    std::optional<unsigned> scheme;
    const char* theme;
    bool dark;
  };
  // 1 means dark and 2 means light, whatever the theme is called. 0, no value and the unknown 7
  // state no preference, so the theme's name decides.
  for (const Case c : {Case{1, "Adwaita", true}, Case{2, "Adwaita-dark", false}, Case{0, "Greybird-dark", true},
                       Case{0, "Greybird", false}, Case{std::nullopt, "Adwaita-dark", true},
                       Case{std::nullopt, "", false}, Case{7, "Arc-Dark", true}}) {
    // The 99 appears only in the failure message, to tell a missing preference from a real 0.
    EXPECT_EQ(looksDark(DesktopFacts{c.scheme, c.theme, {}, {}}), c.dark) << c.scheme.value_or(99) << " " << c.theme;
  }
}

TEST(DesktopLook, PalettesAreDarkAndLightWithReadableText) {
  for (const bool dark : {true, false}) {
    const QPalette palette = desktopPalette(dark);
    // Lightness runs from 0 to 255. Comparing the result with the flag checks both directions:
    // below 128 for dark, 128 or more for light.
    EXPECT_EQ(palette.color(QPalette::Window).lightness() < 128, dark);
    EXPECT_EQ(palette.color(QPalette::Base).lightness() < 128, dark);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
      const int gap = std::abs(palette.color(role).lightness() - palette.color(QPalette::Window).lightness());
      // With a window lightness of 40, for example, text must lie above 190 to pass.
      EXPECT_GT(gap, 150) << "role " << role << (dark ? " dark" : " light");
    }
    EXPECT_NE(palette.color(QPalette::Disabled, QPalette::Text), palette.color(QPalette::Active, QPalette::Text));
  }
}

TEST(GtkFontNames, AreFamilyStyleAndSize) {
  struct Case {
    const char* description;
    const char* family;
    double points;
    QFont::Weight weight;
    bool italic;
  };
  // Size and style words are taken from the end, and the rest is the family: "Sans Semi-Bold
  // Italic 12" leaves "Sans". "Book" is dropped as a normal weight, a trailing comma is not part
  // of the name, and in "Bold 10" the only word left stays the family rather than leaving none.
  for (const Case c :
       {Case{"Cantarell 11", "Cantarell", 11, QFont::Normal, false},
        Case{"Noto Sans Bold 10", "Noto Sans", 10, QFont::Bold, false},
        Case{"DejaVu Sans Book 9.5", "DejaVu Sans", 9.5, QFont::Normal, false},
        Case{"Sans Semi-Bold Italic 12", "Sans", 12, QFont::DemiBold, true},
        Case{"Ubuntu, 11", "Ubuntu", 11, QFont::Normal, false}, Case{"Bold 10", "Bold", 10, QFont::Normal, false}}) {
    const auto font = fontFromDescription(c.description);
    // The checks below dereference the result, so the test has to stop here when there is none.
    ASSERT_TRUE(font) << c.description;
    EXPECT_EQ(font->family(), c.family) << c.description;
    EXPECT_DOUBLE_EQ(font->pointSizeF(), c.points) << c.description;
    EXPECT_EQ(font->weight(), c.weight) << c.description;
    EXPECT_EQ(font->italic(), c.italic) << c.description;
  }
  EXPECT_EQ(fontFromDescription("Sans 14px")->pixelSize(), 14);
  EXPECT_FALSE(fontFromDescription(""));
  // A size without a family is no font.
  EXPECT_FALSE(fontFromDescription("  12 "));
}

TEST(OwnLook, NotWhereTheDesktopOrTheUserGivesQtOne) {
  struct Case {
    const char* desktop;
    const char* platformTheme;
    bool own;
  };
  // The desktop may be a list such as "ubuntu:GNOME". KDE and LXQt are left to Qt, and a platform
  // theme that is set wins on any desktop: XFCE changes from true to false with "gtk3".
  for (const Case c : {Case{"GNOME", "", true}, Case{"ubuntu:GNOME", "", true}, Case{"XFCE", "", true},
                       Case{"", "", true}, Case{"sway", "", true}, Case{"KDE", "", false}, Case{"LXQt", "", false},
                       Case{"XFCE", "gtk3", false}, Case{"GNOME", "qt6ct", false}}) {
    EXPECT_EQ(appliesOwnLook(c.desktop, c.platformTheme), c.own) << c.desktop << " / " << c.platformTheme;
  }
}

}  // namespace
}  // namespace selenar
