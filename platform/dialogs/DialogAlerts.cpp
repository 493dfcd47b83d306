#include "platform/dialogs/DialogAlerts.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>

#include <vector>

#include "platform/ports/Alerts.h"
#include "platform/uiprocess/AlertIcon.h"

namespace selenar {

namespace {

QString q(const std::string& text) { return QString::fromStdString(text); }

// Every kind at one size, so that news and failures look alike but for the picture (styles draw
// their own message-box icons at their own, often smaller, size).
void showStyleIcon(QMessageBox& box, AlertStyle style) {
  constexpr int iconSide = 64;
  QIcon icon;
  switch (alertIconFor(style)) {
    case AlertIcon::application: icon = QApplication::windowIcon(); break;
    case AlertIcon::warning: icon = box.style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, &box); break;
    case AlertIcon::error: icon = box.style()->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, &box); break;
  }
  if (icon.isNull()) icon = box.style()->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, &box);
  box.setIconPixmap(icon.pixmap(iconSide, iconSide));
}

}  // namespace

int askInMessageBox(const Alert& alert) {
  QMessageBox box;
  showStyleIcon(box, alert.style);
  // Titles and bodies carry text from outside (versions, release notes, error strings): never
  // let Qt take them for rich text, which would show pictures, links and styled headings.
  box.setTextFormat(Qt::PlainText);
  box.setText(q(alert.message));
  box.setInformativeText(q(alert.informative));
  for (QLabel* label : box.findChildren<QLabel*>()) label->setTextFormat(Qt::PlainText);
  std::vector<QAbstractButton*> buttons;
  for (std::size_t i = 0; i < alert.buttons.size(); ++i) {
    auto role = i == 0 ? QMessageBox::AcceptRole : QMessageBox::RejectRole;
    buttons.push_back(box.addButton(q(alert.buttons[i]), role));
  }
  // Qt's own OK would need Qt's translations of its own; the button is Selenar's text.
  //: The one button of an alert that only informs.
  if (buttons.empty())
    buttons.push_back(box.addButton(QCoreApplication::translate("Alert", "OK"), QMessageBox::AcceptRole));
  box.setDefaultButton(static_cast<QPushButton*>(buttons.front()));
  box.setWindowFlag(Qt::WindowStaysOnTopHint);
  box.show();
  box.raise();
  box.activateWindow();
  box.exec();
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    if (box.clickedButton() == buttons[i]) return firstButtonIndex + static_cast<int>(i);
  }
  return firstButtonIndex + static_cast<int>(buttons.size());  // closed without a button
}

}  // namespace selenar
