#include "platform/icon/MoonIconEngine.h"

#include <QPainter>
#include <QPixmap>

#include "moon/MoonIconRenderer.h"
#include "platform/icon/MoonIconPainter.h"

namespace selenar {

namespace {

// Enough for the sizes a status area and the dialogs ask for, on a dark and on a light panel.
constexpr std::size_t keptRingImages = 12;

DrawnRings& drawnRings() {
  thread_local DrawnRings rings(keptRingImages);
  return rings;
}

}  // namespace

MoonIconEngine::MoonIconEngine(double illuminatedFraction, bool isWaxing, bool isDarkBackground, bool showHalo,
                               MoonIconRenderer::View view)
    : illuminatedFraction_(illuminatedFraction),
      isWaxing_(isWaxing),
      isDarkBackground_(isDarkBackground),
      showHalo_(showHalo),
      view_(view),
      drawing_(std::make_shared<const MoonIconDrawing>(
          MoonIconRenderer::drawingOperations(illuminatedFraction, isWaxing, isDarkBackground, showHalo, view))) {}

QImage MoonIconEngine::render(const QSize& pixelSize, qreal devicePixelRatio) const {
  if (pixelSize.isEmpty()) return {};
  QImage image = drawMoonIcon(pixelSize, *drawing_, drawnRings());
  if (image.isNull()) return {};
  image.setDevicePixelRatio(devicePixelRatio);
  return image;
}

// Every mode and state look the same: the colours are as drawn, never recoloured.
void MoonIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) {
  if (painter == nullptr) return;
  paintMoonIcon(*painter, QRectF(rect), *drawing_);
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
  // The status item sends straight (not premultiplied) ARGB, converted once per picture; a
  // pixmap kept in that format needs no conversion there.
  QPixmap pixmap = QPixmap::fromImage(render(size, scale).convertToFormat(QImage::Format_ARGB32),
                                      Qt::NoFormatConversion);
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
  auto* copy = new MoonIconEngine(illuminatedFraction_, isWaxing_, isDarkBackground_, showHalo_, view_);
  copy->drawn_ = drawn_;
  copy->drawing_ = drawing_;
  return copy;
}

QString MoonIconEngine::key() const { return QStringLiteral("SelenarMoonIconEngine"); }

bool MoonIconEngine::isNull() { return false; }

}  // namespace selenar
