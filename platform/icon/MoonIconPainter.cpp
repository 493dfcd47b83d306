#include "platform/icon/MoonIconPainter.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace selenar {

namespace {

using namespace MoonIconRenderer;

QPointF toQt(Point point) { return {point.x, point.y}; }

QRectF toQt(const Rect& rect) { return {rect.x, rect.y, rect.width, rect.height}; }

QColor toQt(const Color& color) {
  return QColor::fromRgbF(static_cast<float>(color.red), static_cast<float>(color.green),
                          static_cast<float>(color.blue), static_cast<float>(color.alpha));
}

Point pointOnCircle(Point center, double radius, double degrees) {
  const double radians = degrees * std::numbers::pi / 180.0;
  return {center.x + radius * std::cos(radians), center.y + radius * std::sin(radians)};
}

void appendArc(QPainterPath& path, const ArcTo& arc, bool hasCurrentPoint) {
  // Without a current point the arc starts its own figure; QPainterPath would draw a line to it
  // from the origin.
  if (!hasCurrentPoint) path.moveTo(toQt(pointOnCircle(arc.center, arc.radius, arc.startDegrees)));
  const QRectF bounds(arc.center.x - arc.radius, arc.center.y - arc.radius, 2 * arc.radius, 2 * arc.radius);
  // Qt's angles turn towards smaller y. In these y-up numbers that is clockwise, so a
  // counter-clockwise arc is given with negated angles.
  path.arcTo(bounds, -arc.startDegrees, -(arc.endDegrees - arc.startDegrees));
}

struct Painting {
  QPainter& painter;

  void operator()(const StrokeOval& oval) const {
    QPen pen(toQt(oval.color));
    pen.setWidthF(oval.lineWidth);
    pen.setCosmetic(false);  // the width is in canvas points and scales with the icon
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(toQt(oval.rect));
  }

  // The fill's path made beforehand.
  const QPainterPath& fillPath;

  void operator()(const FillPath& fill) const {
    if (fill.path.isEmpty()) return;
    painter.fillPath(fillPath, toQt(fill.color));
  }
};

}  // namespace

QPainterPath toPainterPath(const MoonIconRenderer::Path& path) {
  QPainterPath result;
  result.setFillRule(Qt::WindingFill);
  bool hasCurrentPoint = false;  // a closed figure leaves its start as the current point
  for (const auto& element : path.elements) {
    if (const auto* move = std::get_if<MoveTo>(&element)) {
      result.moveTo(toQt(move->point));
    } else if (const auto* line = std::get_if<LineTo>(&element)) {
      if (!hasCurrentPoint) result.moveTo(toQt(line->point));
      result.lineTo(toQt(line->point));
    } else if (const auto* arc = std::get_if<ArcTo>(&element)) {
      appendArc(result, *arc, hasCurrentPoint);
    } else {
      result.closeSubpath();
    }
    hasCurrentPoint = hasCurrentPoint || !std::holds_alternative<ClosePath>(element);
  }
  return result;
}

namespace {

bool isOpaque(const DrawingOperation& operation) {
  return std::visit([](const auto& drawing) { return drawing.color.alpha >= 1.0; }, operation);
}

// Maps the canvas into the largest square centred in target, y flipped. False when there is no room.
bool mapCanvasInto(QPainter& painter, const QRectF& target) {
  const double side = std::min(target.width(), target.height());
  if (!(side > 0)) return false;
  const double scale = side / canvasSize;
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.translate(target.center().x() - side / 2, target.center().y() + side / 2);
  painter.scale(scale, -scale);
  return true;
}

void paintOperation(QPainter& painter, const QRectF& target, const MoonIconDrawing& drawing, std::size_t index) {
  painter.save();
  if (mapCanvasInto(painter, target))
    std::visit(Painting{painter, drawing.fillPath(index)}, drawing.operations()[index]);
  painter.restore();
}

}  // namespace

MoonIconDrawing::MoonIconDrawing(std::vector<MoonIconRenderer::DrawingOperation> operations)
    : operations_(std::move(operations)) {
  fillPaths_.reserve(operations_.size());
  for (const auto& operation : operations_) {
    const auto* fill = std::get_if<FillPath>(&operation);
    fillPaths_.push_back(fill ? toPainterPath(fill->path) : QPainterPath());
  }
}

void paintMoonIcon(QPainter& painter, const QRectF& target, const MoonIconDrawing& drawing) {
  for (std::size_t index = 0; index < drawing.operations().size(); ++index)
    paintOperation(painter, target, drawing, index);
}

QImage DrawnRings::find(QSize size, const std::vector<StrokeOval>& rings) const {
  for (const auto& kept : kept_) {
    if (kept.size == size && kept.rings == rings) return kept.image;
  }
  return {};
}

void DrawnRings::keep(QSize size, std::vector<StrokeOval> rings, QImage image) {
  if (capacity_ == 0) return;
  if (kept_.size() == capacity_) kept_.erase(kept_.begin());
  kept_.push_back({size, std::move(rings), std::move(image)});
}

namespace {

// Qt 6.4's raster engine hands a translucent fill of 96 spans or more (any antialiased ring of
// 22 px and up) to the global thread pool and waits for it, so every drawing of the icon started
// threads that live on for 30 s. Opaque fills, fills in Source mode and image blits stay on the
// calling thread. Over clear pixels Source mode gives what SourceOver gives, so the first shape
// is drawn that way; a later translucent one goes onto a clear layer that is then blitted over
// the image: the same arithmetic as drawing it over the image directly.
//
// The painter draws on a second QImage over the same pixels, gone when this returns: a QImage
// keeps the raster engine it was painted with (about 12 KiB with its stroke buffers) for as long
// as it lives, and the drawn image lives on in the icon's pixmaps (and the rings' in DrawnRings).
void drawOperations(QImage& image, const MoonIconDrawing& drawing, std::size_t begin, std::size_t end,
                    bool imageIsClear) {
  if (begin == end) return;
  // bits() first detaches an image that shares its pixels with kept rings.
  QImage canvas(image.bits(), image.width(), image.height(), image.bytesPerLine(), image.format());
  const QRectF target(QPointF(0, 0), QSizeF(canvas.size()));
  QImage layer;
  QPainter painter(&canvas);
  for (std::size_t index = begin; index < end; ++index) {
    if (isOpaque(drawing.operations()[index]) || imageIsClear) {
      painter.setCompositionMode(imageIsClear ? QPainter::CompositionMode_Source
                                              : QPainter::CompositionMode_SourceOver);
      paintOperation(painter, target, drawing, index);
      imageIsClear = false;
      continue;
    }
    if (layer.isNull()) layer = QImage(image.size(), QImage::Format_ARGB32_Premultiplied);
    if (layer.isNull()) return;
    layer.fill(Qt::transparent);
    {
      QPainter onLayer(&layer);
      onLayer.setCompositionMode(QPainter::CompositionMode_Source);
      paintOperation(onLayer, target, drawing, index);
    }
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(QPointF(0, 0), layer);
  }
}

}  // namespace

namespace {

std::vector<StrokeOval> leadingRingsOf(const std::vector<DrawingOperation>& operations) {
  std::vector<StrokeOval> rings;
  for (const auto& operation : operations) {
    const auto* ring = std::get_if<StrokeOval>(&operation);
    if (!ring) break;
    rings.push_back(*ring);
  }
  return rings;
}

}  // namespace

void drawMoonIcon(QImage& image, const MoonIconDrawing& drawing, DrawnRings* rings) {
  const auto& operations = drawing.operations();
  std::vector<StrokeOval> leadingRings = leadingRingsOf(operations);
  if (rings == nullptr || leadingRings.empty()) {
    drawOperations(image, drawing, 0, operations.size(), true);
    return;
  }
  const std::size_t firstNotRing = leadingRings.size();
  if (QImage kept = rings->find(image.size(), leadingRings); !kept.isNull()) {
    image = kept;  // shared until the painter below detaches it
  } else {
    drawOperations(image, drawing, 0, firstNotRing, true);
    rings->keep(image.size(), std::move(leadingRings), image);
  }
  drawOperations(image, drawing, firstNotRing, operations.size(), false);
}

QImage drawMoonIcon(QSize size, const MoonIconDrawing& drawing, DrawnRings& rings) {
  // Kept rings are copied as they are: no clear image to make first.
  const std::vector<StrokeOval> leadingRings = leadingRingsOf(drawing.operations());
  QImage image = leadingRings.empty() ? QImage() : rings.find(size, leadingRings);
  if (image.isNull()) {
    image = QImage(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return image;
    image.fill(Qt::transparent);
  }
  drawMoonIcon(image, drawing, &rings);
  return image;
}

}  // namespace selenar
