#include "platform/ports/Alerts.h"
#include "platform/dialogs/AlertIcon.h"
#include "platform/dialogs/DialogAlerts.h"
#include "platform/dialogs/ScriptFileAlerts.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTextStream>

#include <fstream>

#include "platform/ports/ApplicationControl.h"

namespace selenar {

namespace {

QString q(const std::string& text) { return QString::fromStdString(text); }

const char* styleName(AlertStyle style) {
  switch (style) {
    case AlertStyle::warning: return "warning";
    case AlertStyle::informational: return "informational";
    case AlertStyle::critical: return "critical";
  }
  return "warning";
}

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

AlertIcon alertIconFor(AlertStyle style) {
  switch (style) {
    case AlertStyle::informational: return AlertIcon::application;
    case AlertStyle::warning: return AlertIcon::warning;
    case AlertStyle::critical: return AlertIcon::error;
  }
  return AlertIcon::warning;
}

std::string_view alertIconName(AlertIcon icon) {
  switch (icon) {
    case AlertIcon::application: return "application";
    case AlertIcon::warning: return "warning";
    case AlertIcon::error: return "error";
  }
  return "warning";
}

int DialogAlerts::ask(const Alert& alert) {
  app_.activate();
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

int ScriptFileAlerts::ask(const Alert& alert) {
  QJsonArray buttons;
  for (const auto& title : alert.buttons) buttons.append(q(title));
  const QJsonObject record{{"message", q(alert.message)},
                           {"informative", q(alert.informative)},
                           {"buttons", buttons},
                           {"style", styleName(alert.style)},
                           {"icon", QString::fromLatin1(alertIconName(alertIconFor(alert.style)).data())}};
  {
    std::ofstream log(folder_ / "alerts.jsonl", std::ios::app);
    log << QJsonDocument(record).toJson(QJsonDocument::Compact).toStdString() << '\n';
  }
  std::ifstream answers(folder_ / "answers");
  std::string answer;
  bool answered = true;
  for (int line = 0; line <= count_; ++line) {
    if (!std::getline(answers, answer)) {
      answered = false;
      break;
    }
  }
  ++count_;
  if (answered && !answer.empty()) return responseForTitle(alert, answer);
  return firstButtonIndex + (alert.buttons.empty() ? 0 : static_cast<int>(alert.buttons.size()) - 1);
}

}  // namespace selenar
