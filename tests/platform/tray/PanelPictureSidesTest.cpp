/*
 * Compares panelPictureSides with a table: each row gives a desktop string, a ratio and the exact
 * list of sides expected, in order.
 */
#include <gtest/gtest.h>

#include "platform/tray/PanelPictureSides.h"

namespace selenar::testing {
namespace {

struct SidesCase {
  const char* name;
  const char* desktop;
  double ratio;
  QList<int> sides;
};

class PanelPictureSides : public ::testing::TestWithParam<SidesCase> {};

TEST_P(PanelPictureSides, AreThoseThePanelDraws) {
  EXPECT_EQ(panelPictureSides(GetParam().desktop, GetParam().ratio), GetParam().sides);
}

// At ratio 2.0 GNOME's 16 and 32 become 32 and 64. KDE's 22 becomes 44 at 1.5 as well as at 2.0,
// never 33. "KDEX:GNOMEY" must give the 44 of an empty desktop, so a name matches only as a whole.
INSTANTIATE_TEST_SUITE_P(
    Desktops, PanelPictureSides,
    ::testing::Values(SidesCase{"Gnome", "GNOME", 1.0, {16, 32}},
                      SidesCase{"UbuntuGnome", "ubuntu:GNOME", 1.0, {16, 32}},
                      SidesCase{"GnomeKnownAtScaleTwo", "GNOME", 2.0, {32, 64}}, SidesCase{"Plasma", "KDE", 1.0, {22}},
                      SidesCase{"PlasmaAtScaleTwo", "KDE", 2.0, {44}},
                      SidesCase{"PlasmaAtOneAndAHalf", "KDE", 1.5, {44}}, SidesCase{"Xfce", "XFCE", 1.0, {44}},
                      SidesCase{"XfceAtScaleThree", "XFCE", 3.0, {66}}, SidesCase{"Sway", "sway", 1.0, {44}},
                      SidesCase{"NoneSaid", "", 1.0, {44}}, SidesCase{"OnlyPartOfAName", "KDEX:GNOMEY", 1.0, {44}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace selenar::testing
