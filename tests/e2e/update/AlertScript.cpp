/*
 * Exchanges plain files with the program under test: the answers go out as lines of one file, and
 * the alerts shown come back as one JSON object per line of another. Nothing is cached, so each
 * query reads the whole log again and sees what other processes have added since.
 */
#include "tests/e2e/update/AlertScript.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <fstream>

#include "tests/support/e2e/Wait.h"

namespace selenar::e2e {

void PrintTo(const RecordedAlert& alert, std::ostream* out) {
  *out << '"' << alert.message.toStdString() << "\" / \"" << alert.informative.toStdString() << "\" ["
       << alert.buttons.join(", ").toStdString() << ']';
}

// The folder must exist before the answers are written, since opening a file for output does not
// create its parent.
AlertScript::AlertScript(std::filesystem::path folder, const QStringList& answers) : folder_(std::move(folder)) {
  std::filesystem::create_directories(folder_);
  answer(answers);
}

void AlertScript::answer(const QStringList& answers) const {
  std::ofstream file(folder_ / "answers", std::ios::trunc);
  for (const auto& title : answers) file << title.toStdString() << '\n';
}

std::vector<RecordedAlert> AlertScript::alerts() const {
  QFile log(QString::fromStdString((folder_ / "alerts.jsonl").string()));
  std::vector<RecordedAlert> alerts;
  // No log yet means no alert yet, so callers can poll from the start.
  if (!log.open(QIODevice::ReadOnly)) return alerts;
  for (const QByteArray& line : log.readAll().split('\n')) {
    const QJsonObject record = QJsonDocument::fromJson(line).object();
    if (record.isEmpty()) continue;  // the last line, or one still being written
    RecordedAlert alert{record.value("message").toString(), record.value("informative").toString(), {}};
    for (const auto& button : record.value("buttons").toArray()) alert.buttons << button.toString();
    alerts.push_back(alert);
  }
  return alerts;
}

std::optional<RecordedAlert> AlertScript::waitForAlert(std::size_t index, std::chrono::milliseconds deadline) const {
  std::vector<RecordedAlert> seen;
  // Each poll keeps the list it counted, so `seen[index]` is taken from the very read that passed;
  // index 1 needs two alerts.
  if (!waitUntil([&] { return (seen = alerts()).size() > index; }, deadline)) return std::nullopt;
  return seen[index];
}

}  // namespace selenar::e2e
