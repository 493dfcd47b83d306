/*
 * Wraps a function that makes an icon in an icon engine, so that the function runs only when
 * drawing, sizes or pixmaps are first asked for. Those requests are then forwarded to the icon it
 * returned.
 */
#include "platform/icon/DeferredIcon.h"

#include <QIconEngine>
#include <QPainter>

#include <memory>

namespace selenar {

namespace {

class DeferredIconEngine final : public QIconEngine {
 public:
  explicit DeferredIconEngine(std::shared_ptr<std::function<QIcon()>> make) : make_(std::move(make)) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    made().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return made().actualSize(size, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return made().pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
    // `size` is in device pixels here, as QIcon gives it.
    return made().pixmap(size / scale, scale, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return made().availableSizes(mode, state);
  }
  // A copy taken after the icon was made shares it. One taken earlier shares only the function,
  // which runs again if both are used.
  QIconEngine* clone() const override {
    auto* copy = new DeferredIconEngine(make_);
    copy->icon_ = icon_;
    return copy;
  }
  QString key() const override { return QStringLiteral("SelenarDeferredIconEngine"); }
  // Asked often, answered without making the icon: the icon it stands for is never empty.
  bool isNull() override { return false; }

 private:
  // Keeps the icon after the first call. An empty function throws std::bad_function_call here, not
  // in deferredIcon().
  const QIcon& made() {
    if (!icon_) icon_ = std::make_shared<QIcon>((*make_)());
    return *icon_;
  }

  std::shared_ptr<std::function<QIcon()>> make_;
  std::shared_ptr<QIcon> icon_;
};

}  // namespace

QIcon deferredIcon(std::function<QIcon()> make) {
  // The QIcon takes ownership of the engine and deletes it.
  return QIcon(new DeferredIconEngine(std::make_shared<std::function<QIcon()>>(std::move(make))));
}

}  // namespace selenar
