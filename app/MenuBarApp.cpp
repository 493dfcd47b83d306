#include "app/MenuBarApp.h"

#include <QApplication>
#include <QDBusConnection>
#include <QTimer>
#include <QUrl>

#include <cstdio>

#include "app/AppDelegate.h"
#include "platform/AboutPanel.h"
#include "platform/Alerts.h"
#include "install/ApplicationMenu.h"
#include "platform/Appearance.h"
#include "platform/ApplicationMenuEntry.h"
#include "platform/Bundle.h"
#include "platform/Clock.h"
#include "platform/DesktopNotifications.h"
#include "app/LazyHttp.h"
#include "platform/LoginItem.h"
#include "platform/PackagedBundle.h"
#include "platform/QtApplicationControl.h"
#include "platform/RunningCopies.h"
#include "platform/Settings.h"
#include "platform/SystemEvents.h"
#include "platform/SystemLog.h"
#include "platform/TerminationSignals.h"
#include "platform/TimeZoneWatcher.h"
#include "platform/Timers.h"
#include "platform/TrayStatusItem.h"
#include "platform/TranslatedWording.h"
#include "platform/Translations.h"
#include "platform/UserLocale.h"
#include "update/BundleInstaller.h"
#include "platform/SystemError.h"
#include "platform/TempFolder.h"
#include "update/InstallRepair.h"
#include "update/SignatureCheck.h"
#include "update/UpdateChecker.h"

namespace selenar {

int runMenuBarApp(int argc, char** argv) {
  // Before any text is made: the menu, alerts and dialogs are written in the user's language.
  loadUserTranslations();
  QApplication app(argc, argv);
  // No window keeps the application alive: it lives in the status area until it is told to quit.
  QApplication::setQuitOnLastWindowClosed(false);

  const std::optional<BundleInfo> bundle = mainBundle();
  if (bundle) keepInfoPlistOpen(*bundle);
  QApplication::setApplicationName(QString::fromStdString(bundle && bundle->name ? *bundle->name : "Selenar"));
  if (bundle && bundle->shortVersion) QApplication::setApplicationVersion(QString::fromStdString(*bundle->shortVersion));

  // An install that was interrupted leaves hidden copies beside the bundle; they go before
  // anything else looks at the bundle.
  if (bundle) {
    const auto trusted = [tool = codesignToolOf(bundle->path)](const std::filesystem::path& copy) {
      try {
        verify(copy, tool);
        return true;
      } catch (const std::exception&) {
        return false;
      }
    };
    repairInterruptedInstall(bundle->path, trusted, QCoreApplication::applicationPid());
    try {
      removeStaleWorkingFolders(privateTempFolder(), QCoreApplication::applicationPid());
    } catch (const SystemError&) {
      // No private folder, so nothing of an earlier install in it either.
    }
  }

  // Dialogs and informational alerts show Selenar's own icon.
  QApplication::setWindowIcon(AboutDialog::icon(bundle));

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

  const SystemClock clock;
  IniSettings settings;
  XdgAutostartLoginItem loginItem(XdgAutostartLoginItem::defaultFolder(),
                                  bundle && bundle->identifier ? *bundle->identifier : std::string(),
                                  bundle ? std::optional(bundle->executable) : std::nullopt);
  DesktopAppearance appearance;
  AboutDialog about(application, bundle);
  // Tests that drive the real program answer alerts through files instead of a person.
  std::unique_ptr<Alerts> alerts;
  if (const QByteArray script = qgetenv("SELENAR_ALERT_SCRIPT"); !script.isEmpty()) {
    alerts = std::make_unique<ScriptFileAlerts>(std::filesystem::path(script.toStdString()));
  } else {
    alerts = std::make_unique<DialogAlerts>(application);
  }

  LazyHttp http;
  QtTimers timers;
  BundleInstaller installer(InstallerSetup{}, application);
  const bool packaged = bundle && isPackageOwnedBundle(bundle->path);
  auto updater = std::make_unique<UpdateChecker>(*alerts, settings, UpdateChecker::versionOf(bundle), http, timers,
                                                 installer,
                                                 UpdateSource{UpdateSource::builtInManifestOfThisBuild(), packaged});

  DesktopSystemEvents systemEvents;
  const QString applicationName = QApplication::applicationName();
  DesktopNotifications notifications(QDBusConnection::sessionBus(), applicationName,
                                     bundle && bundle->identifier ? QString::fromStdString(*bundle->identifier) : QString());
  const QString noticeIcon =
      bundle ? QUrl::fromLocalFile(QString::fromStdString((bundle->path / "Contents" / "Resources" / "Selenar.svg").string()))
                   .toString()
             : QString();
  const std::optional<std::string> bundleIdentifier = bundle ? bundle->identifier : std::nullopt;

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
          .makeStatusItem = [] { return std::make_unique<TrayStatusItem>(); },
          .logLaunchAtLoginFailure = [](std::string_view reason) { logLaunchAtLoginFailure(reason); },
          .endOtherCopies = [&bundleIdentifier] { terminateOtherInstances(bundleIdentifier); },
          .keepApplicationMenuEntry =
              [&] {
                if (!bundle || !bundle->identifier) return;
                const auto environment = Translocation::environmentFor(bundle->path, settings, *alerts, application);
                ApplicationMenu::keepEntry(environment, packaged,
                                           ApplicationMenuEntry(ApplicationMenuEntry::defaultDataHome(), *bundle->identifier),
                                           [](std::string_view reason) {
                                             std::fprintf(stderr, "Selenar: could not update the application menu entry: %.*s\n",
                                                          static_cast<int>(reason.size()), reason.data());
                                           });
              },
          .systemEvents = &systemEvents,
          .sendNotice = [&](const QString& summary) { notifications.send({summary, QString(), noticeIcon}); },
      },
      // The zone as the watched zone file gives it, so that later changes of it are compared with
      // what was shown.
      std::move(updater),
      EventFormatter{userTimeLocale(), zoneFromLocaltime(TimeZoneWatcher::defaultPath()), translatedWording(userTimeLocale())});

  QObject::connect(&application, &QtApplicationControl::willTerminate, &delegate, &AppDelegate::applicationWillTerminate);
  // Launch completes once the event loop runs.
  QTimer::singleShot(0, &delegate, &AppDelegate::applicationDidFinishLaunching);
  return QApplication::exec();
}

}  // namespace selenar
