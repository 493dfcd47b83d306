/*
 * Turns a path into a list of points and integrates over the polygon they form. The result of
 * flatten feeds signedArea and centroid, which both join the last point back to the first, so a
 * path needs no closing element. Points of all elements land in one list, so a second MoveTo
 * continues the same polygon.
 */
#pragma once

#include <cmath>
#include <numbers>
#include <variant>
#include <vector>

#include "moon/MoonIconRenderer.h"

// Measures a path independently of any drawing library: arcs become fine polygons, then
// shoelace area and centroid.
namespace selenar::testing {

using MoonIconRenderer::Path;
using MoonIconRenderer::Point;

// More steps per degree bring the polygon nearer to the true arc; at 4, a quarter circle becomes
// 360 chords.
inline std::vector<Point> flatten(const Path& path, int stepsPerDegree = 4) {
  std::vector<Point> points;
  for (const auto& element : path.elements) {
    if (const auto* move = std::get_if<MoonIconRenderer::MoveTo>(&element)) {
      points.push_back(move->point);
    } else if (const auto* line = std::get_if<MoonIconRenderer::LineTo>(&element)) {
      points.push_back(line->point);
    } else if (const auto* arc = std::get_if<MoonIconRenderer::ArcTo>(&element)) {
      const double sweep = arc->endDegrees - arc->startDegrees;
      // The absolute value lets a clockwise arc, whose sweep is negative, get a positive step
      // count.
      const int steps = static_cast<int>(std::ceil(std::abs(sweep) * stepsPerDegree));
      // Both ends are included, so the arc meets its neighbours exactly. A start equal to the
      // point before adds nothing to the area, since the cross product of equal points is 0.
      for (int i = 0; i <= steps; ++i) {
        const double degrees = arc->startDegrees + sweep * i / steps;
        const double radians = degrees * std::numbers::pi / 180.0;
        points.push_back(
            {arc->center.x + arc->radius * std::cos(radians), arc->center.y + arc->radius * std::sin(radians)});
      }
    }
  }
  return points;
}

// Positive for a counter-clockwise outline.
inline double signedArea(const std::vector<Point>& polygon) {
  double twice = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Point& a = polygon[i];
    // The modulo closes the outline. For the square (0,0), (1,0), (1,1), (0,1) the terms are 0, 1,
    // 1, 0, which gives an area of 1.
    const Point& b = polygon[(i + 1) % polygon.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return twice / 2;
}

inline Point centroid(const std::vector<Point>& polygon) {
  double twiceArea = 0, x = 0, y = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Point& a = polygon[i];
    const Point& b = polygon[(i + 1) % polygon.size()];
    const double cross = a.x * b.y - b.x * a.y;
    twiceArea += cross;
    x += (a.x + b.x) * cross;
    y += (a.y + b.y) * cross;
  }
  // The formula divides by six times the area, hence 3 * twiceArea. The sign cancels for a
  // clockwise outline, but the area must not be zero.
  return {x / (3 * twiceArea), y / (3 * twiceArea)};
}

}  // namespace selenar::testing
