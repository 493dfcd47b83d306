/*
 * Checks the shape of the inked part of the moon disk: a whole circle, nothing, or an outline made
 * of half the rim and a half-elliptical terminator. On a dark background the lit share is inked,
 * on a light one the unlit share, and both the side and the curve of the outline follow from that.
 * Some tests inspect the path's elements one by one; others flatten it to a polygon and measure
 * area and centroid. The helpers below restate the expected share and side without using the
 * renderer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>
#include <sstream>
#include <string>

#include "moon/MoonIconRenderer.h"
#include "tests/moon/icon/PathGeometry.h"

namespace selenar {
namespace {

using namespace MoonIconRenderer;
using testing::centroid;
using testing::flatten;
using testing::signedArea;

// The centre is off the origin with two different coordinates, and the radius is not 1, so a
// missing offset or scale, or swapped axes, changes the result.
constexpr Point kCenter{3.0, -2.0};
constexpr double kRadius = 5.0;

enum class Form { fullDisk, empty, outline };

// A whole disk is a move, an arc and a close, three elements in all. An outline also has an arc in
// second place, so the element count is what tells them apart.
Form formOf(const Path& path) {
  if (path.isEmpty()) return Form::empty;
  if (path.elements.size() == 3 && std::holds_alternative<ArcTo>(path.elements[1])) return Form::fullDisk;
  return Form::outline;
}

double inkedFraction(double f, bool dark) { return dark ? f : 1.0 - f; }
// A waxing moon is lit on the right. On dark that half is inked; on light the ink goes to the
// unlit left, so the side is right exactly when both flags agree.
bool rightHalfInked(bool dark, bool waxing) { return dark == waxing; }

// The terminator point θ = iπ/64 from the first pole.
Point terminatorPoint(const Path& path, int i) { return std::get<LineTo>(path.elements.at(2 + i)).point; }

struct ThresholdCase {
  double f;
  bool dark;
  Form form;
  friend void PrintTo(const ThresholdCase& c, std::ostream* out) {
    *out << "f=" << c.f << (c.dark ? " dark" : " light");
  }
};

class InkedRegionThresholds : public ::testing::TestWithParam<ThresholdCase> {};

TEST_P(InkedRegionThresholds, GiveTheFormForEitherDirection) {
  const auto& c = GetParam();
  // The direction only chooses a side, so it must not affect which form appears. Shares up to
  // 0.005 and from 0.995 collapse to nothing or a whole disk, limits included, while 0.006 and
  // 0.994 still give an outline.
  for (const bool waxing : {true, false}) {
    EXPECT_EQ(formOf(inkedRegion(kCenter, kRadius, c.f, waxing, c.dark)), c.form)
        << "f=" << c.f << " dark=" << c.dark << " waxing=" << waxing;
  }
}

INSTANTIATE_TEST_SUITE_P(
    AtAndAroundTheLimits, InkedRegionThresholds,
    ::testing::Values(ThresholdCase{0.0, false, Form::fullDisk}, ThresholdCase{0.0, true, Form::empty},
                      ThresholdCase{0.003, false, Form::fullDisk}, ThresholdCase{0.003, true, Form::empty},
                      ThresholdCase{0.005, false, Form::fullDisk}, ThresholdCase{0.005, true, Form::empty},
                      ThresholdCase{0.006, true, Form::outline}, ThresholdCase{0.006, false, Form::outline},
                      ThresholdCase{0.994, true, Form::outline}, ThresholdCase{0.994, false, Form::outline},
                      ThresholdCase{0.995, true, Form::fullDisk}, ThresholdCase{0.995, false, Form::empty},
                      ThresholdCase{0.999, true, Form::fullDisk}, ThresholdCase{0.999, false, Form::empty},
                      ThresholdCase{1.0, true, Form::fullDisk}, ThresholdCase{1.0, false, Form::empty}),
    [](const auto& info) {
      std::ostringstream name;
      // The name may hold no decimal point, so 0.003 on dark becomes F3PerMilleDark. Rounding
      // rather than truncating keeps a product that falls just short of a whole number from losing
      // one.
      name << "F" << std::lround(info.param.f * 1000) << "PerMille" << (info.param.dark ? "Dark" : "Light");
      return name.str();
    });

TEST(InkedRegion, FullDiskIsTheInscribedCircle) {
  // On light the unlit share is 0.999, past the upper limit, so the whole circle is drawn and not
  // a shape with a sliver missing.
  const Path disk = inkedRegion(kCenter, kRadius, 0.001, true, false);
  ASSERT_EQ(disk.elements.size(), 3u);
  EXPECT_EQ(std::get<MoveTo>(disk.elements[0]).point, (Point{kCenter.x + kRadius, kCenter.y}));
  EXPECT_EQ(std::get<ArcTo>(disk.elements[1]), (ArcTo{kCenter, kRadius, 0.0, 360.0}));
  EXPECT_TRUE(std::holds_alternative<ClosePath>(disk.elements[2]));
  // The arc runs counter-clockwise from 0 to 360 degrees, which gives a positive area. Flattening
  // replaces it by chords, hence the tolerance.
  EXPECT_NEAR(signedArea(flatten(disk)), std::numbers::pi * kRadius * kRadius, 1e-3);
}

struct HalfCase {
  bool dark;
  bool waxing;
  // The expected side is written out for each case, which keeps this test independent of
  // rightHalfInked.
  bool rightHalf;
  friend void PrintTo(const HalfCase& c, std::ostream* out) {
    *out << (c.dark ? "dark" : "light") << (c.waxing ? " waxing" : " waning");
  }
};

class InkedRegionHalves : public ::testing::TestWithParam<HalfCase> {};

// The rim of the inked half from pole to pole, then 64 terminator points back to the first pole.
TEST_P(InkedRegionHalves, RunAlongTheRimThenBackAlongTheTerminator) {
  const auto& c = GetParam();
  const Path path = inkedRegion(kCenter, kRadius, 0.3, c.waxing, c.dark);
  // The count is the move, the arc and the line to the second pole, then 64 terminator points,
  // then the close: 68 elements.
  ASSERT_EQ(path.elements.size(), 3u + 64u + 1u);

  const Point top{kCenter.x, kCenter.y + kRadius};
  const Point bottom{kCenter.x, kCenter.y - kRadius};
  // Either half is traced counter-clockwise: the right one from the bottom pole at -90 degrees up
  // to 90, the left one from the top pole at 90 down to 270.
  const Point first = c.rightHalf ? bottom : top;
  const Point second = c.rightHalf ? top : bottom;
  EXPECT_EQ(std::get<MoveTo>(path.elements[0]).point, first);
  EXPECT_EQ(std::get<ArcTo>(path.elements[1]),
            c.rightHalf ? (ArcTo{kCenter, kRadius, -90.0, 90.0}) : (ArcTo{kCenter, kRadius, 90.0, 270.0}));
  EXPECT_EQ(std::get<LineTo>(path.elements[2]).point, second);
  const Point last = terminatorPoint(path, 64);
  // The sine of pi in doubles is about 1.2e-16 and not 0, so x only comes close to the pole, while
  // the cosine is exactly -1 and y matches.
  EXPECT_NEAR(last.x, first.x, 1e-12);
  EXPECT_DOUBLE_EQ(last.y, first.y);
  EXPECT_TRUE(std::holds_alternative<ClosePath>(path.elements.back()));

  // Every terminator point lies on the half ellipse with semi-axes |k| and r.
  const double k = kRadius * (2 * inkedFraction(0.3, c.dark) - 1);
  for (int i = 1; i <= 64; ++i) {
    const Point p = terminatorPoint(path, i);
    const double u = (p.x - kCenter.x) / k, v = (p.y - kCenter.y) / kRadius;
    EXPECT_NEAR(u * u + v * v, 1.0, 1e-12) << "point " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(ByBackgroundAndDirection, InkedRegionHalves,
                         ::testing::Values(HalfCase{true, true, true}, HalfCase{true, false, false},
                                           HalfCase{false, true, false}, HalfCase{false, false, true}),
                         [](const auto& info) {
                           return std::string(info.param.dark ? "Dark" : "Light") +
                                  (info.param.waxing ? "Waxing" : "Waning");
                         });

TEST(InkedRegion, HalfLitIsTheStraightHalfOnEitherBackground) {
  for (const bool dark : {true, false}) {
    for (const bool waxing : {true, false}) {
      const Path path = inkedRegion(kCenter, kRadius, 0.5, waxing, dark);
      // At one half the semi-axis is exactly 0, so each terminator point must sit on the vertical
      // diameter without any tolerance.
      for (int i = 1; i <= 64; ++i) EXPECT_EQ(terminatorPoint(path, i).x, kCenter.x) << "point " << i;
      const auto polygon = flatten(path);
      EXPECT_NEAR(signedArea(polygon), std::numbers::pi * kRadius * kRadius / 2, 1e-3);
      EXPECT_EQ(centroid(polygon).x > kCenter.x, rightHalfInked(dark, waxing)) << dark << waxing;
    }
  }
}

struct TerminatorCase {
  std::string name;
  double f;
  bool dark;
  bool waxing;
  bool rightHalf;
  // It equals 2p - 1 for an inked share p: a quarter-lit moon gives -0.5 on dark, where p is 0.25,
  // and 0.5 on light, where p is 0.75. Negative means a crescent, positive a shape larger than
  // half.
  double kOverR;      // the terminator's signed horizontal semi-axis
  double midHeightX;  // where the terminator crosses the horizontal diameter, in radii from the centre
  friend void PrintTo(const TerminatorCase& c, std::ostream* out) { *out << c.name; }
};

class InkedRegionTerminator : public ::testing::TestWithParam<TerminatorCase> {};

TEST_P(InkedRegionTerminator, CrossesTheDiameterWhereTheFractionPutsIt) {
  const auto& c = GetParam();
  const Path path = inkedRegion(kCenter, kRadius, c.f, c.waxing, c.dark);
  ASSERT_EQ(formOf(path), Form::outline);
  EXPECT_EQ(std::get<MoveTo>(path.elements[0]).point.y, c.rightHalf ? kCenter.y - kRadius : kCenter.y + kRadius);
  // Point 32 of 64 is at a right angle, where the sine is 1, so it shows the terminator's full
  // horizontal reach.
  const Point middle = terminatorPoint(path, 32);
  EXPECT_NEAR(middle.y, kCenter.y, 1e-12);
  EXPECT_NEAR((middle.x - kCenter.x) / kRadius, c.midHeightX, 1e-12);
  // Right half: x = cx - k sin θ; left half: x = cx + k sin θ.
  EXPECT_NEAR(c.rightHalf ? -c.midHeightX : c.midHeightX, c.kOverR, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(NamedFractions, InkedRegionTerminator,
                         ::testing::Values(
                             // Dark bar, waxing quarter-lit: a crescent on the right from cx + r/2 to the rim.
                             TerminatorCase{"QuarterDarkWaxing", 0.25, true, true, true, -0.5, 0.5},
                             TerminatorCase{"QuarterDarkWaning", 0.25, true, false, false, -0.5, -0.5},
                             // Light bar: the unlit three quarters, the left half plus a bulge to cx + r/2.
                             TerminatorCase{"QuarterLightWaxing", 0.25, false, true, false, 0.5, 0.5},
                             TerminatorCase{"QuarterLightWaning", 0.25, false, false, true, 0.5, -0.5},
                             // Just above the lower limit on a dark bar: a thin crescent, not nothing.
                             TerminatorCase{"ThinCrescentDark", 0.006, true, true, true, -0.988, 0.988},
                             TerminatorCase{"ThinGibbousLight", 0.994, false, true, false, -0.988, -0.988}),
                         [](const auto& info) { return info.param.name; });

// Filling the outline paints p of the disk, on the side the direction and background name.
TEST(InkedRegion, AreaIsTheInkedFractionOfTheDiskOnTheInkedSide) {
  for (const bool dark : {true, false}) {
    for (const bool waxing : {true, false}) {
      // From 1 to 99 percent all shares stay clear of the limits at 0.005 and 0.995, so each path
      // is an outline.
      for (int percent = 1; percent <= 99; ++percent) {
        const double f = percent / 100.0;
        const auto polygon = flatten(inkedRegion(kCenter, kRadius, f, waxing, dark));
        // The half disk has area πr²/2 and the half ellipse adds πrk/2, with k = r(2p - 1). The
        // sum is πr²p, which is why the area ratio must equal p. For p = 0.25 the ellipse takes
        // away half of the half disk.
        const double p = inkedFraction(f, dark);
        SCOPED_TRACE(::testing::Message() << "f=" << f << " dark=" << dark << " waxing=" << waxing);
        // 64 chords of a half ellipse fall short of it by under 0.05 % of its area.
        EXPECT_NEAR(signedArea(polygon) / (std::numbers::pi * kRadius * kRadius), p, 5e-4);
        if (std::abs(p - 0.5) > 1e-9) {
          EXPECT_EQ(centroid(polygon).x > kCenter.x, rightHalfInked(dark, waxing));
        }
        for (const Point& point : polygon) {
          // The rim points lie on the circle itself, so rounding needs a small margin. The
          // terminator stays inside because its semi-axis is never longer than the radius.
          EXPECT_LE(std::hypot(point.x - kCenter.x, point.y - kCenter.y), kRadius + 1e-9);
        }
      }
    }
  }
}

}  // namespace
}  // namespace selenar
