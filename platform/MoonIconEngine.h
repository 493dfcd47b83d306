#pragma once

#include <QIconEngine>
#include <QImage>

namespace selenar {

// Draws the Moon icon from its four captured values whenever Qt asks, at the size and
// device-pixel ratio asked for: nothing is rasterised ahead of time, so every size is crisp.
class MoonIconEngine final : public QIconEngine {
 public:
  MoonIconEngine(double illuminatedFraction, bool isWaxing, bool isDarkBackground, bool showHalo);

  // The icon as an image of pixelSize device pixels, transparent where nothing is drawn.
  // Null when an image of that size cannot be made.
  QImage render(const QSize& pixelSize, qreal devicePixelRatio = 1.0) const;

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override;
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
  QIconEngine* clone() const override;
  QString key() const override;
  bool isNull() override;

 private:
  double illuminatedFraction_;
  bool isWaxing_;
  bool isDarkBackground_;
  bool showHalo_;
};

}  // namespace selenar
