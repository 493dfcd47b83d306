/*
 * Turns each phase and view into drawing operations, paints them on a transparent image and
 * samples one point near the right rim and one near the left. The parameter table states which
 * side should be lit, and the test body derives both expected answers from that single value.
 * Every case is painted for a dark and for a light background, where the meaning of ink is
 * reversed, so litAt translates ink back into light before the comparison.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <ostream>

#include "moon/MoonIconRenderer.h"
#include "platform/icon/MoonIconPainter.h"
#include "tests/platform/icon/IconPixels.h"

// The icon drawn through the Qt painter in both views and read back: the lit part lies on the side
// each view names for every phase, on dark and light backgrounds.
namespace selenar {
namespace {

using MoonIconRenderer::View;
using testing::pixelAt;

constexpr int kSize = 180;  // ten pixels per canvas point
// 0.9 * 8 * 10 gives 72 pixels from the centre of the 180 pixel image, 18 pixels short of its
// edge.
constexpr double kNearTheRim = 0.9 * 8.0 * 10.0;

enum class LitSide { none, all, right, left };

struct Case {
  const char* phase;
  double f;
  bool waxing;
  View view;
  LitSide lit;
  // GoogleTest finds this friend through the argument's type and prints "NewMoon southern" for a
  // failing case instead of the raw bytes of the struct.
  friend void PrintTo(const Case& c, std::ostream* out) {
    *out << c.phase << (c.view == View::southern ? " southern" : " northern");
  }
};

QImage draw(const Case& c, bool dark) {
  QImage image(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
  // A QImage made from a size has uninitialised pixels, so without this fill the alpha read back
  // later could be leftover memory.
  image.fill(Qt::transparent);
  {
    // The inner block ends the painter before the image is read and returned; a QPainter must not
    // outlive or still be active on the device it paints on.
    QPainter painter(&image);
    paintMoonIcon(painter, QRectF(0, 0, kSize, kSize),
                  MoonIconDrawing(MoonIconRenderer::drawingOperations(c.f, c.waxing, dark, false, c.view)));
  }
  return testing::straightAlpha(image);
}

// Ink is the lit part on a dark background and the unlit part on a light one; the faint outline
// stays below the threshold.
bool litAt(const QImage& image, bool dark, double degrees) {
  // Half of the full alpha range is the limit: 128 and above counts as ink, 127 and below as none.
  const bool inked = qAlpha(pixelAt(image, kNearTheRim, degrees)) >= 128;
  return dark ? inked : !inked;
}

class SouthernViewPixels : public ::testing::TestWithParam<Case> {};

TEST_P(SouthernViewPixels, LightTheNamedSideNearTheRim) {
  const Case& c = GetParam();
  for (const bool dark : {true, false}) {
    SCOPED_TRACE(dark ? "dark background" : "light background");
    const QImage image = draw(c, dark);
    // For a case lit on the left, the dark image must have ink at 180 degrees and none at 0, and
    // the light image the reverse. Both give the same two answers here.
    EXPECT_EQ(litAt(image, dark, 0.0), c.lit == LitSide::all || c.lit == LitSide::right) << "right side";
    EXPECT_EQ(litAt(image, dark, 180.0), c.lit == LitSide::all || c.lit == LitSide::left) << "left side";
  }
}

// New and full moon expect the same result in both views, while the other six phases swap right
// and left between northern and southern. A renderer that ignored the view would fail exactly
// those six southern cases.
INSTANTIATE_TEST_SUITE_P(EightPhasesInBothViews, SouthernViewPixels,
                         ::testing::Values(Case{"NewMoon", 0.0, true, View::northern, LitSide::none},
                                           Case{"NewMoon", 0.0, true, View::southern, LitSide::none},
                                           Case{"WaxingCrescent", 0.25, true, View::northern, LitSide::right},
                                           Case{"WaxingCrescent", 0.25, true, View::southern, LitSide::left},
                                           Case{"FirstQuarter", 0.5, true, View::northern, LitSide::right},
                                           Case{"FirstQuarter", 0.5, true, View::southern, LitSide::left},
                                           Case{"WaxingGibbous", 0.75, true, View::northern, LitSide::right},
                                           Case{"WaxingGibbous", 0.75, true, View::southern, LitSide::left},
                                           Case{"FullMoon", 1.0, false, View::northern, LitSide::all},
                                           Case{"FullMoon", 1.0, false, View::southern, LitSide::all},
                                           Case{"WaningGibbous", 0.75, false, View::northern, LitSide::left},
                                           Case{"WaningGibbous", 0.75, false, View::southern, LitSide::right},
                                           Case{"LastQuarter", 0.5, false, View::northern, LitSide::left},
                                           Case{"LastQuarter", 0.5, false, View::southern, LitSide::right},
                                           Case{"WaningCrescent", 0.25, false, View::northern, LitSide::left},
                                           Case{"WaningCrescent", 0.25, false, View::southern, LitSide::right}),
                         [](const auto& info) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names and needs them to be unique, so phase and view are joined
                           // without the space PrintTo uses.
                           return std::string(info.param.phase) +
                                  (info.param.view == View::southern ? "Southern" : "Northern");
                         });

}  // namespace
}  // namespace selenar
