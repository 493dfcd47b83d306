// The program end to end in the user's language, and its desktop notice of a new or full moon:
// the real process on a private bus and X server, with a test tray host and a test notification
// server standing in for the desktop.
#include <signal.h>

#include <QDateTime>
#include <QSettings>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <unicode/timezone.h>

#include "moon/EventNotice.h"
#include "moon/RefreshTexts.h"
#include "platform/i18n/TranslatedWording.h"
#include "platform/i18n/Translations.h"
#include "platform/time/UserLocale.h"
#include "tests/support/e2e/AppProcess.h"
#include "tests/support/e2e/StatusItemReader.h"
#include "tests/support/e2e/TestNotificationServer.h"
#include "tests/support/e2e/TestSession.h"
#include "tests/support/e2e/TestTrayHost.h"
#include "tests/support/e2e/Wait.h"

namespace selenar::e2e {
namespace {

// 21 h before the full moon of 2023-11-27 09:16 UTC: the full moon is highlighted.
const QString beforeFullMoon = "2023-11-26 12:00:00";
// Two days after first quarter, nothing due within a day.
const QString waxingGibbous = "2023-11-22 12:00:00";

// fromString yields a local time. setTimeZone keeps the clock reading and declares it UTC, so the
// result does not shift with the zone of the machine running the test: "2023-11-26 12:00:00"
// becomes 1701000000.
Instant instantOf(const QString& utc) {
  auto time = QDateTime::fromString(utc, "yyyy-MM-dd HH:mm:ss");
  time.setTimeZone(QTimeZone::utc());
  return fromUnixTime(static_cast<double>(time.toSecsSinceEpoch()));
}

QString q(const std::string& text) { return QString::fromStdString(text); }

// Positions count from 0 and include separators and the event line, which keeps its place while
// hidden. This one indexes the top-level menu; the two toggles below index the children of the
// Settings entry. A new menu entry above any of them shifts these numbers.
constexpr int settingsEntry = 10;
constexpr int highlightNewToggle = 1;
constexpr int notifyToggle = 3;

// Runs the real program against a private session with a tray host. The notification server is
// left to the test bodies, because one case has to start the program before any such service
// exists.
class DesktopProgram : public ::testing::Test {
 protected:
  // Throws where a test would use ASSERT, since gtest's fatal assertions need a function returning
  // void. For a second launch call quit() first: the new AppProcess is constructed before the
  // assignment lets go of the old one, so two programs would run side by side.
  StatusItemReader launchWithTray(const QString& frozenTime, QProcessEnvironment environment = {}) {
    AppOptions options;
    options.frozenTime = frozenTime;
    options.extraEnvironment = std::move(environment);
    app = std::make_unique<AppProcess>(session, SELENAR_EXECUTABLE, options);
    const auto item = host.waitForItem(10s);
    if (!item) throw std::runtime_error("the status item did not register");
    return StatusItemReader(bus, item->service, item->path);
  }

  // Waits for the host's list to empty as well as for the exit, so that a following launchWithTray
  // cannot pick up the item of the process that has gone. A failed ASSERT leaves only this helper,
  // not the calling test.
  void quit() {
    app->sendSignal(SIGTERM);
    ASSERT_TRUE(app->waitForExit(10s));
    ASSERT_TRUE(waitUntil([&] { return host.items().isEmpty(); }));
  }

  // The menu belongs to another process and changes at its own pace, so it is read anew at each
  // poll. The caller gets the menu read last, and nothing if that read failed. The test is called
  // only with a menu that was read, but has to check the number of entries itself before indexing.
  static std::optional<MenuNode> menuWhen(const StatusItemReader& item,
                                          const std::function<bool(const MenuNode&)>& test) {
    std::optional<MenuNode> menu;
    waitUntil([&] {
      menu = item.menu();
      return menu && test(*menu);
    });
    return menu;
  }

  // Two refreshes: the new-moon highlight off and on again, each seen in the menu.
  static void refreshTwice(const StatusItemReader& item) {
    // Needs the new-moon highlight on at the start, as it is in a fresh store: the first click
    // brings state 0, the second state 1, so the setting ends as it began. The due event in these
    // tests is a full moon, which this toggle does not hide.
    for (int state : {0, 1}) {
      const auto menu = menuWhen(item, [](const MenuNode& m) { return m.children.size() > settingsEntry; });
      ASSERT_TRUE(menu);
      // The id comes from the menu read in this round, not from one kept across refreshes.
      ASSERT_TRUE(item.click(menu->children[settingsEntry].children[highlightNewToggle].id));
      ASSERT_TRUE(menuWhen(item, [&](const MenuNode& m) {
        return m.children[settingsEntry].children[highlightNewToggle].toggleState() == state;
      }));
    }
  }

  // Opens the file afresh on each call to see what the program has written meanwhile. A missing
  // key gives nullopt, which the tests take as "not told yet", distinct from a stored empty text.
  std::optional<QString> storedValue(const QString& key) const {
    QSettings stored(session.configHome() + "/Selenar/Selenar.conf", QSettings::IniFormat);
    return stored.contains(key) ? std::optional(stored.value(key).toString()) : std::nullopt;
  }

  // The QSettings destructor writes the change out, so the value is on disk when this returns.
  // Call it before launching, so that the program finds it at its start.
  void store(const QString& key, const QVariant& value) {
    QSettings stored(session.configHome() + "/Selenar/Selenar.conf", QSettings::IniFormat);
    stored.setValue(key, value);
  }

  // Declaration order matters: the host and the bus connection are built from the session, and
  // destruction in reverse ends the program first, while its bus is still there.
  TestSession session;
  TestTrayHost host{session};
  QDBusConnection bus = session.connect("test");
  std::unique_ptr<AppProcess> app;

  void SetUp() override { host.start(); }
};

// -- The notice -------------------------------------------------------------------------------

TEST_F(DesktopProgram, NotifiesOncePerEventAcrossRefreshesAndARestart) {
  TestNotificationServer server(session);
  store(QString::fromUtf8(EventNotice::notifyEventsKey.data(), EventNotice::notifyEventsKey.size()), true);
  auto item = launchWithTray(beforeFullMoon);
  ASSERT_TRUE(waitUntil([&] { return server.notifications().size() == 1; }));

  std::unique_ptr<icu::TimeZone> utc(icu::TimeZone::createTimeZone("UTC"));
  // The texts are computed in the test process by the composing function itself, for the frozen
  // instant and the session's locale and zone, so the percentage and the event time need not be
  // written down here.
  const auto expected = composeRefreshTexts(instantOf(beforeFullMoon), {}, icuLocaleForPosixName("C.UTF-8"), *utc);
  const auto& notice = server.notifications().front();
  EXPECT_EQ(notice.summary, "Full Moon tomorrow");
  EXPECT_EQ(notice.body, QString::fromUtf8("at 09:10 \u00B7 %1% illuminated").arg(expected.percentage));
  EXPECT_EQ(notice.applicationName, "Selenar");

  refreshTwice(item);
  quit();
  // The restart is frozen at the same instant, so the full moon is due again and only the stored
  // lastNotifiedEvent can hold the notice back.
  item = launchWithTray(beforeFullMoon);
  // The visible event line shows that the new process has already composed the due event; only
  // then does silence mean anything.
  ASSERT_TRUE(menuWhen(item, [](const MenuNode& m) { return !m.children.isEmpty() && m.children[0].isVisible(); }));
  EXPECT_FALSE(waitUntil([&] { return server.callsReceived() > 1; }, 2s)) << "the event was told already";
  EXPECT_EQ(storedValue("lastNotifiedEvent"), q(EventNotice::storedInstant(expected.nextFullMoon)));
}

// A desktop that refuses the notice has not been told: the next refresh tries again, and once
// the notice is taken, neither refreshes nor a restart send it again.
TEST_F(DesktopProgram, ARefusedNoticeGoesOutAgainAtTheNextRefreshThenNeverAgain) {
  TestNotificationServer server(session);
  server.refuseWith(QStringLiteral("org.freedesktop.DBus.Error.Failed"));
  store("notifyEvents", true);
  auto item = launchWithTray(beforeFullMoon);
  // A refused call is counted in callsReceived but does not appear in notifications, so this wait
  // has to use the former.
  ASSERT_TRUE(waitUntil([&] { return server.callsReceived() == 1; }));
  EXPECT_FALSE(waitUntil([&] { return storedValue("lastNotifiedEvent").has_value(); }, 2s)) << "not told yet";

  server.refuseWith(std::nullopt);
  refreshTwice(item);
  ASSERT_TRUE(waitUntil([&] { return server.notifications().size() == 1; }));
  EXPECT_EQ(server.notifications().front().summary, "Full Moon tomorrow");
  // The key is written only after the desktop's answer, which arrives on its own time; quitting
  // earlier could lose it.
  ASSERT_TRUE(waitUntil([&] { return storedValue("lastNotifiedEvent").has_value(); }));

  refreshTwice(item);
  quit();
  item = launchWithTray(beforeFullMoon);
  refreshTwice(item);
  // Two calls in all: the refused one and the accepted one. A third would be a repeat.
  EXPECT_FALSE(waitUntil([&] { return server.callsReceived() > 2; }, 2s));
  EXPECT_EQ(server.notifications().size(), 1u);
}

// A desktop that takes the call and never answers: for the 25 s the program waits no second
// notice goes out, however often it refreshes; the first refresh after that sends it again.
TEST_F(DesktopProgram, AnUnansweredNoticeGoesOutAgainAfterItsDeadline) {
  TestNotificationServer server(session);
  server.staySilent(true);
  store("notifyEvents", true);
  const auto item = launchWithTray(beforeFullMoon);
  ASSERT_TRUE(waitUntil([&] { return server.callsReceived() == 1; }));
  refreshTwice(item);
  EXPECT_EQ(server.callsReceived(), 1u) << "the first is still waiting for its answer";
  EXPECT_FALSE(storedValue("lastNotifiedEvent").has_value());

  // Affects the calls still to come, so the second one gets an answer.
  server.staySilent(false);
  // The program's own deadline has to pass; refreshed all along, it sends the notice once more.
  const auto deadline = std::chrono::steady_clock::now() + scaledTimeout(45s);
  // Runs on real time, as the program's frozen clock says nothing about the wait. The 45 s limit
  // leaves room beyond the program's 25 s, and the loop ends as soon as the second call arrives.
  while (server.callsReceived() < 2 && std::chrono::steady_clock::now() < deadline) {
    refreshTwice(item);
    waitUntil([&] { return server.callsReceived() >= 2; }, 1s);
  }
  ASSERT_EQ(server.callsReceived(), 2u);
  // Two calls but one notification: the unanswered call is not listed.
  ASSERT_EQ(server.notifications().size(), 1u);
  EXPECT_EQ(server.notifications().front().summary, "Full Moon tomorrow");
  ASSERT_TRUE(waitUntil([&] { return storedValue("lastNotifiedEvent").has_value(); }));
  refreshTwice(item);
  EXPECT_FALSE(waitUntil([&] { return server.callsReceived() > 2; }, 1s));
}

TEST_F(DesktopProgram, SendsNoNoticeUntilTheToggleIsOnThenOneAtOnce) {
  TestNotificationServer server(session);
  const auto item = launchWithTray(beforeFullMoon);
  // With the event line visible a full moon is known to be due, so the silence checked below comes
  // from the toggle and not from a lack of events.
  const auto menu = menuWhen(
      item, [](const MenuNode& m) { return m.children.size() > settingsEntry && m.children[0].isVisible(); });
  ASSERT_TRUE(menu) << "the full moon is highlighted";
  EXPECT_EQ(menu->children[settingsEntry].children[notifyToggle].toggleState(), 0) << "off in a fresh store";
  EXPECT_FALSE(waitUntil([&] { return !server.notifications().empty(); }, 2s)) << "opt-in: nothing while off";

  ASSERT_TRUE(item.click(menu->children[settingsEntry].children[notifyToggle].id));
  ASSERT_TRUE(waitUntil([&] { return server.notifications().size() == 1; }));
  QSettings stored(session.configHome() + "/Selenar/Selenar.conf", QSettings::IniFormat);
  EXPECT_EQ(stored.value("notifyEvents"), QVariant(true));
}

// No notification service at first: the program keeps running, and the event is told at the
// first refresh after a service has come.
TEST_F(DesktopProgram, WithoutANotificationServiceKeepsRunningAndTellsOnceOneComes) {
  store("notifyEvents", true);
  const auto item = launchWithTray(beforeFullMoon);
  // By now the event has been composed with no service to take it, and the missing key below shows
  // it was not marked as told.
  ASSERT_TRUE(menuWhen(item, [](const MenuNode& m) { return !m.children.isEmpty() && m.children[0].isVisible(); }));
  EXPECT_TRUE(app->isRunning());
  EXPECT_FALSE(storedValue("lastNotifiedEvent").has_value());

  TestNotificationServer server(session);
  refreshTwice(item);
  ASSERT_TRUE(waitUntil([&] { return server.notifications().size() == 1; }));
  refreshTwice(item);
  EXPECT_FALSE(waitUntil([&] { return server.callsReceived() > 1; }, 1s));
}

TEST_F(DesktopProgram, NothingDueNothingNotified) {
  TestNotificationServer server(session);
  store("notifyEvents", true);
  const auto item = launchWithTray(waxingGibbous);
  ASSERT_TRUE(menuWhen(item, [](const MenuNode& m) { return m.children.size() > settingsEntry; }));
  EXPECT_FALSE(waitUntil([&] { return !server.notifications().empty(); }, 2s));
}

// -- The user's language ----------------------------------------------------------------------

struct Language {
  // The name loadTranslations takes and returns; the one below goes into LANG for the program and
  // selects the ICU locale for the expected texts.
  const char* code;
  const char* posix;
};

class InLanguage : public DesktopProgram, public ::testing::WithParamInterface<Language> {
 protected:
  // translate() takes no catalogue argument, so what loadTranslations loads would last into later
  // tests of this process. TearDown also runs after a failed ASSERT.
  void TearDown() override { loadTranslations({}, {}); }
};

TEST_P(InLanguage, MenuAndTooltipComeInIt) {
  const auto& language = GetParam();
  ASSERT_EQ(loadTranslations({language.code}, SELENAR_TRANSLATIONS_FOLDER), language.code);
  const icu::Locale locale = icuLocaleForPosixName(language.posix);
  std::unique_ptr<icu::TimeZone> utc(icu::TimeZone::createTimeZone("UTC"));
  const auto expected = composeRefreshTexts(instantOf(beforeFullMoon), {}, locale, *utc, translatedWording(locale));
  const auto english = composeRefreshTexts(instantOf(beforeFullMoon), {}, locale, *utc);
  // Both texts use the same locale, so they can differ only in wording. If they were equal, an
  // untranslated program would pass the comparisons below.
  ASSERT_NE(expected.tooltip, english.tooltip);

  TestNotificationServer server(session);
  store("notifyEvents", true);
  QProcessEnvironment environment;
  environment.insert("LANG", language.posix);
  const auto item = launchWithTray(beforeFullMoon, environment);
  const auto menu = menuWhen(
      item, [&](const MenuNode& m) { return m.children.size() > 2 && m.children[2].label() == q(expected.phaseLine); });
  ASSERT_TRUE(menu) << "the phase line in " << language.code;
  const auto& entries = menu->children;
  // The fixed indices below depend on this count, separators included. Entry 2, the phase line,
  // was already matched by the wait above.
  ASSERT_EQ(entries.size(), 15);
  EXPECT_EQ(entries[0].label(), q(expected.eventLine));
  EXPECT_EQ(entries[3].label(), q(expected.illuminationLine));
  EXPECT_EQ(entries[4].label(), q(expected.ageLine));
  EXPECT_EQ(entries[6].label(), q(expected.nextNewMoonLine));
  EXPECT_EQ(entries[7].label(), q(expected.nextFullMoonLine));
  EXPECT_EQ(entries[9].label(), translate("Menu", "Launch at Login"));
  EXPECT_EQ(entries[settingsEntry].label(), translate("Menu", "Settings"));
  EXPECT_EQ(entries[settingsEntry].children[2].label(),
            translate("Menu", "Show the Moon as Seen from the Southern Hemisphere"));
  EXPECT_EQ(entries[11].label(), translate("Menu", "Check for Updates\u2026"));
  EXPECT_EQ(entries[14].label(), translate("Menu", "Quit Selenar"));
  // Without this, a translate() that handed back its English source would agree with an
  // untranslated menu.
  EXPECT_NE(entries[14].label(), "Quit Selenar");

  std::optional<ToolTip> tip;
  ASSERT_TRUE(waitUntil([&] {
    tip = item.toolTip();
    return tip && !tip->title.isEmpty();
  }));
  EXPECT_EQ(tip->title, q(expected.tooltip));

  const DateFormats formats(locale, *utc);
  // highlighted may be dereferenced because the full moon is due at this instant and highlighted
  // under the default settings.
  const auto notice = EventNotice::noticeText(*expected.highlighted, instantOf(beforeFullMoon), expected.percentage,
                                              formats, translatedWording(locale));
  ASSERT_NE(notice,
            EventNotice::noticeText(*expected.highlighted, instantOf(beforeFullMoon), expected.percentage, formats));
  ASSERT_TRUE(waitUntil([&] { return server.notifications().size() == 1; }));
  EXPECT_EQ(server.notifications().front().summary, q(notice.summary));
  EXPECT_EQ(server.notifications().front().body, q(notice.body));
}

// The code doubles as the test name, for which gtest allows letters, digits and underscores: pt_BR
// fits, while the POSIX name with its dot and hyphen would not.
INSTANTIATE_TEST_SUITE_P(Shipped, InLanguage,
                         ::testing::Values(Language{"de", "de_DE.UTF-8"}, Language{"fr", "fr_FR.UTF-8"},
                                           Language{"es", "es_ES.UTF-8"}, Language{"it", "it_IT.UTF-8"},
                                           Language{"pt_BR", "pt_BR.UTF-8"}, Language{"nl", "nl_NL.UTF-8"},
                                           Language{"pl", "pl_PL.UTF-8"}, Language{"ja", "ja_JP.UTF-8"}),
                         [](const auto& info) { return std::string(info.param.code); });

}  // namespace
}  // namespace selenar::e2e
