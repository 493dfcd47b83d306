#pragma once

#include <cstddef>
#include <vector>

#include <QImage>
#include <QPainterPath>
#include <QSize>

#include "moon/MoonIconRenderer.h"

class QPainter;
class QRectF;

namespace selenar {

// The icon's y-up path as a QPainterPath in the same (still y-up) coordinates; the painter's
// transform does the flip.
QPainterPath toPainterPath(const MoonIconRenderer::Path& path);

// One icon's drawing operations with each fill's QPainterPath made once, for drawing the icon
// at several sizes.
class MoonIconDrawing {
 public:
  explicit MoonIconDrawing(std::vector<MoonIconRenderer::DrawingOperation> operations);

  const std::vector<MoonIconRenderer::DrawingOperation>& operations() const { return operations_; }
  // The path of the fill at index; empty for a stroke.
  const QPainterPath& fillPath(std::size_t index) const { return fillPaths_[index]; }

 private:
  std::vector<MoonIconRenderer::DrawingOperation> operations_;
  std::vector<QPainterPath> fillPaths_;
};

// Paints the 18 x 18 canvas, antialiased, scaled uniformly into the largest square centred in
// target, y flipped so that the canvas's bottom edge is the square's bottom edge.
void paintMoonIcon(QPainter& painter, const QRectF& target, const MoonIconDrawing& drawing);

// The rings an icon starts with (its leading oval strokes: the halo and the outline) as drawn at
// one image size. They are the same in every icon of that size and panel colour while the inked
// region moves from refresh to refresh, and they are most of the drawing: kept, they are copied
// in place of being drawn again. Holds at most `capacity` images, the oldest going first.
class DrawnRings {
 public:
  explicit DrawnRings(std::size_t capacity) : capacity_(capacity) {}

  // The kept image of these rings at this size; null when there is none.
  QImage find(QSize size, const std::vector<MoonIconRenderer::StrokeOval>& rings) const;
  void keep(QSize size, std::vector<MoonIconRenderer::StrokeOval> rings, QImage image);

 private:
  struct Kept {
    QSize size;
    std::vector<MoonIconRenderer::StrokeOval> rings;
    QImage image;
  };
  std::size_t capacity_;
  std::vector<Kept> kept_;
};

// The same picture filling `image` (ARGB32 premultiplied, transparent), drawn on the calling
// thread alone: no thread is started for it, whatever its size. With `rings`, the leading rings
// are copied from there when kept, and kept there when drawn; the pixels are the same either way.
void drawMoonIcon(QImage& image, const MoonIconDrawing& drawing, DrawnRings* rings = nullptr);
// The same picture as a new image of `size`; null when no image of that size can be made.
QImage drawMoonIcon(QSize size, const MoonIconDrawing& drawing, DrawnRings& rings);

}  // namespace selenar
