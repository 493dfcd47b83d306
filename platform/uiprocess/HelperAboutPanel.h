#pragma once

#include <QString>

#include <filesystem>
#include <memory>
#include <optional>

#include "platform/ports/AboutPanel.h"

class QProcess;

namespace selenar {

// The About window in a `selenar-ui about` process (`uiProgram`), one at a time: a show while
// it is open brings it to the front. Its standard input is a pipe that Selenar holds, so the
// window also closes when Selenar ends in any way; the panel going ends it too.
class HelperAboutPanel final : public AboutPanel {
 public:
  explicit HelperAboutPanel(std::filesystem::path uiProgram);
  ~HelperAboutPanel() override;
  HelperAboutPanel(const HelperAboutPanel&) = delete;
  HelperAboutPanel& operator=(const HelperAboutPanel&) = delete;

  void show(const QString& credits) override;
  // Brings the open About window to the front; nothing when none is open.
  void raise();

  // The process showing the window, while there is one.
  std::optional<qint64> processId() const;

 private:
  bool isOpen() const;

  std::filesystem::path uiProgram_;
  std::unique_ptr<QProcess> child_;
};

}  // namespace selenar
