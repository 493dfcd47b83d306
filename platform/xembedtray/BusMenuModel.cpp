/*
 * Keeps a local copy of a menu that another program exports over D-Bus, and sends that program the
 * user's clicks. setPath chooses the menu, subscribes to its signals and starts a GetLayout call,
 * whose answer takeLayout turns into the tree under root_. entries_ indexes that tree by id with
 * pointers into it, and properties_ holds the raw properties by id, so that a later partial update
 * can be merged and applied again. Listeners get layoutChanged when the tree or an entry's shape
 * changes, and entriesChanged for lesser changes.
 */
#include "platform/xembedtray/BusMenuModel.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QDateTime>

#include <algorithm>

#include "platform/tray/StatusItemBusTypes.h"
#include "platform/xembedtray/BusMenuValues.h"

namespace selenar {

namespace {

const QString menuInterface = QStringLiteral("com.canonical.dbusmenu");

// Entries nested deeper than this are left out: no menu a person can open goes that far.
constexpr int deepestLevel = 16;

// The entry's fields from its properties; what a property does not say is the protocol's default.
void applyProperties(BusMenuEntry& entry, const QVariantMap& properties) {
  const QString type = properties.value(QStringLiteral("type"), QStringLiteral("standard")).toString();
  const QString toggleType = properties.value(QStringLiteral("toggle-type")).toString();
  entry.text = qtTextOfMenuLabel(properties.value(QStringLiteral("label")).toString());
  entry.enabled = properties.value(QStringLiteral("enabled"), true).toBool();
  entry.visible = properties.value(QStringLiteral("visible"), true).toBool();
  entry.separator = type == QLatin1String("separator");
  entry.toggle = toggleType == QLatin1String("checkmark") ? BusMenuEntry::Toggle::checkmark
                 : toggleType == QLatin1String("radio")   ? BusMenuEntry::Toggle::radio
                                                          : BusMenuEntry::Toggle::none;
  // States other than 1, such as an undetermined one, count as not checked.
  entry.checked = properties.value(QStringLiteral("toggle-state"), 0).toInt() == 1;
  entry.submenu = properties.value(QStringLiteral("children-display")).toString() == QLatin1String("submenu");
  entry.shortcut = keySequenceOfMenuShortcut(properties.value(QStringLiteral("shortcut")));
}

// What decides the shape of a Qt menu: a change of it builds the menu again.
bool sameShape(const BusMenuEntry& a, const BusMenuEntry& b) {
  // Text, shortcut, enabled, visible and checked are left out: a change in those is reported
  // through entriesChanged.
  return a.separator == b.separator && a.toggle == b.toggle && a.submenu == b.submenu;
}

// Properties as they arrived, with each D-Bus structure read into its value: a structure can be
// read only once, and an entry's properties are read again at each change.
QVariantMap readProperties(QVariantMap properties) {
  const QString shortcut = QStringLiteral("shortcut");
  if (auto it = properties.find(shortcut); it != properties.end() && it->canConvert<QDBusArgument>()) {
    MenuShortcut keys;
    it->value<QDBusArgument>() >> keys;
    *it = QVariant::fromValue(keys);
  }
  return properties;
}

// Builds the entry and its descendants depth first, and records each one's properties in
// `properties` on the way. The root is level 0, so entries at level 16 are still kept, but without
// their children.
BusMenuEntry entryOf(const MenuLayoutNode& node, int level, QHash<int, QVariantMap>& properties) {
  BusMenuEntry entry;
  entry.id = node.id;
  const QVariantMap read = readProperties(node.properties);
  properties.insert(node.id, read);
  applyProperties(entry, read);
  if (level >= deepestLevel) return entry;
  for (const QDBusVariant& child : node.children) {
    const QVariant value = child.variant();
    if (!value.canConvert<QDBusArgument>()) continue;
    MenuLayoutNode inner;
    value.value<QDBusArgument>() >> inner;
    entry.children.push_back(entryOf(inner, level + 1, properties));
  }
  // An entry with entries under it opens them, whatever it says.
  if (!entry.children.empty()) entry.submenu = true;
  return entry;
}

}  // namespace

BusMenuModel::BusMenuModel(QDBusConnection bus, QString service) : bus_(std::move(bus)), service_(std::move(service)) {
  registerStatusItemBusTypes();
}

BusMenuModel::~BusMenuModel() {
  // Destroying the watcher first means that no late answer can reach takeLayout.
  pendingLayout_.reset();
  hook(false);
}

void BusMenuModel::hook(bool on) {
  if (path_.isEmpty()) return;
  const auto change = [&](const char* signal, const char* slot) {
    if (on) {
      bus_.connect(service_, path_, menuInterface, QString::fromLatin1(signal), this, slot);
    } else {
      bus_.disconnect(service_, path_, menuInterface, QString::fromLatin1(signal), this, slot);
    }
  };
  change("LayoutUpdated", SLOT(onLayoutUpdated(QDBusMessage)));
  change("ItemsPropertiesUpdated", SLOT(onItemsPropertiesUpdated(QDBusMessage)));
}

void BusMenuModel::setPath(const QString& path) {
  // A path of "/" is treated as no menu, the same as an empty one.
  const QString wanted = path == QLatin1String("/") ? QString() : path;
  if (wanted == path_) return;
  pendingLayout_.reset();
  // The old signals must be disconnected while path_ still names the old menu, since hook() works
  // on path_; the new ones are connected after the assignment.
  hook(false);
  path_ = wanted;
  root_ = BusMenuEntry{};
  entries_.clear();
  properties_.clear();
  entries_.insert(0, &root_);
  hook(true);
  // Sent while the tree is still empty, so listeners drop the old menu's entries without waiting
  // for the new layout.
  emit layoutChanged();
  fetchLayout();
}

// The pointer leads into root_'s tree and holds only until the next layout or path replaces it.
const BusMenuEntry* BusMenuModel::find(int id) const { return entries_.value(id, nullptr); }

void BusMenuModel::fetchLayout() {
  if (path_.isEmpty()) return;
  // One call runs at a time. If three requests arrive while it is out, they set the same flag and
  // lead to a single further fetch once the answer is in.
  if (pendingLayout_) {
    layoutStale_ = true;
    return;
  }
  layoutStale_ = false;
  auto call = QDBusMessage::createMethodCall(service_, path_, menuInterface, QStringLiteral("GetLayout"));
  // Asks from the root (0), to unlimited depth (-1), for all properties (an empty list of names).
  call << 0 << -1 << QStringList();
  pendingLayout_ = std::make_unique<QDBusPendingCallWatcher>(bus_.asyncCall(call), nullptr);
  connect(pendingLayout_.get(), &QDBusPendingCallWatcher::finished, this, &BusMenuModel::takeLayout);
}

void BusMenuModel::takeLayout(QDBusPendingCallWatcher* reply) {
  // Owned by pendingLayout_ until here; it goes once this slot has returned.
  reply->deleteLater();
  (void)pendingLayout_.release();
  const QDBusMessage answer = reply->reply();
  // An error or an answer of another form leaves the present tree as it was.
  if (answer.type() == QDBusMessage::ReplyMessage && answer.arguments().size() == 2 &&
      answer.arguments().at(1).canConvert<QDBusArgument>()) {
    MenuLayoutNode node;
    answer.arguments().at(1).value<QDBusArgument>() >> node;
    properties_.clear();
    root_ = entryOf(node, 0, properties_);
    root_.id = 0;
    entries_.clear();
    // Indexing has to follow the assignment to root_, because the pointers must be to the entries
    // in their final place.
    reindex(root_);
    emit layoutChanged();
  }
  // Reached after a failed answer too. pendingLayout_ has been released by now; otherwise
  // fetchLayout would just set the flag again.
  if (layoutStale_) fetchLayout();
}

void BusMenuModel::reindex(BusMenuEntry& entry) {
  entries_.insert(entry.id, &entry);
  for (BusMenuEntry& child : entry.children) reindex(child);
}

void BusMenuModel::onLayoutUpdated(const QDBusMessage&) { fetchLayout(); }

void BusMenuModel::onItemsPropertiesUpdated(const QDBusMessage& message) {
  // The signature guarantees both arguments and their structure, so the reads below need no checks
  // of their own.
  if (message.signature() != QLatin1String("a(ia{sv})a(ias)")) return;
  MenuItemPropertiesList updated;
  MenuItemPropertyNamesList removed;
  message.arguments().at(0).value<QDBusArgument>() >> updated;
  message.arguments().at(1).value<QDBusArgument>() >> removed;
  QHash<int, QVariantMap> changes;
  const auto propertiesFor = [&](int id) -> QVariantMap& {
    // Each change starts from the stored properties, because the signal names just the ones that
    // differ. An id found in both lists gets one merged map and is applied once.
    if (!changes.contains(id)) changes.insert(id, properties_.value(id));
    return changes[id];
  };
  for (const MenuItemProperties& item : updated) {
    QVariantMap& properties = propertiesFor(item.id);
    const QVariantMap read = readProperties(item.properties);
    for (auto it = read.begin(); it != read.end(); ++it) properties.insert(it.key(), *it);
  }
  for (const MenuItemPropertyNames& item : removed) {
    QVariantMap& properties = propertiesFor(item.id);
    // A removed property falls back to its default when the entry is read again: an entry that
    // loses "enabled" = false becomes enabled.
    for (const QString& name : item.names) properties.remove(name);
  }
  QList<int> changed;
  bool reshaped = false;
  for (auto it = changes.begin(); it != changes.end(); ++it) {
    BusMenuEntry* entry = entries_.value(it.key(), nullptr);
    // Ids that are not in the current tree are passed over, and so is the root.
    if (!entry || it.key() == 0) continue;
    const QVariantMap& properties = *it;
    properties_.insert(it.key(), properties);
    BusMenuEntry before = *entry;
    applyProperties(*entry, properties);
    // applyProperties has just reset this from the properties alone. Without the same rule as in
    // entryOf, a parent that doesn't declare its submenu would seem to change shape at each
    // update.
    if (!entry->children.empty()) entry->submenu = true;
    if (!sameShape(before, *entry)) reshaped = true;
    if (before != *entry) changed << it.key();
  }
  // A rebuild covers the lesser changes as well, so just one of the two signals is sent.
  if (reshaped) {
    emit layoutChanged();
  } else if (!changed.isEmpty()) {
    // The hash gives the ids in no fixed order; sorting makes the list predictable.
    std::sort(changed.begin(), changed.end());
    emit entriesChanged(changed);
  }
}

void BusMenuModel::sendClicked(int id) {
  if (path_.isEmpty()) return;
  auto call = QDBusMessage::createMethodCall(service_, path_, menuInterface, QStringLiteral("Event"));
  // The protocol's Event takes the id, the event's name, a data variant, which is a plain 0 here,
  // and a time in seconds as an unsigned 32-bit number.
  call << id << QStringLiteral("clicked") << QVariant::fromValue(QDBusVariant(0))
       << static_cast<uint>(QDateTime::currentSecsSinceEpoch());
  // Not waited for: the menu has closed, and the program acts after answering.
  call.setAutoStartService(false);
  bus_.asyncCall(call);
}

void BusMenuModel::sendAboutToShow(int id) {
  if (path_.isEmpty()) return;
  auto call = QDBusMessage::createMethodCall(service_, path_, menuInterface, QStringLiteral("AboutToShow"));
  call << id;
  // If the program has gone, the bus must not start it again just to announce a menu.
  call.setAutoStartService(false);
  // Being a child of the model, the watcher goes with it if the answer is still outstanding.
  auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* reply) {
    reply->deleteLater();
    const QDBusPendingReply<bool> needsUpdate = *reply;
    // An error counts as no update needed, and the menu keeps the layout it has.
    if (!needsUpdate.isError() && needsUpdate.value()) fetchLayout();
  });
}

}  // namespace selenar
