/*
 * Replaces the check and radio indicators of menu items and passes all other drawing to the
 * wrapped style. The work is split over two calls: drawControl notes the wanted kind in drawing_
 * and hands the item to the base style, which calls back into drawPrimitive, where the indicator
 * is painted. drawing_ is therefore set just for the length of that nested call.
 */
#include "platform/widgetstyle/MenuIndicatorStyle.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

namespace selenar {

void MenuIndicatorStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                     const QWidget* widget) const {
  const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
  if (element != CE_MenuItem || !item || item->checkType == QStyleOptionMenuItem::NotCheckable ||
      !item->icon.isNull()) {
    QProxyStyle::drawControl(element, option, painter, widget);
    return;
  }
  // Drawn as a check item, whose indicator Fusion asks for in every state and through this
  // style, at the place it keeps for it; that request then draws the indicator of the kind here.
  QStyleOptionMenuItem asCheckItem(*item);
  asCheckItem.checkType = QStyleOptionMenuItem::NonExclusive;
  // The item's real kind must be noted before the base call, since the copy handed on says
  // NonExclusive for radio items too.
  drawing_ = item->checkType == QStyleOptionMenuItem::Exclusive ? Indicator::radio : Indicator::check;
  QProxyStyle::drawControl(element, &asCheckItem, painter, widget);
  // Left set, it would make later check boxes outside menus come out in this style's drawing.
  drawing_ = Indicator::none;
}

void MenuIndicatorStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                       const QWidget* widget) const {
  if (element != PE_IndicatorCheckBox || drawing_ == Indicator::none) {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    return;
  }
  const bool enabled = option->state & State_Enabled;
  const bool selected = option->state & State_Selected;
  const bool on = option->state & State_On;
  QColor ink = option->palette.color(enabled ? QPalette::Active : QPalette::Disabled,
                                     selected && enabled ? QPalette::HighlightedText : QPalette::WindowText);
  // The inset leaves room for the frame, whose 1.2 pen reaches 0.6 beyond the outline.
  const QRectF box = QRectF(option->rect).adjusted(1.5, 1.5, -1.5, -1.5);
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  QColor frame = ink;
  frame.setAlphaF(0.7f);
  painter->setPen(QPen(frame, 1.2));
  painter->setBrush(Qt::NoBrush);
  if (drawing_ == Indicator::radio) {
    painter->drawEllipse(box);
    if (on) {
      painter->setPen(Qt::NoPen);
      painter->setBrush(ink);
      // For a 16 pixel wide rectangle the box is 13 wide and the inset 3.51, which gives a dot
      // about 6 across.
      const qreal inset = box.width() * 0.27;
      painter->drawEllipse(box.adjusted(inset, inset, -inset, -inset));
    }
  } else {
    painter->drawRoundedRect(box, 2, 2);
    if (on) {
      QPainterPath mark;
      mark.moveTo(box.left() + box.width() * 0.22, box.top() + box.height() * 0.52);
      mark.lineTo(box.left() + box.width() * 0.42, box.top() + box.height() * 0.74);
      mark.lineTo(box.left() + box.width() * 0.80, box.top() + box.height() * 0.28);
      painter->setPen(QPen(ink, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      painter->drawPath(mark);
    }
  }
  painter->restore();
}

void installMenuIndicators() {
  auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
  if (!application) return;
  QStyle* current = QApplication::style();
  // A second call finds the wrapper already in place and stops, so wrappers never nest.
  if (!current || dynamic_cast<MenuIndicatorStyle*>(current)) return;
  if (current->name().compare(QStringLiteral("fusion"), Qt::CaseInsensitive) != 0) return;
  // A new Fusion is created rather than wrapping `current`, because setStyle deletes the style it
  // replaces. The proxy owns its base, and the application owns the proxy.
  QApplication::setStyle(new MenuIndicatorStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
}

}  // namespace selenar
