// The Qt menu the X11-tray helper draws from the menu it reads over the bus.
#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include "platform/xembedtray/BusMenuModel.h"
#include "platform/xembedtray/XEmbedTrayMenu.h"
#include "tests/platform/xembedtray/ExportedItem.h"

namespace selenar::testing {
namespace {

class XEmbedTrayMenuTest : public ::testing::Test {
 protected:
  XEmbedTrayMenuTest() {
    // The menu is already attached to the model when the path is set, so it fills up from what the
    // model then reads. Six top-level actions are the complete menu: of the eight ids, 5 and 6 sit
    // in the submenu.
    model.setPath(ExportedItem::menuPath);
    waitUntil([&] { return menu.menu()->actions().size() == 6; });
  }
  ~XEmbedTrayMenuTest() override {
    // A test may leave a menu popped up; it is closed while the menu objects still exist.
    for (QMenu* open : {menu.menu(), submenu()}) {
      if (open) open->close();
    }
  }

  // Null when the current layout has no entry 4, as after a change to a menu without a submenu.
  QMenu* submenu() const { return menu.actionOf(4) ? menu.actionOf(4)->menu() : nullptr; }

  // The order of these three is needed: the model reads from the exported item's bus and the menu
  // draws from the model. Destruction runs backwards, so each goes before what it uses.
  ExportedItem exported;
  BusMenuModel model{exported.bus.panel, exported.service()};
  XEmbedTrayMenu menu{model};
};

TEST_F(XEmbedTrayMenuTest, ActionsAreTheEntries) {
  const QList<QAction*> actions = menu.menu()->actions();
  ASSERT_EQ(actions.size(), 6);
  EXPECT_EQ(actions[0]->text(), "Illumination: 50%");
  EXPECT_FALSE(actions[0]->isEnabled());
  EXPECT_TRUE(actions[1]->isSeparator());
  // The underscore must survive the trip over the bus. Sent as it is, it would be read as a
  // mnemonic marker and give "Highlight&Full".
  EXPECT_EQ(actions[2]->text(), "Highlight_Full");
  EXPECT_TRUE(actions[2]->isCheckable());
  EXPECT_TRUE(actions[2]->isChecked());
  EXPECT_EQ(actions[2]->actionGroup(), nullptr);
  ASSERT_NE(actions[3]->menu(), nullptr);
  EXPECT_EQ(actions[3]->text(), "Sub_menu");
  const QList<QAction*> radios = actions[3]->menu()->actions();
  ASSERT_EQ(radios.size(), 2);
  ASSERT_NE(radios[0]->actionGroup(), nullptr);
  EXPECT_EQ(radios[0]->actionGroup(), radios[1]->actionGroup());
  EXPECT_TRUE(radios[0]->actionGroup()->isExclusive()) << "Qt draws them as radio items";
  EXPECT_TRUE(radios[0]->isChecked());
  EXPECT_FALSE(radios[1]->isChecked());
  // A hidden entry keeps its action and its place, so Quit, with id 8, is at position 5.
  EXPECT_FALSE(actions[4]->isVisible());
  // The title was "&Quit && Leave": the mnemonic is gone, while the literal ampersand is still
  // doubled, as Qt needs it.
  EXPECT_EQ(actions[5]->text(), "Quit && Leave");
  EXPECT_EQ(actions[5]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
}

TEST_F(XEmbedTrayMenuTest, ChangesArriveInTheSameActions) {
  // Both pointers are used again after the change, which holds only as long as a changed property
  // updates the existing actions and does not rebuild them.
  QAction* line = menu.actionOf(1);
  QAction* right = menu.actionOf(6);
  exported.line.setTitle("Illumination: 51%");
  exported.right.setChecked(true);
  ASSERT_TRUE(waitUntil([&] { return line->text() == "Illumination: 51%" && right->isChecked(); }));
  EXPECT_EQ(menu.actionOf(1), line);
  EXPECT_FALSE(menu.actionOf(5)->isChecked());
}

TEST_F(XEmbedTrayMenuTest, ChoosingAnActionClicksTheEntryAndKeepsItsState) {
  QAction* toggle = menu.actionOf(3);
  // trigger() flips a checkable action by itself. The exported program only counts the click and
  // leaves its toggle checked, so the action has to return to that state.
  toggle->trigger();
  EXPECT_TRUE(toggle->isChecked()) << "the check mark stays as the program has it";
  EXPECT_TRUE(waitUntil([&] { return exported.toggled == 1; }));
  menu.actionOf(6)->trigger();
  // Left, id 5, stays checked although Qt's exclusive group would have moved the mark to Right;
  // the program has not moved it.
  EXPECT_TRUE(menu.actionOf(5)->isChecked());
  EXPECT_TRUE(waitUntil([&] { return exported.rightChosen == 1; }));
}

// Ctrl+Q while the menu (or its submenu) is open: a menu popped up by itself has no window for
// Qt's shortcuts.
struct ShortcutKeyCase {
  const char* name;
  bool inSubmenu;
  bool quitEnabled;
  int expectedQuits;
};

// The fixture is already a gtest Test, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second Test base.
class ShortcutKey : public XEmbedTrayMenuTest, public ::testing::WithParamInterface<ShortcutKeyCase> {};

TEST_P(ShortcutKey, ChoosesTheEntryWhileTheMenuIsOpen) {
  const auto& param = GetParam();
  if (!param.quitEnabled) {
    exported.quit.setEnabled(false);
    // The disabling travels over the bus; without this wait the key could reach an action that is
    // still enabled.
    ASSERT_TRUE(waitUntil([&] { return !menu.actionOf(8)->isEnabled(); }));
  }
  QMenu* open = param.inSubmenu ? submenu() : menu.menu();
  ASSERT_NE(open, nullptr);
  // popup() returns at once, where exec() would block before the key could be sent.
  open->popup(QPoint(10, 10));
  QTest::keyClick(open, Qt::Key_Q, Qt::ControlModifier);
  if (param.expectedQuits > 0) {
    EXPECT_TRUE(waitUntil([&] { return exported.quits == param.expectedQuits; }));
    EXPECT_FALSE(open->isVisible()) << "the menu closes as after a click";
  }
  QTest::keyClick(open, Qt::Key_Q);  // Q alone is no shortcut key
  // A click that was sent has arrived once the program answers the next call.
  exported.bus.call(ExportedItem::menuPath, "com.canonical.dbusmenu", "AboutToShow", {0});
  // An exact count covers both ways to fail: a click from the disabled entry, and a second one
  // from the plain Q.
  EXPECT_EQ(exported.quits, param.expectedQuits);
}

// In the submenu case the key goes to the inner menu, while the entry it chooses belongs to the
// outer one.
INSTANTIATE_TEST_SUITE_P(Cases, ShortcutKey,
                         ::testing::Values(ShortcutKeyCase{"InTheMenu", false, true, 1},
                                           ShortcutKeyCase{"InItsSubmenu", true, true, 1},
                                           ShortcutKeyCase{"DisabledEntry", false, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(XEmbedTrayMenuTest, ANewLayoutBuildsTheMenuAgain) {
  Menu other;
  other.appendNew("Only");
  exported.menuExport->setMenu(&other);
  ASSERT_TRUE(waitUntil([&] { return menu.menu()->actions().size() == 1; }));
  EXPECT_EQ(menu.menu()->actions()[0]->text(), "Only");
  EXPECT_EQ(menu.actionOf(8), nullptr);
  // `other` is a local and the export outlives it, so the first menu is put back before the test
  // ends.
  exported.menuExport->setMenu(exported.menu.get());
  EXPECT_TRUE(waitUntil([&] { return menu.menu()->actions().size() == 6; }));
}

}  // namespace
}  // namespace selenar::testing
