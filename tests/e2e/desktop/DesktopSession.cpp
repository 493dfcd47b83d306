/*
 * Lays out a bundle, runs its program under a faked clock and a syslog recorder, and reads back
 * what it shows on the bus. The constructor writes the clock file and starts the tray host first,
 * because every program started later reads that file and needs a host to register with. start
 * hands out a SelenarProcess that stops its child when destroyed, so it should not outlive the
 * session. waitForItemOf then finds the item by process id, and menuWhen and toolTipWhen poll it
 * until it shows what a test wants. expectedAt composes the texts to compare with inside the test
 * process.
 */
#include "tests/e2e/desktop/DesktopSession.h"

#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QDateTime>
#include <QTimeZone>

#include <fstream>
#include <stdexcept>

#include "platform/time/UserLocale.h"
#include "tests/support/e2e/AppProcess.h"

namespace selenar::e2e {

namespace fs = std::filesystem;

RefreshTexts expectedAt(const QString& utc, HighlightSettings settings, const char* zone) {
  auto time = QDateTime::fromString(utc, "yyyy-MM-dd HH:mm:ss");
  // fromString yields a local time. Setting the zone keeps the digits and reads them as UTC, so
  // "1970-01-01 00:01:00" becomes 60 seconds on a machine in whatever zone.
  time.setTimeZone(QTimeZone::utc());
  std::unique_ptr<icu::TimeZone> icuZone(icu::TimeZone::createTimeZone(zone));
  return composeRefreshTexts(fromUnixTime(static_cast<double>(time.toSecsSinceEpoch())), settings,
                             icuLocaleForPosixName("C.UTF-8"), *icuZone);
}

QString q(const std::string& text) { return QString::fromStdString(text); }

// False means that the deadline passed with the process still running.
bool SelenarProcess::waitForExit(std::chrono::milliseconds deadline) const {
  return waitUntil([&] { return !running(); }, deadline);
}

SelenarProcess::~SelenarProcess() {
  // A moved-from SelenarProcess holds no process, so only the last owner stops the child.
  // startWithItem relies on this when it moves the process into its result.
  if (process) stopChild(*process);
}

DesktopSession::DesktopSession() {
  setTime(waxingGibbous);
  host.start();
}

fs::path DesktopSession::home() const { return session.home().toStdString(); }
fs::path DesktopSession::configHome() const { return session.configHome().toStdString(); }
fs::path DesktopSession::syslogFile() const { return home() / "syslog-records"; }

fs::path DesktopSession::makeBundle(std::optional<fs::path> parent, const std::string& identifier) const {
  const auto bundle = parent.value_or(home() / "Applications") / "Selenar.app";
  // Creates the parent folders as well; the stream and copy_file below do not make folders
  // themselves.
  fs::create_directories(bundle / "Contents" / "Linux");
  // clang-format off
  std::ofstream(bundle / "Contents" / "Info.plist")
      << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
         "<plist version=\"1.0\">\n<dict>\n"
         "  <key>CFBundleIdentifier</key><string>" << identifier << "</string>\n"
         "  <key>CFBundleName</key><string>Selenar</string>\n"
         "  <key>CFBundleExecutable</key><string>Selenar</string>\n"
         "  <key>CFBundleShortVersionString</key><string>1.0.0</string>\n"
         "  <key>CFBundleVersion</key><string>1</string>\n"
         "</dict>\n</plist>\n";
  // clang-format on
  fs::copy_file(SELENAR_EXECUTABLE, executableOf(bundle), fs::copy_options::overwrite_existing);
  return bundle;
}

fs::path DesktopSession::executableOf(const fs::path& bundle) { return bundle / "Contents" / "Linux" / "Selenar"; }

void DesktopSession::setTime(const QString& utc) const {
  // Written whole and renamed, so a clock read never sees half a timestamp.
  const auto file = home() / "faketime";
  // The temporary stream closes at the end of the statement, so the text is on file before the
  // rename. Both names are in one folder, which lets the rename replace the old file in a single
  // step.
  std::ofstream(home() / "faketime.new") << utc.toStdString() << "\n";
  fs::rename(home() / "faketime.new", file);
}

// Builds the environment in layers: the session's, then the clock and syslog settings, then
// `extra`, which can override or remove either of the others.
SelenarProcess DesktopSession::start(const fs::path& bundle, const QProcessEnvironment& extra,
                                     QProcess::ProcessChannelMode channels) const {
  const QString faketime = libfaketimePath();
  // Without the library the program would run on the real clock and the tests would compare
  // against the wrong instant.
  if (faketime.isEmpty()) throw std::runtime_error("libfaketime is not installed (Debian package faketime)");
  auto environment = session.environment();
  environment.insert("LD_PRELOAD", faketime + ":" + SELENAR_SYSLOG_CAPTURE);
  environment.insert("FAKETIME_TIMESTAMP_FILE", QString::fromStdString((home() / "faketime").string()));
  // Has the file read again at each clock call, so that setTime also reaches a program already
  // running.
  environment.insert("FAKETIME_NO_CACHE", "1");
  // Leaves the monotonic clock real, so timers and timeouts still advance while the wall clock
  // stands still.
  environment.insert("FAKETIME_DONT_FAKE_MONOTONIC", "1");
  environment.insert("FAKETIME_DONT_RESET", "1");
  environment.insert("SELENAR_TEST_SYSLOG_FILE", QString::fromStdString(syslogFile().string()));
  // In sanitizer builds the preloaded libraries come before the runtime.
  environment.insert("ASAN_OPTIONS", "verify_asan_link_order=0");
  for (const auto& key : extra.keys()) {
    if (extra.value(key) == "-") {
      environment.remove(key);
    } else {
      environment.insert(key, extra.value(key));
    }
  }
  const QString program = QString::fromStdString(executableOf(bundle).string());
  if (runAsUser) {
    // Only the program gets the preloaded libraries: libfaketime in setpriv would make its
    // shared memory as root, closed to the user the program then runs as.
    const QString preload = environment.value("LD_PRELOAD");
    environment.remove("LD_PRELOAD");
    const QString id = QString::number(*runAsUser);
    // setpriv and env each replace themselves with the next command, so the child's process id
    // ends up being the program's own. waitForItemOf depends on that when it compares ids.
    return SelenarProcess{startChild(
        "setpriv", {"--reuid=" + id, "--regid=" + id, "--clear-groups", "--", "env", "LD_PRELOAD=" + preload, program},
        environment, channels)};
  }
  return SelenarProcess{startChild(program, {}, environment, channels)};
}

// Matches items by the process that owns their bus name, so an item of another program is not
// mistaken for this one's.
std::optional<StatusItemReader> DesktopSession::waitForItemOf(const SelenarProcess& selenar,
                                                              std::chrono::milliseconds deadline) {
  std::optional<TestTrayHost::Item> found;
  waitUntil(
      [&] {
        for (const auto& item : host.items()) {
          // A name that left the bus after the items were listed gives an invalid reply and is
          // passed over.
          const QDBusReply<uint> pid = bus.interface()->servicePid(item.service);
          if (pid.isValid() && pid.value() == static_cast<uint>(selenar.pid())) found = item;
        }
        // A program that has ended will register nothing more, so there is no point in waiting out
        // the deadline.
        return found.has_value() || !selenar.running();
      },
      deadline);
  if (!found) return std::nullopt;
  return StatusItemReader(bus, found->service, found->path);
}

std::pair<SelenarProcess, StatusItemReader> DesktopSession::startWithItem(const fs::path& bundle,
                                                                          const QProcessEnvironment& extra) {
  auto selenar = start(bundle, extra);
  auto item = waitForItemOf(selenar);
  // Throwing destroys `selenar`, which stops the program that never registered.
  if (!item) throw std::runtime_error("the status item did not register");
  return {std::move(selenar), std::move(*item)};
}

std::optional<MenuNode> DesktopSession::menuWhen(const StatusItemReader& item,
                                                 const std::function<bool(const MenuNode&)>& test) {
  std::optional<MenuNode> menu;
  const bool held = waitUntil([&] {
    menu = item.menu();
    // With settingsEntry at 10 this asks for at least 11 entries, so `test` may index any of the
    // top-level entry constants without checking the size.
    return menu && menu->children.size() > settingsEntry && test(*menu);
  });
  if (!held) return std::nullopt;
  // The very snapshot that passed `test`, not a later read that might differ.
  return menu;
}

// Returns the last title read even on a timeout, so a failed comparison shows what was there; an
// unreadable tooltip counts as an empty title.
QString DesktopSession::toolTipWhen(const StatusItemReader& item, const QString& expected) {
  QString title;
  waitUntil([&] {
    const auto tip = item.toolTip();
    title = tip ? tip->title : QString();
    return title == expected;
  });
  return title;
}

}  // namespace selenar::e2e
