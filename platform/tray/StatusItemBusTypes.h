#pragma once

#include <QByteArray>
#include <QDBusArgument>
#include <QDBusVariant>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace selenar {

// The values a status item and its menu carry over the bus, each with its D-Bus signature.

// (iiay): one picture, ARGB32 in network byte order, row by row.
struct IconPixmap {
  int width = 0;
  int height = 0;
  QByteArray argb;
  friend bool operator==(const IconPixmap&, const IconPixmap&) = default;
};
using IconPixmaps = QList<IconPixmap>;

// (sa(iiay)ss): icon name, icon pictures, title, description.
struct ItemToolTip {
  QString iconName;
  IconPixmaps pixmaps;
  QString title;
  QString description;
};

// (ia{sv}av): a menu entry with its properties and, each in a variant, its children.
struct MenuLayoutNode {
  int id = 0;
  QVariantMap properties;
  QList<QDBusVariant> children;
};

// (ia{sv}): an entry's properties; a(ias): the properties it no longer has.
struct MenuItemProperties {
  int id = 0;
  QVariantMap properties;
};
using MenuItemPropertiesList = QList<MenuItemProperties>;
struct MenuItemPropertyNames {
  int id = 0;
  QStringList names;
};
using MenuItemPropertyNamesList = QList<MenuItemPropertyNames>;

// (isvu): one event of a group sent to the menu.
struct MenuEvent {
  int id = 0;
  QString eventId;
  QDBusVariant data;
  uint timestamp = 0;
};
using MenuEvents = QList<MenuEvent>;

// aas: key combinations, each a list of modifiers and the key ([["Control", "q"]]).
using MenuShortcut = QList<QStringList>;

QDBusArgument& operator<<(QDBusArgument& argument, const IconPixmap& pixmap);
const QDBusArgument& operator>>(const QDBusArgument& argument, IconPixmap& pixmap);
QDBusArgument& operator<<(QDBusArgument& argument, const ItemToolTip& toolTip);
const QDBusArgument& operator>>(const QDBusArgument& argument, ItemToolTip& toolTip);
QDBusArgument& operator<<(QDBusArgument& argument, const MenuLayoutNode& node);
const QDBusArgument& operator>>(const QDBusArgument& argument, MenuLayoutNode& node);
QDBusArgument& operator<<(QDBusArgument& argument, const MenuItemProperties& item);
const QDBusArgument& operator>>(const QDBusArgument& argument, MenuItemProperties& item);
QDBusArgument& operator<<(QDBusArgument& argument, const MenuItemPropertyNames& item);
const QDBusArgument& operator>>(const QDBusArgument& argument, MenuItemPropertyNames& item);
QDBusArgument& operator<<(QDBusArgument& argument, const MenuEvent& event);
const QDBusArgument& operator>>(const QDBusArgument& argument, MenuEvent& event);

// Makes the types above known to Qt's D-Bus marshalling; safe to call more than once.
void registerStatusItemBusTypes();

}  // namespace selenar

Q_DECLARE_METATYPE(selenar::IconPixmap)
Q_DECLARE_METATYPE(selenar::ItemToolTip)
Q_DECLARE_METATYPE(selenar::MenuLayoutNode)
Q_DECLARE_METATYPE(selenar::MenuItemProperties)
Q_DECLARE_METATYPE(selenar::MenuItemPropertyNames)
Q_DECLARE_METATYPE(selenar::MenuEvent)
