/*
 * Serves a Menu over D-Bus so that a panel can draw it and send choices back. setMenu() flattens
 * the menu into entries_, where an entry's id is its index, and requests look ids up through
 * find(). Incoming calls enter at handleMessage(), which hands each menu method to its own answer
 * method; that one checks the signature before it reads an argument. In the other direction, a
 * QAction's changed signal goes through scheduleAnnouncement() to announceChanges(), which sends
 * only what differs from the properties last announced. Answers read the actions afresh and do not
 * use that stored copy.
 */
#include "platform/tray/BusMenuExport.h"

#include <QAction>
#include <QActionGroup>
#include <QDBusArgument>
#include <QDBusError>
#include <QDBusMessage>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMetaObject>

#include <algorithm>

#include "platform/tray/BusObjectMessages.h"
#include "platform/tray/Menu.h"
#include "platform/tray/StatusItemBusTypes.h"

namespace selenar {

namespace {

const QString menuInterface = QStringLiteral("com.canonical.dbusmenu");

// The argument types here and the signature strings compared in the answer methods must agree:
// GetLayout takes i, i and as, so answerGetLayout() expects "iias".
const QString menuInterfaceXml = QStringLiteral(
    "  <interface name=\"com.canonical.dbusmenu\">\n"
    "    <property name=\"Version\" type=\"u\" access=\"read\"/>\n"
    "    <property name=\"TextDirection\" type=\"s\" access=\"read\"/>\n"
    "    <property name=\"Status\" type=\"s\" access=\"read\"/>\n"
    "    <property name=\"IconThemePath\" type=\"as\" access=\"read\"/>\n"
    "    <method name=\"GetLayout\">\n"
    "      <arg type=\"i\" name=\"parentId\" direction=\"in\"/>\n"
    "      <arg type=\"i\" name=\"recursionDepth\" direction=\"in\"/>\n"
    "      <arg type=\"as\" name=\"propertyNames\" direction=\"in\"/>\n"
    "      <arg type=\"u\" name=\"revision\" direction=\"out\"/>\n"
    "      <arg type=\"(ia{sv}av)\" name=\"layout\" direction=\"out\"/>\n"
    "    </method>\n"
    "    <method name=\"GetGroupProperties\">\n"
    "      <arg type=\"ai\" name=\"ids\" direction=\"in\"/>\n"
    "      <arg type=\"as\" name=\"propertyNames\" direction=\"in\"/>\n"
    "      <arg type=\"a(ia{sv})\" name=\"properties\" direction=\"out\"/>\n"
    "    </method>\n"
    "    <method name=\"GetProperty\">\n"
    "      <arg type=\"i\" name=\"id\" direction=\"in\"/>\n"
    "      <arg type=\"s\" name=\"name\" direction=\"in\"/>\n"
    "      <arg type=\"v\" name=\"value\" direction=\"out\"/>\n"
    "    </method>\n"
    "    <method name=\"Event\">\n"
    "      <arg type=\"i\" name=\"id\" direction=\"in\"/>\n"
    "      <arg type=\"s\" name=\"eventId\" direction=\"in\"/>\n"
    "      <arg type=\"v\" name=\"data\" direction=\"in\"/>\n"
    "      <arg type=\"u\" name=\"timestamp\" direction=\"in\"/>\n"
    "    </method>\n"
    "    <method name=\"EventGroup\">\n"
    "      <arg type=\"a(isvu)\" name=\"events\" direction=\"in\"/>\n"
    "      <arg type=\"ai\" name=\"idErrors\" direction=\"out\"/>\n"
    "    </method>\n"
    "    <method name=\"AboutToShow\">\n"
    "      <arg type=\"i\" name=\"id\" direction=\"in\"/>\n"
    "      <arg type=\"b\" name=\"needUpdate\" direction=\"out\"/>\n"
    "    </method>\n"
    "    <method name=\"AboutToShowGroup\">\n"
    "      <arg type=\"ai\" name=\"ids\" direction=\"in\"/>\n"
    "      <arg type=\"ai\" name=\"updatesNeeded\" direction=\"out\"/>\n"
    "      <arg type=\"ai\" name=\"idErrors\" direction=\"out\"/>\n"
    "    </method>\n"
    "    <signal name=\"ItemsPropertiesUpdated\">\n"
    "      <arg type=\"a(ia{sv})\" name=\"updatedProps\" direction=\"out\"/>\n"
    "      <arg type=\"a(ias)\" name=\"removedProps\" direction=\"out\"/>\n"
    "    </signal>\n"
    "    <signal name=\"LayoutUpdated\">\n"
    "      <arg type=\"u\" name=\"revision\" direction=\"out\"/>\n"
    "      <arg type=\"i\" name=\"parent\" direction=\"out\"/>\n"
    "    </signal>\n"
    "    <signal name=\"ItemActivationRequested\">\n"
    "      <arg type=\"i\" name=\"id\" direction=\"out\"/>\n"
    "      <arg type=\"u\" name=\"timestamp\" direction=\"out\"/>\n"
    "    </signal>\n"
    "  </interface>\n");

// The title as a panel shows it: Qt's "&" mnemonic marks go, "&&" is a plain "&", and every "_"
// is doubled so that no letter becomes a mnemonic in the panel's toolkit.
QString exportedLabel(const QString& text) {
  QString label;
  label.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    if (c == QLatin1Char('&')) {
      // Both characters of a pair are consumed here, or the second "&" would be read as a mark of
      // its own. "&Save_as && quit" becomes "Save__as & quit"; a single "&" at the end is dropped.
      if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('&')) {
        label += QLatin1Char('&');
        ++i;
      }
      continue;
    }
    if (c == QLatin1Char('_')) label += QLatin1Char('_');
    label += c;
  }
  return label;
}

// [["Control", "q"]] for Ctrl+Q: the modifiers by the names panels know, then the key.
MenuShortcut exportedShortcut(const QKeySequence& sequence) {
  MenuShortcut keys;
  // Each chord of the sequence gives one inner list: Ctrl+K, Ctrl+S becomes [["Control", "k"],
  // ["Control", "s"]]. An empty sequence gives an empty list.
  for (int i = 0; i < sequence.count(); ++i) {
    const QKeyCombination combination = sequence[i];
    QStringList names;
    const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
    if (modifiers & Qt::ControlModifier) names << QStringLiteral("Control");
    if (modifiers & Qt::AltModifier) names << QStringLiteral("Alt");
    if (modifiers & Qt::ShiftModifier) names << QStringLiteral("Shift");
    if (modifiers & Qt::MetaModifier) names << QStringLiteral("Super");
    // The key is turned to text without its modifiers, which are already in names. Only
    // one-character texts are lowered below, so "F5" and "Return" keep their capitals.
    QString key = QKeySequence(combination.key()).toString(QKeySequence::PortableText);
    // Letter keys go by their key names, which are lower case.
    if (key.size() == 1) key = key.toLower();
    names << key;
    keys << names;
  }
  return keys;
}

// No names means all properties, as the protocol has it. A name the entry lacks is left out
// without an error.
QVariantMap only(const QVariantMap& properties, const QStringList& names) {
  if (names.isEmpty()) return properties;
  QVariantMap chosen;
  for (const QString& name : names) {
    if (auto it = properties.find(name); it != properties.end()) chosen.insert(name, *it);
  }
  return chosen;
}

}  // namespace

// The bus types are registered before any message can need them. The root entry is there from the
// start, so a panel that asks for item 0 before setMenu() gets an empty menu and not an error.
// When the connection is down or the path cannot be registered, exported_ stays false and no
// signal is sent.
BusMenuExport::BusMenuExport(QDBusConnection bus, QString path) : bus_(std::move(bus)), path_(std::move(path)) {
  registerStatusItemBusTypes();
  entries_.push_back(Entry{0, -1, nullptr, false, {}, {}});
  exported_ = bus_.isConnected() && bus_.registerVirtualObject(path_, this);
}

// Only a path that this object did register is given back; after a failed registration it may
// belong to another object.
BusMenuExport::~BusMenuExport() {
  // Before the connection may go: nothing on the bus refers to this object afterwards.
  if (exported_) bus_.unregisterObject(path_);
}

void BusMenuExport::setMenu(const Menu* menu) {
  // The old connections carry old ids. Left in place, a change of an old action would mark
  // whichever new entry has taken over its number. Actions already destroyed are null here and
  // have no connection left.
  for (const Entry& entry : entries_) {
    if (entry.action) disconnect(entry.action, nullptr, this, nullptr);
  }
  entries_.clear();
  ids_.clear();
  // A queued announceChanges() may still be on its way. It then finds no old ids, and
  // announcementScheduled_ stays set until it runs, so new changes join that same call.
  changed_.clear();
  entries_.push_back(Entry{0, -1, nullptr, false, {}, {}});
  if (menu) addEntries(*menu, 0);
  // The starting point for later comparisons: the new layout is read as a whole, so only changes
  // after this moment need announcing.
  for (Entry& entry : entries_) entry.properties = propertiesOf(entry);
  submenusAnnounced_.clear();
  // The revision starts at 1, so a first setMenu(nullptr) changes nothing and stays silent. The
  // first real menu makes it 2, and clearing that menu later makes it 3. Parent 0 in the signal
  // means that the whole layout is to be read again.
  if (revision_ > 1 || menu) {
    ++revision_;
    if (exported_) bus_.send(signalOf(path_, menuInterface, QStringLiteral("LayoutUpdated"), {revision_, 0}));
  }
}

// Numbers the entries depth first, a submenu's entries directly after the entry that opens it. For
// A, S (with B and C inside) and D, the ids are A 1, S 2, B 3, C 4, D 5; the root's children are
// 1, 2, 5 and those of S are 3, 4.
void BusMenuExport::addEntries(const Menu& menu, int parent) {
  for (const Menu::Entry& shown : menu.entries()) {
    QAction* action = shown.action;
    // The id is the index the entry is about to get, so nothing may be pushed between this line
    // and the next.
    const int id = static_cast<int>(entries_.size());
    entries_.push_back(Entry{id, parent, action, shown.submenu != nullptr, {}, {}});
    // The parent is reached by index each time, since push_back may move the entries and leave a
    // reference dangling.
    entries_[static_cast<std::size_t>(parent)].children.push_back(id);
    ids_.insert(action, id);
    connect(action, &QAction::changed, this, [this, id] { scheduleAnnouncement(id); });
    if (shown.submenu) addEntries(*shown.submenu, id);
  }
}

// Builds the properties from the action's present state. The keys present vary with that state,
// which is why announceChanges() also looks for removed keys. An entry whose action is destroyed
// has no properties.
QVariantMap BusMenuExport::propertiesOf(const Entry& entry) const {
  QVariantMap properties;
  const QAction* action = entry.action.data();
  if (entry.id == 0) {
    properties.insert(QStringLiteral("children-display"), QStringLiteral("submenu"));
    return properties;
  }
  if (!action) return properties;
  properties.insert(QStringLiteral("visible"), action->isVisible());
  // A separator needs no label, state or shortcut, so it ends with "visible" and "type".
  if (action->isSeparator()) {
    properties.insert(QStringLiteral("type"), QStringLiteral("separator"));
    return properties;
  }
  properties.insert(QStringLiteral("label"), exportedLabel(action->text()));
  properties.insert(QStringLiteral("enabled"), action->isEnabled());
  if (action->isCheckable()) {
    const QActionGroup* group = action->actionGroup();
    // A group that limits how many of its actions are checked makes a radio item. A checkable
    // action without a group, or in a group with policy None, is a plain check mark.
    const bool radio = group && group->exclusionPolicy() != QActionGroup::ExclusionPolicy::None;
    properties.insert(QStringLiteral("toggle-type"), radio ? QStringLiteral("radio") : QStringLiteral("checkmark"));
    properties.insert(QStringLiteral("toggle-state"), action->isChecked() ? 1 : 0);
  }
  if (entry.opensSubmenu) properties.insert(QStringLiteral("children-display"), QStringLiteral("submenu"));
  if (!action->shortcut().isEmpty()) {
    properties.insert(QStringLiteral("shortcut"), QVariant::fromValue(exportedShortcut(action->shortcut())));
  }
  return properties;
}

// The entry for an id a panel sent, or null when the number is out of range or the action has been
// destroyed. Such an entry keeps its slot, so the other ids do not shift. The root has no action
// by design and is exempt from that test. The pointer holds only until setMenu() rebuilds
// entries_.
const BusMenuExport::Entry* BusMenuExport::find(int id) const {
  if (id < 0 || static_cast<std::size_t>(id) >= entries_.size()) return nullptr;
  const Entry& entry = entries_[static_cast<std::size_t>(id)];
  if (id != 0 && !entry.action) return nullptr;
  return &entry;
}

// Builds the node and, below it, as many levels as depth says. A negative depth only moves further
// from 0 and so gives the whole tree. With the entries A, S (B, C inside) and D, depth 1 from the
// root yields A, S and D without B and C, and puts the id of S into cut.
QVariant BusMenuExport::layoutOf(const Entry& entry, int depth, const QStringList& names, std::vector<int>* cut) const {
  MenuLayoutNode node;
  node.id = entry.id;
  node.properties = only(propertiesOf(entry), names);
  if (depth != 0) {
    for (int child : entry.children) {
      // Children whose action is gone are skipped, so the panel never gets an id that find() would
      // refuse.
      if (const Entry* inner = find(child)) node.children << QDBusVariant(layoutOf(*inner, depth - 1, names, cut));
    }
  } else if (cut && !entry.children.empty()) {
    cut->push_back(entry.id);
  }
  return QVariant::fromValue(node);
}

// The set folds repeated changes of one entry into one, and the flag keeps a single call queued
// however many entries change before it runs.
void BusMenuExport::scheduleAnnouncement(int id) {
  changed_.insert(id);
  if (announcementScheduled_) return;
  announcementScheduled_ = true;
  // A refresh changes many entries one after the other: they go out together.
  QMetaObject::invokeMethod(this, &BusMenuExport::announceChanges, Qt::QueuedConnection);
}

void BusMenuExport::announceChanges() {
  // Cleared before the work, so that a change arriving from here on queues a new call and is not
  // lost.
  announcementScheduled_ = false;
  MenuItemPropertiesList updated;
  MenuItemPropertyNamesList removed;
  std::vector<int> ids(changed_.begin(), changed_.end());
  // The set has no order of its own; sorting makes the signal list the entries by id.
  std::sort(ids.begin(), ids.end());
  changed_.clear();
  for (int id : ids) {
    if (id <= 0 || static_cast<std::size_t>(id) >= entries_.size()) continue;
    Entry& entry = entries_[static_cast<std::size_t>(id)];
    if (!entry.action) continue;
    const QVariantMap now = propertiesOf(entry);
    QVariantMap changedValues;
    QStringList gone;
    for (auto it = now.begin(); it != now.end(); ++it) {
      // value() gives an invalid variant for a missing key, so contains() is what tells a new key
      // for certain. When a title goes from "Mute" to "Unmute", only "label" is sent.
      if (entry.properties.value(it.key()) != it.value() || !entry.properties.contains(it.key())) {
        changedValues.insert(it.key(), it.value());
      }
    }
    // Keys that vanished go into the second list: a cleared shortcut gives "shortcut", and an
    // action no longer checkable gives "toggle-type" and "toggle-state".
    for (auto it = entry.properties.begin(); it != entry.properties.end(); ++it) {
      if (!now.contains(it.key())) gone << it.key();
    }
    // The stored copy moves on even when nothing is sent. A state switched on and off again before
    // this call equals the old copy, so it adds nothing to either list.
    entry.properties = now;
    if (!changedValues.isEmpty()) updated << MenuItemProperties{id, changedValues};
    if (!gone.isEmpty()) removed << MenuItemPropertyNames{id, gone};
  }
  if (updated.isEmpty() && removed.isEmpty()) return;
  if (!exported_) return;
  bus_.send(signalOf(path_, menuInterface, QStringLiteral("ItemsPropertiesUpdated"),
                     {QVariant::fromValue(updated), QVariant::fromValue(removed)}));
}

QString BusMenuExport::introspect(const QString&) const { return menuInterfaceXml; }

// Returns false only for messages that are not method calls. Every method call is answered here,
// an unknown one with an error, so the caller does not wait for a timeout.
bool BusMenuExport::handleMessage(const QDBusMessage& message, const QDBusConnection& connection) {
  if (message.type() != QDBusMessage::MethodCallMessage) return false;
  const QString& interface = message.interface();
  const QString& member = message.member();
  if (interface == introspectableInterface) {
    connection.send(message.createReply(introspectionDocument(introspect(path_))));
    return true;
  }
  if (interface == propertiesInterface) {
    answerProperties(message, connection);
    return true;
  }
  // D-Bus lets a caller leave the interface out; such a call is then matched by its member name
  // alone.
  if (!interface.isEmpty() && interface != menuInterface) {
    connection.send(unknownMethod(message));
    return true;
  }
  if (member == QLatin1String("GetLayout")) {
    answerGetLayout(message, connection);
  } else if (member == QLatin1String("GetGroupProperties")) {
    answerGetGroupProperties(message, connection);
  } else if (member == QLatin1String("GetProperty")) {
    answerGetProperty(message, connection);
  } else if (member == QLatin1String("Event")) {
    answerEvent(message, connection);
  } else if (member == QLatin1String("EventGroup")) {
    answerEventGroup(message, connection);
  } else if (member == QLatin1String("AboutToShow")) {
    answerAboutToShow(message, connection);
  } else if (member == QLatin1String("AboutToShowGroup")) {
    answerAboutToShowGroup(message, connection);
  } else {
    connection.send(unknownMethod(message));
  }
  return true;
}

void BusMenuExport::answerGetLayout(const QDBusMessage& message, const QDBusConnection& connection) {
  // The signature guarantees that three arguments of the right types are there, so the at() calls
  // below cannot run past the end.
  if (message.signature() != QLatin1String("iias")) {
    connection.send(wrongArguments(message));
    return;
  }
  const auto arguments = message.arguments();
  const int parent = arguments.at(0).toInt();
  const Entry* entry = find(parent);
  if (!entry) {
    connection.send(unknownItem(message, parent));
    return;
  }
  std::vector<int> cut;
  connection.send(message.createReply(
      QVariantList{revision_, layoutOf(*entry, arguments.at(1).toInt(), arguments.at(2).toStringList(), &cut)}));
  // A panel that reads one level at a time fetches a submenu only as it opens, and Plasma then
  // shows the first opening empty. Each submenu it did not get is announced once, so that it
  // fetches them while the menu is still closed.
  for (int id : cut) {
    // The key joins the asking panel's bus name and the submenu's id, such as ":1.42/2". The panel
    // answers the signal with another GetLayout, which may cut the same submenus again; without
    // this record the two would go on signalling each other. setMenu() empties it.
    const QString key = message.service() + QLatin1Char('/') + QString::number(id);
    if (submenusAnnounced_.contains(key)) continue;
    submenusAnnounced_.insert(key);
    if (exported_) bus_.send(signalOf(path_, menuInterface, QStringLiteral("LayoutUpdated"), {revision_, id}));
  }
}

void BusMenuExport::answerGetGroupProperties(const QDBusMessage& message, const QDBusConnection& connection) const {
  if (message.signature() != QLatin1String("aias")) {
    connection.send(wrongArguments(message));
    return;
  }
  const auto arguments = message.arguments();
  const QList<int> wanted = intList(arguments.at(0));
  const QStringList names = arguments.at(1).toStringList();
  MenuItemPropertiesList answer;
  const auto add = [&](const Entry& entry) {
    answer << MenuItemProperties{entry.id, only(propertiesOf(entry), names)};
  };
  // An empty id list asks for all entries. find() is used as a filter here, since entries_ still
  // holds those whose action is gone.
  if (wanted.isEmpty()) {
    for (const Entry& entry : entries_) {
      if (find(entry.id)) add(entry);
    }
  }
  // Entries that are gone are left out, as the protocol asks.
  for (int id : wanted) {
    if (const Entry* entry = find(id)) add(*entry);
  }
  connection.send(message.createReply(QVariant::fromValue(answer)));
}

void BusMenuExport::answerGetProperty(const QDBusMessage& message, const QDBusConnection& connection) const {
  if (message.signature() != QLatin1String("is")) {
    connection.send(wrongArguments(message));
    return;
  }
  const int id = message.arguments().at(0).toInt();
  const QString name = message.arguments().at(1).toString();
  const Entry* entry = find(id);
  if (!entry) {
    connection.send(unknownItem(message, id));
    return;
  }
  const QVariantMap properties = propertiesOf(*entry);
  // An absent property has to be an error, because an invalid variant cannot be sent over D-Bus.
  if (!properties.contains(name)) {
    connection.send(message.createErrorReply(QDBusError::InvalidArgs,
                                             QStringLiteral("Menu item %1 has no property \"%2\"").arg(id).arg(name)));
    return;
  }
  // The QDBusVariant wrapper gives the reply the declared type "v" and not the bare type of the
  // value.
  connection.send(message.createReply(QVariant::fromValue(QDBusVariant(properties.value(name)))));
}

// False only for an unknown id. Events other than "clicked" are accepted and ignored, so that a
// panel reporting them gets no error.
bool BusMenuExport::takeEvent(int id, const QString& eventId) {
  const Entry* entry = find(id);
  if (!entry) return false;
  // A submenu's entry only opens the submenu, which whoever draws the menu does itself.
  if (eventId != QLatin1String("clicked") || !entry->action || entry->opensSubmenu) return true;
  // The queued call holds its own QPointer and not the entry: setMenu() may have replaced entries_
  // by then, and an action destroyed meanwhile reads as null. With this object as context, the
  // call is dropped if the export goes first.
  QPointer<QAction> action = entry->action;
  // After the answer: what the entry does may take a while, or open a dialog.
  QMetaObject::invokeMethod(
      this,
      [action] {
        // Only what a person could choose in a drawn menu is chosen.
        if (action && action->isEnabled() && action->isVisible() && !action->isSeparator()) {
          action->trigger();
        }
      },
      Qt::QueuedConnection);
  return true;
}

void BusMenuExport::answerEvent(const QDBusMessage& message, const QDBusConnection& connection) {
  if (message.signature() != QLatin1String("isvu")) {
    connection.send(wrongArguments(message));
    return;
  }
  const int id = message.arguments().at(0).toInt();
  if (!takeEvent(id, message.arguments().at(1).toString())) {
    connection.send(unknownItem(message, id));
    return;
  }
  connection.send(message.createReply());
}

void BusMenuExport::answerEventGroup(const QDBusMessage& message, const QDBusConnection& connection) {
  if (message.signature() != QLatin1String("a(isvu)")) {
    connection.send(wrongArguments(message));
    return;
  }
  MenuEvents events;
  // An array of structures arrives still packed in a QDBusArgument and is unpacked here into
  // MenuEvents.
  message.arguments().at(0).value<QDBusArgument>() >> events;
  QList<int> errors;
  for (const MenuEvent& event : events) {
    if (!takeEvent(event.id, event.eventId)) errors << event.id;
  }
  // Only a group in which every event failed is an error. With ids 2 and 99, where 99 is unknown,
  // the reply is [99]; with 99 and 100 both unknown it is an error. An empty group gets an empty
  // list.
  if (!events.isEmpty() && errors.size() == events.size()) {
    connection.send(
        message.createErrorReply(QDBusError::InvalidArgs, QStringLiteral("No menu item of the events exists")));
    return;
  }
  connection.send(message.createReply(QVariant::fromValue(errors)));
}

// The layout never changes when a menu opens: every entry is already in it, with its children.
void BusMenuExport::answerAboutToShow(const QDBusMessage& message, const QDBusConnection& connection) const {
  if (message.signature() != QLatin1String("i")) {
    connection.send(wrongArguments(message));
    return;
  }
  const int id = message.arguments().at(0).toInt();
  if (!find(id)) {
    connection.send(unknownItem(message, id));
    return;
  }
  connection.send(message.createReply(false));
}

void BusMenuExport::answerAboutToShowGroup(const QDBusMessage& message, const QDBusConnection& connection) const {
  if (message.signature() != QLatin1String("ai")) {
    connection.send(wrongArguments(message));
    return;
  }
  QList<int> errors;
  for (int id : intList(message.arguments().at(0))) {
    if (!find(id)) errors << id;
  }
  // A list of two variants makes two reply arguments: the updates needed, which are none, and the
  // unknown ids.
  connection.send(message.createReply(QVariantList{QVariant::fromValue(QList<int>()), QVariant::fromValue(errors)}));
}

void BusMenuExport::answerProperties(const QDBusMessage& message, const QDBusConnection& connection) const {
  // Built for each call, so a changed layout direction shows at the next read. The version is
  // written 3u because the interface declares it as "u", and a plain 3 would go out as "i".
  const QVariantMap values{
      {QStringLiteral("Version"), 3u},
      {QStringLiteral("TextDirection"),
       QGuiApplication::layoutDirection() == Qt::RightToLeft ? QStringLiteral("rtl") : QStringLiteral("ltr")},
      {QStringLiteral("Status"), QStringLiteral("normal")},
      {QStringLiteral("IconThemePath"), QStringList()},
  };
  connection.send(propertiesAnswer(message, menuInterface, values));
}

}  // namespace selenar
