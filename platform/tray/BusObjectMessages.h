#pragma once

#include <QDBusMessage>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

namespace selenar {

// The answers an object on the bus gives whatever its interface: introspection, properties,
// the errors for a call it cannot take, and its signals.

inline const QString introspectableInterface = QStringLiteral("org.freedesktop.DBus.Introspectable");
inline const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");

// A whole introspection document around the object's own interfaces, with the standard ones.
QString introspectionDocument(const QString& interfacesXml);

QDBusMessage unknownMethod(const QDBusMessage& call);
QDBusMessage wrongArguments(const QDBusMessage& call);
QDBusMessage unknownItem(const QDBusMessage& call, int id);

// Get, GetAll and Set of org.freedesktop.DBus.Properties over the interface's read-only `values`.
QDBusMessage propertiesAnswer(const QDBusMessage& call, const QString& interface, const QVariantMap& values);

QDBusMessage signalOf(const QString& path, const QString& interface, const QString& name,
                      const QVariantList& arguments);

// An ai argument, however it arrived.
QList<int> intList(const QVariant& argument);

}  // namespace selenar
