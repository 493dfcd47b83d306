// The menu-bar application end to end: the real Selenar process on a private bus and X server,
// seen only through the bus, as a panel sees it.
#include <signal.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <set>
#include <string>

#include <unicode/timezone.h>

#include "moon/RefreshTexts.h"
#include "platform/time/UserLocale.h"
#include "tests/support/e2e/AppProcess.h"
#include "tests/support/e2e/ChildPrograms.h"
#include "tests/support/e2e/MappedWindows.h"
#include "tests/support/e2e/StatusItemReader.h"
#include "tests/support/e2e/TestPortal.h"
#include "tests/support/e2e/TestSession.h"
#include "tests/support/e2e/TestTrayHost.h"
#include "tests/support/e2e/TestXEmbedTray.h"
#include "tests/support/e2e/TestXSettingsManager.h"
#include "tests/support/e2e/Wait.h"

namespace selenar::e2e {
namespace {

// 21 h before the full moon of 2023-11-27 09:16 UTC: the full moon is announced.
const QString beforeFullMoon = "2023-11-26 12:00:00";
// Two days after first quarter, nothing due within a day.
const QString waxingGibbous = "2023-11-22 12:00:00";
// A waning crescent, nothing due within a day.
const QString waningCrescent = "2023-12-08 12:00:00";

Instant instantOf(const QString& utc) {
  auto time = QDateTime::fromString(utc, "yyyy-MM-dd HH:mm:ss");
  time.setTimeZone(QTimeZone::utc());
  return fromUnixTime(static_cast<double>(time.toSecsSinceEpoch()));
}

// What the process shows at `utc` in the session's locale and zone (C.UTF-8, UTC).
RefreshTexts expectedAt(const QString& utc, HighlightSettings settings = {}) {
  std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone("UTC"));
  return composeRefreshTexts(instantOf(utc), settings, icuLocaleForPosixName("C.UTF-8"), *zone);
}

QString q(const std::string& text) { return QString::fromStdString(text); }

class StatusAreaApp : public ::testing::Test {
 protected:
  std::unique_ptr<AppProcess> launch(const QString& frozenTime) {
    AppOptions options;
    options.frozenTime = frozenTime;
    return std::make_unique<AppProcess>(session, SELENAR_EXECUTABLE, options);
  }

  // Starts the tray host and the program; the item it registered.
  StatusItemReader launchWithTray(const QString& frozenTime) {
    host.start();
    app = launch(frozenTime);
    const auto item = host.waitForItem(10s);
    if (!item) throw std::runtime_error("the status item did not register");
    return StatusItemReader(bus, item->service, item->path);
  }

  static std::optional<MenuNode> menuWhen(const StatusItemReader& item,
                                          const std::function<bool(const MenuNode&)>& test) {
    std::optional<MenuNode> menu;
    waitUntil([&] {
      menu = item.menu();
      return menu && test(*menu);
    });
    return menu;
  }

  TestSession session;
  TestTrayHost host{session};
  QDBusConnection bus = session.connect("test");
  std::unique_ptr<AppProcess> app;
};

TEST_F(StatusAreaApp, RegistersWithTheComposedTooltip) {
  const auto item = launchWithTray(waxingGibbous);
  const auto expected = expectedAt(waxingGibbous);
  std::optional<ToolTip> tip;
  ASSERT_TRUE(waitUntil([&] {
    tip = item.toolTip();
    return tip && !tip->title.isEmpty();
  }));
  EXPECT_EQ(tip->title, q(expected.tooltip));
  EXPECT_EQ(item.property("Status").toString(), "Active");
}

struct MenuCase {
  const char* name;
  QString instant;
  bool eventShown;
};

class StatusMenu : public StatusAreaApp, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(StatusMenu, IsTheTableWithTheEventLineOnlyWhenDue) {
  const auto& param = GetParam();
  const auto item = launchWithTray(param.instant);
  const auto expected = expectedAt(param.instant);
  ASSERT_EQ(expected.showsEventLine, param.eventShown) << "the instant does not fit the case";

  const auto menu = menuWhen(
      item, [&](const MenuNode& m) { return m.children.size() > 2 && m.children[2].label() == q(expected.phaseLine); });
  ASSERT_TRUE(menu);
  const auto& entries = menu->children;

  struct Row {
    QString label;  // empty: a separator
    bool enabled;
    bool visible;
  };
  const QList<Row> rows = {
      {q(param.eventShown ? expected.eventLine : std::string()), false, param.eventShown},
      {{}, true, param.eventShown},
      {q(expected.phaseLine), false, true},
      {q(expected.illuminationLine), false, true},
      {q(expected.ageLine), false, true},
      {{}, true, true},
      {q(expected.nextNewMoonLine), false, true},
      {q(expected.nextFullMoonLine), false, true},
      {{}, true, true},
      {"Launch at Login", true, true},
      {"Settings", true, true},
      {"Check for Updates\u2026", true, true},
      {"About Selenar", true, true},
      {{}, true, true},
      {"Quit Selenar", true, true},
  };
  ASSERT_EQ(entries.size(), rows.size());
  for (qsizetype i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE("entry " + std::to_string(i + 1));
    const auto& row = rows[i];
    const auto& entry = entries[i];
    EXPECT_EQ(entry.isSeparator(), row.label.isEmpty() && i != 0);
    if (!entry.isSeparator() && (i != 0 || param.eventShown)) {
      EXPECT_EQ(entry.label(), row.label);
    }
    if (!entry.isSeparator()) {
      EXPECT_EQ(entry.isEnabled(), row.enabled);
    }
    EXPECT_EQ(entry.isVisible(), row.visible);
  }
  if (param.eventShown) {
    EXPECT_TRUE(entries[0].label().startsWith(QString::fromUtf8("\u25CF Full Moon ")));
  }

  EXPECT_EQ(entries[9].toggleType(), "checkmark");
  EXPECT_EQ(entries[9].toggleState(), 0) << "nothing registers Launch at Login on a fresh HOME";

  const auto& settings = entries[10];
  EXPECT_EQ(settings.properties.value("children-display").toString(), "submenu");
  ASSERT_EQ(settings.children.size(), 8);
  EXPECT_EQ(settings.children[0].label(), "Highlight Upcoming Full Moon");
  EXPECT_EQ(settings.children[1].label(), "Highlight Upcoming New Moon");
  EXPECT_EQ(settings.children[2].label(), "Show the Moon as Seen from the Southern Hemisphere");
  EXPECT_EQ(settings.children[3].label(), "Notify Me of Full and New Moons");
  for (int i = 0; i < 4; ++i) {
    const auto& toggle = settings.children[i];
    EXPECT_EQ(toggle.toggleType(), "checkmark");
    EXPECT_EQ(toggle.toggleState(), i < 2 ? 1 : 0) << "highlights on, southern view and notices off in a fresh store";
    EXPECT_TRUE(toggle.isEnabled());
  }
  EXPECT_TRUE(settings.children[4].isSeparator());
  const QStringList panelChoices = {"Panel Color: Automatic", "Panel Color: Dark", "Panel Color: Light"};
  for (int i = 0; i < 3; ++i) {
    const auto& radio = settings.children[5 + i];
    EXPECT_EQ(radio.label(), panelChoices[i]);
    EXPECT_EQ(radio.toggleType(), "radio");
    EXPECT_EQ(radio.toggleState(), i == 0 ? 1 : 0) << "automatic in a fresh store";
    EXPECT_TRUE(radio.isEnabled());
  }

  EXPECT_EQ(entries[14].shortcut(), (QList<QStringList>{{"Control", "q"}}));
  for (qsizetype i = 0; i < 14; ++i) EXPECT_TRUE(entries[i].shortcut().isEmpty()) << "entry " << i + 1;
}

INSTANTIATE_TEST_SUITE_P(Instants, StatusMenu,
                         ::testing::Values(MenuCase{"FullMoonDue", beforeFullMoon, true},
                                           MenuCase{"NothingDue", waxingGibbous, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The item is a menu: a panel opens the exported menu, drawn by itself, on a left click too.
// A panel that still sends a left click as Activate is told the item has no activation (Plasma
// then opens the menu); other gestures are answered. Selenar opens no window of its own.
TEST_F(StatusAreaApp, IsAMenuAndItsClicksOpenNoWindowOfItsOwn) {
  const auto item = launchWithTray(waxingGibbous);
  ASSERT_TRUE(waitUntil([&] { return item.menuPath().has_value(); }));
  EXPECT_EQ(item.property("ItemIsMenu").toBool(), true);
  EXPECT_EQ(item.property("Category").toString(), "ApplicationStatus");
  EXPECT_EQ(item.property("Title").toString(), "Selenar");
  EXPECT_EQ(item.property("Id").toString(), "Selenar") << "a build tree has no bundle identifier";
  EXPECT_EQ(item.property("WindowId").toInt(), 0);
  EXPECT_EQ(*item.menuPath(), "/MenuBar");
  const int before = mappedTopLevelWindows(session.display());
  EXPECT_FALSE(item.call("Activate", {500, 10}));
  for (const QString gesture : {"SecondaryActivate", "ContextMenu"}) {
    EXPECT_TRUE(item.call(gesture, {500, 10})) << gesture.toStdString();
  }
  EXPECT_TRUE(item.call("Scroll", {120, QStringLiteral("vertical")}));
  // The clicks are handled in Selenar's event loop: one more round trip after them, then look.
  ASSERT_TRUE(item.menu().has_value());
  EXPECT_FALSE(waitUntil([&] { return mappedTopLevelWindows(session.display()) > before; }, 1s))
      << "a click must not pop up a menu beside the panel's own";
  EXPECT_TRUE(app->isRunning());
}

// The shared libraries a running process has mapped, by file name without ".so…".
std::set<std::string> librariesMappedBy(qint64 pid) {
  std::set<std::string> libraries;
  QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
  if (!maps.open(QIODevice::ReadOnly)) return libraries;
  for (const QByteArray& line : maps.readAll().split('\n')) {
    const QByteArray name = line.mid(line.lastIndexOf('/') + 1);
    if (line.contains('/') && name.contains(".so")) libraries.insert(name.left(name.indexOf(".so")).toStdString());
  }
  return libraries;
}

// The panel draws the menu and selenar-ui every window, so the status area, read by a panel,
// has no widget library mapped, nor the SVG reader.
TEST_F(StatusAreaApp, MapsNoWidgetLibraryNorTheSvgReader) {
  const auto item = launchWithTray(waxingGibbous);
  ASSERT_TRUE(menuWhen(item, [](const MenuNode& menu) { return !menu.children.isEmpty(); }));
  ASSERT_TRUE(item.toolTip().has_value());
  const std::set<std::string> libraries = librariesMappedBy(app->pid());
  EXPECT_TRUE(libraries.contains("libQt6Gui")) << "maps not read";
  for (const char* absent : {"libQt6Widgets", "libQt6Svg", "libqsvg", "libqsvgicon"}) {
    EXPECT_FALSE(libraries.contains(absent)) << absent;
  }
}

TEST_F(StatusAreaApp, HighlightToggleOverTheMenuStoresAndRefreshes) {
  const auto item = launchWithTray(beforeFullMoon);
  auto menu = menuWhen(item, [](const MenuNode& m) { return !m.children.isEmpty() && m.children[0].isVisible(); });
  ASSERT_TRUE(menu) << "the full moon is announced first";
  const int fullToggle = menu->children[10].children[0].id;

  ASSERT_TRUE(item.click(fullToggle));
  menu = menuWhen(item, [](const MenuNode& m) {
    return !m.children[0].isVisible() && !m.children[1].isVisible() && m.children[10].children[0].toggleState() == 0;
  });
  ASSERT_TRUE(menu) << "turning full moons off hides the line at once";
  EXPECT_EQ(menu->children[10].children[1].toggleState(), 1);
  QSettings stored(session.configHome() + "/Selenar/Selenar.conf", QSettings::IniFormat);
  EXPECT_EQ(stored.value("highlightFullMoon"), QVariant(false));
  EXPECT_FALSE(stored.contains("highlightNewMoon"));
  const auto expected = expectedAt(beforeFullMoon, HighlightSettings{.highlightFullMoon = false});
  EXPECT_EQ(item.toolTip()->title, q(expected.tooltip));

  ASSERT_TRUE(item.click(fullToggle));
  ASSERT_TRUE(menuWhen(item, [](const MenuNode& m) {
    return m.children[0].isVisible() && m.children[10].children[0].toggleState() == 1;
  }));
  stored.sync();
  EXPECT_EQ(stored.value("highlightFullMoon"), QVariant(true));
}

// The mean colour of the drawn Moon, once there is ink.
std::optional<double> inkLightness(const StatusItemReader& item) {
  const auto ink = measureInk(item.largestIcon(), 8.0 / 18.0);
  if (ink.inkedPixels == 0) return std::nullopt;
  return ink.meanColor.lightnessF();
}

bool inkIsWhite(const StatusItemReader& item) { return inkLightness(item).value_or(0.5) > 0.9; }
bool inkIsBlack(const StatusItemReader& item) { return inkLightness(item).value_or(0.5) < 0.1; }

// The program asks the portal without waiting for it, so the first icon may come before the
// answer; a test of the drawing on a dark panel waits for the white ink the answer brings.
bool waitForWhiteInk(const StatusItemReader& item) {
  return waitUntil([&] { return inkIsWhite(item); });
}

// The ink of the drawn Moon: share of the disk and side, white on dark, black on light.
TEST_F(StatusAreaApp, IconInkFollowsTheFractionTheSideAndTheColorScheme) {
  TestPortal portal(session, 1);
  const auto item = launchWithTray(waxingGibbous);
  const auto expected = expectedAt(waxingGibbous);
  const double lit = expected.snapshot.illuminatedFraction;
  ASSERT_TRUE(expected.snapshot.isWaxing);
  constexpr double diskRadius = 8.0 / 18.0;

  ASSERT_TRUE(waitForWhiteInk(item));
  InkMeasure ink = measureInk(item.largestIcon(), diskRadius);
  const QImage dark = item.largestIcon();
  EXPECT_GE(dark.width(), 16);
  EXPECT_EQ(dark.width(), dark.height());
  EXPECT_GT(ink.meanColor.lightnessF(), 0.9) << "white ink on a dark panel";
  EXPECT_NEAR(ink.inkedShare, lit, 0.08);
  EXPECT_GT(ink.centroidX, 0.1) << "a waxing Moon is lit on the right";
  EXPECT_GE(portal.reads(), 1);

  portal.setColorScheme(2);
  ASSERT_TRUE(waitUntil(
      [&] {
        ink = measureInk(item.largestIcon(), diskRadius);
        return ink.inkedPixels > 0 && ink.meanColor.lightnessF() < 0.1;
      },
      3s))
      << "switching to light redraws in black at once";
  EXPECT_NEAR(ink.inkedShare, 1.0 - lit, 0.08) << "on a light panel the dark part is inked";
  EXPECT_LT(ink.centroidX, -0.1);
}

// Counts one signal of the item, as a panel listening for it would.
class ItemSignalCount final : public QObject {
  Q_OBJECT
 public:
  ItemSignalCount(QDBusConnection bus, const QString& service, const QString& path, const QString& signal) {
    bus.connect(service, path, "org.kde.StatusNotifierItem", signal, this, SLOT(count()));
  }
  int seen = 0;

 private slots:
  void count() { ++seen; }
};

// Panels read and redraw the icon on NewIcon and the tooltip on NewToolTip: a refresh announces
// only what changed. Signals of one sender arrive in order, and before the reply to a later
// read, so once a read shows a change, every announcement before it has been counted.
TEST_F(StatusAreaApp, AnnouncesOnlyAChangedIconOrTooltip) {
  TestPortal portal(session, 1);
  host.start();
  app = launch(beforeFullMoon);
  const auto registered = host.waitForItem(10s);
  ASSERT_TRUE(registered);
  const StatusItemReader item(bus, registered->service, registered->path);
  ItemSignalCount newIcon(bus, registered->service, registered->path, "NewIcon");
  ItemSignalCount newToolTip(bus, registered->service, registered->path, "NewToolTip");
  const auto announced = expectedAt(beforeFullMoon);
  ASSERT_TRUE(announced.showsEventLine);
  ASSERT_TRUE(
      waitUntil([&] { return item.toolTip() && item.toolTip()->title == q(announced.tooltip) && inkIsWhite(item); }));
  auto menu = menuWhen(item, [](const MenuNode& m) { return !m.children.isEmpty() && m.children[0].isVisible(); });
  ASSERT_TRUE(menu);
  letTimePass(0ms);  // what was announced before the reads above is counted now
  int icons = newIcon.seen;
  int toolTips = newToolTip.seen;

  // The portal repeats the scheme: a refresh with the same picture and tooltip. Then a light
  // scheme: a new picture, the tooltip as it was.
  portal.setColorScheme(1);
  portal.setColorScheme(2);
  ASSERT_TRUE(waitUntil([&] { return inkIsBlack(item); }));
  ASSERT_TRUE(waitUntil([&] { return newIcon.seen > icons; }));
  EXPECT_EQ(newIcon.seen, icons + 1) << "the refresh with the same picture sent it again";
  EXPECT_EQ(newToolTip.seen, toolTips) << "no refresh changed the tooltip";
  icons = newIcon.seen;

  // Full moons no longer highlighted: the tooltip loses the event, the icon its halo.
  ASSERT_TRUE(item.click(menu->children[10].children[0].id));
  const auto unannounced = expectedAt(beforeFullMoon, HighlightSettings{.highlightFullMoon = false});
  ASSERT_TRUE(waitUntil([&] { return item.toolTip() && item.toolTip()->title == q(unannounced.tooltip); }));
  ASSERT_TRUE(waitUntil([&] { return newToolTip.seen > toolTips && newIcon.seen > icons; }));
  EXPECT_EQ(newToolTip.seen, toolTips + 1);
  EXPECT_EQ(newIcon.seen, icons + 1);
}

// A session that says it is GNOME: XDG_CURRENT_DESKTOP for the program, and the shell's name on
// the bus. GNOME Shell's top bar is black in both schemes.
struct ShellCase {
  const char* name;
  const char* currentDesktop;
  bool shellOnBus;
  bool whiteInk;
};

class DesktopShell : public StatusAreaApp, public ::testing::WithParamInterface<ShellCase> {};

TEST_P(DesktopShell, DecidesBeforeTheLightColorScheme) {
  const auto& param = GetParam();
  TestPortal portal(session, 2);
  QDBusConnection shell = session.connect("gnome-shell");
  if (param.shellOnBus) {
    ASSERT_TRUE(shell.registerService("org.gnome.Shell"));
  }
  host.start();
  AppOptions options;
  options.frozenTime = waxingGibbous;
  options.extraEnvironment.insert("XDG_CURRENT_DESKTOP", param.currentDesktop);
  app = std::make_unique<AppProcess>(session, SELENAR_EXECUTABLE, options);
  const auto registered = host.waitForItem(10s);
  ASSERT_TRUE(registered);
  StatusItemReader item(bus, registered->service, registered->path);
  // Until the bus answers the palette (light) decides, so white ink is the shell's answer.
  EXPECT_TRUE(waitUntil([&] { return param.whiteInk ? inkIsWhite(item) : inkIsBlack(item); }))
      << "lightness " << inkLightness(item).value_or(-1);
  EXPECT_GE(portal.reads(), 1);
}

INSTANTIATE_TEST_SUITE_P(Sessions, DesktopShell,
                         ::testing::Values(ShellCase{"GnomeShell", "GNOME", true, true},
                                           ShellCase{"UbuntuGnomeShell", "ubuntu:GNOME", true, true},
                                           ShellCase{"SaysGnomeWithoutTheShell", "GNOME", false, false},
                                           ShellCase{"GnomeClassic", "GNOME-Classic:GNOME", true, false},
                                           ShellCase{"Xfce", "XFCE", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A desktop that states no light or dark preference (the portal answers 0), as dark Xfce themes
// usually leave it: the GTK theme it names makes the palette, and the palette the ink.
struct GtkThemeCase {
  const char* name;
  const char* xsettingsTheme;    // Net/ThemeName from the XSETTINGS manager; empty: none runs
  const char* gtkThemeVariable;  // GTK_THEME for the program; empty: unset
  bool whiteInk;
};

class GtkTheme : public StatusAreaApp, public ::testing::WithParamInterface<GtkThemeCase> {};

TEST_P(GtkTheme, WithoutAPreferenceTheThemedPaletteDecides) {
  const auto& param = GetParam();
  TestPortal portal(session, 0);
  std::optional<TestXSettingsManager> xsettings;
  if (*param.xsettingsTheme)
    xsettings.emplace(session.display(), std::map<QString, QString>{{"Net/ThemeName", param.xsettingsTheme}});
  host.start();
  AppOptions options;
  options.frozenTime = waxingGibbous;
  options.extraEnvironment.insert("XDG_CURRENT_DESKTOP", "XFCE");
  if (*param.gtkThemeVariable) options.extraEnvironment.insert("GTK_THEME", param.gtkThemeVariable);
  app = std::make_unique<AppProcess>(session, SELENAR_EXECUTABLE, options);
  const auto registered = host.waitForItem(10s);
  ASSERT_TRUE(registered);
  StatusItemReader item(bus, registered->service, registered->path);
  ASSERT_TRUE(waitUntil([&] { return portal.reads() >= 1 && inkLightness(item).has_value(); }));
  EXPECT_TRUE(waitUntil([&] { return param.whiteInk ? inkIsWhite(item) : inkIsBlack(item); }))
      << "lightness " << inkLightness(item).value_or(-1);
}

INSTANTIATE_TEST_SUITE_P(Themes, GtkTheme,
                         ::testing::Values(GtkThemeCase{"DarkXfceTheme", "Greybird-dark", "", true},
                                           GtkThemeCase{"LightXfceTheme", "Greybird", "", false},
                                           GtkThemeCase{"AdwaitaDarkVariable", "", "Adwaita:dark", true},
                                           GtkThemeCase{"NoThemeNamed", "", "", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Picking another GTK theme while Selenar runs turns the ink with it, and the portal's word,
// once it prefers light, beats a dark theme.
TEST_F(StatusAreaApp, AnotherGtkThemeOrAPreferenceTurnsTheInkWhileRunning) {
  TestPortal portal(session, 0);
  TestXSettingsManager xsettings(session.display(), {{"Net/ThemeName", "Greybird"}});
  host.start();
  AppOptions options;
  options.frozenTime = waxingGibbous;
  options.extraEnvironment.insert("XDG_CURRENT_DESKTOP", "XFCE");
  app = std::make_unique<AppProcess>(session, SELENAR_EXECUTABLE, options);
  const auto registered = host.waitForItem(10s);
  ASSERT_TRUE(registered);
  StatusItemReader item(bus, registered->service, registered->path);
  ASSERT_TRUE(waitUntil([&] { return portal.reads() >= 1 && inkIsBlack(item); }));
  xsettings.publish({{"Net/ThemeName", "Adwaita-dark"}});
  EXPECT_TRUE(waitUntil([&] { return inkIsWhite(item); }, 5s)) << "the dark theme draws white";
  portal.setColorScheme(2);
  EXPECT_TRUE(waitUntil([&] { return inkIsBlack(item); }, 5s)) << "a light preference comes before the palette";
}

// A portal still starting up answers late: the item does not wait for it, the palette (light)
// decides the first icon, and the answer redraws it.
TEST_F(StatusAreaApp, APortalThatAnswersLateHoldsUpNothingAndItsAnswerRedrawsTheIcon) {
  TestPortal portal(session, 1);
  portal.holdAnswers();
  const auto item = launchWithTray(waxingGibbous);
  ASSERT_TRUE(waitUntil([&] { return inkLightness(item).has_value(); }));
  EXPECT_TRUE(inkIsBlack(item)) << "drawn before the portal answered";
  ASSERT_TRUE(waitUntil([&] { return portal.reads() >= 1; }));
  portal.releaseAnswers();
  EXPECT_TRUE(waitUntil([&] { return inkIsWhite(item); }, 3s)) << "the dark scheme's answer redraws in white";
}

// The user's panel colour beats the colour scheme both ways, at once and after a restart.
struct ChoiceCase {
  const char* name;
  uint colorScheme;
  int choice;  // index among the radio items: 1 dark, 2 light
  bool whiteInk;
};

class PanelColorChoice : public StatusAreaApp, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(PanelColorChoice, OverridesTheSchemeRedrawsAtOnceAndPersists) {
  const auto& param = GetParam();
  TestPortal portal(session, param.colorScheme);
  auto item = launchWithTray(waxingGibbous);
  ASSERT_TRUE(waitUntil([&] { return param.whiteInk ? inkIsBlack(item) : inkIsWhite(item); }))
      << "the scheme alone draws the other ink";

  auto menu = menuWhen(item, [](const MenuNode& m) { return m.children.size() == 15; });
  ASSERT_TRUE(menu);
  const auto& radios = menu->children[10].children;
  ASSERT_EQ(radios.size(), 8);
  ASSERT_TRUE(item.click(radios[5 + param.choice].id));
  ASSERT_TRUE(waitUntil([&] { return param.whiteInk ? inkIsWhite(item) : inkIsBlack(item); }, 3s))
      << "the choice redraws at once";
  ASSERT_TRUE(menuWhen(item, [&](const MenuNode& m) {
    const auto& inner = m.children[10].children;
    return inner[5 + param.choice].toggleState() == 1 && inner[5].toggleState() == 0;
  }));
  QSettings stored(session.configHome() + "/Selenar/Selenar.conf", QSettings::IniFormat);
  EXPECT_EQ(stored.value("panelAppearance").toString(), param.choice == 1 ? "dark" : "light");

  app->sendSignal(SIGTERM);
  ASSERT_TRUE(app->waitForExit(10s));
  ASSERT_TRUE(waitUntil([&] { return host.items().isEmpty(); }));
  app = launch(waxingGibbous);
  const auto again = host.waitForItem(10s);
  ASSERT_TRUE(again);
  item = StatusItemReader(bus, again->service, again->path);
  ASSERT_TRUE(waitUntil([&] { return inkLightness(item).has_value(); }));
  EXPECT_EQ(inkIsWhite(item), param.whiteInk) << "the choice outlives the process";
  EXPECT_TRUE(menuWhen(item, [&](const MenuNode& m) {
    return m.children.size() == 15 && m.children[10].children[5 + param.choice].toggleState() == 1;
  }));

  // Automatic gives the word back to the scheme.
  menu = menuWhen(item, [](const MenuNode& m) { return m.children.size() == 15; });
  ASSERT_TRUE(item.click(menu->children[10].children[5].id));
  EXPECT_TRUE(waitUntil([&] { return param.whiteInk ? inkIsBlack(item) : inkIsWhite(item); }, 3s));
}

INSTANTIATE_TEST_SUITE_P(Choices, PanelColorChoice,
                         ::testing::Values(ChoiceCase{"DarkOnALightScheme", 2, 1, true},
                                           ChoiceCase{"LightOnADarkScheme", 1, 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StatusAreaApp, WaningMoonIsLitOnTheLeft) {
  TestPortal portal(session, 1);
  const auto item = launchWithTray(waningCrescent);
  const auto expected = expectedAt(waningCrescent);
  ASSERT_FALSE(expected.snapshot.isWaxing);
  ASSERT_TRUE(waitForWhiteInk(item));
  const InkMeasure ink = measureInk(item.largestIcon(), 8.0 / 18.0);
  EXPECT_NEAR(ink.inkedShare, expected.snapshot.illuminatedFraction, 0.08);
  EXPECT_LT(ink.centroidX, -0.1);
}

// The southern view, chosen in the Settings submenu, mirrors the lit side at once and for good.
TEST_F(StatusAreaApp, SouthernViewLightsTheWaxingMoonOnTheLeft) {
  TestPortal portal(session, 1);
  const auto item = launchWithTray(waxingGibbous);
  ASSERT_TRUE(expectedAt(waxingGibbous).snapshot.isWaxing);
  ASSERT_TRUE(waitForWhiteInk(item));
  const auto centroid = [&] {
    InkMeasure ink;
    waitUntil([&] {
      ink = measureInk(item.largestIcon(), 8.0 / 18.0);
      return ink.inkedPixels > 0;
    });
    return ink.centroidX;
  };
  ASSERT_GT(centroid(), 0.1) << "the northern view lights a waxing moon on the right";
  const auto menu = menuWhen(item, [](const MenuNode& m) { return m.children.size() == 15; });
  ASSERT_TRUE(menu);
  ASSERT_TRUE(item.click(menu->children[10].children[2].id));
  EXPECT_TRUE(waitUntil([&] { return centroid() < -0.1; }, 3s));
  QSettings stored(session.configHome() + "/Selenar/Selenar.conf", QSettings::IniFormat);
  EXPECT_EQ(stored.value("southernHemisphere"), QVariant(true));
  EXPECT_TRUE(menuWhen(item, [](const MenuNode& m) { return m.children[10].children[2].toggleState() == 1; }));
}

TEST_F(StatusAreaApp, HighlightedEventShowsTheHalo) {
  TestPortal portal(session, 1);
  const auto item = launchWithTray(beforeFullMoon);
  ASSERT_TRUE(waitForWhiteInk(item));
  InkMeasure ring;
  // The ring lies at radius 7.5 of 18, outside the shrunken 5.6 disk.
  ASSERT_TRUE(waitUntil([&] {
    const QImage icon = item.largestIcon();
    const auto inner = measureInk(icon, 6.2 / 18.0);
    const auto outer = measureInk(icon, 8.0 / 18.0);
    ring.inkedPixels = outer.inkedPixels - inner.inkedPixels;
    return outer.inkedPixels > 0;
  }));
  EXPECT_GT(ring.inkedPixels, 20) << "the halo ring is drawn";
}

TEST_F(StatusAreaApp, CheckForUpdatesAsksTheUpdaterWhichAnswersWithAnAlert) {
  const QString answers = session.home() + "/alerts";
  QDir().mkpath(answers);
  host.start();
  AppOptions options;
  options.frozenTime = waxingGibbous;
  options.extraEnvironment.insert("SELENAR_ALERT_SCRIPT", answers);
  app = std::make_unique<AppProcess>(session, SELENAR_EXECUTABLE, options);
  const auto registered = host.waitForItem(10s);
  ASSERT_TRUE(registered);
  StatusItemReader item(bus, registered->service, registered->path);
  const auto menu = menuWhen(item, [](const MenuNode& m) { return m.children.size() == 15; });
  ASSERT_TRUE(menu);
  ASSERT_EQ(menu->children[11].label(), QString::fromUtf8("Check for Updates\u2026"));
  ASSERT_TRUE(item.click(menu->children[11].id));
  // The session's manifest address is a closed local port: the interactive check ends in an alert.
  QFile alerts(answers + "/alerts.jsonl");
  ASSERT_TRUE(waitUntil([&] { return alerts.exists() && alerts.size() > 0; }, 20s));
  ASSERT_TRUE(alerts.open(QIODevice::ReadOnly));
  const auto alert = QJsonDocument::fromJson(alerts.readLine()).object();
  EXPECT_EQ(alert.value("message").toString(), "Could not check for updates");
  EXPECT_TRUE(app->isRunning());
}

TEST_F(StatusAreaApp, QuitEndsTheProcessWithStatusZero) {
  const auto item = launchWithTray(waxingGibbous);
  const auto menu = menuWhen(item, [](const MenuNode& m) { return m.children.size() == 15; });
  ASSERT_TRUE(menu);
  ASSERT_EQ(menu->children[14].label(), "Quit Selenar");
  item.click(menu->children[14].id);
  const auto exit = app->waitForExit(10s);
  ASSERT_TRUE(exit) << "Quit did not end the process";
  EXPECT_EQ(exit->status, QProcess::NormalExit);
  EXPECT_EQ(exit->code, 0);
  EXPECT_TRUE(waitUntil([&] { return host.items().isEmpty() && !host.departedItems().isEmpty(); }));
}

class TerminationSignal : public StatusAreaApp, public ::testing::WithParamInterface<int> {};

TEST_P(TerminationSignal, EndsTheProcessWithStatusZero) {
  launchWithTray(waxingGibbous);
  app->sendSignal(GetParam());
  const auto exit = app->waitForExit(10s);
  ASSERT_TRUE(exit);
  // Killed by the signal, the status would be CrashExit: exiting 0 means the quit path ran.
  EXPECT_EQ(exit->status, QProcess::NormalExit);
  EXPECT_EQ(exit->code, 0);
  EXPECT_TRUE(waitUntil([&] { return host.items().isEmpty() && host.departedItems().size() == 1; }));
}

INSTANTIATE_TEST_SUITE_P(Signals, TerminationSignal, ::testing::Values(SIGTERM, SIGINT),
                         [](const auto& info) { return std::string(info.param == SIGTERM ? "SIGTERM" : "SIGINT"); });

TEST_F(StatusAreaApp, TrayHostStartingTwoSecondsLaterStillGetsTheItem) {
  app = launch(waxingGibbous);
  ASSERT_TRUE(app->waitForBusName(10s)) << "the process never reached the bus";
  letTimePass(2s);
  ASSERT_TRUE(app->isRunning());
  host.start();
  const auto registered = host.waitForItem(10s);
  ASSERT_TRUE(registered) << "the item did not register with the late tray host";
  StatusItemReader item(bus, registered->service, registered->path);
  std::optional<ToolTip> tip;
  ASSERT_TRUE(waitUntil([&] {
    tip = item.toolTip();
    return tip && !tip->title.isEmpty();
  }));
  EXPECT_EQ(tip->title, q(expectedAt(waxingGibbous).tooltip));
  EXPECT_FALSE(item.largestIcon().isNull());
  const auto menu = menuWhen(item, [](const MenuNode& m) { return m.children.size() == 15; });
  ASSERT_TRUE(menu);
  EXPECT_EQ(menu->children[2].label(), q(expectedAt(waxingGibbous).phaseLine));
}

TEST_F(StatusAreaApp, WithoutAnyTrayHostTheProcessKeepsRunning) {
  app = launch(waxingGibbous);
  ASSERT_TRUE(app->waitForBusName(10s));
  letTimePass(3s);
  EXPECT_TRUE(app->isRunning());
  app->sendSignal(SIGTERM);
  const auto exit = app->waitForExit(10s);
  ASSERT_TRUE(exit);
  EXPECT_EQ(exit->status, QProcess::NormalExit);
  EXPECT_EQ(exit->code, 0);
}

// A desktop with only an X11 system tray (XEmbed) gets the icon docked, also when the tray
// starts after the application.
struct XEmbedCase {
  const char* name;
  bool trayFirst;
};

class XEmbedTray : public StatusAreaApp, public ::testing::WithParamInterface<XEmbedCase> {};

TEST_P(XEmbedTray, DocksTheIcon) {
  std::unique_ptr<TestXEmbedTray> tray;
  if (GetParam().trayFirst) tray = std::make_unique<TestXEmbedTray>(session.display());
  app = launch(waxingGibbous);
  ASSERT_TRUE(app->waitForBusName(10s));
  if (!tray) {
    letTimePass(1s);
    tray = std::make_unique<TestXEmbedTray>(session.display());
  }
  ASSERT_TRUE(waitUntil([&] { return !tray->dockRequests().empty(); })) << "no window asked the X11 tray to dock";
  // The icon is the helper's: Selenar itself has no window.
  const std::uint32_t window = tray->dockRequests().front();
  EXPECT_TRUE(runningChildrenNamed(app->pid(), "selenar-ui").contains(tray->processOf(window)))
      << "the docked window is not of the selenar-ui that Selenar started";
  EXPECT_EQ(tray->classOf(window), (QStringList{"Selenar", "Selenar"}));
  EXPECT_TRUE(app->isRunning());
  EXPECT_TRUE(host.items().isEmpty()) << "no StatusNotifierItem without a watcher";
}

INSTANTIATE_TEST_SUITE_P(Order, XEmbedTray,
                         ::testing::Values(XEmbedCase{"TrayBeforeTheApplication", true},
                                           XEmbedCase{"TrayAfterTheApplication", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace selenar::e2e

#include "StatusAreaAppTest.moc"
