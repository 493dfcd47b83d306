#pragma once

#include <variant>
#include <vector>

// The Moon icon as plain data: the outline of the inked part of the disk, and the ordered
// drawing operations of the 18 x 18 canvas. Coordinates have the y axis pointing up (origin at
// the bottom left); angles are degrees counter-clockwise from the positive x axis.
namespace selenar::MoonIconRenderer {

struct Point {
  double x = 0;
  double y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

// (x, y) is the bottom-left corner.
struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
};

struct MoveTo {
  Point point;
  friend bool operator==(const MoveTo&, const MoveTo&) = default;
};

struct LineTo {
  Point point;
  friend bool operator==(const LineTo&, const LineTo&) = default;
};

// A circular arc run counter-clockwise from startDegrees to endDegrees. When the path already has
// a current point, a straight line joins it to the arc's start; otherwise the arc starts a new
// figure at its start point.
struct ArcTo {
  Point center;
  double radius = 0;
  double startDegrees = 0;
  double endDegrees = 0;
  friend bool operator==(const ArcTo&, const ArcTo&) = default;
};

struct ClosePath {
  friend bool operator==(const ClosePath&, const ClosePath&) = default;
};

using PathElement = std::variant<MoveTo, LineTo, ArcTo, ClosePath>;

// A path filled with the non-zero winding rule. No elements paints nothing.
struct Path {
  std::vector<PathElement> elements;
  bool isEmpty() const { return elements.empty(); }
  friend bool operator==(const Path&, const Path&) = default;
};

// Components from 0 to 1.
struct Color {
  double red = 0;
  double green = 0;
  double blue = 0;
  double alpha = 1;
  friend bool operator==(const Color&, const Color&) = default;
};

// Strokes the ellipse inscribed in rect with a pen of lineWidth centred on the ellipse.
struct StrokeOval {
  Rect rect;
  double lineWidth = 1;
  Color color;
  friend bool operator==(const StrokeOval&, const StrokeOval&) = default;
};

struct FillPath {
  Path path;
  Color color;
  friend bool operator==(const FillPath&, const FillPath&) = default;
};

using DrawingOperation = std::variant<StrokeOval, FillPath>;

inline constexpr double lowerThreshold = 0.005;  // at or below: the Moon counts as new
inline constexpr double upperThreshold = 0.995;  // at or above: the Moon counts as full
inline constexpr int terminatorSegments = 64;

inline constexpr double canvasSize = 18.0;  // points, square
inline constexpr Point canvasCenter{9.0, 9.0};
inline constexpr double diskRadius = 8.0;
inline constexpr double diskRadiusWithHalo = 5.6;
inline constexpr Rect haloRect{1.5, 1.5, 15.0, 15.0};
inline constexpr double haloAlpha = 0.9;
inline constexpr double outlineAlpha = 0.35;
inline constexpr double strokeWidth = 1.0;

// Where the Moon is seen from. From the southern hemisphere it appears turned half a turn, so its
// lit side is mirrored: a waxing Moon is lit on the left. Phase, fraction and dates are the same.
enum class View { northern, southern };

// Whether the lit part of the disk lies on its right: a waxing Moon seen from the north, a
// waning one seen from the south.
bool isLitOnRight(bool isWaxing, View view);

// The outline of the part of the disk painted in ink: the lit part on a dark background, the
// unlit part on a light one. The full disk, an empty path, or half the disk with a half-ellipse
// terminator of 64 segments added (gibbous) or cut out (crescent). isWaxing is as seen from the
// north; drawingOperations mirrors it for the southern view.
Path inkedRegion(Point center, double radius, double illuminatedFraction, bool isWaxing, bool isDarkBackground);

// Opaque white on a dark background, opaque black on a light one.
Color inkColor(bool isDarkBackground);

// What the icon draws, in order (later operations lie on top): the halo ring when shown, the
// faint outline, then the inked region, lit on the side that view puts it.
std::vector<DrawingOperation> drawingOperations(double illuminatedFraction, bool isWaxing, bool isDarkBackground,
                                                bool showHalo, View view = View::northern);

}  // namespace selenar::MoonIconRenderer
