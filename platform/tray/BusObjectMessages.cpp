/*
 * Builds the messages needed by objects that answer D-Bus calls by hand: the introspection text,
 * error replies, property answers and signals. Nothing is sent here; the caller sends what it gets
 * back. Replies are made from the call they answer, which ties them to its sender and serial
 * number.
 */
#include "platform/tray/BusObjectMessages.h"

#include <QDBusArgument>
#include <QDBusError>
#include <QDBusVariant>

namespace selenar {

// Expects complete interface elements and sets them beside the two standard interfaces inside one
// node. An object that hands this out must also answer the Properties calls it declares, for which
// propertiesAnswer() serves.
QString introspectionDocument(const QString& interfacesXml) {
  return QStringLiteral(
             "<!DOCTYPE node PUBLIC \"-//freedesktop//DTD D-BUS Object Introspection 1.0//EN\"\n"
             " \"http://www.freedesktop.org/standards/dbus/1.0/introspect.dtd\">\n"
             "<node>\n"
             "  <interface name=\"org.freedesktop.DBus.Introspectable\">\n"
             "    <method name=\"Introspect\"><arg name=\"xml_data\" type=\"s\" direction=\"out\"/></method>\n"
             "  </interface>\n"
             "  <interface name=\"org.freedesktop.DBus.Properties\">\n"
             "    <method name=\"Get\"><arg name=\"interface_name\" type=\"s\" direction=\"in\"/>"
             "<arg name=\"property_name\" type=\"s\" direction=\"in\"/><arg name=\"value\" type=\"v\" "
             "direction=\"out\"/></method>\n"
             "    <method name=\"GetAll\"><arg name=\"interface_name\" type=\"s\" direction=\"in\"/>"
             "<arg name=\"values\" type=\"a{sv}\" direction=\"out\"/></method>\n"
             "    <method name=\"Set\"><arg name=\"interface_name\" type=\"s\" direction=\"in\"/>"
             "<arg name=\"property_name\" type=\"s\" direction=\"in\"/><arg name=\"value\" type=\"v\" "
             "direction=\"in\"/></method>\n"
             "    <signal name=\"PropertiesChanged\"><arg name=\"interface_name\" type=\"s\"/>"
             "<arg name=\"changed_properties\" type=\"a{sv}\"/><arg name=\"invalidated_properties\" "
             "type=\"as\"/></signal>\n"
             "  </interface>\n") +
         interfacesXml + QStringLiteral("</node>\n");
}

QDBusMessage unknownMethod(const QDBusMessage& call) {
  return call.createErrorReply(QDBusError::UnknownMethod,
                               QStringLiteral("No method \"%1\" of \"%2\" here").arg(call.member(), call.interface()));
}

// Names the signature received: a GetLayout call with two numbers is told that it does not take
// "ii".
QDBusMessage wrongArguments(const QDBusMessage& call) {
  return call.createErrorReply(
      QDBusError::InvalidArgs,
      QStringLiteral("\"%1\" does not take the arguments \"%2\"").arg(call.member(), call.signature()));
}

QDBusMessage unknownItem(const QDBusMessage& call, int id) {
  return call.createErrorReply(QDBusError::InvalidArgs, QStringLiteral("No menu item %1").arg(id));
}

QDBusMessage propertiesAnswer(const QDBusMessage& call, const QString& interface, const QVariantMap& values) {
  const QVariantList arguments = call.arguments();
  const QString& member = call.member();
  // An empty interface name counts as a match too. For a foreign interface Get is an error, while
  // GetAll gives an empty map.
  const bool ours = !arguments.isEmpty() &&
                    (arguments.at(0).toString() == interface || arguments.at(0).toString().isEmpty());
  // The signature is tested before at(1) is read, since a call may carry fewer arguments. A Get or
  // GetAll of another shape falls through to unknownMethod().
  if (member == QLatin1String("Get") && call.signature() == QLatin1String("ss")) {
    const QString name = arguments.at(1).toString();
    if (!ours || !values.contains(name)) {
      return call.createErrorReply(QDBusError::UnknownProperty, QStringLiteral("No property \"%1\" here").arg(name));
    }
    return call.createReply(QVariant::fromValue(QDBusVariant(values.value(name))));
  }
  if (member == QLatin1String("GetAll") && call.signature() == QLatin1String("s")) {
    return call.createReply(QVariant::fromValue(ours ? values : QVariantMap()));
  }
  if (member == QLatin1String("Set")) {
    return call.createErrorReply(QDBusError::PropertyReadOnly, QStringLiteral("The properties here are read-only"));
  }
  return unknownMethod(call);
}

// The signal names no receiver, so it reaches every client that listens for it.
QDBusMessage signalOf(const QString& path, const QString& interface, const QString& name,
                      const QVariantList& arguments) {
  QDBusMessage signal = QDBusMessage::createSignal(path, interface, name);
  signal.setArguments(arguments);
  return signal;
}

// An array from a message may still be packed in a QDBusArgument or already be a QList<int>; both
// are read. A variant that cannot be converted gives an empty list.
QList<int> intList(const QVariant& argument) {
  if (argument.userType() == qMetaTypeId<QDBusArgument>()) {
    QList<int> values;
    argument.value<QDBusArgument>() >> values;
    return values;
  }
  return argument.value<QList<int>>();
}

}  // namespace selenar
