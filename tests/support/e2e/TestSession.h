#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace selenar::e2e {

// Nothing listens on the discard port: a manifest request there fails at once.
inline constexpr const char* closedManifestURL = "http://127.0.0.1:9/selenar/appcast.json";

// A throwaway desktop session for one test: a private HOME with its XDG folders, a private
// session bus (its own dbus-daemon, no service activation) and an X server (Xvfb on a display
// it picks itself). Everything is stopped and removed when the session is destroyed, also when
// the test fails. Throws std::runtime_error when something cannot be started. The settings store
// starts with UpdateManifestURL = closedManifestURL, so no update check leaves the machine.
class TestSession {
 public:
  TestSession();
  TestSession(const TestSession&) = delete;
  TestSession& operator=(const TestSession&) = delete;
  ~TestSession();

  QString busAddress() const { return busAddress_; }
  QString display() const { return display_; }
  QString home() const;
  QString configHome() const;
  QString runtimeDir() const;

  // The environment a program of this session runs in: the folders, the bus, the display,
  // the C.UTF-8 locale, UTC, and Qt on xcb. Nothing of the test's own environment but PATH.
  QProcessEnvironment environment() const;

  // A connection to the private bus under `connectionName` (the same one again for the same
  // name); each name is one client, as a separate process would be. All of them are closed
  // when the session ends, before its bus stops.
  QDBusConnection connect(const QString& connectionName) const;
  void disconnect(const QString& connectionName) const;

  // Ends the session bus, as when the desktop session is over. Every connection of the test
  // is closed first; whatever a test hooked or exported on them must have left them before.
  void stopBus();

 private:
  QTemporaryDir root_;
  std::unique_ptr<QProcess> bus_;
  std::unique_ptr<QProcess> xserver_;
  QString busAddress_;
  QString display_;
  QString connectionPrefix_;
  mutable QStringList connectionNames_;
};

// Starts `program` with `arguments` in `environment`; its output goes to the test's output.
// The child gets SIGKILL should the test process die first.
std::unique_ptr<QProcess> startChild(const QString& program, const QStringList& arguments,
                                     const QProcessEnvironment& environment,
                                     QProcess::ProcessChannelMode channels = QProcess::ForwardedChannels);

// Asks the child to stop with SIGTERM, waits up to two seconds, then kills it.
void stopChild(QProcess& child);

}  // namespace selenar::e2e
