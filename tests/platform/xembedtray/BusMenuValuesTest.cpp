// The values an X11-tray helper reads over the bus, in the form Qt takes them.
#include <QDBusMetaType>
#include <QKeySequence>

#include <gtest/gtest.h>

#include "platform/tray/StatusItemBusTypes.h"
#include "platform/xembedtray/BusMenuValues.h"
#include "platform/xembedtray/BusNames.h"
#include "platform/xembedtray/StatusItemClient.h"

namespace selenar::testing {
namespace {

// `name` ends up in the test's own name, where gtest takes only letters, digits and underscores
// and wants each one different within the suite.
struct LabelCase {
  const char* name;
  QString label;
  QString text;
};

class MenuLabel : public ::testing::TestWithParam<LabelCase> {};

TEST_P(MenuLabel, BecomesTheActionText) { EXPECT_EQ(qtTextOfMenuLabel(GetParam().label), GetParam().text); }

// In a bus label an underscore marks the mnemonic and a doubled one is a literal underscore; in Qt
// the ampersand plays that part, so a literal "&" has to be doubled. Read from the left, "a___b"
// gives one literal underscore from the first pair, then a marker before "b": "a_&b". An
// underscore at the very end has no letter to mark and stays as text.
INSTANTIATE_TEST_SUITE_P(Cases, MenuLabel,
                         ::testing::Values(LabelCase{"Plain", "Quit Selenar", "Quit Selenar"},
                                           LabelCase{"DoubledUnderscore", "Sub__menu", "Sub_menu"},
                                           LabelCase{"Mnemonic", "_File", "&File"},
                                           LabelCase{"Ampersand", "Quit & Leave", "Quit && Leave"},
                                           LabelCase{"TrailingUnderscore", "end_", "end_"},
                                           LabelCase{"ThreeUnderscores", "a___b", "a_&b"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ShortcutCase {
  const char* name;
  // A list of key presses, each a list of names with the modifiers first and the key last. The
  // cases hold one press or none.
  MenuShortcut keys;
  QKeySequence sequence;
};

class MenuShortcutValue : public ::testing::TestWithParam<ShortcutCase> {};

TEST_P(MenuShortcutValue, BecomesTheKeySequence) {
  registerStatusItemBusTypes();
  EXPECT_EQ(keySequenceOfMenuShortcut(QVariant::fromValue(GetParam().keys)), GetParam().sequence);
}

// One unknown name voids the whole shortcut. If "Hyper" were merely skipped, {"Hyper", "q"} would
// turn into plain Q, and typing that letter would choose the entry.
INSTANTIATE_TEST_SUITE_P(
    Cases, MenuShortcutValue,
    ::testing::Values(ShortcutCase{"ControlQ", {{"Control", "q"}}, QKeySequence(Qt::CTRL | Qt::Key_Q)},
                      ShortcutCase{"ModifiersAndAFunctionKey",
                                   {{"Control", "Shift", "Alt", "F1"}},
                                   QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::ALT | Qt::Key_F1)},
                      ShortcutCase{"SuperIsMeta", {{"Super", "a"}}, QKeySequence(Qt::META | Qt::Key_A)},
                      ShortcutCase{"None", {}, QKeySequence()},
                      ShortcutCase{"UnknownModifier", {{"Hyper", "q"}}, QKeySequence()},
                      ShortcutCase{"UnknownKey", {{"Control", "nosuchkey"}}, QKeySequence()}),
    [](const auto& info) { return std::string(info.param.name); });

struct BusNameCase {
  const char* name;
  QString busName;
  bool valid;
};

class BusName : public ::testing::TestWithParam<BusNameCase> {};

TEST_P(BusName, IsTakenOnlyInTheFormTheBusAccepts) { EXPECT_EQ(isBusName(GetParam().busName), GetParam().valid); }

// D-Bus wants at least two elements parted by dots in a well-known name, none of them empty or
// starting with a digit. Only a unique name, the kind with a leading colon, may have digits there,
// as in ":1.42". The limit is 255 characters; the last case has 2 + 255 = 257.
INSTANTIATE_TEST_SUITE_P(Cases, BusName,
                         ::testing::Values(BusNameCase{"Unique", ":1.42", true},
                                           BusNameCase{"WellKnown", "org.kde.StatusNotifierItem-12-1", true},
                                           BusNameCase{"Empty", "", false}, BusNameCase{"OneElement", "selenar", false},
                                           BusNameCase{"EmptyElement", "org..example", false},
                                           BusNameCase{"LeadingDigit", "org.1example", false},
                                           BusNameCase{"Space", "org.example name", false},
                                           BusNameCase{"Option", "--item", false},
                                           BusNameCase{"TooLong", "a." + QString(255, 'b'), false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(IconPixmapImage, ReadsNetworkByteOrderArgb) {
  // Two pixels: opaque red, then half-transparent blue.
  const IconPixmap pixmap{2, 1, QByteArray("\xff\xff\x00\x00\x80\x00\x00\xff", 8)};
  // The length 8 is given to the byte array because the literal holds zero bytes, which would
  // otherwise end it early.
  const QImage image = imageOfIconPixmap(pixmap);
  ASSERT_EQ(image.size(), QSize(2, 1));
  EXPECT_EQ(image.pixel(0, 0), qRgba(255, 0, 0, 255));
  // The bytes 80 00 00 ff are alpha 128, red 0, green 0, blue 255. Taken as a native word on a
  // little-endian machine they would be 0xff000080, an opaque darker blue, so this pixel shows
  // whether the byte order was converted.
  EXPECT_EQ(image.pixel(1, 0), qRgba(0, 0, 255, 128));
}

struct BadPixmapCase {
  const char* name;
  IconPixmap pixmap;
};

class BadIconPixmap : public ::testing::TestWithParam<BadPixmapCase> {};

TEST_P(BadIconPixmap, IsNoImage) { EXPECT_TRUE(imageOfIconPixmap(GetParam().pixmap).isNull()); }

// A pixmap needs exactly width * height * 4 bytes with both sides above zero. The sides are tested
// on their own account: -1 * -4 * 4 is 16, just the number of bytes given, and 0 * 1 * 4 matches
// the empty array. The huge case needs 40,000,000,000 bytes, more than a 32-bit int holds, so the
// product has to be formed without overflow.
INSTANTIATE_TEST_SUITE_P(Cases, BadIconPixmap,
                         ::testing::Values(BadPixmapCase{"TooFewBytes", {2, 2, QByteArray(15, '\xff')}},
                                           BadPixmapCase{"TooManyBytes", {1, 1, QByteArray(5, '\xff')}},
                                           BadPixmapCase{"NoWidth", {0, 1, QByteArray()}},
                                           BadPixmapCase{"NegativeSide", {-1, -4, QByteArray(16, '\xff')}},
                                           BadPixmapCase{"Huge", {100000, 100000, QByteArray()}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace selenar::testing
