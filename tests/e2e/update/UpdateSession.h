#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/update/AlertScript.h"
#include "tests/e2e/update/NginxServer.h"
#include "tests/e2e/update/PrivateMounts.h"
#include "tests/e2e/update/TestAuthority.h"
#include "tests/e2e/update/TreeListing.h"
#include "tests/support/e2e/StatusItemReader.h"
#include "tests/support/e2e/TestSession.h"
#include "tests/support/e2e/TestTrayHost.h"
#include "tests/support/e2e/Wait.h"

namespace selenar::e2e {

// Where the build put release 1.1 and the archives made from it.
std::filesystem::path archivesFolder();
// The names of the items in `folder`, sorted.
std::vector<std::string> namesIn(const std::filesystem::path& folder);
// How much of the download the process `pid` has written so far: the size of the file it (or
// a child of it, such as the fetch helper) has open in `folder`.
qint64 bytesBeingWritten(qint64 pid, const std::filesystem::path& folder);
// The label of the menu command.
inline const QString checkForUpdates = QString::fromUtf8("Check for Updates\u2026");

// A copy of Selenar that the test started. Destroying it ends the process if it still runs.
class SelenarCopy {
 public:
  explicit SelenarCopy(std::unique_ptr<QProcess> process) : process_(std::move(process)), pid_(process_->processId()) {}
  SelenarCopy(SelenarCopy&&) = default;
  ~SelenarCopy();
  // Kept after the process has ended (QProcess forgets it then).
  qint64 pid() const { return pid_; }
  bool running() const { return process_->state() != QProcess::NotRunning; }
  // The exit code once it has exited by itself (not by a signal) within `deadline`.
  std::optional<int> waitForExit(std::chrono::milliseconds deadline);

 private:
  std::unique_ptr<QProcess> process_;
  qint64 pid_;
};

// Everything one update scenario needs: the harness's private session (bus, X server,
// throwaway HOME) with its tray host; version A, a copy of the build's test bundle, installed
// as ~/Applications/Selenar.app (an Applications folder, so nothing offers to move it); a test
// certificate authority; nginx serving the update over HTTPS; and "UpdateManifestURL"
// pointing at it. Copies that an update relaunched are ended when the session ends.
class UpdateSession {
 public:
  explicit UpdateSession(qint64 throttledAfterBytes = 64 * 1024);
  UpdateSession(const UpdateSession&) = delete;
  UpdateSession& operator=(const UpdateSession&) = delete;
  ~UpdateSession();

  std::filesystem::path home() const { return session.home().toStdString(); }
  std::filesystem::path applications() const { return home() / "Applications"; }
  std::filesystem::path installedBundle() const { return applications() / "Selenar.app"; }
  std::filesystem::path installedProgram() const { return installedBundle() / "Contents" / "Linux" / "Selenar"; }
  // The installer's folder for the process `pid`, in the private temporary folder.
  std::filesystem::path workingFolderOf(qint64 pid) const;
  std::filesystem::path downloadedArchive() const;
  // A's short version, from its Info.plist.
  std::string installedVersion() const;

  // Serves `archive` (a file of archivesFolder()) as the update the manifest names: the
  // release's own manifest, with its address on this server, below `prefix`.
  void publish(const std::string& archive, const QString& prefix = "/selenar/");

  struct StartOptions {
    bool trustAuthority = true;  // false: only the machine's own trusted certificates
    std::optional<std::filesystem::path> readOnlyFolder;
    std::optional<SmallDisk> smallDisk;
    std::optional<SmallOverlay> smallOverlay;
    std::optional<std::filesystem::path> runtimeDir;  // XDG_RUNTIME_DIR, in place of the session's
  };
  // Starts the installed program, in its own view of the trusted certificates and folders.
  SelenarCopy start(const StartOptions& options) const;
  SelenarCopy start() const { return start(StartOptions{}); }
  // The status item of the process `pid` once it has registered with the tray host.
  std::optional<StatusItemReader> waitForItemOf(qint64 pid, std::chrono::milliseconds deadline = 20s);
  // The process, other than `other`, that runs the installed program and has registered its item.
  std::optional<qint64> waitForOtherCopy(qint64 other, std::chrono::milliseconds deadline);
  // Chooses the menu entry labelled `label`, as the panel does.
  static bool choose(const StatusItemReader& item, const QString& label);

  QTemporaryDir scratch;  // outside HOME: the authority, the web server's files
  TestSession session;
  TestTrayHost host{session};
  QDBusConnection bus = session.connect("update-test");
  TestAuthority authority;
  std::unique_ptr<NginxServer> server;
  AlertScript alerts;
  TreeListing installedListing;  // A as installed, before it ran
};

// Skips the test when the machine cannot give Selenar a private view of its trusted
// certificates; otherwise does nothing.
#define SKIP_WITHOUT_PRIVATE_MOUNTS()                                                                               \
  do {                                                                                                              \
    if (const auto why = ::selenar::e2e::privateMountsUnavailable({::selenar::e2e::systemTrustFolder, {}, {}, {}})) \
      GTEST_SKIP() << *why;                                                                                         \
  } while (false)

// Prints one line for the scenario on standard output when it ends: its name, what happened
// and whether the test passed.
class ScenarioLine {
 public:
  explicit ScenarioLine(std::string name) : name_(std::move(name)) {}
  ~ScenarioLine();
  void outcome(std::string text) { outcome_ = std::move(text); }

 private:
  std::string name_;
  std::string outcome_ = "did not get to an outcome";
};

}  // namespace selenar::e2e
