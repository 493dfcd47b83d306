#include "app/StatusAreaApp.h"

#include <QDBusConnection>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QUrl>

#include <malloc.h>

#include <algorithm>
#include <cstdio>

#include "app/AppDelegate.h"
#include "app/CommandLine.h"
#include "app/MissingStatusArea.h"
#include "install/ApplicationMenu.h"
#include "install/CommandsOnPath.h"
#include "platform/files/Bundle.h"
#include "platform/files/HomeFolder.h"
#include "platform/files/PackagedBundle.h"
#include "platform/files/SystemFiles.h"
#include "platform/files/TempFolder.h"
#include "platform/files/UserCommandLinks.h"
#include "platform/i18n/TranslatedWording.h"
#include "platform/i18n/Translations.h"
#include "platform/look/DesktopLookWatch.h"
#include "platform/ports/AboutPanel.h"
#include "platform/ports/Alerts.h"
#include "platform/ports/Clock.h"
#include "platform/ports/LoginItem.h"
#include "platform/ports/Settings.h"
#include "platform/ports/SystemError.h"
#include "platform/ports/Timers.h"
#include "platform/process/HelperPrograms.h"
#include "platform/process/ShellRelauncher.h"
#include "platform/process/SpawnProcesses.h"
#include "platform/session/ApplicationMenuEntry.h"
#include "platform/session/DesktopNotifications.h"
#include "platform/session/PortalSettings.h"
#include "platform/session/QtApplicationControl.h"
#include "platform/session/RunningCopies.h"
#include "platform/session/SessionBusLoss.h"
#include "platform/session/SystemEvents.h"
#include "platform/session/SystemLog.h"
#include "platform/session/TerminationSignals.h"
#include "platform/session/XdgAutostartLoginItem.h"
#include "platform/settings/IniSettings.h"
#include "platform/time/QtTimers.h"
#include "platform/time/SystemClock.h"
#include "platform/time/UserLocale.h"
#include "platform/tray/Appearance.h"
#include "platform/tray/PanelPictureSides.h"
#include "platform/tray/TrayStatusItem.h"
#include "platform/uiprocess/HelperAboutPanel.h"
#include "platform/uiprocess/HelperAlerts.h"
#include "platform/uiprocess/ScriptFileAlerts.h"
#include "platform/web/ChildProcessHttp.h"
#include "update/BundleInstaller.h"
#include "update/InstallRepair.h"
#include "update/SignatureCheck.h"
#include "update/UpdateChecker.h"

namespace selenar {

namespace {

// The scale the desktop gives this process's screens; what a panel of the same session draws at.
double largestDevicePixelRatio() {
  double ratio = 1.0;
  for (const QScreen* screen : QGuiApplication::screens()) ratio = std::max(ratio, screen->devicePixelRatio());
  return ratio;
}

}  // namespace

int runStatusAreaApp(int argc, char** argv, const std::optional<BundleInfo>& bundle, const TestHooks& hooks,
                     StartedBy startedBy) {
  // One malloc arena for every thread, set before Qt starts its threads: each extra arena keeps
  // free pages of its own dirty, and this program's threads (X events, D-Bus) hardly allocate.
  mallopt(M_ARENA_MAX, 1);
  // The panel draws the menu and selenar-ui every window: no widget here.
  QGuiApplication app(argc, argv);
  // One reader of the desktop portal's settings for the look and the panel's darkness.
  PortalSettings portal(QDBusConnection::sessionBus());
  // The desktop's colours, followed as they change: where the panel's own colour is not known,
  // the themed palette tells the icon's ink.
  DesktopLookWatch look(portal);
  // Before any text is made: the menu, alerts and dialogs are written in the user's language.
  loadUserTranslations();
  // It lives in the status area until it is told to quit.
  QGuiApplication::setQuitOnLastWindowClosed(false);
  // First, so that the desktop's answers about the panel come while the rest is set up.
  DesktopAppearance appearance(portal);

  if (bundle) keepInfoPlistOpen(*bundle);
  QGuiApplication::setApplicationName(QString::fromStdString(bundle && bundle->name ? *bundle->name : "Selenar"));
  if (bundle && bundle->shortVersion)
    QGuiApplication::setApplicationVersion(QString::fromStdString(*bundle->shortVersion));

  // This process's facts, read once.
  const qint64 processId = QCoreApplication::applicationPid();
  const std::filesystem::path home = homeFolder();
  SystemFiles files;
  SpawnProcesses processes;
  ShellRelauncher relauncher;

  // An install that was interrupted leaves hidden copies beside the bundle; they go before
  // anything else looks at the bundle.
  if (bundle) {
    const auto trusted = [&processes, tool = codesignToolOf(bundle->path)](const std::filesystem::path& copy) {
      try {
        verify(processes, copy, tool, SELENAR_TEAM_IDENTIFIER);
        return true;
      } catch (const std::exception&) {
        return false;
      }
    };
    repairInterruptedInstall(files, processes, bundle->path, trusted, processId);
    try {
      removeStaleWorkingFolders(files, processes, privateTempFolder(), processId);
    } catch (const SystemError&) {
      // No private folder, so nothing of an earlier install in it either.
    }
  }

  QtApplicationControl application;
  // SIGTERM and SIGINT end the process the way Quit does; once it is quitting, by either way,
  // more of them change nothing.
  TerminationSignals terminationSignals;
  QObject::connect(&terminationSignals, &TerminationSignals::received, &application, [&](int) {
    terminationSignals.ignoreFromNowOn();
    application.terminate();
  });
  QObject::connect(&application, &QtApplicationControl::willTerminate, &terminationSignals,
                   &TerminationSignals::ignoreFromNowOn);
  // Without its session bus the program has no panel to show in and no way back to one: the
  // desktop session has ended, and so does the program, the way Quit ends it.
  SessionBusLoss busLoss(QDBusConnection::sessionBus());
  QObject::connect(&busLoss, &SessionBusLoss::lost, &application, [&] {
    std::fprintf(stderr, "Selenar: the session bus has gone away, so the desktop session is over; quitting.\n");
    terminationSignals.ignoreFromNowOn();
    application.terminate();
  });

  const SystemClock clock;
  IniSettings settings;
  XdgAutostartLoginItem loginItem(
      XdgAutostartLoginItem::defaultFolder(), bundle && bundle->identifier ? *bundle->identifier : std::string(),
      bundle ? std::optional(bundle->executable) : std::nullopt, {std::string(loginStartOption)});
  HelperAboutPanel about(uiProgramBesideExecutable());
  // Bringing the application forward brings up its About window, if open; alerts come up themselves.
  application.setActivation([&about] { about.raise(); });
  // Tests that drive the real program answer alerts through files instead of a person.
  std::unique_ptr<Alerts> alerts;
  if (hooks.alertScript) {
    alerts = std::make_unique<ScriptFileAlerts>(*hooks.alertScript);
  } else {
    alerts = std::make_unique<HelperAlerts>(application, uiProgramBesideExecutable());
  }

  // Each request runs in the fetch helper: this process never loads the network stack.
  ChildProcessHttp http(processes, fetchProgramBesideExecutable());
  QtTimers timers;
  BundleInstaller installer(InstallerSetup{.files = files,
                                           .processes = processes,
                                           .relauncher = relauncher,
                                           .running = bundle,
                                           .temporaryFolder = privateTempFolder,
                                           .processId = processId,
                                           .stopAtStep = hooks.installStopAt},
                            application);
  const bool packaged = bundle && isPackageOwnedBundle(bundle->path);
  auto updater = std::make_unique<UpdateChecker>(*alerts, settings, UpdateChecker::versionOf(bundle), http, timers,
                                                 installer, privateTempFolder,
                                                 UpdateSource{UpdateSource::builtInManifestOfThisBuild(), packaged});

  DesktopSystemEvents systemEvents(SystemEventSources{hooks.clockSetFifo, hooks.localtimeFile});
  const QString applicationName = QGuiApplication::applicationName();
  DesktopNotifications notifications(
      QDBusConnection::sessionBus(), applicationName,
      bundle && bundle->identifier ? QString::fromStdString(*bundle->identifier) : QString());
  const QString noticeIcon = bundle ? QUrl::fromLocalFile(
                                          QString::fromStdString(
                                              (bundle->path / "Contents" / "Resources" / "Selenar.svg").string()))
                                          .toString()
                                    : QString();
  const std::optional<std::string> bundleIdentifier = bundle ? bundle->identifier : std::nullopt;
  // Only the user's own start on GNOME is told that no status area shows the Moon.
  const bool tellsOfMissingStatusArea = startedBy == StartedBy::user &&
                                        namesGnome(qgetenv("XDG_CURRENT_DESKTOP").toStdString());

  AppDelegate delegate(
      AppServices{
          .clock = clock,
          .settings = settings,
          .loginItem = loginItem,
          .appearance = appearance,
          .aboutPanel = about,
          .alerts = *alerts,
          .application = application,
          .bundle = bundle ? std::optional(bundle->path) : std::nullopt,
          .bundleIsPackageOwned = packaged,
          .makeStatusItem =
              [&] {
                auto item = std::make_unique<TrayStatusItem>(
                    StatusNotifierExport::Identity{
                        bundleIdentifier ? QString::fromStdString(*bundleIdentifier) : applicationName,
                        applicationName},
                    panelPictureSides(qgetenv("XDG_CURRENT_DESKTOP").toStdString(), largestDevicePixelRatio()));
                if (tellsOfMissingStatusArea) {
                  tellWhenNoStatusAreaComes(*item, timers,
                                            [&] { notifications.send(missingStatusAreaNotice(noticeIcon)); });
                }
                return item;
              },
          .logLaunchAtLoginFailure = [](std::string_view reason) { logLaunchAtLoginFailure(reason); },
          .endOtherCopies = [&bundleIdentifier] { terminateOtherInstances(bundleIdentifier); },
          .keepApplicationMenuEntry =
              [&] {
                if (!bundle || !bundle->identifier) return;
                const auto environment = Translocation::environmentFor(bundle->path, packaged, home, settings, *alerts,
                                                                       application, files, relauncher);
                ApplicationMenu::keepEntry(
                    environment, packaged,
                    ApplicationMenuEntry(ApplicationMenuEntry::defaultDataHome(), *bundle->identifier),
                    [](std::string_view reason) {
                      std::fprintf(stderr, "Selenar: could not update the application menu entry: %.*s\n",
                                   static_cast<int>(reason.size()), reason.data());
                    });
                CommandsOnPath::keepLinks(
                    environment, packaged, UserCommandLinks(UserCommandLinks::defaultFolder(home)),
                    [](std::string_view reason) {
                      std::fprintf(stderr, "Selenar: could not update the commands in ~/.local/bin: %.*s\n",
                                   static_cast<int>(reason.size()), reason.data());
                    });
              },
          .systemEvents = &systemEvents,
          .timers = timers,
          .files = files,
          .relauncher = relauncher,
          .home = home,
          .currentZone = [&systemEvents] { return systemEvents.zone(); },
          .sendNotice =
              [&](const EventNotice::NoticeText& notice, std::function<void(bool accepted)> answered) {
                notifications.send(
                    {QString::fromStdString(notice.summary), QString::fromStdString(notice.body), noticeIcon},
                    [answered = std::move(answered)](uint id) { answered(id != 0); });
              },
      },
      // The zone as the watched zone file gives it, so that later changes of it are compared with
      // what was shown.
      std::move(updater), LocaleAndZone{userTimeLocale(), systemEvents.zone(), translatedWording(userTimeLocale())});

  QObject::connect(&application, &QtApplicationControl::willTerminate, &delegate,
                   &AppDelegate::applicationWillTerminate);
  // Launch completes once the event loop runs.
  QTimer::singleShot(0, &delegate, &AppDelegate::applicationDidFinishLaunching);
  return QGuiApplication::exec();
}

}  // namespace selenar
