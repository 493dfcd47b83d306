// The delegate with a fixed clock: the menu it builds, what each refresh writes, the toggles,
// the commands and the launch and termination steps.
#include <QAction>
#include <QActionGroup>
#include <QDateTime>
#include <QImage>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QTimer>

#include <gtest/gtest.h>

#include <set>

#include <unicode/timezone.h>

#include "app/AppDelegate.h"
#include "moon/EventNotice.h"
#include "moon/RefreshTexts.h"
#include "platform/files/SystemFiles.h"
#include "platform/icon/MoonIconImage.h"
#include "platform/ports/Alerts.h"
#include "platform/ports/Settings.h"
#include "platform/session/SystemEvents.h"
#include "platform/settings/IniSettings.h"
#include "tests/support/doubles/FixedClock.h"
#include "tests/support/doubles/RecordingAboutPanel.h"
#include "tests/support/doubles/RecordingApplication.h"
#include "tests/support/doubles/RecordingRelauncher.h"
#include "tests/support/doubles/RecordingStatusItem.h"
#include "tests/support/doubles/RecordingTimers.h"
#include "tests/support/doubles/RecordingUpdater.h"
#include "tests/support/doubles/ScriptedAlerts.h"
#include "tests/support/doubles/ScriptedAppearance.h"
#include "tests/support/doubles/ScriptedLoginItem.h"

namespace selenar::testing {
namespace {

// 21 h before the full moon of 2023-11-27 09:16 UTC.
const char* const beforeFullMoon = "2023-11-26 12:00:00";
// Nothing due within a day.
const char* const waxingGibbous = "2023-11-22 12:00:00";
// Under a day before the new moon of 2023-12-12 23:32 UTC.
const char* const beforeNewMoon = "2023-12-12 06:00:00";

// The text is parsed as local time; setTimeZone then keeps the clock reading and changes only the
// zone. "2023-11-26 12:00:00" is therefore noon UTC wherever the tests run.
Instant at(const char* utc) {
  auto time = QDateTime::fromString(QString::fromLatin1(utc), "yyyy-MM-dd HH:mm:ss");
  time.setTimeZone(QTimeZone::utc());
  return fromUnixTime(static_cast<double>(time.toSecsSinceEpoch()));
}

// Fixed so that literal texts such as "Full Moon tomorrow" and the 12-hour clock do not depend on
// the machine's locale.
const icu::Locale testLocale("en_US");

// createTimeZone leaves the zone to its caller to delete, hence the unique_ptr.
std::unique_ptr<icu::TimeZone> utc() { return std::unique_ptr<icu::TimeZone>(icu::TimeZone::createTimeZone("UTC")); }

// The expected lines come from composeRefreshTexts itself, so a comparison with them tests where
// the delegate puts the texts, not their wording. The default settings match a fresh store, and
// the zone is UTC; a test with other settings or another zone has to pass or compose its own.
RefreshTexts expectedAt(Instant now, HighlightSettings settings = {}) {
  return composeRefreshTexts(now, settings, testLocale, *utc());
}

QString q(const std::string& text) { return QString::fromStdString(text); }

// Makes icons comparable pixel by pixel. Size, pixel ratio and format are fixed because QImage's
// comparison is also false for images that differ only in format.
QImage render(const QIcon& icon) {
  return icon.pixmap(QSize(36, 36), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The real store, except that writes of the keys in failingKeys fail as a full disk makes them.
class StoreFailingSomeKeys final : public Settings {
 public:
  explicit StoreFailingSomeKeys(std::string file) : store_(std::move(file)) {}
  // Empty at first, so every write goes through until a test names a key. std::less<> lets the set
  // be searched with a string_view without making a std::string.
  std::set<std::string, std::less<>> failingKeys;

  std::optional<bool> boolValue(std::string_view key) const override { return store_.boolValue(key); }
  std::optional<std::string> stringValue(std::string_view key) const override { return store_.stringValue(key); }
  void setBool(std::string_view key, bool value) override {
    failIfChosen(key);
    store_.setBool(key, value);
  }
  void setString(std::string_view key, std::string_view value) override {
    failIfChosen(key);
    store_.setString(key, value);
  }

 private:
  // Called before the store is touched, so a failed write leaves the earlier value in place; reads
  // do not pass through here and go on working.
  void failIfChosen(std::string_view key) const {
    if (failingKeys.contains(key))
      throwSystemError(std::make_error_code(std::errc::no_space_on_device), "Selenar.conf");
  }
  IniSettings store_;
};

// Sets up a delegate over recording and scripted doubles but does not launch it, so a test can
// first choose the time, the stored settings and how the doubles behave. Tests then act through
// menu entries, emitted signals or direct refreshes and look at what the doubles recorded. The
// delegate is declared after the services it is built on and so is destroyed before them.
class Delegate : public ::testing::Test {
 protected:
  // The launch moves the status item out of pending_ into the delegate. The plain pointer item_
  // stays valid across that move, so the same item can be prepared before the launch and inspected
  // after it.
  Delegate() : pending_(std::make_unique<RecordingStatusItem>(true)), item_(pending_.get()) {
    auto updater = std::make_unique<RecordingUpdater>();
    // Kept before the updater is moved into the delegate, for tests that set onStart or read the
    // counts.
    updater_ = updater.get();
    delegate = std::make_unique<AppDelegate>(
        AppServices{
            .clock = clock,
            .settings = settings,
            .loginItem = loginItem,
            .appearance = appearance,
            .aboutPanel = about,
            .alerts = alerts,
            .application = application,
            .bundle = std::nullopt,
            .makeStatusItem = [this] { return std::unique_ptr<StatusItem>(std::move(pending_)); },
            .logLaunchAtLoginFailure = [this](std::string_view reason) { logged.emplace_back(reason); },
            .endOtherCopies = [this] { otherCopiesEnded.push_back(pending_ == nullptr); },
            .systemEvents = &systemEvents,
            .timers = timers,
            .files = files,
            .relauncher = relauncher,
            .home = {},
            .currentZone = [this] { return std::unique_ptr<icu::TimeZone>(systemZone->clone()); },
            .sendNotice =
                [this](const EventNotice::NoticeText& notice, std::function<void(bool accepted)> answered) {
                  // The test plays the desktop: the notice is recorded and its callback queued
                  // until answerNext. With answerAtOnce the acceptance arrives while the delegate
                  // is still inside its sending call.
                  notices.push_back(notice);
                  pendingAnswers.push_back(std::move(answered));
                  if (answerAtOnce) answerNext(true);
                },
        },
        std::move(updater), LocaleAndZone{testLocale, utc()});
  }

  void launch() { delegate->applicationDidFinishLaunching(); }
  RecordingStatusItem& item() { return *item_; }
  const Menu& menu() { return *item_->menu; }
  const std::vector<Menu::Entry>& entries() { return menu().entries(); }
  // Positions count from zero and include separators and hidden entries: 0 is the event line, 1
  // its separator, 2 to 4 phase, illumination and age, 6 and 7 the next new and full moon, 9
  // Launch at Login, 10 Settings, 11 the update check, 12 About and 14 Quit. Adding an entry
  // shifts the numbers used throughout these tests.
  QAction* entry(int index) { return entries().at(static_cast<std::size_t>(index)).action; }
  const Menu& settingsMenu() { return *entries().at(10).submenu; }
  // 0 and 1 are the full-moon and new-moon highlights, 2 the southern view, 3 the notices, 4 a
  // separator and 5 to 7 the panel colours automatic, dark and light.
  QAction* settingsEntry(int index) { return settingsMenu().entries().at(static_cast<std::size_t>(index)).action; }

  // Each test gets a new directory and so starts with a fresh store. It has to be declared before
  // settings, whose file path is made from it.
  QTemporaryDir folder;
  StoreFailingSomeKeys settings{folder.filePath("Selenar.conf").toStdString()};
  // A time with nothing due, so a test that sets no time of its own starts without an event line.
  FixedClock clock{at(waxingGibbous)};
  ScriptedLoginItem loginItem;
  ScriptedAppearance appearance;
  RecordingAboutPanel about;
  ScriptedAlerts alerts;
  RecordingApplication application;
  std::vector<std::string> logged;
  std::vector<bool> otherCopiesEnded;            // each time: whether the status item existed already
  std::vector<EventNotice::NoticeText> notices;  // each desktop notification sent
  // The desktop's answers still to come, oldest first; taken at once while answerAtOnce.
  std::vector<std::function<void(bool accepted)>> pendingAnswers;
  bool answerAtOnce = true;
  // Needs at least one pending answer, as front() on an empty vector is undefined. The callback
  // leaves the queue before it runs, so the queue is already in order if the callback leads to
  // another notice.
  void answerNext(bool accepted) {
    auto answered = std::move(pendingAnswers.front());
    pendingAnswers.erase(pendingAnswers.begin());
    answered(accepted);
  }
  SystemEvents systemEvents;
  // What the system time zone is after a change.
  std::unique_ptr<icu::TimeZone> systemZone = utc();
  RecordingTimers timers;
  SystemFiles files;
  RecordingRelauncher relauncher;
  std::unique_ptr<AppDelegate> delegate;
  RecordingUpdater* updater_;

 private:
  std::unique_ptr<RecordingStatusItem> pending_;  // until the launch makes the status item
  RecordingStatusItem* item_;
};

// buildMenu, as the launch installs it (before any event is due).
TEST_F(Delegate, MenuIsTheStatusMenuTable) {
  launch();
  ASSERT_NE(item().menu, nullptr);
  struct Row {
    QString title;  // empty: an information line, checked below, or a separator
    bool separator;
    bool enabled;
    bool hidden;
  };
  const std::vector<Row> table = {
      {{}, false, false, true},
      {{}, true, true, true},
      {{}, false, false, false},
      {{}, false, false, false},
      {{}, false, false, false},
      {{}, true, true, false},
      {{}, false, false, false},
      {{}, false, false, false},
      {{}, true, true, false},
      {"Launch at Login", false, true, false},
      {"Settings", false, true, false},
      {"Check for Updates\u2026", false, true, false},
      {"About Selenar", false, true, false},
      {{}, true, true, false},
      {"Quit Selenar", false, true, false},
  };
  // An assertion rather than an expectation: the loop below uses one index for both lists.
  ASSERT_EQ(entries().size(), table.size());
  for (std::size_t i = 0; i < table.size(); ++i) {
    // Counted from one, so "entry 15" in a failure message is index 14.
    SCOPED_TRACE("entry " + std::to_string(i + 1));
    const auto* action = entry(static_cast<int>(i));
    EXPECT_EQ(action->isSeparator(), table[i].separator);
    if (!table[i].title.isEmpty()) {
      EXPECT_EQ(action->text(), table[i].title);
    }
    // The table's enabled value for a separator is only a filler and is not compared.
    if (!table[i].separator) {
      EXPECT_EQ(action->isEnabled(), table[i].enabled);
    }
    EXPECT_EQ(!action->isVisible(), table[i].hidden);
    // Quit, at index 14, is the one entry that has a shortcut.
    EXPECT_EQ(action->shortcut().isEmpty(), i != 14);
    EXPECT_EQ(entries()[i].submenu != nullptr, i == 10);
  }
  EXPECT_EQ(entry(14)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
  // "Check for Updates" has 17 characters, so the single ellipsis makes 18; three separate dots
  // would make 20.
  EXPECT_EQ(QString::fromUtf8("Check for Updates\u2026").size(), 18) << "one ellipsis character";

  ASSERT_NE(entries()[10].submenu, nullptr);
  std::vector<const QAction*> submenu;
  for (const Menu::Entry& inner : settingsMenu().entries()) {
    EXPECT_EQ(inner.submenu, nullptr);
    submenu.push_back(inner.action);
  }
  ASSERT_EQ(submenu.size(), 8u);
  EXPECT_EQ(submenu[0]->text(), "Highlight Upcoming Full Moon");
  EXPECT_EQ(submenu[1]->text(), "Highlight Upcoming New Moon");
  EXPECT_EQ(submenu[2]->text(), "Show the Moon as Seen from the Southern Hemisphere");
  EXPECT_EQ(submenu[3]->text(), "Notify Me of Full and New Moons");
  for (int i = 0; i < 4; ++i) {
    const QAction* toggle = submenu[i];
    EXPECT_TRUE(toggle->isCheckable());
    // Without a group each toggle switches by itself; the colour choices below must share one
    // exclusive group instead.
    EXPECT_EQ(toggle->actionGroup(), nullptr);
    // The highlights count as on in a fresh store; the southern view and the notices as off.
    EXPECT_EQ(toggle->isChecked(), i < 2) << toggle->text().toStdString();
  }
  EXPECT_TRUE(submenu[4]->isSeparator());
  const QStringList panelChoices = {"Panel Color: Automatic", "Panel Color: Dark", "Panel Color: Light"};
  for (int i = 0; i < 3; ++i) {
    const QAction* radio = submenu[5 + i];
    EXPECT_EQ(radio->text(), panelChoices[i]);
    ASSERT_NE(radio->actionGroup(), nullptr);
    EXPECT_TRUE(radio->actionGroup()->isExclusive());
    EXPECT_EQ(radio->actionGroup(), submenu[5]->actionGroup()) << "one group of three";
    EXPECT_EQ(radio->isChecked(), i == 0) << "automatic in a fresh store";
  }
  EXPECT_TRUE(entry(9)->isCheckable());
  EXPECT_FALSE(entry(9)->isChecked());
}

// One notice per event: refreshes and a new delegate over the same store stay quiet until the
// next event comes into the window.
TEST_F(Delegate, NotifiesEachHighlightedEventOnce) {
  // Stored before the launch, whose own refresh already sends the notice; the two refreshes after
  // it must add none.
  settings.setBool("notifyEvents", true);
  clock.at = at(beforeFullMoon);
  launch();
  delegate->refresh();
  delegate->refresh();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].summary, "Full Moon tomorrow");
  // The 9:10 is the moment the program works out itself, not the 09:16 noted at beforeFullMoon.
  // U+202F is the narrow no-break space before AM; the escape takes exactly four digits, so the A
  // that follows is not part of it.
  EXPECT_EQ(notices[0].body,
            "at 9:10\u202FAM \u00B7 " + std::to_string(expectedAt(clock.at).percentage) + "% illuminated");
  // What is stored is the instant of the event, not the time of the notice, so a later event
  // counts as a new one.
  EXPECT_EQ(settings.stringValue("lastNotifiedEvent"), EventNotice::storedInstant(expectedAt(clock.at).nextFullMoon));

  // The new moon is about 17.5 hours away and falls on the same UTC day, hence "today" where the
  // full moon had "tomorrow".
  clock.at = at(beforeNewMoon);
  delegate->refresh();
  delegate->refresh();
  ASSERT_EQ(notices.size(), 2u);
  EXPECT_EQ(notices[1].summary, "New Moon today");

  // The new-moon highlight off: a due new moon is neither shown nor told.
  settings.setString("lastNotifiedEvent", "0");
  settings.setBool("highlightNewMoon", false);
  delegate->refresh();
  EXPECT_EQ(notices.size(), 2u);
}

// An event counts as told only once the desktop has taken its notice: until the answer no
// second notice goes out; a refusal or a lost notice goes out again at the next refresh; after
// it was taken, never again.
TEST_F(Delegate, AnEventIsToldOnceTheDesktopTookItsNotice) {
  settings.setBool("notifyEvents", true);
  clock.at = at(beforeFullMoon);
  // Has to come before the launch, which already sends the first notice.
  answerAtOnce = false;
  launch();
  ASSERT_EQ(notices.size(), 1u);
  delegate->refresh();
  EXPECT_EQ(notices.size(), 1u) << "no second notice while the first is unanswered";
  EXPECT_FALSE(settings.stringValue("lastNotifiedEvent").has_value()) << "not told before the answer";

  // The refusal by itself neither stores anything nor sends again; the next refresh does the
  // sending.
  answerNext(false);
  EXPECT_FALSE(settings.stringValue("lastNotifiedEvent").has_value());
  delegate->refresh();
  ASSERT_EQ(notices.size(), 2u) << "tried again at the next refresh";
  // The clock has not moved, so the repeated notice has the same summary and body.
  EXPECT_EQ(notices[1], notices[0]);

  answerNext(true);
  const std::string told = EventNotice::storedInstant(expectedAt(clock.at).nextFullMoon);
  EXPECT_EQ(settings.stringValue("lastNotifiedEvent"), told);
  delegate->refresh();
  EXPECT_EQ(notices.size(), 2u);
  EXPECT_TRUE(pendingAnswers.empty());
}

// The store cannot be written: the taken notice is still not sent again by this process.
TEST_F(Delegate, ATakenNoticeIsNotRepeatedWhenItCannotBeStored) {
  settings.setBool("notifyEvents", true);
  clock.at = at(beforeFullMoon);
  answerAtOnce = false;
  launch();
  ASSERT_EQ(notices.size(), 1u);
  // Chosen only now, so that the one write to fail is the one that follows the acceptance.
  settings.failingKeys.insert("lastNotifiedEvent");
  // The callback runs directly inside this call, so the store's exception has to be handled by the
  // delegate; if it came out here the test would fail.
  answerNext(true);
  delegate->refresh();
  delegate->refresh();
  EXPECT_EQ(notices.size(), 1u);
}

// A fresh store has the notices off, so a due full moon alone sends nothing. Turning the toggle on
// must both store the choice and look for a due event straight away, without waiting for the
// timer.
TEST_F(Delegate, NoNoticeWhileTheToggleIsOff) {
  clock.at = at(beforeFullMoon);
  launch();
  EXPECT_FALSE(settingsEntry(3)->isChecked());
  EXPECT_TRUE(notices.empty());
  settingsEntry(3)->trigger();
  EXPECT_TRUE(settingsEntry(3)->isChecked());
  EXPECT_EQ(settings.boolValue("notifyEvents"), true);
  EXPECT_EQ(notices.size(), 1u) << "turned on with an event due: told at once";
}

TEST_F(Delegate, SouthernToggleMirrorsTheIcon) {
  launch();
  const auto expected = expectedAt(clock.at);
  // The two false arguments are a light background and no halo, which fits the default time with
  // nothing due; only the view differs between the pictures.
  const auto drawn = [&](MoonIconRenderer::View view) {
    return render(
        MoonIconImage::image(expected.snapshot.illuminatedFraction, expected.snapshot.isWaxing, false, false, view));
  };
  EXPECT_EQ(render(item().image), drawn(MoonIconRenderer::View::northern));
  settingsEntry(2)->trigger();
  EXPECT_EQ(settings.boolValue("southernHemisphere"), true);
  EXPECT_TRUE(settingsEntry(2)->isChecked());
  EXPECT_EQ(render(item().image), drawn(MoonIconRenderer::View::southern));
  // Were both views drawn alike, the comparisons above would pass even if the toggle did nothing.
  EXPECT_NE(drawn(MoonIconRenderer::View::southern), drawn(MoonIconRenderer::View::northern));
  settingsEntry(2)->trigger();
  EXPECT_EQ(render(item().image), drawn(MoonIconRenderer::View::northern));
}

TEST_F(Delegate, ChoosingAnInformationLineDoesNothing) {
  launch();
  const QString before = entry(2)->text();
  // These are the information lines visible with nothing due. The doubles checked below would show
  // it if one of them were wired to Quit, About or Launch at Login.
  for (int index : {2, 3, 4, 6, 7}) entry(index)->trigger();
  EXPECT_EQ(entry(2)->text(), before);
  EXPECT_EQ(application.terminations, 0);
  EXPECT_TRUE(about.shown.empty());
  EXPECT_TRUE(loginItem.requests.empty());
}

// One instant and desktop appearance to launch with. eventStartsWith is the beginning of the event
// line, or empty when no event is due, and so also says whether the line and its separator show.
// The name becomes the end of the test's name.
struct RefreshCase {
  const char* name;
  const char* instant;
  bool dark;
  std::optional<const char*> eventStartsWith;
};

class Refresh : public Delegate, public ::testing::WithParamInterface<RefreshCase> {};

TEST_P(Refresh, WritesEveryLineTheTooltipAndTheIconFromOneClockRead) {
  const auto& param = GetParam();
  clock.at = at(param.instant);
  appearance.dark = param.dark;
  launch();
  const auto expected = expectedAt(clock.at);
  // Checks the case table against the computed texts first: if they disagree about an event being
  // due, the expectations below would mean nothing.
  ASSERT_EQ(expected.showsEventLine, param.eventStartsWith.has_value());
  // With a second read the lines, the tooltip and the icon could describe different moments, such
  // as "tomorrow" in one and "today" in another around midnight.
  EXPECT_EQ(clock.reads, 1) << "one clock read per refresh";

  EXPECT_EQ(entry(0)->isVisible(), expected.showsEventLine);
  EXPECT_EQ(entry(1)->isVisible(), expected.showsEventLine);
  if (param.eventStartsWith) {
    EXPECT_EQ(entry(0)->text(), q(expected.eventLine));
    EXPECT_TRUE(entry(0)->text().startsWith(QString::fromUtf8(*param.eventStartsWith)))
        << entry(0)->text().toStdString();
    EXPECT_EQ(item().toolTip, q(expected.tooltip));
    EXPECT_TRUE(item().toolTip.endsWith(QString::fromUtf8(" \u2014 ") + q(expected.eventTitle)));
  } else {
    // The tooltip has one such dash of its own; an event would add a second one before its title.
    EXPECT_EQ(item().toolTip.count(QString::fromUtf8(" \u2014 ")), 1);
  }
  EXPECT_EQ(item().toolTip, q(expected.tooltip));
  EXPECT_EQ(entry(2)->text(), q(expected.phaseLine));
  EXPECT_EQ(entry(3)->text(), q(expected.illuminationLine));
  EXPECT_EQ(entry(4)->text(), q(expected.ageLine));
  EXPECT_EQ(entry(6)->text(), q(expected.nextNewMoonLine));
  EXPECT_EQ(entry(7)->text(), q(expected.nextFullMoonLine));

  // The halo is expected exactly when an event is highlighted, and the background follows the
  // desktop because the fresh store leaves the panel colour on automatic.
  const QIcon wanted = MoonIconImage::image(expected.snapshot.illuminatedFraction, expected.snapshot.isWaxing,
                                            param.dark, expected.highlighted.has_value());
  EXPECT_EQ(render(item().image), render(wanted)) << "the icon is drawn for this snapshot, background and halo";
}

// Covers no event, a full moon and a new moon, with the dark background in the full-moon case.
// GoogleTest needs the names to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Instants, Refresh,
    ::testing::Values(RefreshCase{"NothingDueLight", waxingGibbous, false, std::nullopt},
                      RefreshCase{"FullMoonDueDark", beforeFullMoon, true, "\u25CF Full Moon tomorrow at "},
                      RefreshCase{"NewMoonDueLight", beforeNewMoon, false, "\u25CF New Moon today at "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Delegate, EventLineAppearsAndGoesWithTheClock) {
  launch();
  EXPECT_FALSE(entry(0)->isVisible());

  clock.at = at(beforeFullMoon);
  delegate->refresh();
  EXPECT_TRUE(entry(0)->isVisible());
  EXPECT_TRUE(entry(1)->isVisible());
  const QString shown = entry(0)->text();

  clock.at = at("2023-11-27 10:00:00");  // the full moon has passed
  delegate->refresh();
  // The next full moon is now about a month away, so the line goes although nothing but the clock
  // has changed.
  EXPECT_FALSE(entry(0)->isVisible());
  EXPECT_FALSE(entry(1)->isVisible());
  EXPECT_EQ(entry(0)->text(), shown) << "a hidden line keeps its last title";
  // One read for the launch and one for each of the two refreshes.
  EXPECT_EQ(clock.reads, 3);
}

TEST_F(Delegate, WithoutAButtonTheMenuIsStillRefreshed) {
  // A status item without a button: no tray is there at all.
  item().button = false;
  launch();
  EXPECT_EQ(item().imagesSet, 0);
  EXPECT_TRUE(item().toolTip.isEmpty());
  // With no icon to redraw, changes of appearance are not followed; that begins once the item
  // appears further down.
  EXPECT_FALSE(delegate->observesAppearance());
  EXPECT_EQ(entry(2)->text(), q(expectedAt(clock.at).phaseLine));

  clock.at = at(beforeFullMoon);
  delegate->refresh();
  EXPECT_EQ(entry(2)->text(), q(expectedAt(clock.at).phaseLine));
  EXPECT_TRUE(entry(0)->isVisible());
  // Still zero after a second refresh, so the single image counted after appear() can only come
  // from the appearing itself.
  EXPECT_EQ(item().imagesSet, 0);

  // A tray starts: the item gets its image and tooltip at once, and follows the appearance.
  item().appear();
  EXPECT_EQ(item().imagesSet, 1);
  EXPECT_EQ(item().toolTip, q(expectedAt(clock.at).tooltip));
  EXPECT_TRUE(delegate->observesAppearance());
  appearance.switchTo(true);
  // Shows that the observation begun late really leads to a redraw, not just that it is reported
  // as active.
  EXPECT_EQ(item().imagesSet, 2);
}

TEST_F(Delegate, AppearanceChangeRedrawsAtOnce) {
  launch();
  ASSERT_TRUE(delegate->observesAppearance());
  const auto expected = expectedAt(clock.at);
  const auto light = render(item().image);
  appearance.switchTo(true);
  // The change runs a whole refresh, with a clock read of its own, rather than only repainting the
  // icon.
  EXPECT_EQ(clock.reads, 2);
  const auto dark = render(item().image);
  EXPECT_NE(light, dark);
  EXPECT_EQ(dark, render(MoonIconImage::image(expected.snapshot.illuminatedFraction, expected.snapshot.isWaxing, true,
                                              false)));
}

// The Settings submenu's panel colour: each choice is stored, checked alone and drawn at once,
// whatever the desktop says; automatic gives the word back to the desktop.
TEST_F(Delegate, PanelColorChoiceOverridesTheDesktopStoresAndRedrawsAtOnce) {
  launch();
  const auto expected = expectedAt(clock.at);
  // Only the background varies here: the clock stands still during the test, so one snapshot
  // serves for every case.
  const auto drawn = [&](bool dark) {
    return render(MoonIconImage::image(expected.snapshot.illuminatedFraction, expected.snapshot.isWaxing, dark, false));
  };
  struct Case {
    int radio;  // 0 automatic, 1 dark, 2 light
    bool desktopDark;
    const char* stored;
    bool drawnDark;
  };
  // The cases run in turn on one delegate, each starting from the choice before it. The fourth
  // chooses automatic when it is already chosen, after the desktop has turned light, and the icon
  // must still be drawn again.
  const Case cases[] = {
      {1, false, "dark", true},       {2, true, "light", false},  {0, true, "automatic", true},
      {0, false, "automatic", false}, {2, false, "light", false}, {1, true, "dark", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.stored) + (c.desktopDark ? " on a dark desktop" : " on a light desktop"));
    // Assigned directly rather than through switchTo, and the image count is taken afterwards, so
    // the redraw is the work of the menu choice.
    appearance.dark = c.desktopDark;
    const int imagesBefore = item().imagesSet;
    settingsEntry(5 + c.radio)->trigger();
    EXPECT_GT(item().imagesSet, imagesBefore) << "redrawn at once";
    EXPECT_EQ(render(item().image), drawn(c.drawnDark));
    // A second store opened on the same file shows that the choice has reached the disk and is not
    // just held in memory.
    EXPECT_EQ(IniSettings(folder.filePath("Selenar.conf").toStdString()).stringValue("panelAppearance"), c.stored);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(settingsEntry(5 + i)->isChecked(), i == c.radio) << "radio " << i;
  }
}

TEST_F(Delegate, UnknownStoredPanelColorCountsAsAutomatic) {
  settings.setString("panelAppearance", "purple");
  // On a dark desktop the picture for automatic differs from the one for light but equals the one
  // for dark, so the radio checks below are needed to tell those two apart.
  appearance.dark = true;
  launch();
  const auto expected = expectedAt(clock.at);
  EXPECT_EQ(render(item().image), render(MoonIconImage::image(expected.snapshot.illuminatedFraction,
                                                              expected.snapshot.isWaxing, true, false)));
  EXPECT_TRUE(settingsEntry(5)->isChecked());
  EXPECT_FALSE(settingsEntry(6)->isChecked());
  EXPECT_FALSE(settingsEntry(7)->isChecked());
}

TEST_F(Delegate, LaunchRefreshesBeforeTheTimerAndTheUpdater) {
  // Starting values that cannot pass: if onStart were not called, both expectations on them would
  // fail.
  int imagesAtUpdaterStart = -1;
  bool timerRunningAtUpdaterStart = false;
  // The order can be seen only from inside the launch; once it has returned, the image and the
  // timer are there in either order.
  updater_->onStart = [&] {
    imagesAtUpdaterStart = item().imagesSet;
    timerRunningAtUpdaterStart = timers.repeatings.size() == 1 && timers.repeatings[0]->running;
  };
  launch();
  EXPECT_EQ(updater_->starts, 1);
  EXPECT_EQ(imagesAtUpdaterStart, 1) << "the first refresh comes before the updater starts";
  EXPECT_TRUE(timerRunningAtUpdaterStart);
  // The recorded timer does not run by itself, so the one read is the launch's own refresh.
  EXPECT_EQ(clock.reads, 1) << "the timer has not fired yet";
}

TEST_F(Delegate, TimerRepeatsEveryHalfHourAtMostAMinuteLate) {
  // Constructing the delegate starts nothing; the timer belongs to the launch.
  EXPECT_TRUE(timers.repeatings.empty());
  EXPECT_FALSE(delegate->refreshTimerRunning());
  launch();
  ASSERT_EQ(timers.repeatings.size(), 1u);
  const auto& timer = *timers.repeatings[0];
  EXPECT_TRUE(timer.running);
  EXPECT_TRUE(timers.onces.empty());
  // The tolerance lets a firing come up to 60 seconds late, so two refreshes can lie a little more
  // than 30 minutes apart.
  EXPECT_EQ(timer.interval, std::chrono::seconds(1800));
  EXPECT_EQ(timer.tolerance, std::chrono::seconds(60));
  const int reads = clock.reads;
  // Fired by hand; no real time passes in the test.
  timer.action();
  EXPECT_EQ(clock.reads, reads + 1) << "each firing refreshes";
}

TEST_F(Delegate, TerminationStopsTheTimerAndTheObservation) {
  launch();
  delegate->applicationWillTerminate();
  EXPECT_FALSE(delegate->refreshTimerRunning());
  // The timer double keeps its record after the stop, so the test can see that the same timer was
  // halted and no other one made.
  ASSERT_EQ(timers.repeatings.size(), 1u);
  EXPECT_FALSE(timers.repeatings[0]->running);
  EXPECT_FALSE(delegate->observesAppearance());
  const int reads = clock.reads;
  // A change of appearance would refresh a running delegate, as AppearanceChangeRedrawsAtOnce
  // shows; here the clock must stay unread.
  appearance.switchTo(true);
  EXPECT_EQ(clock.reads, reads) << "no refresh after termination began";
}

// One highlight toggle with the settings key it writes and a time at which its own event is due,
// so that switching it off has a visible effect.
struct HighlightToggleCase {
  const char* name;
  int submenuIndex;
  const char* key;
  const char* dueInstant;
};

class HighlightToggle : public Delegate, public ::testing::WithParamInterface<HighlightToggleCase> {};

TEST_P(HighlightToggle, StoresTheNegationAndRefreshes) {
  const auto& param = GetParam();
  clock.at = at(param.dueInstant);
  launch();
  ASSERT_TRUE(entry(0)->isVisible());
  // Nothing is stored yet and the highlight still counts as on. The first choice must therefore
  // negate the effective value, not the missing one: absent, then false, then true.
  EXPECT_FALSE(settings.boolValue(param.key).has_value());

  settingsEntry(param.submenuIndex)->trigger();
  EXPECT_EQ(settings.boolValue(param.key), false) << "the effective true becomes a stored false";
  EXPECT_FALSE(settingsEntry(param.submenuIndex)->isChecked());
  // Finds the other highlight, 1 for 0 and 0 for 1, which works only while the two stand at the
  // first two positions of the submenu.
  EXPECT_TRUE(settingsEntry(1 - param.submenuIndex)->isChecked());
  EXPECT_FALSE(entry(0)->isVisible()) << "the event is no longer announced";
  EXPECT_FALSE(entry(1)->isVisible());
  EXPECT_EQ(item().toolTip.count(QString::fromUtf8(" \u2014 ")), 1);

  settingsEntry(param.submenuIndex)->trigger();
  EXPECT_EQ(settings.boolValue(param.key), true) << "twice: back to on, now stored";
  EXPECT_TRUE(settingsEntry(param.submenuIndex)->isChecked());
  EXPECT_TRUE(entry(0)->isVisible());
}

// Each toggle is paired with the time before its own event; swapped, the event line would stay
// visible after the toggle went off.
INSTANTIATE_TEST_SUITE_P(Toggles, HighlightToggle,
                         ::testing::Values(HighlightToggleCase{"FullMoon", 0, "highlightFullMoon", beforeFullMoon},
                                           HighlightToggleCase{"NewMoon", 1, "highlightNewMoon", beforeNewMoon}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Delegate, FlagChangedOutsideIsSeenAtTheNextRefresh) {
  clock.at = at(beforeFullMoon);
  launch();
  ASSERT_TRUE(entry(0)->isVisible());
  // A separate store on the same file stands in for another program or an edit by hand; the
  // delegate gets no signal of the change.
  IniSettings other(folder.filePath("Selenar.conf").toStdString());
  other.setBool("highlightFullMoon", false);
  EXPECT_TRUE(entry(0)->isVisible()) << "not before the next refresh";
  delegate->refresh();
  EXPECT_FALSE(entry(0)->isVisible());
  // The refresh renews the check marks as well as the event line.
  EXPECT_FALSE(settingsEntry(0)->isChecked());
}

// The launch brings an autostart entry of an earlier version up to date; a failure is logged as
// every failed change of Launch at Login is, and the launch goes on.
TEST_F(Delegate, LaunchKeepsTheLoginItemCurrentAndLogsAFailure) {
  loginItem.current = LoginItemStatus::enabled;
  loginItem.keepCurrentFailure = "No space left on device: org.selenar.Selenar.desktop";
  launch();
  // Bringing the entry up to date is a call of its own and must not show up as a register or
  // unregister request.
  EXPECT_EQ(loginItem.keepCurrentCalls, 1);
  EXPECT_TRUE(loginItem.requests.empty());
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_EQ(logged[0], *loginItem.keepCurrentFailure);
  EXPECT_NE(item().menu, nullptr) << "launched all the same";
  EXPECT_TRUE(entry(9)->isChecked());
}

// `before` is the status at launch, `afterRegister` the one the double reports once a registration
// went through, and `failure` the reason when the request fails. `request` is the single call
// expected, and `checkedAfter` follows the reported status: approval still required means
// registered again but left unchecked.
struct LoginCase {
  const char* name;
  LoginItemStatus before;
  LoginItemStatus afterRegister;
  std::optional<std::string> failure;
  const char* request;
  bool checkedAfter;
  bool logs;
};

class LaunchAtLogin : public Delegate, public ::testing::WithParamInterface<LoginCase> {};

TEST_P(LaunchAtLogin, FlipsTheRegistrationAndShowsWhatTheSystemReports) {
  const auto& param = GetParam();
  loginItem.current = param.before;
  loginItem.afterRegister = param.afterRegister;
  launch();
  EXPECT_EQ(entry(9)->isChecked(), param.before == LoginItemStatus::enabled);
  // Set after the launch, so that it concerns just the request made by the click.
  loginItem.failure = param.failure;
  const int reads = clock.reads;

  entry(9)->trigger();
  ASSERT_EQ(loginItem.requests.size(), 1u);
  EXPECT_EQ(loginItem.requests[0], param.request);
  // Qt flips a checkable action as it is triggered, so after a failed registration the mark would
  // be on; the delegate has to put it back to what the system reports.
  EXPECT_EQ(entry(9)->isChecked(), param.checkedAfter);
  EXPECT_EQ(clock.reads, reads) << "nothing else is refreshed";
  if (param.logs) {
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0], *param.failure);
  } else {
    EXPECT_TRUE(logged.empty());
  }
}

// Only an enabled item is unregistered; the other three statuses ask to register. The failing case
// has "%s%n" in its reason, which must reach the log unchanged and so must not be used as a printf
// format.
INSTANTIATE_TEST_SUITE_P(
    Statuses, LaunchAtLogin,
    ::testing::Values(LoginCase{"NotRegisteredRegisters", LoginItemStatus::notRegistered, LoginItemStatus::enabled,
                                std::nullopt, "register", true, false},
                      LoginCase{"EnabledUnregisters", LoginItemStatus::enabled, LoginItemStatus::enabled, std::nullopt,
                                "unregister", false, false},
                      LoginCase{"RequiresApprovalRegistersAgain", LoginItemStatus::requiresApproval,
                                LoginItemStatus::requiresApproval, std::nullopt, "register", false, false},
                      LoginCase{"NotFoundRegisters", LoginItemStatus::notFound, LoginItemStatus::notFound, std::nullopt,
                                "register", false, false},
                      LoginCase{
                          "FailureIsLoggedWithPercentSigns", LoginItemStatus::notRegistered, LoginItemStatus::enabled,
                          "Permission denied: /home/user/.config/autostart/%s%n.desktop", "register", false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Delegate, LoginStatusChangedOutsideShowsAtTheNextRefresh) {
  launch();
  EXPECT_FALSE(entry(9)->isChecked());
  loginItem.current = LoginItemStatus::enabled;
  // Nothing announces the new status, so the mark stays as it was until a refresh asks for it.
  EXPECT_FALSE(entry(9)->isChecked());
  delegate->refresh();
  EXPECT_TRUE(entry(9)->isChecked());
}

TEST_F(Delegate, CommandsReachTheUpdaterTheAboutPanelAndTheApplication) {
  launch();
  entry(11)->trigger();
  // The whole record is compared, so a second check from the same click would fail too.
  EXPECT_EQ(updater_->checks, std::vector<bool>{true});

  entry(12)->trigger();
  ASSERT_EQ(about.shown.size(), 1u);
  EXPECT_EQ(about.shown[0], "The moon in your menu bar.");

  // Confirms that neither of the commands above asked the application to quit.
  EXPECT_EQ(application.terminations, 0);
  entry(14)->trigger();
  EXPECT_EQ(application.terminations, 1);
}

TEST_F(Delegate, OtherCopiesAreEndedOnceBeforeAnythingIsSetUp) {
  launch();
  // One element means one call. Its value is false because pending_ still held the status item
  // then; it becomes null when the launch takes the item.
  EXPECT_EQ(otherCopiesEnded, std::vector<bool>{false});
}

TEST_F(Delegate, WakeAndClockChangesRefreshOnlyOnceLaunched) {
  emit systemEvents.didWake();
  emit systemEvents.clockChanged();
  // Both signals arrived before the launch and must be ignored, not kept for later: the count of 2
  // below is the launch and one wake.
  EXPECT_EQ(clock.reads, 0) << "nothing to refresh before the status item exists";

  launch();
  clock.at = at(beforeFullMoon);
  emit systemEvents.didWake();
  EXPECT_EQ(clock.reads, 2);
  EXPECT_EQ(item().toolTip, q(expectedAt(clock.at).tooltip));

  clock.at = at(beforeNewMoon);
  emit systemEvents.clockChanged();
  // A clock change brings exactly one more refresh, and the phase line must follow the new time.
  EXPECT_EQ(clock.reads, 3);
  EXPECT_EQ(entry(2)->text(), q(expectedAt(clock.at).phaseLine));
}

TEST_F(Delegate, ANewTimeZoneRewritesTheDatesInIt) {
  launch();
  // Changed before the signal, since the delegate obtains the zone through currentZone, which
  // gives it a copy of this one.
  systemZone.reset(icu::TimeZone::createTimeZone("Asia/Tokyo"));
  emit systemEvents.timeZoneChanged();
  std::unique_ptr<icu::TimeZone> tokyo(icu::TimeZone::createTimeZone("Asia/Tokyo"));
  const auto inTokyo = composeRefreshTexts(clock.at, {}, testLocale, *tokyo);
  // Makes sure the zone matters for this date: the new moon of 2023-12-12 23:32 UTC falls at 08:32
  // on the 13th in Tokyo. If the lines were equal, the checks below would prove nothing.
  ASSERT_NE(inTokyo.nextNewMoonLine, expectedAt(clock.at).nextNewMoonLine);
  EXPECT_EQ(entry(6)->text(), q(inTokyo.nextNewMoonLine));
  EXPECT_EQ(entry(7)->text(), q(inTokyo.nextFullMoonLine));
}

}  // namespace
}  // namespace selenar::testing
