#include "platform/MoonIconEngine.h"

#include <QPainter>
#include <QPixmap>

#include "moon/MoonIconRenderer.h"
#include "platform/MoonIconPainter.h"

namespace selenar {

MoonIconEngine::MoonIconEngine(double illuminatedFraction, bool isWaxing, bool isDarkBackground, bool showHalo)
    : illuminatedFraction_(illuminatedFraction),
      isWaxing_(isWaxing),
      isDarkBackground_(isDarkBackground),
      showHalo_(showHalo) {}

QImage MoonIconEngine::render(const QSize& pixelSize, qreal devicePixelRatio) const {
  if (pixelSize.isEmpty()) return {};
  QImage image(pixelSize, QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) return {};
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    paintMoonIcon(painter, QRectF(QPointF(0, 0), QSizeF(pixelSize)),
                  MoonIconRenderer::drawingOperations(illuminatedFraction_, isWaxing_, isDarkBackground_, showHalo_));
  }
  image.setDevicePixelRatio(devicePixelRatio);
  return image;
}

// Every mode and state look the same: the colours are as drawn, never recoloured.
void MoonIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) {
  if (painter == nullptr) return;
  paintMoonIcon(*painter, QRectF(rect),
                MoonIconRenderer::drawingOperations(illuminatedFraction_, isWaxing_, isDarkBackground_, showHalo_));
}

QSize MoonIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State) { return size; }

QPixmap MoonIconEngine::pixmap(const QSize& size, QIcon::Mode, QIcon::State) {
  return QPixmap::fromImage(render(size));
}

// size is already in device pixels; scale only labels the result.
QPixmap MoonIconEngine::scaledPixmap(const QSize& size, QIcon::Mode, QIcon::State, qreal scale) {
  return QPixmap::fromImage(render(size, scale));
}

// The engine draws any size. These are the ones a status area asks for most, listed so that a
// StatusNotifierItem host gets a pixmap drawn at its own size rather than a scaled copy.
QList<QSize> MoonIconEngine::availableSizes(QIcon::Mode, QIcon::State) {
  return {QSize(16, 16), QSize(22, 22), QSize(24, 24), QSize(32, 32), QSize(48, 48), QSize(64, 64)};
}

QIconEngine* MoonIconEngine::clone() const {
  return new MoonIconEngine(illuminatedFraction_, isWaxing_, isDarkBackground_, showHalo_);
}

QString MoonIconEngine::key() const { return QStringLiteral("SelenarMoonIconEngine"); }

bool MoonIconEngine::isNull() { return false; }

}  // namespace selenar
