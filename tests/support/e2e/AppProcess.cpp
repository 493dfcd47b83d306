/*
 * Starts a program in a test session's environment, optionally under a frozen clock, and follows
 * it until it ends. The constructor layers the environment: the session's variables, then the
 * clock's, then the options' additions, then their removals, so a later layer wins. The session is
 * held by reference and has to outlive the object.
 */
#include "tests/support/e2e/AppProcess.h"

#include <signal.h>

#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QFile>

#include "tests/support/e2e/TestSession.h"
#include "tests/support/e2e/Wait.h"

namespace selenar::e2e {

QString libfaketimePath() {
  for (const char* candidate :
       {"/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1", "/usr/lib/aarch64-linux-gnu/faketime/libfaketime.so.1",
        "/usr/lib/faketime/libfaketime.so.1"}) {
    if (QFile::exists(candidate)) return candidate;
  }
  return {};
}

AppProcess::AppProcess(const TestSession& session, const QString& executable, const AppOptions& options)
    : session_(session) {
  QProcessEnvironment environment = session.environment();
  if (options.frozenTime) {
    const QString library = libfaketimePath();
    // Stops here because the program would otherwise start on the real clock.
    if (library.isEmpty()) throw std::runtime_error("libfaketime is not installed (Debian package faketime)");
    environment.insert("LD_PRELOAD", library);
    environment.insert("FAKETIME", *options.frozenTime);
    environment.insert("FAKETIME_DONT_FAKE_MONOTONIC", "1");
    environment.insert("FAKETIME_DONT_RESET", "1");
    // A sanitizer build wants its runtime first; the preloaded clock comes before it.
    environment.insert("ASAN_OPTIONS", "verify_asan_link_order=0");
  }
  for (const auto& key : options.extraEnvironment.keys()) environment.insert(key, options.extraEnvironment.value(key));
  for (const auto& key : options.unsetEnvironment) environment.remove(key);
  process_ = startChild(executable, options.arguments, environment);
}

AppProcess::~AppProcess() {
  if (process_) stopChild(*process_);
}

qint64 AppProcess::pid() const { return process_->processId(); }

bool AppProcess::isRunning() const { return process_->state() != QProcess::NotRunning; }

void AppProcess::sendSignal(int signalNumber) const {
  // An ended QProcess reports pid 0, and kill() with 0 would signal the test's own process group.
  if (isRunning()) ::kill(static_cast<pid_t>(pid()), signalNumber);
}

std::optional<AppExit> AppProcess::waitForExit(std::chrono::milliseconds deadline) {
  if (!waitUntil([&] { return !isRunning(); }, deadline)) return std::nullopt;
  return AppExit{process_->exitStatus(), process_->exitCode()};
}

std::optional<QString> AppProcess::waitForBusName(std::chrono::milliseconds deadline) const {
  auto bus = session_.connect("observer");
  std::optional<QString> found;
  waitUntil(
      [&] {
        const QDBusReply<QStringList> names = bus.interface()->registeredServiceNames();
        if (!names.isValid()) return false;
        for (const auto& name : names.value()) {
          // Skips well-known names; a unique name looks like :1.42.
          if (!name.startsWith(':')) continue;
          // A connection may close after the listing; its reply is then invalid and the name is
          // passed over.
          const QDBusReply<uint> owner = bus.interface()->servicePid(name);
          if (owner.isValid() && owner.value() == static_cast<uint>(pid())) {
            found = name;
            return true;
          }
        }
        // An ended process can take no name any more, so the wait stops early with nothing found.
        return !isRunning();
      },
      deadline);
  return found;
}

}  // namespace selenar::e2e
