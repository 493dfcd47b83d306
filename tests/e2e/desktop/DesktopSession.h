#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QProcessEnvironment>

#include <filesystem>
#include <memory>
#include <optional>

#include "moon/RefreshTexts.h"
#include "tests/support/e2e/StatusItemReader.h"
#include "tests/support/e2e/TestSession.h"
#include "tests/support/e2e/TestTrayHost.h"
#include "tests/support/e2e/Wait.h"

namespace selenar::e2e {

// Instants whose display is known (UTC).
inline const QString beforeFullMoon = "2023-11-26 12:00:00";  // the full moon is due within a day
inline const QString beforeNewMoon = "2023-12-12 06:00:00";   // the new moon is due within a day
inline const QString waxingGibbous = "2023-11-22 12:00:00";   // nothing due
inline const QString waningCrescent = "2023-12-08 12:00:00";  // nothing due

// What Selenar shows at `utc` in the C.UTF-8 locale and the zone `zone`.
RefreshTexts expectedAt(const QString& utc, HighlightSettings settings = {}, const char* zone = "UTC");
QString q(const std::string& text);

// One running Selenar of a DesktopSession.
struct SelenarProcess {
  explicit SelenarProcess(std::unique_ptr<QProcess> started) : process(std::move(started)) {}
  SelenarProcess(SelenarProcess&&) = default;
  std::unique_ptr<QProcess> process;
  qint64 pid() const { return process->processId(); }
  bool running() const { return process->state() != QProcess::NotRunning; }
  // Waits for the process to end by itself.
  bool waitForExit(std::chrono::milliseconds deadline) const;
  ~SelenarProcess();
};

// A throwaway desktop session (the e2e harness's bus, X server and HOME, plus a tray host) in
// which Selenar runs from a bundle it lays out itself, with a clock the test sets
// (libfaketime reading a timestamp file on every call) and its syslog(3) calls recorded.
class DesktopSession {
 public:
  DesktopSession();

  std::filesystem::path home() const;
  std::filesystem::path configHome() const;
  std::filesystem::path autostartFolder() const { return configHome() / "autostart"; }
  std::filesystem::path syslogFile() const;

  // Selenar.app inside `parent` (made as needed): Contents/Info.plist and a copy of the built
  // program as Contents/Linux/Selenar. The default is ~/Applications, where no move is offered.
  std::filesystem::path makeBundle(std::optional<std::filesystem::path> parent = std::nullopt,
                                   const std::string& identifier = "org.selenar.Selenar") const;
  static std::filesystem::path executableOf(const std::filesystem::path& bundle);

  // The instant every later clock read of the programs shows.
  void setTime(const QString& utc) const;

  // Starts the bundle's program in the session with the clock at its current setting.
  // `environment` is added to the session's; a value of "-" removes the variable.
  // `channels` as for QProcess: SeparateChannels lets the test read what it writes.
  SelenarProcess start(const std::filesystem::path& bundle, const QProcessEnvironment& environment = {},
                       QProcess::ProcessChannelMode channels = QProcess::ForwardedChannels) const;
  // Starts it and waits until its status item is on the bus.
  std::pair<SelenarProcess, StatusItemReader> startWithItem(const std::filesystem::path& bundle,
                                                            const QProcessEnvironment& environment = {});
  std::optional<StatusItemReader> waitForItemOf(const SelenarProcess& selenar,
                                                std::chrono::milliseconds deadline = 10s);

  // The menu once `test` holds for it.
  static std::optional<MenuNode> menuWhen(const StatusItemReader& item,
                                          const std::function<bool(const MenuNode&)>& test);
  // The tooltip title once it equals `expected`; the last one read otherwise.
  static QString toolTipWhen(const StatusItemReader& item, const QString& expected);

  // When set, programs start as this user (and its group) through setpriv, e.g. 65534 (nobody).
  std::optional<int> runAsUser;

  TestSession session;
  TestTrayHost host{session};
  QDBusConnection bus = session.connect("desktop-test");
};

// Indices of the menu's entries (the Settings submenu holds the two highlight toggles).
constexpr int eventEntry = 0;
constexpr int launchAtLoginEntry = 9;
constexpr int settingsEntry = 10;

}  // namespace selenar::e2e
