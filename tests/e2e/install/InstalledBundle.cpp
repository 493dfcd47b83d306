/*
 * Fills a test session's own home and configuration folders before the program starts, and turns
 * every failure it detects into an exception, so a test stops there instead of running on a
 * half-made setup.
 */
#include "tests/e2e/install/InstalledBundle.h"

#include <QFile>

#include <filesystem>
#include <stdexcept>

#include "tests/support/e2e/TestSession.h"

namespace selenar::e2e {

QString installBuiltBundle(const TestSession& session) {
  namespace fs = std::filesystem;
  const fs::path applications = fs::path(session.home().toStdString()) / "Applications";
  std::error_code error;
  fs::create_directories(applications, error);
  if (!error) {
    // Links stay links. With no overwrite option, files already in place make the copy fail, so
    // this works once per session.
    fs::copy(SELENAR_BUNDLE, applications / "Selenar.app",
             fs::copy_options::recursive | fs::copy_options::copy_symlinks, error);
  }
  if (error) throw std::runtime_error("could not copy the bundle: " + error.message());
  return QString::fromStdString((applications / "Selenar.app/Contents/Linux/Selenar").string());
}

void writeSettings(const TestSession& session, const QByteArray& text) {
  QFile settings(session.configHome() + "/Selenar/Selenar.conf");
  // Opening creates the file but not its folder, which must exist already.
  if (!settings.open(QIODevice::WriteOnly | QIODevice::Truncate) || settings.write(text) != text.size()) {
    throw std::runtime_error("could not write the settings file");
  }
}

}  // namespace selenar::e2e
