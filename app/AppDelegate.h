#pragma once

#include <QMetaObject>
#include <QObject>

#include <array>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <unicode/locid.h>
#include <unicode/timezone.h>

#include "moon/DateFormats.h"
#include "moon/EventNotice.h"
#include "moon/RefreshTexts.h"
#include "moon/UpcomingEvent.h"
#include "moon/Wording.h"
#include "platform/i18n/Translations.h"
#include "platform/tray/Menu.h"
#include "platform/tray/PanelAppearance.h"

namespace selenar {

class AboutPanel;
class Alerts;
class Appearance;
class ApplicationControl;
class Clock;
class Files;
class RepeatingTimer;
class Relauncher;
class Timers;
class LoginItem;
class Settings;
class StatusItem;
class SystemEvents;
class Updater;

// Everything outside the process that the delegate reaches, each replaceable in tests.
struct AppServices {
  const Clock& clock;
  Settings& settings;
  LoginItem& loginItem;
  Appearance& appearance;
  AboutPanel& aboutPanel;
  Alerts& alerts;
  ApplicationControl& application;
  // The bundle this process runs from; none when it runs from a build tree, which has
  // nothing to relocate or install.
  std::optional<std::filesystem::path> bundle;
  // The system's package manager installed that bundle: it is never offered a move.
  bool bundleIsPackageOwned = false;
  // Makes the status item at launch.
  std::function<std::unique_ptr<StatusItem>()> makeStatusItem;
  // Records that Launch at Login could not be changed, with the failure's description.
  std::function<void(std::string_view reason)> logLaunchAtLoginFailure;
  // Ends every other running copy of this bundle, before the relocation offers, so that one copy
  // is left to move or to run; nothing to do when absent.
  std::function<void()> endOtherCopies;
  // Brings the application menu's entry and the commands on PATH up to date once the launch has
  // stayed in this copy; nothing to do when absent.
  std::function<void()> keepApplicationMenuEntry = nullptr;
  // Waking from sleep, sets of the system clock and changes of the time zone, watched from the
  // end of the launch on, each of which refreshes; none when absent.
  SystemEvents* systemEvents = nullptr;
  // The periodic refresh.
  Timers& timers;
  // What the Applications-folder offers act through, and the home folder they offer.
  Files& files;
  Relauncher& relauncher;
  std::filesystem::path home;
  // The system time zone as it is now, asked each time it changed.
  std::function<std::unique_ptr<icu::TimeZone>()> currentZone;
  // Shows a desktop notification of a new or full moon near; none when absent. `answered` is
  // called once, true exactly when the desktop took the notification.
  std::function<void(const EventNotice::NoticeText& notice, std::function<void(bool accepted)> answered)> sendNotice =
      nullptr;
};

// How dates in the menu are written: the user's locale and time zone; and the sentences they go
// into, in the user's language.
struct LocaleAndZone {
  icu::Locale locale;
  std::unique_ptr<icu::TimeZone> zone;
  Wording wording = englishWording();
};

// Where the icon is drawn as seen from the southern hemisphere (absent = false).
inline constexpr std::string_view southernHemisphereKey = "southernHemisphere";

// The application: owns the status item, its menu's long-lived entries, the refresh timer, the
// appearance observation and the updater; runs the launch sequence and every refresh.
class AppDelegate final : public QObject {
  Q_OBJECT

 public:
  // The interval of the periodic refresh, and how late a firing may come at most.
  static constexpr int refreshIntervalSeconds = 1800;
  static constexpr int refreshToleranceSeconds = 60;

  AppDelegate(AppServices services, std::unique_ptr<Updater> updater, LocaleAndZone localeAndZone);
  ~AppDelegate() override;

  // What tests look at.
  StatusItem* statusItem() const { return statusItem_.get(); }
  bool refreshTimerRunning() const { return refreshTimer_ != nullptr; }
  bool observesAppearance() const { return appearanceObservation_.has_value(); }

 public slots:
  void applicationDidFinishLaunching();
  void applicationWillTerminate();
  void refresh();
  void toggleLaunchAtLogin();
  void toggleHighlightFull();
  void toggleHighlightNew();
  void toggleSouthernHemisphere();
  void toggleNotifyEvents();
  void choosePanelAppearance(PanelAppearance choice);
  void checkForUpdates();
  void openAbout();

 private:
  std::unique_ptr<Menu> buildMenu();
  std::unique_ptr<Menu> buildSettingsMenu();
  void terminateOtherInstances();
  void observeAppearance();
  void observeSystemEvents();
  void toggleHighlight(std::string_view key, bool current, const MenuItem& item);
  void toggleSetting(std::string_view key, const MenuItem& item);
  void sendNoticeOf(const RefreshTexts& texts, Instant now, const HighlightSettings& settings, bool notifyEvents);
  void noticeAnswered(Instant event, bool accepted);
  // One alert for a setting whose new value could not be stored, with the system's reason.
  void tellNotChanged(const QString& setting, const std::string& reason);

  AppServices services_;

  std::unique_ptr<StatusItem> statusItem_;
  std::unique_ptr<RepeatingTimer> refreshTimer_;
  std::optional<QMetaObject::Connection> appearanceObservation_;
  MenuItem eventItem_;
  MenuItem eventSeparator_ = MenuItem::separator();
  MenuItem phaseItem_;
  MenuItem illuminationItem_;
  MenuItem ageItem_;
  MenuItem nextNewItem_;
  MenuItem nextFullItem_;
  MenuItem launchAtLoginItem_{translate("Menu", "Launch at Login")};
  MenuItem highlightFullItem_{translate("Menu", "Highlight Upcoming Full Moon")};
  MenuItem highlightNewItem_{translate("Menu", "Highlight Upcoming New Moon")};
  MenuItem southernHemisphereItem_{translate("Menu", "Show the Moon as Seen from the Southern Hemisphere")};
  MenuItem notifyEventsItem_{translate("Menu", "Notify Me of Full and New Moons")};
  struct PanelAppearanceItem {
    PanelAppearance choice;
    MenuItem item;
  };
  std::array<PanelAppearanceItem, 3> panelAppearanceItems_{{
      //: Radio item: the icon follows the panel's colour as the desktop reports it.
      {PanelAppearance::automatic, MenuItem(translate("Menu", "Panel Color: Automatic"))},
      {PanelAppearance::dark, MenuItem(translate("Menu", "Panel Color: Dark"))},
      {PanelAppearance::light, MenuItem(translate("Menu", "Panel Color: Light"))},
  }};
  std::unique_ptr<Updater> updater_;
  LocaleAndZone localeAndZone_;
  std::unique_ptr<DateFormats> dateFormats_;
  // The event whose notice the desktop has not answered yet: no second one goes out meanwhile.
  std::optional<Instant> noticeAwaitingAnswer_;
  // The last event the desktop took a notice of, also when it could not be stored.
  std::optional<Instant> lastDelivered_;
};

}  // namespace selenar
