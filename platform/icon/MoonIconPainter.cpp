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

  void operator()(const FillPath& fill) const {
    if (fill.path.isEmpty()) return;
    painter.fillPath(toPainterPath(fill.path), toQt(fill.color));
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

void paintOperation(QPainter& painter, const QRectF& target, const DrawingOperation& operation) {
  painter.save();
  if (mapCanvasInto(painter, target)) std::visit(Painting{painter}, operation);
  painter.restore();
}

}  // namespace

void paintMoonIcon(QPainter& painter, const QRectF& target,
                   const std::vector<MoonIconRenderer::DrawingOperation>& operations) {
  for (const auto& operation : operations) paintOperation(painter, target, operation);
}

// Qt 6.4's raster engine hands a translucent fill of 96 spans or more (any antialiased ring of
// 22 px and up) to the global thread pool and waits for it, so every drawing of the icon started
// threads that live on for 30 s. Opaque fills, fills in Source mode and image blits stay on the
// calling thread. Over clear pixels Source mode gives what SourceOver gives, so the first shape
// is drawn that way; a later translucent one goes onto a clear layer that is then blitted over
// the image: the same arithmetic as drawing it over the image directly.
//
// The painter draws on a second QImage over the same pixels, gone when this returns: a QImage
// keeps the raster engine it was painted with (about 12 KiB with its stroke buffers) for as long
// as it lives, and the drawn image lives on in the icon's pixmaps.
void drawMoonIcon(QImage& image, const std::vector<MoonIconRenderer::DrawingOperation>& operations) {
  QImage canvas(image.bits(), image.width(), image.height(), image.bytesPerLine(), image.format());
  const QRectF target(QPointF(0, 0), QSizeF(canvas.size()));
  QImage layer;
  QPainter painter(&canvas);
  bool imageIsClear = true;
  for (const auto& operation : operations) {
    if (isOpaque(operation) || imageIsClear) {
      painter.setCompositionMode(imageIsClear ? QPainter::CompositionMode_Source : QPainter::CompositionMode_SourceOver);
      paintOperation(painter, target, operation);
      imageIsClear = false;
      continue;
    }
    if (layer.isNull()) layer = QImage(image.size(), QImage::Format_ARGB32_Premultiplied);
    if (layer.isNull()) return;
    layer.fill(Qt::transparent);
    {
      QPainter onLayer(&layer);
      onLayer.setCompositionMode(QPainter::CompositionMode_Source);
      paintOperation(onLayer, target, operation);
    }
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(QPointF(0, 0), layer);
  }
}

}  // namespace selenar
