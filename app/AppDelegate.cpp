#include "app/AppDelegate.h"

#include <QPointer>
#include <QtGlobal>

#include <chrono>
#include <exception>
#include <functional>
#include <vector>

#include "install/Translocation.h"
#include "moon/EventNotice.h"
#include "moon/RefreshTexts.h"
#include "moon/UpcomingEvent.h"
#include "platform/icon/MoonIconImage.h"
#include "platform/ports/AboutPanel.h"
#include "platform/ports/Alerts.h"
#include "platform/ports/ApplicationControl.h"
#include "platform/ports/Clock.h"
#include "platform/ports/LoginItem.h"
#include "platform/ports/Settings.h"
#include "platform/ports/SystemError.h"
#include "platform/ports/Timers.h"
#include "platform/session/SystemEvents.h"
#include "platform/tray/Appearance.h"
#include "platform/tray/StatusItem.h"
#include "update/Updater.h"

namespace selenar {

namespace {

QString text(const std::string& utf8) { return QString::fromStdString(utf8); }

}  // namespace

AppDelegate::AppDelegate(AppServices services, std::unique_ptr<Updater> updater, LocaleAndZone localeAndZone)
    : services_(std::move(services)), updater_(std::move(updater)), localeAndZone_(std::move(localeAndZone)) {}

AppDelegate::~AppDelegate() {
  // The status item's menu shows the entries below; it goes before them.
  statusItem_.reset();
}

void AppDelegate::applicationDidFinishLaunching() {
  // The process has no window, and closing the last dialog does not quit it (set where the
  // application object is made).

  // Before anything else is set up, so a new copy always replaces an older one.
  terminateOtherInstances();

  // Each offer returns true when it has asked this instance to end.
  if (services_.bundle) {
    const auto environment = Translocation::environmentFor(
        *services_.bundle, services_.bundleIsPackageOwned, services_.home, services_.settings, services_.alerts,
        services_.application, services_.files, services_.relauncher);
    if (Translocation::offerToRelocate(environment)) return;
    if (Translocation::offerUserInstall(environment)) return;
  }
  if (services_.keepApplicationMenuEntry) services_.keepApplicationMenuEntry();
  // An autostart entry of an earlier version still starts this copy, the way that version did.
  try {
    services_.loginItem.keepCurrent();
  } catch (const std::exception& error) {
    services_.logLaunchAtLoginFailure(error.what());
  }

  statusItem_ = services_.makeStatusItem();
  statusItem_->setMenu(buildMenu());
  // A tray that starts after the application gives the item its button later.
  connect(statusItem_.get(), &StatusItem::trayAppeared, this, [this] {
    if (!appearanceObservation_) observeAppearance();
    refresh();
  });

  if (statusItem_->isInTray()) observeAppearance();

  // The first refresh comes before the first timer tick and before the update checker starts.
  refresh();

  // The timer is the delegate's own and goes with it, so its action may hold `this`.
  refreshTimer_ = services_.timers.repeating(std::chrono::seconds(refreshIntervalSeconds),
                                             std::chrono::seconds(refreshToleranceSeconds), [this] { refresh(); });

  // Wake from sleep, a set of the clock and a new time zone each refresh at once.
  observeSystemEvents();

  updater_->start();
}

void AppDelegate::applicationWillTerminate() {
  refreshTimer_.reset();
  if (appearanceObservation_) {
    disconnect(*appearanceObservation_);
    appearanceObservation_.reset();
  }
}

void AppDelegate::terminateOtherInstances() {
  if (services_.endOtherCopies) services_.endOtherCopies();
}

void AppDelegate::observeAppearance() {
  appearanceObservation_ = connect(&services_.appearance, &Appearance::changed, this, &AppDelegate::refresh);
}

void AppDelegate::observeSystemEvents() {
  SystemEvents* events = services_.systemEvents;
  if (events == nullptr) return;
  connect(events, &SystemEvents::didWake, this, &AppDelegate::refresh);
  connect(events, &SystemEvents::clockChanged, this, &AppDelegate::refresh);
  // The dates are written in the zone the formatter holds, so it takes the new one first.
  connect(events, &SystemEvents::timeZoneChanged, this, [this] {
    if (services_.currentZone) {
      if (auto zone = services_.currentZone()) {
        localeAndZone_.zone = std::move(zone);
        dateFormats_.reset();
      }
    }
    refresh();
  });
}

std::unique_ptr<Menu> AppDelegate::buildMenu() {
  auto menu = std::make_unique<Menu>();

  eventItem_.setEnabled(false);
  eventItem_.setHidden(true);
  eventSeparator_.setHidden(true);
  menu->append(eventItem_);
  menu->append(eventSeparator_);

  for (MenuItem* line : {&phaseItem_, &illuminationItem_, &ageItem_}) {
    line->setEnabled(false);
    menu->append(*line);
  }
  menu->appendSeparator();

  for (MenuItem* line : {&nextNewItem_, &nextFullItem_}) {
    line->setEnabled(false);
    menu->append(*line);
  }
  menu->appendSeparator();

  launchAtLoginItem_.setAction(this, [this] { toggleLaunchAtLogin(); });
  menu->append(launchAtLoginItem_);

  menu->appendSubmenu(translate("Menu", "Settings"), buildSettingsMenu());

  menu->appendNew(translate("Menu", "Check for Updates…")).setAction(this, [this] { checkForUpdates(); });
  menu->appendNew(translate("Menu", "About Selenar")).setAction(this, [this] { openAbout(); });
  menu->appendSeparator();

  // Goes to the application itself, not to a command of the delegate.
  auto& quit = menu->appendNew(translate("Menu", "Quit Selenar"));
  ApplicationControl& application = services_.application;
  quit.setAction(this, [&application] { application.terminate(); });
  quit.setShortcutKey(QLatin1Char('q'));

  return menu;
}

std::unique_ptr<Menu> AppDelegate::buildSettingsMenu() {
  // The submenu, top to bottom. A row without an item is a separator; consecutive radio rows
  // form one group.
  struct Row {
    MenuItem* item;
    std::function<void()> action;
    bool radio = false;
  };
  std::vector<Row> rows = {
      {&highlightFullItem_, [this] { toggleHighlightFull(); }},
      {&highlightNewItem_, [this] { toggleHighlightNew(); }},
      {&southernHemisphereItem_, [this] { toggleSouthernHemisphere(); }},
      {&notifyEventsItem_, [this] { toggleNotifyEvents(); }},
      {nullptr, {}},
  };
  for (auto& entry : panelAppearanceItems_) {
    rows.push_back({&entry.item, [this, choice = entry.choice] { choosePanelAppearance(choice); }, true});
  }

  auto menu = std::make_unique<Menu>();
  std::vector<MenuItem*> radioGroup;
  const auto endRadioGroup = [&] {
    if (!radioGroup.empty()) menu->appendRadioGroup(radioGroup);
    radioGroup.clear();
  };
  for (Row& row : rows) {
    if (!row.item) {
      endRadioGroup();
      menu->appendSeparator();
      continue;
    }
    row.item->setAction(this, std::move(row.action));
    if (row.radio) {
      radioGroup.push_back(row.item);
    } else {
      endRadioGroup();
      menu->append(*row.item);
    }
  }
  endRadioGroup();
  return menu;
}

void AppDelegate::refresh() {
  // The only clock read of this refresh.
  const Instant now = services_.clock.now();

  // The snapshot, the next new and full moon, the highlighted event and every text, composed
  // from that one instant.
  const HighlightSettings settings = HighlightSettings::load(services_.settings);
  std::optional<RefreshTexts> composed;
  try {
    // Kept from one refresh to the next; made again for a new zone.
    if (!dateFormats_) dateFormats_ = std::make_unique<DateFormats>(localeAndZone_.locale, *localeAndZone_.zone);
    composed = composeRefreshTexts(now, settings, *dateFormats_, localeAndZone_.wording);
  } catch (const std::exception& error) {
    // Only missing ICU data gets here; the last display stays as it was.
    qWarning("Selenar: could not compose the display: %s", error.what());
    return;
  }
  const RefreshTexts& texts = *composed;
  if (texts.showsEventLine) eventItem_.setTitle(text(texts.eventLine));

  // The event line and its separator show together, only while an event is highlighted.
  eventItem_.setHidden(!texts.showsEventLine);
  eventSeparator_.setHidden(!texts.showsEventLine);

  // Without a tray there is no button to draw on; the menu is still kept current.
  const PanelAppearance panelChoice = panelAppearanceFromStored(services_.settings.stringValue(panelAppearanceKey));
  const bool southern = services_.settings.boolValue(southernHemisphereKey).value_or(false);
  if (statusItem_->isInTray()) {
    const bool dark = panelIsDark(panelChoice, services_.appearance.isDark());
    statusItem_->setImage(MoonIconImage::image(
        texts.snapshot.illuminatedFraction, texts.snapshot.isWaxing, dark, texts.highlighted.has_value(),
        southern ? MoonIconRenderer::View::southern : MoonIconRenderer::View::northern));
    statusItem_->setToolTip(text(texts.tooltip));
  }

  phaseItem_.setTitle(text(texts.phaseLine));
  illuminationItem_.setTitle(text(texts.illuminationLine));
  ageItem_.setTitle(text(texts.ageLine));
  nextNewItem_.setTitle(text(texts.nextNewMoonLine));
  nextFullItem_.setTitle(text(texts.nextFullMoonLine));

  // The check marks follow the stored state, whoever changed it.
  launchAtLoginItem_.setChecked(services_.loginItem.status() == LoginItemStatus::enabled);
  highlightFullItem_.setChecked(settings.highlightFullMoon);
  highlightNewItem_.setChecked(settings.highlightNewMoon);
  southernHemisphereItem_.setChecked(southern);
  const bool notifyEvents = services_.settings.boolValue(EventNotice::notifyEventsKey).value_or(false);
  notifyEventsItem_.setChecked(notifyEvents);
  for (auto& entry : panelAppearanceItems_) entry.item.setChecked(entry.choice == panelChoice);

  sendNoticeOf(texts, now, settings, notifyEvents);
}

void AppDelegate::sendNoticeOf(const RefreshTexts& texts, Instant now, const HighlightSettings& settings,
                               bool notifyEvents) {
  if (!services_.sendNotice || !texts.highlighted || noticeAwaitingAnswer_) return;
  std::optional<Instant> lastNotified = lastDelivered_;
  if (!lastNotified) {
    const auto stored = services_.settings.stringValue(EventNotice::lastNotifiedEventKey);
    lastNotified = stored ? EventNotice::parseStoredInstant(*stored) : std::nullopt;
  }
  const auto event = EventNotice::eventToNotify(texts.highlighted, settings, notifyEvents, lastNotified);
  if (!event) return;
  EventNotice::NoticeText notice;
  try {
    notice = EventNotice::noticeText(*event, now, texts.percentage, *dateFormats_, localeAndZone_.wording);
  } catch (const std::exception& error) {
    qWarning("Selenar: could not compose the notice: %s", error.what());
    return;
  }
  // Announced only once the desktop has taken it: a notice lost on the way goes out again at a
  // later refresh.
  noticeAwaitingAnswer_ = event->date;
  services_.sendNotice(notice, [self = QPointer<AppDelegate>(this), date = event->date](bool accepted) {
    if (self) self->noticeAnswered(date, accepted);
  });
}

void AppDelegate::noticeAnswered(Instant event, bool accepted) {
  noticeAwaitingAnswer_.reset();
  if (!accepted) return;
  lastDelivered_ = event;
  try {
    services_.settings.setString(EventNotice::lastNotifiedEventKey, EventNotice::storedInstant(event));
  } catch (const SystemError& error) {
    // This process still remembers it; only a restart could tell it again.
    qWarning("Selenar: could not store the notified event: %s", error.what());
  }
}

void AppDelegate::toggleLaunchAtLogin() {
  LoginItem& loginItem = services_.loginItem;
  try {
    if (loginItem.status() == LoginItemStatus::enabled) {
      loginItem.unregisterItem();
    } else {
      loginItem.registerItem();
    }
  } catch (const std::exception& error) {
    services_.logLaunchAtLoginFailure(error.what());
    tellNotChanged(launchAtLoginItem_.title(), error.what());
  }
  // What the autostart folder now holds, whether or not the change went through.
  launchAtLoginItem_.setChecked(loginItem.status() == LoginItemStatus::enabled);
}

void AppDelegate::tellNotChanged(const QString& setting, const std::string& reason) {
  //: Alert title: %1 is the menu item's own title.
  const QString title = translate("Settings", "\u201C%1\u201D could not be changed").arg(setting);
  const QString message = translate("Settings",
                                    "Selenar could not store the new value, so the setting stays as it was.");
  services_.alerts.ask(Alert{title.toStdString(), message.toStdString() + "\n\n" + reason, {}, AlertStyle::warning});
}

void AppDelegate::toggleHighlight(std::string_view key, bool current, const MenuItem& item) {
  try {
    services_.settings.setBool(key, !current);
  } catch (const SystemError& error) {
    tellNotChanged(item.title(), error.what());
  }
  // The check mark shows what is stored, which after a failure is the old value.
  refresh();
}

void AppDelegate::toggleHighlightFull() {
  toggleHighlight(HighlightSettings::highlightFullMoonKey,
                  HighlightSettings::load(services_.settings).highlightFullMoon, highlightFullItem_);
}

void AppDelegate::toggleHighlightNew() {
  toggleHighlight(HighlightSettings::highlightNewMoonKey, HighlightSettings::load(services_.settings).highlightNewMoon,
                  highlightNewItem_);
}

void AppDelegate::toggleSetting(std::string_view key, const MenuItem& item) {
  try {
    services_.settings.setBool(key, !services_.settings.boolValue(key).value_or(false));
  } catch (const SystemError& error) {
    tellNotChanged(item.title(), error.what());
  }
  refresh();
}

void AppDelegate::toggleSouthernHemisphere() { toggleSetting(southernHemisphereKey, southernHemisphereItem_); }

void AppDelegate::toggleNotifyEvents() { toggleSetting(EventNotice::notifyEventsKey, notifyEventsItem_); }

void AppDelegate::choosePanelAppearance(PanelAppearance choice) {
  try {
    services_.settings.setString(panelAppearanceKey, storedText(choice));
  } catch (const SystemError& error) {
    for (const auto& entry : panelAppearanceItems_) {
      if (entry.choice == choice) tellNotChanged(entry.item.title(), error.what());
    }
  }
  // The radio items and the icon show what is stored, which after a failure is the old choice.
  refresh();
}

void AppDelegate::checkForUpdates() { updater_->check(true); }

void AppDelegate::openAbout() { services_.aboutPanel.show(translate("About", "The moon in your menu bar.")); }

}  // namespace selenar
