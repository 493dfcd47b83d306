#include "platform/look/ApplyLook.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

#include <optional>
#include <utility>

#include "platform/look/MenuIndicatorStyle.h"

namespace selenar {

namespace {

// adwaita-qt's styles carry the variant in their name; Fusion takes the palette as it is.
QStyle* matchingStyle(bool dark) {
  if (QStyle* adwaita = QStyleFactory::create(dark ? QStringLiteral("Adwaita-Dark") : QStringLiteral("Adwaita"))) {
    return adwaita;
  }
  return new MenuIndicatorStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

// The style is set when the first window is polished, not before: loading adwaita-qt's plugin
// costs the status area memory and start-up time, and nothing there is drawn by Qt's widgets
// until a window (a dialog, the menu of an X11 tray) is about to show. Until then only the
// darkness it should match is kept, and no widget is polished before it is needed.
class StyleOnFirstWindow final : public QObject {
 public:
  void want(bool dark) {
    if (windowSeen_) {
      setStyle(dark);
      return;
    }
    if (!pending_) QCoreApplication::instance()->installEventFilter(this);
    pending_ = dark;
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!watched->isWidgetType()) return false;
    // Qt asks every new widget to polish itself at the next turn of the event loop; a widget
    // polishes itself anyway once it is sized or shown, which is when the style must be there.
    if (event->type() == QEvent::PolishRequest) return true;
    if (event->type() == QEvent::Polish && static_cast<QWidget*>(watched)->isWindow()) {
      windowSeen_ = true;
      QCoreApplication::instance()->removeEventFilter(this);
      if (const auto dark = std::exchange(pending_, std::nullopt)) setStyle(*dark);
    }
    return false;
  }

 private:
  void setStyle(bool dark) {
    if (dark_ == dark) return;
    dark_ = dark;
    QApplication::setStyle(matchingStyle(dark));
    // After the style, which would otherwise bring its own standard palette.
    QGuiApplication::setPalette(desktopPalette(dark));
  }

  bool windowSeen_ = false;
  std::optional<bool> pending_;
  std::optional<bool> dark_;  // of the style set last
};

}  // namespace

void applyDesktopLook(const DesktopFacts& facts) {
  if (!QCoreApplication::instance()) return;
  const bool dark = looksDark(facts);
  if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
    if (qEnvironmentVariableIsEmpty("QT_STYLE_OVERRIDE")) {
      static auto* style = new StyleOnFirstWindow;  // lives with the process, as the style does
      style->want(dark);
    } else {
      installMenuIndicators();
    }
  }
  const QPalette palette = desktopPalette(dark);
  if (palette != QGuiApplication::palette()) QGuiApplication::setPalette(palette);
  if (const auto font = fontFromDescription(facts.fontName); font && *font != QGuiApplication::font()) {
    QGuiApplication::setFont(*font);
  }
  if (!facts.iconTheme.isEmpty() && facts.iconTheme != QIcon::themeName()) QIcon::setThemeName(facts.iconTheme);
}

}  // namespace selenar
