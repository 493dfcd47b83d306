// The menu as a panel reads and drives it over com.canonical.dbusmenu, on a private bus.
#include <QDBusArgument>
#include <QDBusVariant>
#include <QObject>

#include <gtest/gtest.h>

#include <memory>

#include "platform/tray/BusMenuExport.h"
#include "platform/tray/Menu.h"
#include "platform/tray/StatusItemBusTypes.h"
#include "tests/platform/tray/BusPair.h"

namespace selenar::testing {
namespace {

// The export under test is registered at this object path, and the signal recorders below
// subscribe with the same path and interface, so both sides must keep using these two constants.
const QString path = "/MenuBar";
const QString interface = "com.canonical.dbusmenu";

// Records the menu's ItemsPropertiesUpdated signals as a panel receives them.
class PropertyUpdates final : public QObject {
  Q_OBJECT

 public:
  // The service name narrows the subscription to signals sent by that one connection. The slot
  // takes the whole QDBusMessage because the signal's arguments are nested structures, which
  // record() has to unpack itself.
  explicit PropertyUpdates(QDBusConnection connection, QString service)
      : connection_(std::move(connection)), service_(std::move(service)) {
    connection_.connect(service_, path, interface, "ItemsPropertiesUpdated", this, SLOT(record(QDBusMessage)));
  }
  // A disconnect takes effect only when its arguments match those of the connect, so the two calls
  // must be changed together.
  ~PropertyUpdates() override {
    connection_.disconnect(service_, path, interface, "ItemsPropertiesUpdated", this, SLOT(record(QDBusMessage)));
  }
  // Each received signal adds one element here and one to removals, so the size of either list is
  // the number of signals and equal indexes belong to the same signal.
  QList<MenuItemPropertiesList> updates;
  QList<MenuItemPropertyNamesList> removals;

 private slots:
  void record(const QDBusMessage& message) {
    MenuItemPropertiesList updated;
    MenuItemPropertyNamesList removed;
    // QtDBus hands over arrays of structures still marshalled, as a QDBusArgument, and operator>>
    // reads them into the typed lists. Argument 0 carries the changed values, argument 1 the names
    // of removed properties.
    message.arguments().at(0).value<QDBusArgument>() >> updated;
    message.arguments().at(1).value<QDBusArgument>() >> removed;
    updates << updated;
    removals << removed;
  }

 private:
  QDBusConnection connection_;
  QString service_;
};

// A GetLayout reply holds the layout's revision at index 0 and the requested node at index 1. An
// error reply has no such second argument, so pass only a successful reply.
MenuLayoutNode layoutOf(const QDBusMessage& reply) {
  MenuLayoutNode node;
  reply.arguments().at(1).value<QDBusArgument>() >> node;
  return node;
}

// Children travel as variants, each wrapping a node that is still marshalled, so one call unpacks
// one level and a grandchild takes two. The index must be in range, which is why the tests assert
// the number of children first.
MenuLayoutNode childOf(const MenuLayoutNode& node, int index) {
  MenuLayoutNode child;
  node.children.at(index).variant().value<QDBusArgument>() >> child;
  return child;
}

// A small menu: a disabled line, a separator, a toggle, a submenu with a radio pair, and Quit.
class BusMenuExportTest : public ::testing::Test {
 protected:
  // The member initializers have already run here, so the bus pair is there and the export exists
  // without a menu. The menu is built completely before setMenu() at the end hands it over, and
  // the ids the tests use follow from the order of the calls in between.
  BusMenuExportTest() {
    registerStatusItemBusTypes();
    line.setEnabled(false);
    menu->append(line);
    menu->appendSeparator();
    toggle.setChecked(true);
    toggle.setAction(&receiver, [this] { ++toggled; });
    menu->append(toggle);
    auto inner = std::make_unique<Menu>();
    // The group gets pointers to two fixture members, so the tests can look at left and right
    // directly after driving them over the bus.
    inner->appendRadioGroup({&left, &right});
    left.setChecked(true);
    // A drawn menu opens the submenu on it: choosing it does nothing else.
    menu->appendSubmenu("Sub_menu", std::move(inner)).setAction(&receiver, [this] { ++submenuChosen; });
    // The menu creates this item itself, so the pointer is good only as long as the menu lives. In
    // the title, the single & marks a mnemonic and && stands for a literal ampersand, which makes
    // the exported label "Quit & Leave".
    quit = &menu->appendNew("&Quit && Leave");
    quit->setShortcutKey(QLatin1Char('q'));
    quit->setAction(&receiver, [this] { ++quits; });
    exported->setMenu(menu.get());
  }
  ~BusMenuExportTest() override {
    // The export leaves the bus before the connections close, and before the menu goes.
    exported.reset();
  }

  // Covers calls on the menu's own interface. Tests that need a time limit or one of the standard
  // D-Bus interfaces use bus.call() directly.
  QDBusMessage call(const QString& method, const QVariantList& arguments) const {
    return bus.call(path, interface, method, arguments);
  }

  // The order of the members matters. The bus comes first because the export's initializer uses
  // bus.exporting, and the items and their receiver come before the menu, so that the menu, which
  // took the items by reference, is destroyed before them.
  BusPair bus;
  QObject receiver;
  int toggled = 0;
  int quits = 0;
  int submenuChosen = 0;
  MenuItem line{"Illumination: 50%"};
  MenuItem toggle{"Highlight_Full"};
  MenuItem left{"Left"};
  MenuItem right{"Right"};
  std::unique_ptr<Menu> menu = std::make_unique<Menu>();
  MenuItem* quit = nullptr;
  std::unique_ptr<BusMenuExport> exported = std::make_unique<BusMenuExport>(bus.exporting, path);
};

// Ids in the order the entries were appended: 1 line, 2 separator, 3 toggle, 4 submenu entry,
// 5 and 6 its radio items, 7 Quit.
TEST_F(BusMenuExportTest, LayoutCarriesEveryEntryWithItsProperties) {
  // Checked first, so that a failed registration shows up as such and not as a puzzling bus error
  // from the call below.
  ASSERT_TRUE(exported->isExported());
  // Parent 0 is the root, depth -1 asks for all levels, and an empty list of names asks for all
  // properties.
  const QDBusMessage reply = call("GetLayout", {0, -1, QStringList()});
  ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
  const MenuLayoutNode root = layoutOf(reply);
  EXPECT_EQ(root.id, 0);
  // Seven entries have ids, but the two radio items hang below the submenu entry, which leaves
  // five directly under the root.
  ASSERT_EQ(root.children.size(), 5);

  const MenuLayoutNode line = childOf(root, 0);
  EXPECT_EQ(line.properties.value("label").toString(), "Illumination: 50%");
  EXPECT_EQ(line.properties.value("enabled").toBool(), false);
  EXPECT_EQ(childOf(root, 1).properties.value("type").toString(), "separator");

  const MenuLayoutNode toggle = childOf(root, 2);
  // In dbusmenu labels a single underscore marks the mnemonic, so a literal one has to be sent
  // doubled.
  EXPECT_EQ(toggle.properties.value("label").toString(), "Highlight__Full") << "an underscore is no mnemonic";
  EXPECT_EQ(toggle.properties.value("toggle-type").toString(), "checkmark");
  EXPECT_EQ(toggle.properties.value("toggle-state").toInt(), 1);

  const MenuLayoutNode submenu = childOf(root, 3);
  EXPECT_EQ(submenu.properties.value("label").toString(), "Sub__menu");
  EXPECT_EQ(submenu.properties.value("children-display").toString(), "submenu");
  ASSERT_EQ(submenu.children.size(), 2) << "a submenu's entries come with the first layout";
  for (int i = 0; i < 2; ++i) {
    const MenuLayoutNode radio = childOf(submenu, i);
    EXPECT_EQ(radio.properties.value("toggle-type").toString(), "radio");
    EXPECT_EQ(radio.properties.value("toggle-state").toInt(), i == 0 ? 1 : 0);
  }

  const MenuLayoutNode quit = childOf(root, 4);
  EXPECT_EQ(quit.properties.value("label").toString(), "Quit & Leave") << "Qt's mnemonic marks are not shown";
  // The shortcut is a list of key combinations, each itself a list of key names. The plain 'q'
  // given to the item therefore arrives as one combination, Control with q.
  MenuShortcut keys;
  quit.properties.value("shortcut").value<QDBusArgument>() >> keys;
  EXPECT_EQ(keys, (MenuShortcut{{"Control", "q"}}));
}

struct LayoutCase {
  // Becomes the suffix of the test's name, for which GoogleTest accepts only letters, digits and
  // underscores.
  const char* name;
  int parent;
  int depth;
  // An empty list asks for all properties, as in the last case below.
  QStringList names;
  int children;
  int grandchildren;       // of the submenu entry, when it is among the children
  QStringList properties;  // of the first child
};

class LayoutDepth : public BusMenuExportTest, public ::testing::WithParamInterface<LayoutCase> {};

// The first child and the submenu entry are looked at only where the request returns them: a depth
// of 0 yields no children, and the submenu entry sits at index 3 only below the root.
TEST_P(LayoutDepth, FollowsTheDepthAndTheNamedProperties) {
  const auto& param = GetParam();
  const MenuLayoutNode node = layoutOf(call("GetLayout", {param.parent, param.depth, param.names}));
  EXPECT_EQ(node.id, param.parent);
  ASSERT_EQ(node.children.size(), param.children);
  if (param.children == 0) return;
  // A QVariantMap returns its keys sorted, so the expected names must be in alphabetical order
  // whatever the order of the request: asking for label, enabled is compared with enabled, label.
  EXPECT_EQ(childOf(node, 0).properties.keys(), param.properties);
  if (param.parent == 0) {
    EXPECT_EQ(childOf(node, 3).children.size(), param.grandchildren);
  }
}

// Under the root, depth 1 returns the five entries with the submenu entry's children left out, and
// depth 2 adds its two radio items. Asking for entry 4 at depth 1 returns the same two items as
// direct children.
INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutDepth,
    ::testing::Values(LayoutCase{"RootAlone", 0, 0, {}, 0, 0, {}},
                      LayoutCase{"OneLevel", 0, 1, {"label"}, 5, 0, {"label"}},
                      LayoutCase{"TwoLevelsTwoNames", 0, 2, {"label", "enabled"}, 5, 2, {"enabled", "label"}},
                      LayoutCase{"TheSubmenuAsAPanelOpensIt",
                                 4,
                                 1,
                                 {},
                                 2,
                                 0,
                                 {"enabled", "label", "toggle-state", "toggle-type", "visible"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A panel that asks about an entry that is not there gets an error at once, never silence.
struct UnknownIdCase {
  const char* name;
  QString method;
  QVariantList arguments;
};

class UnknownId : public BusMenuExportTest, public ::testing::WithParamInterface<UnknownIdCase> {};

// The reply's type alone would not tell a refusal by the menu from any other failed call, so the
// error name is compared as well.
TEST_P(UnknownId, IsAnsweredWithAnError) {
  const QDBusMessage reply = bus.call(path, interface, GetParam().method, GetParam().arguments,
                                      std::chrono::seconds(1));
  EXPECT_EQ(reply.type(), QDBusMessage::ErrorMessage);
  EXPECT_EQ(reply.errorName(), "org.freedesktop.DBus.Error.InvalidArgs") << reply.errorMessage().toStdString();
}

// Entry 1 exists in the second case, and only the property is missing. The last case makes sure
// that a negative id is refused like one that is too large.
INSTANTIATE_TEST_SUITE_P(
    Methods, UnknownId,
    ::testing::Values(UnknownIdCase{"GetProperty", "GetProperty", {999, QString("label")}},
                      UnknownIdCase{"GetPropertyNotThere", "GetProperty", {1, QString("icon-name")}},
                      UnknownIdCase{"GetLayout", "GetLayout", {999, -1, QStringList()}},
                      UnknownIdCase{
                          "Event", "Event", {999, QString("clicked"), QVariant::fromValue(QDBusVariant(0)), 0u}},
                      UnknownIdCase{"AboutToShow", "AboutToShow", {-3}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BusMenuExportTest, GetPropertyAndGroupPropertiesAnswerTheEntries) {
  const QDBusMessage label = call("GetProperty", {3, QString("label")});
  ASSERT_EQ(label.type(), QDBusMessage::ReplyMessage);
  EXPECT_EQ(label.arguments().at(0).value<QDBusVariant>().variant().toString(), "Highlight__Full");

  // Wrapping the QList<int> with fromValue sends an array of integers; a QVariantList would go out
  // as an array of variants, which is another D-Bus signature.
  const QDBusMessage group = call("GetGroupProperties",
                                  {QVariant::fromValue(QList<int>{3, 999, 7}), QStringList{"label"}});
  ASSERT_EQ(group.type(), QDBusMessage::ReplyMessage) << group.errorMessage().toStdString();
  MenuItemPropertiesList items;
  group.arguments().at(0).value<QDBusArgument>() >> items;
  ASSERT_EQ(items.size(), 2) << "an entry that is not there is left out";
  EXPECT_EQ(items[0].id, 3);
  // The answers keep the order of the request, so with 999 dropped the second one belongs to entry
  // 7.
  EXPECT_EQ(items[1].properties, (QVariantMap{{"label", "Quit & Leave"}}));
}

TEST_F(BusMenuExportTest, AboutToShowSaysNothingChanged) {
  const QDBusMessage one = call("AboutToShow", {4});
  ASSERT_EQ(one.type(), QDBusMessage::ReplyMessage);
  EXPECT_EQ(one.arguments().at(0).toBool(), false);

  // The reply has two lists: the ids whose layout must be fetched again and the ids that were not
  // found. Of 0, 4 and 42 only the last does not exist, so it alone is reported.
  const QDBusMessage group = call("AboutToShowGroup", {QVariant::fromValue(QList<int>{0, 4, 42})});
  ASSERT_EQ(group.type(), QDBusMessage::ReplyMessage) << group.errorMessage().toStdString();
  QList<int> updates;
  QList<int> errors;
  group.arguments().at(0).value<QDBusArgument>() >> updates;
  group.arguments().at(1).value<QDBusArgument>() >> errors;
  EXPECT_TRUE(updates.isEmpty());
  EXPECT_EQ(errors, QList<int>{42});
}

TEST_F(BusMenuExportTest, ClickedChoosesTheEntryOnlyWhenEnabled) {
  const auto click = [&](int id) {
    // The arguments are the entry's id, the kind of event, its data in a variant and a timestamp.
    // The u suffix matters, because D-Bus tells signed from unsigned integers.
    return call("Event", {id, QString("clicked"), QVariant::fromValue(QDBusVariant(0)), 0u}).type();
  };
  EXPECT_EQ(click(7), QDBusMessage::ReplyMessage);
  // The reply only says that the event was taken, so the effect of the action is waited for
  // separately.
  EXPECT_TRUE(waitUntil([&] { return quits == 1; }));

  EXPECT_EQ(click(1), QDBusMessage::ReplyMessage) << "a disabled line takes the event";
  const QDBusMessage hovered = call("Event", {3, QString("hovered"), QVariant::fromValue(QDBusVariant(0)), 0u});
  EXPECT_EQ(hovered.type(), QDBusMessage::ReplyMessage);
  // Something that must not happen cannot be waited for, so a wrongly triggered action gets some
  // time to show itself before the counters are compared.
  letTimePass(std::chrono::milliseconds(50));
  EXPECT_EQ(toggled, 0) << "hovering chooses nothing";
  EXPECT_EQ(quits, 1);

  // One good and one unknown entry in the same group: the call succeeds, 999 comes back as an
  // error, and the click on the toggle still acts.
  MenuEvents events{{3, "clicked", QDBusVariant(0), 0}, {999, "clicked", QDBusVariant(0), 0}};
  const QDBusMessage group = call("EventGroup", {QVariant::fromValue(events)});
  ASSERT_EQ(group.type(), QDBusMessage::ReplyMessage) << group.errorMessage().toStdString();
  QList<int> errors;
  group.arguments().at(0).value<QDBusArgument>() >> errors;
  EXPECT_EQ(errors, QList<int>{999});
  EXPECT_TRUE(waitUntil([&] { return toggled == 1; }));

  MenuEvents unknown{{998, "clicked", QDBusVariant(0), 0}};
  EXPECT_EQ(call("EventGroup", {QVariant::fromValue(unknown)}).type(), QDBusMessage::ErrorMessage)
      << "a group of which no event could be taken is an error";
}

// What a drawn menu sends when a person chooses an entry, by a click or by its shortcut key:
// only an entry that could be chosen acts, in the menu or in its submenu.
struct ChoiceCase {
  const char* name;
  // A plain function pointer, so the cases can pass only lambdas without captures; the item to
  // change comes in as the argument.
  void (*prepare)(MenuItem& quit);
  int id;
  int quits;
  bool rightChosen;
};

class Choice : public BusMenuExportTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(Choice, ActsOnlyWhereAPersonCouldChoose) {
  const auto& param = GetParam();
  // Runs after the menu was exported, so the disabled and hidden cases also show that a later
  // change to an item counts when the click arrives.
  param.prepare(*quit);
  const auto click = [&](int id) {
    return call("Event", {id, QString("clicked"), QVariant::fromValue(QDBusVariant(0)), 0u}).type();
  };
  EXPECT_EQ(click(param.id), QDBusMessage::ReplyMessage);
  // Choices act in the order they came: once the toggle has, the entry before it has too.
  EXPECT_EQ(click(3), QDBusMessage::ReplyMessage);
  // The toggle serves as a marker: when its action has run, the earlier click has had its effect
  // or never will, so the counters can be compared without a fixed pause.
  ASSERT_TRUE(waitUntil([&] { return toggled == 1; }));
  EXPECT_EQ(quits, param.quits);
  EXPECT_EQ(right.isChecked(), param.rightChosen);
  EXPECT_EQ(left.isChecked(), !param.rightChosen) << "one radio choice at a time";
  EXPECT_EQ(submenuChosen, 0);
}

// Disabled or hidden, Quit still answers the event but its count stays at 0. Entry 6 is the right
// radio item and takes the mark from the left one, while entry 4 only holds the submenu and
// changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Entries, Choice,
    ::testing::Values(ChoiceCase{"Quit", [](MenuItem&) {}, 7, 1, false},
                      ChoiceCase{"QuitDisabled", [](MenuItem& quit) { quit.setEnabled(false); }, 7, 0, false},
                      ChoiceCase{"QuitHidden", [](MenuItem& quit) { quit.setHidden(true); }, 7, 0, false},
                      ChoiceCase{"RadioInTheSubmenu", [](MenuItem&) {}, 6, 0, true},
                      ChoiceCase{"TheSubmenuEntry", [](MenuItem&) {}, 4, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BusMenuExportTest, ChangesMadeTogetherAreAnnouncedOnceWithOnlyWhatChanged) {
  PropertyUpdates updates(bus.panel, bus.exporting.baseService());
  letTimePass(std::chrono::milliseconds(20));  // the match rule reaches the bus
  line.setTitle("Illumination: 51%");
  // The repeated title must not lead to a second record or a second signal.
  line.setTitle("Illumination: 51%");
  toggle.setChecked(false);
  right.setChecked(true);  // the group takes the mark from the left one
  ASSERT_TRUE(waitUntil([&] { return !updates.updates.isEmpty(); }));
  // The first signal has arrived; this pause gives a second one the time to come in, so that the
  // count below really shows there was just one.
  letTimePass(std::chrono::milliseconds(50));
  ASSERT_EQ(updates.updates.size(), 1);
  const MenuItemPropertiesList& changed = updates.updates.first();
  // Entries 1, 3, 5 and 6, in the order of their ids. The left radio item is among them although
  // the test never touched it, because checking the right one cleared it.
  ASSERT_EQ(changed.size(), 4);
  EXPECT_EQ(changed[0].id, 1);
  EXPECT_EQ(changed[0].properties, (QVariantMap{{"label", "Illumination: 51%"}}));
  EXPECT_EQ(changed[1].properties, (QVariantMap{{"toggle-state", 0}}));
  EXPECT_EQ(changed[2].id, 5);
  EXPECT_EQ(changed[2].properties, (QVariantMap{{"toggle-state", 0}}));
  EXPECT_EQ(changed[3].id, 6);
  EXPECT_EQ(changed[3].properties, (QVariantMap{{"toggle-state", 1}}));

  line.setHidden(true);
  ASSERT_TRUE(waitUntil([&] { return updates.updates.size() == 2; }));
  // Only visible is sent: the title announced earlier is not repeated.
  EXPECT_EQ(updates.updates[1].first().properties, (QVariantMap{{"visible", false}}));

  line.setTitle("Illumination: 51%");
  letTimePass(std::chrono::milliseconds(50));
  EXPECT_EQ(updates.updates.size(), 2) << "an unchanged title is not announced";
}

// Records LayoutUpdated as (revision, parent).
class LayoutUpdates final : public QObject {
  Q_OBJECT

 public:
  LayoutUpdates(QDBusConnection connection, QString service)
      : connection_(std::move(connection)), service_(std::move(service)) {
    // Both arguments are plain integers, so QtDBus can pass them to the slot directly. The slot's
    // parameter types must match the signal's signature, or nothing is delivered.
    connection_.connect(service_, path, interface, "LayoutUpdated", this, SLOT(record(uint, int)));
  }
  ~LayoutUpdates() override {
    connection_.disconnect(service_, path, interface, "LayoutUpdated", this, SLOT(record(uint, int)));
  }
  QList<std::pair<uint, int>> seen;

 private slots:
  void record(uint revision, int parent) { seen.append({revision, parent}); }

 private:
  QDBusConnection connection_;
  QString service_;
};

// A panel that reads one level at a time (Plasma) is told once about each submenu it did not
// get, so that it fetches it before the user opens it.
TEST_F(BusMenuExportTest, ASubmenuLeftOutOfALayoutIsAnnouncedOnce) {
  LayoutUpdates layouts(bus.panel, bus.exporting.baseService());
  letTimePass(std::chrono::milliseconds(20));  // the match rule reaches the bus
  const QDBusMessage first = call("GetLayout", {0, 1, QStringList()});
  ASSERT_EQ(first.type(), QDBusMessage::ReplyMessage);
  const uint revision = first.arguments().at(0).toUInt();
  ASSERT_TRUE(waitUntil([&] { return !layouts.seen.isEmpty(); }));
  // Entry 4 is the submenu entry whose children the one-level layout left out. The signal carries
  // the same revision as the reply, so announcing it does not count as a change to the menu.
  EXPECT_EQ(layouts.seen.first(), std::make_pair(revision, 4));

  // Three more requests that must stay silent: the same one-level layout again, the whole menu
  // with the submenu included, and the submenu on its own.
  ASSERT_EQ(call("GetLayout", {0, 1, QStringList()}).type(), QDBusMessage::ReplyMessage);
  ASSERT_EQ(call("GetLayout", {0, -1, QStringList()}).type(), QDBusMessage::ReplyMessage);
  ASSERT_EQ(call("GetLayout", {4, 1, QStringList()}).type(), QDBusMessage::ReplyMessage);
  letTimePass(std::chrono::milliseconds(50));
  EXPECT_EQ(layouts.seen.size(), 1) << "told once, and never when the submenu came along";
}

TEST_F(BusMenuExportTest, TheMenuObjectSaysItsVersion) {
  // Properties are read through the standard D-Bus Properties interface, which returns the value
  // inside a variant; hence the extra unwrapping below.
  const QDBusMessage reply = bus.call(path, "org.freedesktop.DBus.Properties", "Get", {interface, QString("Version")});
  ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage);
  EXPECT_EQ(reply.arguments().at(0).value<QDBusVariant>().variant().toUInt(), 3u);
  const QDBusMessage introspection = bus.call(path, "org.freedesktop.DBus.Introspectable", "Introspect", {});
  ASSERT_EQ(introspection.type(), QDBusMessage::ReplyMessage);
  EXPECT_TRUE(introspection.arguments().at(0).toString().contains("<interface name=\"com.canonical.dbusmenu\">"));
}

}  // namespace
}  // namespace selenar::testing

#include "BusMenuExportTest.moc"
