#pragma once

#include <QString>
#include <QStringList>

#include <chrono>
#include <filesystem>
#include <optional>
#include <ostream>
#include <vector>

namespace selenar::e2e {

// One alert as the program recorded it.
struct RecordedAlert {
  QString message;
  QString informative;
  QStringList buttons;
};
void PrintTo(const RecordedAlert& alert, std::ostream* out);

// The folder of SELENAR_ALERT_SCRIPT: the answers the test gives, one button title per line
// for the n-th alert of each process, and the log of every alert shown (by any process of the
// session, in the order shown).
class AlertScript {
 public:
  AlertScript(std::filesystem::path folder, const QStringList& answers);

  // Replaces the answers; alerts already shown keep theirs.
  void answer(const QStringList& answers) const;

  const std::filesystem::path& folder() const { return folder_; }
  std::vector<RecordedAlert> alerts() const;
  // The alert numbered `index` (from 0) once it is in the log.
  std::optional<RecordedAlert> waitForAlert(std::size_t index, std::chrono::milliseconds deadline) const;

 private:
  std::filesystem::path folder_;
};

}  // namespace selenar::e2e
