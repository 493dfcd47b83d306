/*
 * Parses XSETTINGS property data and compares the settings found by name. One test decodes what
 * the test manager encodes, and another decodes bytes written out by hand, so a mistake shared by
 * encoder and parser does not go unnoticed. The last test damages an encoded block in one place at
 * a time and expects no result at all, not a partial one.
 */
#include <QColor>

#include <gtest/gtest.h>

#include "platform/look/XSettings.h"
#include "tests/support/e2e/TestXSettingsManager.h"

namespace selenar {
namespace {

TEST(XSettings, ReadsWhatAManagerWritesInItsByteOrder) {
  const QByteArray data = e2e::encodeXSettings({{"Net/ThemeName", "Greybird-dark"}, {"Gtk/FontName", "Sans 10"}}, 7);
  const auto settings = parseXSettings(data);
  ASSERT_TRUE(settings);
  EXPECT_EQ(settings->at("Net/ThemeName").toString(), "Greybird-dark");
  EXPECT_EQ(settings->at("Gtk/FontName").toString(), "Sans 10");
}

// Written by hand, most significant byte first: an integer, a string whose name needs padding, a colour.
TEST(XSettings, ReadsBigEndianIntegersStringsAndColours) {
  // clang-format off
  const QByteArray data = QByteArray::fromHex(
      "01000000" "00000001" "00000003"
      "00000013" "4e65742f446f75626c65436c69636b54696d65" "00" "00000001" "00000190"  // Net/DoubleClickTime = 400
      "0100000d" "4e65742f5468656d654e616d65" "000000" "00000001" "00000005" "4164776169" "000000"  // Net/ThemeName = "Adwai"
      "0200000a" "4774682f436f6c6f7572" "0000" "00000001" "ffff" "8000" "0000" "ffff");  // Gth/Colour = #ff8000
  // clang-format on
  const auto settings = parseXSettings(data);
  ASSERT_TRUE(settings);
  EXPECT_EQ(settings->at("Net/DoubleClickTime").toInt(), 400);
  EXPECT_EQ(settings->at("Net/ThemeName").toString(), "Adwai");
  // The channels are 16 bits wide in the data; ffff, 8000 and 0000 come back as 255, 128 and 0.
  EXPECT_EQ(settings->at("Gth/Colour").value<QColor>().rgb(), QColor(255, 128, 0).rgb());
}

TEST(XSettings, RefusesWhatIsNotWellFormed) {
  const QByteArray whole = e2e::encodeXSettings({{"Net/ThemeName", "Adwaita-dark"}}, 1);
  struct Case {
    const char* name;
    QByteArray data;
  };
  QByteArray unknownType = whole;
  // The header takes 12 bytes, so byte 12 is the type of the first setting; the data above uses 0,
  // 1 and 2.
  unknownType[12] = 9;
  QByteArray badOrder = whole;
  badOrder[0] = 2;
  QByteArray moreThanThere = whole;
  // The count starts at byte 8. Little endian it becomes 5, big endian 0x05000001; both exceed the
  // one setting present.
  moreThanThere[8] = 5;
  // The bare header still announces one setting. The value "Adwaita-dark" is 12 bytes and needs no
  // padding, so chopping four bytes removes real text.
  for (const Case& c : {Case{"empty", {}}, Case{"header only", whole.left(12)},
                        Case{"cut in the value", whole.chopped(4)}, Case{"unknown type", unknownType},
                        Case{"byte order 2", badOrder}, Case{"counts more settings than it holds", moreThanThere}}) {
    EXPECT_FALSE(parseXSettings(c.data)) << c.name;
  }
  EXPECT_TRUE(parseXSettings(e2e::encodeXSettings({}, 1))) << "no settings at all is well formed";
}

}  // namespace
}  // namespace selenar
