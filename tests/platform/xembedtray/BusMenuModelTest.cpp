// The menu as the X11-tray helper reads it from the real dbusmenu export, on a private bus.
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

#include "platform/xembedtray/BusMenuModel.h"
#include "tests/platform/xembedtray/ExportedItem.h"

namespace selenar::testing {
namespace {

using Toggle = BusMenuEntry::Toggle;

}  // namespace

// For the failures' messages.
void PrintTo(const BusMenuEntry& entry, std::ostream* out) {
  *out << "{" << entry.id << " \"" << entry.text.toStdString() << "\"" << (entry.enabled ? "" : " disabled")
       << (entry.visible ? "" : " hidden") << (entry.separator ? " separator" : "")
       << (entry.toggle == Toggle::checkmark ? " checkmark"
           : entry.toggle == Toggle::radio   ? " radio"
                                             : "")
       << (entry.checked ? " checked" : "") << (entry.submenu ? " submenu" : "") << " "
       << entry.shortcut.toString(QKeySequence::PortableText).toStdString() << " [";
  // Calls itself for the children, so a failure shows the whole subtree on one line.
  for (const BusMenuEntry& child : entry.children) PrintTo(child, out);
  *out << "]}";
}

namespace {

// Builds an expected entry. Fields that "more" does not touch keep their defaults, so each case
// spells out only what differs from a plain, enabled, visible item.
BusMenuEntry entry(int id, QString text, std::function<void(BusMenuEntry&)> more = {}) {
  BusMenuEntry made;
  made.id = id;
  made.text = std::move(text);
  if (more) more(made);
  return made;
}

class BusMenuModelTest : public ::testing::Test {
 protected:
  // The menu is read over the bus, so the tree fills some time after setPath(). Waiting for the
  // six top-level entries lets each test start from a complete tree; entries 5 and 6 sit inside
  // the submenu and are not among the six.
  BusMenuModelTest() {
    model.setPath(ExportedItem::menuPath);
    waitUntil([&] { return model.root().children.size() == 6; });
  }

  // Must stand above model, which is built from its bus connection and service name.
  ExportedItem exported;
  BusMenuModel model{exported.bus.panel, exported.service()};
};

TEST_F(BusMenuModelTest, TreeIsTheExportedMenu) {
  BusMenuEntry expected;
  expected.submenu = true;
  // In a dbusmenu label an underscore marks the access key, in Qt's text an ampersand does. The
  // single underscores and the doubled ampersand expected here show that labels are turned back
  // into Qt's form.
  expected.children = {
      entry(1, "Illumination: 50%", [](auto& e) { e.enabled = false; }),
      entry(2, "", [](auto& e) { e.separator = true; }),
      entry(3, "Highlight_Full",
            [](auto& e) {
              e.toggle = Toggle::checkmark;
              e.checked = true;
            }),
      entry(4, "Sub_menu",
            [](auto& e) {
              e.submenu = true;
              e.children = {entry(5, "Left",
                                  [](auto& r) {
                                    r.toggle = Toggle::radio;
                                    r.checked = true;
                                  }),
                            entry(6, "Right", [](auto& r) { r.toggle = Toggle::radio; })};
            }),
      // Qt takes a hidden action for a disabled one, and so does the export.
      entry(7, "Hidden",
            [](auto& e) {
              e.visible = false;
              e.enabled = false;
            }),
      entry(8, "Quit && Leave", [](auto& e) { e.shortcut = QKeySequence(Qt::CTRL | Qt::Key_Q); }),
  };
  // Stops on a different count, so the loop cannot index past the end of the model's list.
  ASSERT_EQ(model.root().children.size(), expected.children.size());
  for (std::size_t i = 0; i < expected.children.size(); ++i) {
    EXPECT_EQ(model.root().children[i], expected.children[i]) << "entry " << i + 1;
  }
  // The loop names the entry that differs; this also compares the root's own fields.
  EXPECT_EQ(model.root(), expected);
  // find() returns a pointer into the model's own tree. Entry 6 is the second child of the fourth
  // top-level entry.
  EXPECT_EQ(model.find(6), &model.root().children[3].children[1]);
  EXPECT_EQ(model.find(99), nullptr);
}

// A change of the program's menu arrives as a change of that entry in place.
struct ChangeCase {
  const char* name;
  int id;
  // Acts on the program's side of the bus; "arrived" then judges the entry as the model reads it.
  std::function<void(ExportedItem&)> change;
  std::function<bool(const BusMenuEntry&)> arrived;
};

class EntryChange : public BusMenuModelTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(EntryChange, ArrivesInPlace) {
  const auto& param = GetParam();
  // Both spies exist before the change is made, so no signal can slip past them.
  QSignalSpy changes(&model, &BusMenuModel::entriesChanged);
  QSignalSpy layouts(&model, &BusMenuModel::layoutChanged);
  param.change(exported);
  ASSERT_TRUE(waitUntil([&] { return changes.count() > 0; })) << "no change arrived";
  // The signal's first argument lists the ids of the changed entries, and the very first signal
  // must already name this one.
  EXPECT_TRUE(changes.at(0).at(0).value<QList<int>>().contains(param.id));
  // Needed before the pointer is used in the next check.
  ASSERT_NE(model.find(param.id), nullptr);
  EXPECT_TRUE(param.arrived(*model.find(param.id)));
  EXPECT_EQ(layouts.count(), 0) << "the menu keeps its shape";
}

// The ids are those of the tree test above. The title case mixes a doubled ampersand with a
// trailing underscore, so a change must go through the same label conversion as the first read.
INSTANTIATE_TEST_SUITE_P(
    Cases, EntryChange,
    ::testing::Values(
        ChangeCase{"Title", 1, [](auto& e) { e.line.setTitle("Illumination: 51% && more_"); },
                   [](const auto& e) { return e.text == "Illumination: 51% && more_"; }},
        ChangeCase{"CheckMark", 3, [](auto& e) { e.toggle.setChecked(false); },
                   [](const auto& e) { return !e.checked; }},
        ChangeCase{"RadioChoice", 6, [](auto& e) { e.right.setChecked(true); },
                   [](const auto& e) { return e.checked; }},
        ChangeCase{"Enabled", 1, [](auto& e) { e.line.setEnabled(true); }, [](const auto& e) { return e.enabled; }},
        ChangeCase{"Shown", 7, [](auto& e) { e.hidden.setHidden(false); }, [](const auto& e) { return e.visible; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BusMenuModelTest, RadioChoiceUnchecksTheOther) {
  exported.right.setChecked(true);
  // Waits for both states together, since the two changes need not arrive in one signal.
  EXPECT_TRUE(waitUntil([&] { return model.find(6)->checked && !model.find(5)->checked; }));
}

TEST_F(BusMenuModelTest, ANewMenuIsReadAgainWhole) {
  QSignalSpy layouts(&model, &BusMenuModel::layoutChanged);
  // Lives only as long as this test body, while the export belongs to the fixture and outlasts it.
  // Setting the menu to null at the end takes it out of the export before it is destroyed.
  Menu other;
  other.appendNew("Only");
  exported.menuExport->setMenu(&other);
  ASSERT_TRUE(waitUntil([&] { return model.root().children.size() == 1; }));
  EXPECT_EQ(model.root().children[0].text, "Only");
  // At least one, because the number of layout signals for one new menu is not fixed.
  EXPECT_GE(layouts.count(), 1);
  exported.menuExport->setMenu(nullptr);
  EXPECT_TRUE(waitUntil([&] { return model.root().children.empty(); }));
}

struct ClickCase {
  const char* name;
  int id;
  // Points to the counter in ExportedItem that this click should raise.
  int ExportedItem::*counter;
};

class Click : public BusMenuModelTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(Click, ChoosesTheProgramsEntry) {
  // Only sends the click; the action runs when the message has crossed the bus, so the counter has
  // to be waited for.
  model.sendClicked(GetParam().id);
  EXPECT_TRUE(waitUntil([&] { return exported.*GetParam().counter == 1; }));
}

// Covers a check item, a radio item inside the submenu and a plain item, so clicks are tried below
// the top level too.
INSTANTIATE_TEST_SUITE_P(Entries, Click,
                         ::testing::Values(ClickCase{"Toggle", 3, &ExportedItem::toggled},
                                           ClickCase{"RadioInTheSubmenu", 6, &ExportedItem::rightChosen},
                                           ClickCase{"Quit", 8, &ExportedItem::quits}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace selenar::testing
