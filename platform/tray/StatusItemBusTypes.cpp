/*
 * Converts the status item and menu structs to and from D-Bus arguments, and makes those
 * conversions known to Qt. The order of the fields between beginStructure and endStructure is the
 * wire format, so a reader has to take them in the order its writer puts them, and a change to one
 * needs the same change in the other. Lists such as IconPixmaps have no code here: Qt's own list
 * operators call these for each element.
 */
#include "platform/tray/StatusItemBusTypes.h"

#include <QDBusMetaType>

namespace selenar {

QDBusArgument& operator<<(QDBusArgument& argument, const IconPixmap& pixmap) {
  argument.beginStructure();
  argument << pixmap.width << pixmap.height << pixmap.argb;
  argument.endStructure();
  return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, IconPixmap& pixmap) {
  argument.beginStructure();
  argument >> pixmap.width >> pixmap.height >> pixmap.argb;
  argument.endStructure();
  return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const ItemToolTip& toolTip) {
  argument.beginStructure();
  // An empty picture list still goes out, as an empty array, so the structure keeps its four
  // fields.
  argument << toolTip.iconName << toolTip.pixmaps << toolTip.title << toolTip.description;
  argument.endStructure();
  return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, ItemToolTip& toolTip) {
  argument.beginStructure();
  argument >> toolTip.iconName >> toolTip.pixmaps >> toolTip.title >> toolTip.description;
  argument.endStructure();
  return argument;
}

// A D-Bus signature cannot contain itself, so the children are variants instead of nested
// structures, which lets a tree of any shape keep one signature.
QDBusArgument& operator<<(QDBusArgument& argument, const MenuLayoutNode& node) {
  argument.beginStructure();
  argument << node.id << node.properties;
  // An empty list still needs its element type: av.
  argument.beginArray(qMetaTypeId<QDBusVariant>());
  for (const QDBusVariant& child : node.children) argument << child;
  argument.endArray();
  argument.endStructure();
  return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, MenuLayoutNode& node) {
  argument.beginStructure();
  argument >> node.id >> node.properties;
  argument.beginArray();
  // Emptied first because the loop appends; a node read into twice would otherwise keep its old
  // children.
  node.children.clear();
  // Here atEnd() reports the end of the array opened above, not of the whole message.
  while (!argument.atEnd()) {
    QDBusVariant child;
    argument >> child;
    node.children << child;
  }
  argument.endArray();
  argument.endStructure();
  return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const MenuItemProperties& item) {
  argument.beginStructure();
  argument << item.id << item.properties;
  argument.endStructure();
  return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, MenuItemProperties& item) {
  argument.beginStructure();
  argument >> item.id >> item.properties;
  argument.endStructure();
  return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const MenuItemPropertyNames& item) {
  argument.beginStructure();
  argument << item.id << item.names;
  argument.endStructure();
  return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, MenuItemPropertyNames& item) {
  argument.beginStructure();
  argument >> item.id >> item.names;
  argument.endStructure();
  return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const MenuEvent& event) {
  argument.beginStructure();
  argument << event.id << event.eventId << event.data << event.timestamp;
  argument.endStructure();
  return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, MenuEvent& event) {
  argument.beginStructure();
  argument >> event.id >> event.eventId >> event.data >> event.timestamp;
  argument.endStructure();
  return argument;
}

// Has to run before a value of these types is sent or read, since Qt cannot marshal a type it has
// not been told of. C++ runs the initialiser of the static once, even when threads race to it.
void registerStatusItemBusTypes() {
  static const bool registered = [] {
    qDBusRegisterMetaType<IconPixmap>();
    qDBusRegisterMetaType<IconPixmaps>();
    qDBusRegisterMetaType<ItemToolTip>();
    qDBusRegisterMetaType<MenuLayoutNode>();
    qDBusRegisterMetaType<MenuItemProperties>();
    qDBusRegisterMetaType<MenuItemPropertiesList>();
    qDBusRegisterMetaType<MenuItemPropertyNames>();
    qDBusRegisterMetaType<MenuItemPropertyNamesList>();
    qDBusRegisterMetaType<MenuEvent>();
    qDBusRegisterMetaType<MenuEvents>();
    // Built from Qt's own string lists, so it needs no operators above, only the registration.
    qDBusRegisterMetaType<MenuShortcut>();
    return true;
  }();
  (void)registered;
}

}  // namespace selenar
