// The platform pieces of the menu-bar application that need no bus or tray: the About dialog,
// the termination signals, the palette side of the appearance, the menu entries, and the
// status item with no tray at all.
#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QPalette>
#include <QSignalSpy>
#include <QStyle>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <optional>
#include <string>

#include "platform/dialogs/AboutDialog.h"
#include "platform/dialogs/DialogAlerts.h"
#include "platform/ports/AboutPanel.h"
#include "platform/ports/Alerts.h"
#include "platform/session/TerminationSignals.h"
#include "platform/tray/Appearance.h"
#include "platform/tray/DesktopShell.h"
#include "platform/tray/GraphicalSession.h"
#include "platform/tray/Menu.h"
#include "platform/tray/PanelAppearance.h"
#include "platform/tray/TrayStatusItem.h"
#include "tests/support/doubles/RecordingApplication.h"

namespace selenar::testing {
namespace {

BundleInfo bundle(std::optional<std::string> shortVersion, std::optional<std::string> version) {
  BundleInfo info;
  info.path = "/nowhere/Selenar.app";
  info.name = "Selenar";
  info.shortVersion = std::move(shortVersion);
  info.version = std::move(version);
  return info;
}

TEST(AboutDialogTest, VersionTextFollowsTheBundle) {
  struct Case {
    std::optional<BundleInfo> bundle;
    QString text;
  };
  const std::vector<Case> cases = {
      {std::nullopt, "Version 0"},
      {bundle("1.2", "42"), "Version 1.2 (42)"},
      {bundle("1.2", "1.2"), "Version 1.2"},
      {bundle("1.2", std::nullopt), "Version 1.2"},
      {bundle(std::nullopt, std::nullopt), "Version 0"},
  };
  for (const auto& c : cases) EXPECT_EQ(AboutDialog::versionText(c.bundle), c.text);
  EXPECT_EQ(AboutDialog::displayName(std::nullopt), "Selenar");
}

TEST(AboutDialogTest, ShowsNameVersionIconAndTheCreditInElevenPointSystemFont) {
  RecordingApplication application;
  AboutDialog about(application, bundle("1.4", "7"));
  EXPECT_EQ(about.dialog(), nullptr);
  // The desktop's font as its look gives it to the application.
  const QFont previousFont = QGuiApplication::font();
  QGuiApplication::setFont(QFont("Cantarell", 10));
  about.show("The moon in your menu bar.");
  QGuiApplication::setFont(previousFont);
  EXPECT_EQ(application.activations, 1) << "activated before it shows";
  QDialog* dialog = about.dialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(dialog->findChild<QLabel*>("name")->text(), "Selenar");
  EXPECT_EQ(dialog->findChild<QLabel*>("version")->text(), "Version 1.4 (7)");
  EXPECT_FALSE(dialog->findChild<QLabel*>("icon")->pixmap().isNull());
  const auto* credits = dialog->findChild<QLabel*>("credits");
  EXPECT_EQ(credits->text(), "The moon in your menu bar.");
  EXPECT_EQ(credits->font().pointSizeF(), 11.0);
  EXPECT_EQ(credits->font().family(), "Cantarell");

  // Shown again: the same dialog comes to the front, not a second one.
  dialog->hide();
  about.show("The moon in your menu bar.");
  EXPECT_EQ(about.dialog(), dialog);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(application.activations, 2);
  EXPECT_EQ(dialog->findChildren<QLabel*>().size(), 4);
}

TEST(AboutDialogTest, IconComesFromTheBundlesResourcesElseTheDrawnMoon) {
  QTemporaryDir folder;
  auto info = bundle("1.0", "1");
  info.path = folder.filePath("Selenar.app").toStdString();
  const auto drawn = AboutDialog::icon(info).pixmap(QSize(32, 32)).toImage();
  EXPECT_FALSE(drawn.isNull()) << "no icon in the bundle: the drawn Moon";

  QDir().mkpath(folder.filePath("Selenar.app/Contents/Resources"));
  QFile svg(folder.filePath("Selenar.app/Contents/Resources/Selenar.svg"));
  ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
  svg.write(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32"><rect width="32" height="32" fill="#ff0000"/></svg>)");
  svg.close();
  const auto fromBundle = AboutDialog::icon(info).pixmap(QSize(32, 32)).toImage();
  ASSERT_FALSE(fromBundle.isNull());
  EXPECT_EQ(fromBundle.pixelColor(16, 16), QColor(Qt::red)) << "the bundle's own icon";
}

class TerminationSignalsTest : public ::testing::TestWithParam<int> {};

TEST_P(TerminationSignalsTest, ArriveInTheEventLoopInsteadOfEndingTheProcess) {
  TerminationSignals termination;
  QSignalSpy received(&termination, &TerminationSignals::received);
  ASSERT_EQ(::raise(GetParam()), 0);
  ASSERT_TRUE(received.wait(5000));
  EXPECT_EQ(received.first().first().toInt(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Signals, TerminationSignalsTest, ::testing::Values(SIGTERM, SIGINT),
                         [](const auto& info) { return std::string("SIG") + ::sigabbrev_np(info.param); });

TEST(DesktopAppearanceTest, WithoutAPortalThePaletteDecidesAndItsChangesCount) {
  const QPalette original = QApplication::palette();
  DesktopAppearance appearance;
  QSignalSpy changed(&appearance, &Appearance::changed);

  QPalette light = original;
  light.setColor(QPalette::Window, QColor(240, 240, 240));
  QApplication::setPalette(light);
  EXPECT_FALSE(appearance.isDark());

  changed.clear();
  QPalette dark = original;
  dark.setColor(QPalette::Window, QColor(30, 30, 34));
  QApplication::setPalette(dark);
  EXPECT_TRUE(appearance.isDark());
  EXPECT_GE(changed.size(), 1) << "a palette change is an appearance change";

  QApplication::setPalette(original);
}

TEST(GraphicalSessionTest, ChoosesAWorkingDisplayOrNamesWhatIsMissing) {
  struct Case {
    const char* name;
    GraphicalSession session;
    std::optional<std::string> platform;
    std::optional<std::string> failureMentions;  // none: no failure
  };
  const Case cases[] = {
      {"X11 opens", {"", ":0", "", true, false}, std::nullopt, std::nullopt},
      {"only Wayland opens", {"", ":0", "wayland-1", false, true}, "wayland", std::nullopt},
      {"Wayland asked for", {"wayland", "", "wayland-1", false, true}, std::nullopt, std::nullopt},
      {"offscreen needs none", {"offscreen", "", "", false, false}, std::nullopt, std::nullopt},
      {"nothing set", {"", "", "", false, false}, std::nullopt, "neither DISPLAY nor WAYLAND_DISPLAY"},
      {"X11 closed", {"", ":7", "", false, false}, std::nullopt, "cannot open the display \":7\" (DISPLAY)"},
      {"both closed", {"", ":7", "wl", false, false}, std::nullopt, "\":7\" (DISPLAY) or \"wl\" (WAYLAND_DISPLAY)"},
      {"xcb asked, only Wayland", {"xcb", "", "wl", false, true}, std::nullopt, "DISPLAY is not set"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const DisplayChoice choice = chooseDisplay(c.session);
    EXPECT_EQ(choice.qpaPlatform, c.platform);
    ASSERT_EQ(choice.failure.has_value(), c.failureMentions.has_value());
    if (choice.failure) {
      EXPECT_NE(choice.failure->find(*c.failureMentions), std::string::npos) << *choice.failure;
      EXPECT_NE(choice.failure->find("; selenar --print shows"), std::string::npos) << "suggests the command-line view";
      EXPECT_EQ(choice.failure->find('\n'), std::string::npos) << "one line";
    }
  }
}

// The suggestion names the program as it was started, as a shell would take it back.
TEST(GraphicalSessionTest, TheSuggestionNamesTheProgramAsStarted) {
  const GraphicalSession none{"", "", "", false, false};
  struct Case {
    const char* command;
    const char* suggested;
  };
  for (const auto& c :
       {Case{"selenar", "; selenar --print shows"}, Case{"/usr/bin/selenar", "; /usr/bin/selenar --print shows"},
        Case{"./Selenar.app/Contents/Linux/Selenar", "; ./Selenar.app/Contents/Linux/Selenar --print"},
        Case{"/home/u/My Apps/Selenar.app/Contents/Linux/Selenar",
             "; '/home/u/My Apps/Selenar.app/Contents/Linux/Selenar' --print"},
        Case{"/tmp/it's/Selenar", "; '/tmp/it'\\''s/Selenar' --print"},
        Case{"/tmp/$(x)/Selenar", "; '/tmp/$(x)/Selenar' --print"}}) {
    const auto failure = chooseDisplay(none, c.command).failure;
    ASSERT_TRUE(failure);
    EXPECT_NE(failure->find(c.suggested), std::string::npos) << *failure;
  }
}

// The real dialog, answered by the test as soon as it is open.
TEST(DialogAlertsTest, InformationalAlertsShowSelenarsIconOthersTheSystemsIcons) {
  QPixmap own(64, 64);
  own.fill(QColor(10, 200, 30));
  const QIcon previous = QApplication::windowIcon();
  QApplication::setWindowIcon(QIcon(own));
  struct Case {
    AlertStyle style;
    std::optional<QStyle::StandardPixmap> themeIcon;  // none: Selenar's own
  };
  for (const Case c :
       {Case{AlertStyle::informational, std::nullopt}, Case{AlertStyle::warning, QStyle::SP_MessageBoxWarning},
        Case{AlertStyle::critical, QStyle::SP_MessageBoxCritical}}) {
    RecordingApplication application;
    DialogAlerts alerts(application);
    QImage shownPixmap, expected;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      shownPixmap = box->iconPixmap().toImage();
      expected = c.themeIcon ? box->style()->standardIcon(*c.themeIcon, nullptr, box).pixmap(64, 64).toImage()
                             : own.toImage();
      box->buttons().front()->click();
    });
    answer.start(10);
    EXPECT_EQ(alerts.ask(Alert{"Selenar is up to date", "Version 1.0 is the newest.", {}, c.style}), firstButtonIndex);
    ASSERT_FALSE(shownPixmap.isNull());
    // Asked for at Selenar's icon's size, whatever size the style draws message boxes' icons at.
    EXPECT_EQ(shownPixmap.convertToFormat(QImage::Format_ARGB32), expected.convertToFormat(QImage::Format_ARGB32));
  }
  QApplication::setWindowIcon(previous);
}

struct ShellCase {
  const char* desktop;
  bool shellOnBus;
  bool dark;
};

TEST(DesktopShellTest, OnlyGnomeShellItselfDrawsADarkPanelWhateverTheScheme) {
  const ShellCase cases[] = {
      {"GNOME", true, true},
      {"ubuntu:GNOME", true, true},
      {"gnome", true, true},
      {"GNOME", false, false},                 // says GNOME, but no shell on the bus
      {"GNOME-Classic:GNOME", true, false},    // the classic mode's top bar is light
      {"GNOME-Flashback:GNOME", true, false},  // gnome-panel, drawn by the theme
      {"KDE", true, false},
      {"XFCE", false, false},
      {"", true, false},
      {"GNOMEish", true, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(shellDrawsDarkPanel(c.desktop, c.shellOnBus), c.dark) << c.desktop << " " << c.shellOnBus;
  }
}

TEST(PanelAppearanceTest, StoredTextChoosesAndOnlyAutomaticAsksTheDesktop) {
  struct Case {
    std::optional<std::string> stored;
    PanelAppearance choice;
  };
  const Case cases[] = {{std::nullopt, PanelAppearance::automatic},
                        {"automatic", PanelAppearance::automatic},
                        {"dark", PanelAppearance::dark},
                        {"light", PanelAppearance::light},
                        {"Dark", PanelAppearance::automatic},
                        {"", PanelAppearance::automatic},
                        {"black", PanelAppearance::automatic}};
  for (const auto& c : cases) {
    EXPECT_EQ(panelAppearanceFromStored(c.stored), c.choice) << c.stored.value_or("(absent)");
  }
  for (auto choice : {PanelAppearance::automatic, PanelAppearance::dark, PanelAppearance::light}) {
    EXPECT_EQ(panelAppearanceFromStored(std::string(storedText(choice))), choice);
  }
  for (bool desktop : {false, true}) {
    EXPECT_EQ(panelIsDark(PanelAppearance::automatic, desktop), desktop);
    EXPECT_TRUE(panelIsDark(PanelAppearance::dark, desktop));
    EXPECT_FALSE(panelIsDark(PanelAppearance::light, desktop));
  }
}

TEST(MenuItemTest, KeepsTitleStateAndVisibilityAndCallsItsActionWhileTheReceiverLives) {
  MenuItem item("Launch at Login");
  EXPECT_FALSE(item.qAction()->isCheckable());
  item.setChecked(true);
  EXPECT_TRUE(item.isChecked());
  item.setHidden(true);
  EXPECT_TRUE(item.isHidden());

  int calls = 0;
  {
    QObject receiver;
    item.setAction(&receiver, [&] { ++calls; });
    item.qAction()->trigger();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(item.isChecked()) << "only the owner sets the check mark";
  }
  item.qAction()->trigger();
  EXPECT_EQ(calls, 1) << "nothing once the receiver is gone";
}

TEST(MenuTest, OwnsItsSeparatorsAndSubmenusButNotTheCallersItems) {
  MenuItem kept("Phase");
  {
    Menu menu;
    menu.append(kept);
    menu.appendSeparator();
    auto submenu = std::make_unique<Menu>();
    submenu->appendNew("Inner");
    menu.appendSubmenu("Settings", std::move(submenu));
    const auto& entries = menu.entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].action, kept.qAction());
    EXPECT_EQ(entries[0].submenu, nullptr);
    EXPECT_TRUE(entries[1].action->isSeparator());
    EXPECT_EQ(entries[2].action->text(), "Settings");
    ASSERT_NE(entries[2].submenu, nullptr);
    ASSERT_EQ(entries[2].submenu->entries().size(), 1u);
    EXPECT_EQ(entries[2].submenu->entries()[0].action->text(), "Inner");
  }
  kept.setTitle("still here");
  EXPECT_EQ(kept.title(), "still here");
}

TEST(MenuTest, RadioGroupShowsOneChoiceAndItsItemsOutliveTheMenu) {
  MenuItem automatic("Automatic"), dark("Dark"), light("Light");
  {
    Menu menu;
    menu.appendRadioGroup({&automatic, &dark, &light});
    ASSERT_EQ(menu.entries().size(), 3u);
    EXPECT_EQ(menu.entries()[1].action, dark.qAction());
    ASSERT_NE(dark.qAction()->actionGroup(), nullptr);
    EXPECT_TRUE(dark.qAction()->actionGroup()->isExclusive());
    automatic.setChecked(true);
    dark.setChecked(true);
    EXPECT_FALSE(automatic.isChecked()) << "checking one unchecks the others";
    EXPECT_TRUE(dark.isChecked());
  }
  EXPECT_EQ(dark.qAction()->actionGroup(), nullptr);
  light.setChecked(true);
  EXPECT_TRUE(dark.isChecked()) << "without the group the items are independent again";
}

// The shortcut key goes with the item wherever it is in the menu, as Ctrl and the key: whoever
// draws the menu matches a key press against it (BusMenuExportTest: only what can be chosen is).
struct ShortcutKeyCase {
  const char* name;
  bool inSubmenu;
  char key;
};

class MenuShortcutKeyTest : public ::testing::TestWithParam<ShortcutKeyCase> {};

const Menu::Entry* entryWithAShortcut(const Menu& menu) {
  for (const Menu::Entry& entry : menu.entries()) {
    if (!entry.action->shortcut().isEmpty()) return &entry;
    if (entry.submenu) {
      if (const Menu::Entry* inside = entryWithAShortcut(*entry.submenu)) return inside;
    }
  }
  return nullptr;
}

TEST_P(MenuShortcutKeyTest, IsCtrlAndTheKeyOnTheItemWhereverItIs) {
  const auto& param = GetParam();
  MenuItem quit("Quit Selenar");
  quit.setShortcutKey(QLatin1Char(param.key));
  Menu menu;
  auto submenu = std::make_unique<Menu>();
  submenu->appendNew("Highlight");
  if (param.inSubmenu) submenu->append(quit);
  menu.appendSubmenu("Settings", std::move(submenu));
  if (!param.inSubmenu) menu.append(quit);

  const Menu::Entry* found = entryWithAShortcut(menu);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->action, quit.qAction());
  EXPECT_EQ(found->action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
  EXPECT_NE(found->action->shortcut(), QKeySequence(Qt::Key_Q)) << "Q alone is no shortcut key";
}

INSTANTIATE_TEST_SUITE_P(Cases, MenuShortcutKeyTest,
                         ::testing::Values(ShortcutKeyCase{"InTheMenu", false, 'q'},
                                           ShortcutKeyCase{"InItsSubmenu", true, 'q'},
                                           ShortcutKeyCase{"UpperCaseKey", false, 'Q'}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TrayStatusItemTest, WithoutAnyTrayHasNoButtonAndKeepsItsMenu) {
  TrayStatusItem item({"Selenar", "Selenar"}, {22});
  EXPECT_FALSE(item.isInTray());
  auto menu = std::make_unique<Menu>();
  menu->appendNew("Quit Selenar");
  item.setMenu(std::move(menu));
  item.setImage(QIcon());
  item.setToolTip("Full Moon");
  EXPECT_FALSE(item.isInTray());
}

}  // namespace
}  // namespace selenar::testing
