/*
 * Checks the ordered list of drawing steps for the moon icon: an optional halo ring, a faint
 * outline, then the filled region. The order and the concrete type of each step are part of the
 * contract, since the tests read them by index with std::get. The shape of the fill is taken from
 * inkedRegion and not checked again here.
 */
#include <gtest/gtest.h>

#include "moon/MoonIconRenderer.h"

namespace selenar {
namespace {

using namespace MoonIconRenderer;

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kBlack{0, 0, 0, 1};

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

    const auto& outline = std::get<StrokeOval>(operations[0]);
    // Centre 9 and radius 7.5. The 1-wide stroke reaches out to 8.0, exactly the radius of the
    // fill below.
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
    // The smaller outline has radius 10.2 / 2 = 5.1 and its stroke reaches 5.6, again the fill's
    // radius. 3.9 and 10.2 are not exact in binary, hence the tolerant comparison.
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
  // A new moon on a dark bar still yields the fill step, at index 1, but with an empty path.
  EXPECT_TRUE(std::get<FillPath>(drawingOperations(0.0, true, true, false)[1]).path.isEmpty());
  EXPECT_EQ(std::get<FillPath>(drawingOperations(0.0, true, false, false)[1]).path,
            inkedRegion({9, 9}, 8.0, 0.0, true, false));
  EXPECT_FALSE(std::get<FillPath>(drawingOperations(0.0, true, false, false)[1]).path.isEmpty());
  EXPECT_TRUE(std::get<FillPath>(drawingOperations(1.0, true, false, false)[1]).path.isEmpty());
}

}  // namespace
}  // namespace selenar
