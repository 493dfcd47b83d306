/*
 * Answers alerts from a prepared file instead of asking a person. Each ask() first logs the alert,
 * then reads the answer on the line that count_, the number of earlier alerts, selects.
 */
#include "platform/uiprocess/ScriptFileAlerts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <fstream>

#include "platform/uiprocess/AlertIcon.h"

namespace selenar {

namespace {

QString q(const std::string& text) { return QString::fromStdString(text); }
QString q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

int ScriptFileAlerts::ask(const Alert& alert) {
  QJsonArray buttons;
  for (const auto& title : alert.buttons) buttons.append(q(title));
  const QJsonObject record{{"message", q(alert.message)},
                           {"informative", q(alert.informative)},
                           {"buttons", buttons},
                           {"style", q(alertStyleName(alert.style))},
                           {"icon", q(alertIconName(alertIconFor(alert.style)))}};
  {
    // The inner scope closes the log, so the record is written out before the answer is looked up.
    std::ofstream log(folder_ / "alerts.jsonl", std::ios::app);
    log << QJsonDocument(record).toJson(QJsonDocument::Compact).toStdString() << '\n';
  }
  std::ifstream answers(folder_ / "answers");
  std::string answer;
  bool answered = true;
  // For the third alert count_ is 2: three lines are read and the last is kept.
  for (int line = 0; line <= count_; ++line) {
    if (!std::getline(answers, answer)) {
      answered = false;
      break;
    }
  }
  ++count_;
  // A blank line uses up its turn but counts as no answer.
  if (answered && !answer.empty()) return responseForTitle(alert, answer);
  return firstButtonIndex + (alert.buttons.empty() ? 0 : static_cast<int>(alert.buttons.size()) - 1);
}

}  // namespace selenar
