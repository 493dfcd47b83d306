#pragma once

#include <QIconEngine>
#include <QImage>
#include <QPixmap>

#include <memory>
#include <vector>

#include "moon/MoonIconRenderer.h"
#include "platform/icon/MoonIconPainter.h"

namespace selenar {

// Draws the Moon icon from its four captured values at the size and device-pixel ratio Qt asks
// for, so every size is crisp. Each pixmap is drawn once and kept: an X11 tray redraws the icon
// again and again, and dialogs ask for it more than once.
class MoonIconEngine final : public QIconEngine {
 public:
  MoonIconEngine(double illuminatedFraction, bool isWaxing, bool isDarkBackground, bool showHalo,
                 MoonIconRenderer::View view = MoonIconRenderer::View::northern);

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
  MoonIconRenderer::View view_;
  // The same for every size, so made once; a clone shares it.
  std::shared_ptr<const MoonIconDrawing> drawing_;

  struct Drawn {
    QSize size;
    qreal scale;
    QPixmap pixmap;
  };
  QPixmap drawnPixmap(const QSize& size, qreal scale);
  std::vector<Drawn> drawn_;
};

}  // namespace selenar
