#pragma once

#include <QProxyStyle>

namespace selenar {

// Fusion draws a menu's radio item only when it is chosen, so the other choices of a group show
// no circle at all, and its check box in a menu is hard to see on a dark palette. This style
// draws both indicators in every state in the item's own text colour; everything else is the
// style it wraps.
class MenuIndicatorStyle final : public QProxyStyle {
 public:
  explicit MenuIndicatorStyle(QStyle* base) : QProxyStyle(base) {}

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;

 private:
  enum class Indicator { none, check, radio };
  mutable Indicator drawing_ = Indicator::none;
};

// Wraps the application's style when it is Fusion (the style Qt picks on GNOME, Xfce and most
// desktops without a Qt theme of their own); other styles draw their menus' indicators themselves.
void installMenuIndicators();

}  // namespace selenar
