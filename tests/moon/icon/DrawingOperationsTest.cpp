/*
 * Checks the list of drawing steps for the moon icon: which steps there are, their order, their
 * sizes and their colours. The list holds an optional halo ring, then the disk's outline, then a
 * filled path, and the tests reach each step by its position. The shape of the fill is taken from
 * inkedRegion and not examined here. The last tests compare northern and southern views by
 * flattening both fills to polygons and comparing area and centroid.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "moon/MoonIconRenderer.h"
#include "tests/moon/icon/PathGeometry.h"

namespace selenar {
namespace {

using namespace MoonIconRenderer;

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kBlack{0, 0, 0, 1};

// The colour is taken by value, so the shared constants stay opaque.
Color alpha(Color color, double a) {
  color.alpha = a;
  return color;
}

TEST(InkColor, IsOpaqueWhiteOnDarkAndOpaqueBlackOnLight) {
  EXPECT_EQ(inkColor(true), kWhite);
  EXPECT_EQ(inkColor(false), kBlack);
}

TEST(DrawingOperations, WithoutHaloAreTheOutlineAtRadiusSevenAndAHalfThenTheFill) {
  for (const bool dark : {true, false}) {
    const Color ink = dark ? kWhite : kBlack;
    const auto operations = drawingOperations(0.3, true, dark, false);
    ASSERT_EQ(operations.size(), 2u);

    // std::get throws if the step is of another kind, so these accesses also check the order of
    // the list.
    const auto& outline = std::get<StrokeOval>(operations[0]);
    // The square from 1.5 to 16.5 holds a circle of radius 7.5 about (9, 9). A line of width 1 on
    // it reaches out to 8, the radius of the fill, so the two share an outer edge.
    EXPECT_EQ(outline.rect, (Rect{1.5, 1.5, 15.0, 15.0}));
    EXPECT_EQ(outline.lineWidth, 1.0);
    EXPECT_EQ(outline.color, alpha(ink, 0.35));

    const auto& fill = std::get<FillPath>(operations[1]);
    EXPECT_EQ(fill.color, ink);
    EXPECT_EQ(fill.path, inkedRegion({9, 9}, 8.0, 0.3, true, dark));
  }
}

TEST(DrawingOperations, WithHaloAreTheRingThenTheSmallerOutlineThenTheSmallerFill) {
  for (const bool dark : {true, false}) {
    const Color ink = dark ? kWhite : kBlack;
    const auto operations = drawingOperations(0.7, false, dark, true);
    ASSERT_EQ(operations.size(), 3u);

    const auto& halo = std::get<StrokeOval>(operations[0]);
    EXPECT_EQ(halo.rect, (Rect{1.5, 1.5, 15.0, 15.0}));
    EXPECT_EQ(halo.lineWidth, 1.0);
    EXPECT_EQ(halo.color, alpha(ink, 0.9));

    const auto& outline = std::get<StrokeOval>(operations[1]);
    // The fill's radius shrinks to 5.6 to leave room for the ring. The outline again runs half a
    // line width inside it, at 5.1, so its box starts at 9 - 5.1 = 3.9 and is 10.2 wide.
    EXPECT_DOUBLE_EQ(outline.rect.x, 3.9);
    EXPECT_DOUBLE_EQ(outline.rect.y, 3.9);
    EXPECT_DOUBLE_EQ(outline.rect.width, 10.2);
    EXPECT_DOUBLE_EQ(outline.rect.height, 10.2);
    EXPECT_EQ(outline.lineWidth, 1.0);
    EXPECT_EQ(outline.color, alpha(ink, 0.35));

    const auto& fill = std::get<FillPath>(operations[2]);
    EXPECT_EQ(fill.color, ink);
    EXPECT_EQ(fill.path, inkedRegion({9, 9}, 5.6, 0.7, false, dark));
  }
}

TEST(DrawingOperations, NewMoonFillsNothingOnDarkAndTheWholeDiskOnLight) {
  // White ink paints the lit part and black ink the unlit part, so a new moon gives an empty fill
  // on dark and a whole disk on light. The empty fill still takes its place in the list, which
  // keeps the positions fixed.
  EXPECT_TRUE(std::get<FillPath>(drawingOperations(0.0, true, true, false)[1]).path.isEmpty());
  EXPECT_EQ(std::get<FillPath>(drawingOperations(0.0, true, false, false)[1]).path,
            inkedRegion({9, 9}, 8.0, 0.0, true, false));
  EXPECT_FALSE(std::get<FillPath>(drawingOperations(0.0, true, false, false)[1]).path.isEmpty());
  EXPECT_TRUE(std::get<FillPath>(drawingOperations(1.0, true, false, false)[1]).path.isEmpty());
}

}  // namespace
}  // namespace selenar

namespace selenar {
namespace {

using namespace MoonIconRenderer;

struct PhaseCase {
  const char* name;
  double f;
  bool waxing;
};

// One representative of each of the eight phases.
constexpr PhaseCase kEightPhases[] = {
    {"newMoon", 0.0, true},        {"waxingCrescent", 0.25, true},  {"firstQuarter", 0.5, true},
    {"waxingGibbous", 0.75, true}, {"fullMoon", 1.0, false},        {"waningGibbous", 0.75, false},
    {"lastQuarter", 0.5, false},   {"waningCrescent", 0.25, false},
};

TEST(SouthernView, PutsTheLitSideOfAWaxingMoonOnTheLeft) {
  // Seen from the south the Moon appears turned over, so the lit side changes hands for both
  // directions.
  EXPECT_TRUE(isLitOnRight(true, View::northern));
  EXPECT_FALSE(isLitOnRight(false, View::northern));
  EXPECT_FALSE(isLitOnRight(true, View::southern));
  EXPECT_TRUE(isLitOnRight(false, View::southern));
}

TEST(SouthernView, IsTheNorthernDrawingMirroredLeftToRight) {
  for (const auto& phase : kEightPhases) {
    for (const bool dark : {true, false}) {
      for (const bool halo : {true, false}) {
        SCOPED_TRACE(::testing::Message() << phase.name << " dark=" << dark << " halo=" << halo);
        const auto north = drawingOperations(phase.f, phase.waxing, dark, halo, View::northern);
        const auto south = drawingOperations(phase.f, phase.waxing, dark, halo, View::southern);
        // The sizes must match before the loop, which uses one index for both lists and stops
        // short of the fill at the end.
        ASSERT_EQ(north.size(), south.size());
        // The halo and the outline are centred, so they stay as they are.
        for (std::size_t i = 0; i + 1 < north.size(); ++i) EXPECT_EQ(north[i], south[i]);

        const auto& northFill = std::get<FillPath>(north.back());
        const auto& southFill = std::get<FillPath>(south.back());
        EXPECT_EQ(northFill.color, southFill.color);
        ASSERT_EQ(northFill.path.isEmpty(), southFill.path.isEmpty());
        // An empty path encloses no area, so it has no centroid to compare.
        if (northFill.path.isEmpty()) continue;
        const auto northOutline = testing::flatten(northFill.path);
        const auto southOutline = testing::flatten(southFill.path);
        // Mirroring can reverse the direction in which an outline runs, and with it the sign of
        // the area, so only the magnitudes are compared.
        EXPECT_NEAR(std::abs(testing::signedArea(southOutline)), std::abs(testing::signedArea(northOutline)), 1e-9);
        const Point northCentroid = testing::centroid(northOutline);
        const Point southCentroid = testing::centroid(southOutline);
        // A mirror about the vertical midline sends x to canvasSize - x and leaves y alone.
        EXPECT_NEAR(southCentroid.x, canvasSize - northCentroid.x, 1e-9);
        EXPECT_NEAR(southCentroid.y, northCentroid.y, 1e-9);
      }
    }
  }
}

TEST(SouthernView, IsTheDefaultViewNorthern) {
  EXPECT_EQ(drawingOperations(0.3, true, true, false), drawingOperations(0.3, true, true, false, View::northern));
}

}  // namespace
}  // namespace selenar
