#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <chrono>
#include <memory>
#include <optional>

namespace selenar::e2e {

class TestSession;

struct AppOptions {
  // The instant the process's clock shows, frozen ("2023-11-26 12:00:00", in the session's
  // UTC), through libfaketime. Its monotonic clock stays real, so timers run as usual.
  std::optional<QString> frozenTime;
  QStringList arguments;
  // Added to the session's environment.
  QProcessEnvironment extraEnvironment;
  // Taken out of the session's environment.
  QStringList unsetEnvironment;
};

struct AppExit {
  QProcess::ExitStatus status;  // CrashExit when a signal ended it
  int code;
};

// The program under test, started in the session. Destroying it ends the process if it still runs.
class AppProcess {
 public:
  AppProcess(const TestSession& session, const QString& executable, const AppOptions& options = {});
  ~AppProcess();

  qint64 pid() const;
  bool isRunning() const;
  void sendSignal(int signalNumber) const;
  // Waits for the process to end by itself.
  std::optional<AppExit> waitForExit(std::chrono::milliseconds deadline);

  // The process's own connection on the session bus (its unique name), once it has one.
  std::optional<QString> waitForBusName(std::chrono::milliseconds deadline) const;

 private:
  const TestSession& session_;
  std::unique_ptr<QProcess> process_;
};

// Where Debian's faketime package puts the library.
QString libfaketimePath();

}  // namespace selenar::e2e
