/*
 * Builds a working application delegate for benchmarks, cut off from the user's own files and
 * session bus. prepareEnvironment has to run before the Qt application object exists, because Qt
 * picks its platform then. After construction the caller alternates advanceClock and refresh, and
 * each new icon is rendered as it arrives.
 */
#include "bench/app/BenchDelegate.h"

#include <QPixmap>

#include <cstdlib>

#include "platform/time/UserLocale.h"

namespace selenar::bench {

void prepareEnvironment() {
  // Static, so the folder outlives this call and is removed at process exit; the variables below
  // keep pointing into it.
  static QTemporaryDir home;
  setenv("HOME", home.path().toLocal8Bit().constData(), 1);
  setenv("XDG_CONFIG_HOME", (home.path() + "/.config").toLocal8Bit().constData(), 1);
  setenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit().constData(), 1);
  // No socket exists at this path in the fresh folder, so session bus connections fail instead of
  // reaching the real desktop.
  const QString nowhere = "unix:path=" + home.path() + "/no-bus-here";
  setenv("DBUS_SESSION_BUS_ADDRESS", nowhere.toLocal8Bit().constData(), 1);
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

void BenchDelegate::DrawingStatusItem::setImage(const QIcon& image) {
  // The tray draws each new image once, at its size.
  const QPixmap drawn = image.pixmap(QSize(22, 22), 1.0);
  (void)drawn;
}

BenchDelegate::BenchDelegate()
    : settings_(std::make_unique<IniSettings>(folder_.filePath("Selenar.conf").toStdString())),
      loginItem_(std::make_unique<XdgAutostartLoginItem>(folder_.filePath("autostart").toStdString(),
                                                         "org.selenar.Selenar", std::nullopt)) {
  // The delegate is built from the members declared before it and, being declared last, is
  // destroyed before them. Keep that order when adding a service.
  delegate_ = std::make_unique<AppDelegate>(AppServices{
                                                .clock = clock_,
                                                .settings = *settings_,
                                                .loginItem = *loginItem_,
                                                .appearance = appearance_,
                                                .aboutPanel = about_,
                                                .alerts = alerts_,
                                                .application = application_,
                                                .bundle = std::nullopt,
                                                .makeStatusItem = [] { return std::make_unique<DrawingStatusItem>(); },
                                                .logLaunchAtLoginFailure = [](std::string_view) {},
                                                .endOtherCopies = {},
                                                .systemEvents = nullptr,
                                                .timers = timers_,
                                                .files = files_,
                                                .relauncher = relauncher_,
                                                .home = {},
                                                .currentZone = {},
                                            },
                                            std::make_unique<testing::RecordingUpdater>(),
                                            LocaleAndZone{userTimeLocale(), systemTimeZone()});
  // Launch work happens here, in the constructor, so RefreshBench's timed loop leaves it out.
  delegate_->applicationDidFinishLaunching();
}

BenchDelegate::~BenchDelegate() = default;

// Moves the time only and triggers no refresh: from the initial 1700000000, a step of 61 gives
// 1700000061.
void BenchDelegate::advanceClock(double seconds) { clock_.at = fromUnixTime(toUnixTime(clock_.at) + seconds); }

}  // namespace selenar::bench
