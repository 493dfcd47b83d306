#pragma once

#include <vector>

#include "moon/MoonIconRenderer.h"

class QImage;
class QPainter;
class QPainterPath;
class QRectF;

namespace selenar {

// The icon's y-up path as a QPainterPath in the same (still y-up) coordinates; the painter's
// transform does the flip.
QPainterPath toPainterPath(const MoonIconRenderer::Path& path);

// Paints the 18 x 18 canvas, antialiased, scaled uniformly into the largest square centred in
// target, y flipped so that the canvas's bottom edge is the square's bottom edge.
void paintMoonIcon(QPainter& painter, const QRectF& target,
                   const std::vector<MoonIconRenderer::DrawingOperation>& operations);

// The same picture filling `image` (ARGB32 premultiplied, transparent), drawn on the calling
// thread alone: no thread is started for it, whatever its size.
void drawMoonIcon(QImage& image, const std::vector<MoonIconRenderer::DrawingOperation>& operations);

}  // namespace selenar
