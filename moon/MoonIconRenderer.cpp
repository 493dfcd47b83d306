#include "moon/MoonIconRenderer.h"

#include <cmath>
#include <numbers>

namespace selenar::MoonIconRenderer {

namespace {

Path fullDisk(Point center, double radius) {
  const Point east{center.x + radius, center.y};
  return Path{{MoveTo{east}, ArcTo{center, radius, 0.0, 360.0}, ClosePath{}}};
}

// The inked half from pole to pole along the rim, then back along the terminator: the points
// (center.x + direction * k * sin θ, center.y - direction * r * cos θ) for θ = iπ/64. direction is
// +1 when the terminator runs from the bottom pole to the top (left half inked), -1 the other way.
Path halfWithTerminator(Point center, double radius, double k, bool rightHalf) {
  const Point top{center.x, center.y + radius};
  const Point bottom{center.x, center.y - radius};
  const double direction = rightHalf ? -1.0 : 1.0;

  Path path;
  path.elements.reserve(terminatorSegments + 4);
  if (rightHalf) {
    path.elements.push_back(MoveTo{bottom});
    path.elements.push_back(ArcTo{center, radius, -90.0, 90.0});
    path.elements.push_back(LineTo{top});
  } else {
    path.elements.push_back(MoveTo{top});
    path.elements.push_back(ArcTo{center, radius, 90.0, 270.0});
    path.elements.push_back(LineTo{bottom});
  }
  for (int i = 1; i <= terminatorSegments; ++i) {
    const double theta = (static_cast<double>(i) / terminatorSegments) * std::numbers::pi;
    path.elements.push_back(
        LineTo{{center.x + direction * k * std::sin(theta), center.y - direction * radius * std::cos(theta)}});
  }
  path.elements.push_back(ClosePath{});
  return path;
}

Color withAlpha(Color color, double alpha) {
  color.alpha = alpha;
  return color;
}

}  // namespace

Path inkedRegion(Point center, double radius, double illuminatedFraction, bool isWaxing, bool isDarkBackground) {
  const double f = illuminatedFraction;
  if (f <= lowerThreshold) return isDarkBackground ? Path{} : fullDisk(center, radius);
  if (f >= upperThreshold) return isDarkBackground ? fullDisk(center, radius) : Path{};

  // Signed horizontal semi-axis of the terminator, r(2p - 1), with p the inked fraction.
  const double k = isDarkBackground ? radius * ((f + f) - 1.0) : radius * (((1.0 - f) + (1.0 - f)) - 1.0);
  const bool rightHalf = isDarkBackground == isWaxing;
  return halfWithTerminator(center, radius, k, rightHalf);
}

bool isLitOnRight(bool isWaxing, View view) { return isWaxing == (view == View::northern); }

Color inkColor(bool isDarkBackground) {
  return isDarkBackground ? Color{1.0, 1.0, 1.0, 1.0} : Color{0.0, 0.0, 0.0, 1.0};
}

std::vector<DrawingOperation> drawingOperations(double illuminatedFraction, bool isWaxing, bool isDarkBackground,
                                                bool showHalo, View view) {
  const Color ink = inkColor(isDarkBackground);
  std::vector<DrawingOperation> operations;
  operations.reserve(3);

  if (showHalo) operations.push_back(StrokeOval{haloRect, strokeWidth, withAlpha(ink, haloAlpha)});
  const double r = showHalo ? diskRadiusWithHalo : diskRadius;

  // The stroke is centred on r - 0.5, so its outer edge meets the filled disk's edge at r.
  const double corner = (canvasCenter.x - r) + 0.5;
  const double side = (r - 0.5) + (r - 0.5);
  operations.push_back(StrokeOval{Rect{corner, corner, side, side}, strokeWidth, withAlpha(ink, outlineAlpha)});

  // The northern drawing of a Moon lit on the same side is the mirror image wanted.
  const bool litOnRight = isLitOnRight(isWaxing, view);
  operations.push_back(FillPath{inkedRegion(canvasCenter, r, illuminatedFraction, litOnRight, isDarkBackground), ink});
  return operations;
}

}  // namespace selenar::MoonIconRenderer
