#include "platform/icon/MoonIconEngine.h"

#include <QPainter>
#include <QPixmap>

#include "moon/MoonIconRenderer.h"
#include "platform/icon/MoonIconPainter.h"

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
  drawMoonIcon(image, MoonIconRenderer::drawingOperations(illuminatedFraction_, isWaxing_, isDarkBackground_, showHalo_));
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

QPixmap MoonIconEngine::pixmap(const QSize& size, QIcon::Mode, QIcon::State) { return drawnPixmap(size, 1.0); }

// size is already in device pixels; scale only labels the result.
QPixmap MoonIconEngine::scaledPixmap(const QSize& size, QIcon::Mode, QIcon::State, qreal scale) {
  return drawnPixmap(size, scale);
}

QPixmap MoonIconEngine::drawnPixmap(const QSize& size, qreal scale) {
  for (const auto& drawn : drawn_) {
    if (drawn.size == size && drawn.scale == scale) return drawn.pixmap;
  }
  QPixmap pixmap = QPixmap::fromImage(render(size, scale));
  if (pixmap.isNull()) return pixmap;
  // A host asks for a few sizes; anyone asking for many more gets them drawn, not all kept.
  constexpr std::size_t keptSizes = 8;
  if (drawn_.size() == keptSizes) drawn_.erase(drawn_.begin());
  drawn_.push_back({size, scale, pixmap});
  return pixmap;
}

// The engine draws any size. These are the ones a status area asks for most, listed so that a
// StatusNotifierItem host gets a pixmap drawn at its own size rather than a scaled copy.
QList<QSize> MoonIconEngine::availableSizes(QIcon::Mode, QIcon::State) {
  return {QSize(16, 16), QSize(22, 22), QSize(24, 24), QSize(32, 32), QSize(48, 48), QSize(64, 64)};
}

QIconEngine* MoonIconEngine::clone() const {
  auto* copy = new MoonIconEngine(illuminatedFraction_, isWaxing_, isDarkBackground_, showHalo_);
  copy->drawn_ = drawn_;
  return copy;
}

QString MoonIconEngine::key() const { return QStringLiteral("SelenarMoonIconEngine"); }

bool MoonIconEngine::isNull() { return false; }

}  // namespace selenar
