#pragma once

#include <QImage>
#include <cmath>
#include <numbers>

// Reads a drawn icon back: pixels by polar position from the image's centre.
namespace selenar::testing {

inline QImage straightAlpha(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32); }

// The pixel whose centre lies nearest to radius px from the image's centre at angle degrees
// (counter-clockwise from the right, y up as the icon is drawn).
inline QRgb pixelAt(const QImage& image, double radius, double degrees) {
  const double radians = degrees * std::numbers::pi / 180.0;
  const double x = image.width() / 2.0 + radius * std::cos(radians);
  const double y = image.height() / 2.0 - radius * std::sin(radians);
  return image.pixel(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)));
}

}  // namespace selenar::testing
