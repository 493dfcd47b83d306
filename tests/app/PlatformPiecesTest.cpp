// The platform pieces of the menu-bar application that need no bus or tray: the termination
// signals, the palette side of the appearance, the menu entries, and the
// status item with no tray at all.
#include <QAction>
#include <QActionGroup>
#include <QDBusConnection>
#include <QGuiApplication>
#include <QKeySequence>
#include <QPalette>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <optional>
#include <string>

#include "platform/session/TerminationSignals.h"
#include "platform/tray/Appearance.h"
#include "platform/tray/DesktopShell.h"
#include "platform/tray/GraphicalSession.h"
#include "platform/tray/Menu.h"
#include "platform/tray/PanelAppearance.h"
#include "platform/tray/TrayStatusItem.h"

namespace selenar::testing {
namespace {

// The parameter is the signal number, which the test raises in its own process.
class TerminationSignalsTest : public ::testing::TestWithParam<int> {};

TEST_P(TerminationSignalsTest, ArriveInTheEventLoopInsteadOfEndingTheProcess) {
  // This has to exist before raise() is called: by default SIGTERM and SIGINT each end the
  // process, and the whole test run with it.
  TerminationSignals termination;
  QSignalSpy received(&termination, &TerminationSignals::received);
  ASSERT_EQ(::raise(GetParam()), 0);
  // The wait counts only emissions that come while it runs its event loop. A received() emitted
  // straight from within raise() would come too early and fail here after five seconds, so this
  // also checks that the signal is passed on through the loop.
  ASSERT_TRUE(received.wait(5000));
  EXPECT_EQ(received.first().first().toInt(), GetParam());
}

// sigabbrev_np gives the name without its prefix, so SIGTERM yields "TERM" and the case is called
// "SIGTERM". It returns null for an unknown number, which must not reach the string concatenation.
INSTANTIATE_TEST_SUITE_P(Signals, TerminationSignalsTest, ::testing::Values(SIGTERM, SIGINT),
                         [](const auto& info) { return std::string("SIG") + ::sigabbrev_np(info.param); });

TEST(DesktopAppearanceTest, WithoutAPortalThePaletteDecidesAndItsChangesCount) {
  // The palette belongs to the whole application, so it is put back at the end for the tests that
  // follow. The checks in between are EXPECTs, which do not return early and skip that.
  const QPalette original = QGuiApplication::palette();
  PortalSettings portal(QDBusConnection::sessionBus());
  DesktopAppearance appearance(portal);
  QSignalSpy changed(&appearance, &Appearance::changed);

  QPalette light = original;
  light.setColor(QPalette::Window, QColor(240, 240, 240));
  QGuiApplication::setPalette(light);
  EXPECT_FALSE(appearance.isDark());

  // Drops what the switch to the light palette emitted, so that the count below covers the dark
  // one alone.
  changed.clear();
  QPalette dark = original;
  dark.setColor(QPalette::Window, QColor(30, 30, 34));
  QGuiApplication::setPalette(dark);
  EXPECT_TRUE(appearance.isDark());
  EXPECT_GE(changed.size(), 1) << "a palette change is an appearance change";

  QGuiApplication::setPalette(original);
}

TEST(GraphicalSessionTest, ChoosesAWorkingDisplayOrNamesWhatIsMissing) {
  struct Case {
    const char* name;
    // The values are, in order, the platform asked for, DISPLAY, WAYLAND_DISPLAY, whether the X11
    // display opens and whether the Wayland one does.
    GraphicalSession session;
    // None means that the choice names no platform. Of these cases only "only Wayland opens" gets
    // one: nothing was asked for, and \":0\" is set but does not open.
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
    // Stops the test unless both are present or both absent, since the block below dereferences
    // failureMentions on the strength of choice.failure alone.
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
  // With nothing set the choice fails for every command, so only the quoting of the program's path
  // differs between the cases.
  const GraphicalSession none{"", "", "", false, false};
  struct Case {
    const char* command;
    const char* suggested;
  };
  // A plain path stays bare, while one with a space, a quote or $( ) goes into single quotes. A
  // single quote inside closes the quoted text, adds an escaped quote and opens it again:
  // /tmp/it's/Selenar becomes '/tmp/it'\\''s/Selenar' in the C++ literal, with one backslash in
  // the actual text.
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

struct ShellCase {
  const char* desktop;
  bool shellOnBus;
  bool dark;
};

// A dark panel takes both a GNOME entry, in either case, and the shell on the bus. An entry for
// the classic or flashback mode overrules the GNOME entry beside it, and entries count whole, so
// "GNOMEish" is no match.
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
  // The match is exact and case-sensitive. Absent, empty and unknown text, "Dark" included, all
  // fall back to automatic instead of failing.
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
  // What storedText writes must read back as the same choice, or a saved setting would turn into
  // automatic.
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
    // The receiver's life bounds the action: it is destroyed at the end of this block, and the
    // second trigger must then leave calls at 1.
    QObject receiver;
    item.setAction(&receiver, [&] { ++calls; });
    // Triggering a checkable QAction toggles it, so the item has to keep its mark against that.
    item.qAction()->trigger();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(item.isChecked()) << "only the owner sets the check mark";
  }
  item.qAction()->trigger();
  EXPECT_EQ(calls, 1) << "nothing once the receiver is gone";
}

TEST(MenuTest, OwnsItsSeparatorsAndSubmenusButNotTheCallersItems) {
  // Declared outside the block so that it outlives the menu; the lines after the block use it once
  // the menu is destroyed.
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
    // The entry points to the caller's own action, not to a copy, so later changes to the item
    // reach the menu.
    EXPECT_EQ(entries[0].action, kept.qAction());
    EXPECT_EQ(entries[0].submenu, nullptr);
    EXPECT_TRUE(entries[1].action->isSeparator());
    // A submenu's entry has an action too, which carries its title, beside the pointer to the
    // nested menu.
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
    // Both calls are needed: the first gives the group a checked item for the second to uncheck.
    automatic.setChecked(true);
    dark.setChecked(true);
    EXPECT_FALSE(automatic.isChecked()) << "checking one unchecks the others";
    EXPECT_TRUE(dark.isChecked());
  }
  // The group goes with the menu and the actions stay, no longer pointing to it. Checking Light
  // therefore leaves Dark checked, where the group would have cleared it.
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

// Searches depth first and returns the first entry with a shortcut, or null if there is none. The
// result points into the menu's own entries, so it holds only while that menu lives unchanged.
const Menu::Entry* entryWithAShortcut(const Menu& menu) {
  for (const Menu::Entry& entry : menu.entries()) {
    if (!entry.action->shortcut().isEmpty()) return &entry;
    if (entry.submenu) {
      // A submenu without a shortcut does not end the search; the loop goes on to the next entry.
      // The cases with the item in the outer menu depend on this, as the submenu comes first
      // there.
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
  // The item has to go in before the submenu is moved into the menu, because the local pointer is
  // empty afterwards.
  if (param.inSubmenu) submenu->append(quit);
  menu.appendSubmenu("Settings", std::move(submenu));
  if (!param.inSubmenu) menu.append(quit);

  const Menu::Entry* found = entryWithAShortcut(menu);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->action, quit.qAction());
  // The letter's case makes no difference: 'q' and 'Q' both give Ctrl+Q, without Shift.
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
  // The menu, an empty icon and the tooltip are all set with no tray to show them. The item must
  // accept them and still report that it is in no tray.
  item.setMenu(std::move(menu));
  item.setImage(QIcon());
  item.setToolTip("Full Moon");
  EXPECT_FALSE(item.isInTray());
}

}  // namespace
}  // namespace selenar::testing
