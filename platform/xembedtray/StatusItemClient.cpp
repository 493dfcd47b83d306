/*
 * Reads a status item over D-Bus and keeps the last known pictures, tooltip title and menu path.
 * One GetAll at construction fills them; later each change signal asks for its own property with
 * Get. Both kinds of answer end in take(), which stores a value and emits its signal only when it
 * differs from the one held. The answers come through the event loop, so an owner can still
 * connect to the signals right after constructing the client.
 */
#include "platform/xembedtray/StatusItemClient.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QtEndian>

namespace selenar {

namespace {

const QString itemInterface = QStringLiteral("org.kde.StatusNotifierItem");
const QString itemPath = QStringLiteral("/StatusNotifierItem");
const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");

// A picture larger than any tray draws is not one to keep.
constexpr int largestSide = 1024;

// A property's value as it arrived, inside a variant or not.
QVariant unwrapped(QVariant value) {
  // Get answers with a value still wrapped in a variant, while the map read from GetAll holds the
  // values already taken out; take() receives both.
  if (value.canConvert<QDBusVariant>()) value = value.value<QDBusVariant>().variant();
  return value;
}

}  // namespace

QImage imageOfIconPixmap(const IconPixmap& pixmap) {
  if (pixmap.width <= 0 || pixmap.height <= 0 || pixmap.width > largestSide || pixmap.height > largestSide) return {};
  // The loop below reads exactly this many bytes, so a shorter array would be read past its end. A
  // 22 x 22 picture needs 1936.
  if (pixmap.argb.size() != static_cast<qsizetype>(pixmap.width) * pixmap.height * 4) return {};
  QImage image(pixmap.width, pixmap.height, QImage::Format_ARGB32);
  if (image.isNull()) return {};
  const auto* in = reinterpret_cast<const uchar*>(pixmap.argb.constData());
  for (int y = 0; y < pixmap.height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    // The bytes FF 10 20 30 become 0xFF102030, the layout of QRgb, whatever the byte order of the
    // machine.
    for (int x = 0; x < pixmap.width; ++x, in += 4) line[x] = qFromBigEndian<quint32>(in);
  }
  return image;
}

StatusItemClient::StatusItemClient(QDBusConnection bus, QString service)
    : bus_(std::move(bus)),
      service_(std::move(service)),
      watcher_(std::make_unique<QDBusServiceWatcher>(service_, bus_, QDBusServiceWatcher::WatchForUnregistration)) {
  registerStatusItemBusTypes();
  connect(watcher_.get(), &QDBusServiceWatcher::serviceUnregistered, this, &StatusItemClient::gone);
  // Subscribed before the first read, so a change made while that read is under way still brings a
  // read of its own.
  hook(true);
  readAll();
}

// Answers still awaited are dropped with their watchers, which are children of this object.
StatusItemClient::~StatusItemClient() { hook(false); }

void StatusItemClient::hook(bool on) {
  // Disconnecting has to name the same service, path, interface, signal and slot as connecting
  // did, so both go through here.
  const auto change = [&](const char* signal, const char* slot) {
    if (on) {
      bus_.connect(service_, itemPath, itemInterface, QString::fromLatin1(signal), this, slot);
    } else {
      bus_.disconnect(service_, itemPath, itemInterface, QString::fromLatin1(signal), this, slot);
    }
  };
  change("NewIcon", SLOT(onNewIcon()));
  change("NewToolTip", SLOT(onNewToolTip()));
}

void StatusItemClient::readAll() {
  auto call = QDBusMessage::createMethodCall(service_, itemPath, propertiesInterface, QStringLiteral("GetAll"));
  call << itemInterface;
  // Reading must not make the bus start a program just to answer for a name that has left.
  call.setAutoStartService(false);
  auto* reply = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
  connect(reply, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* answer) {
    answer->deleteLater();
    const QDBusMessage message = answer->reply();
    // The signature is checked first because the extraction below relies on exactly one argument
    // that is a string-to-variant map.
    if (message.type() != QDBusMessage::ReplyMessage || message.signature() != QLatin1String("a{sv}")) {
      emit unreadable(message.type() == QDBusMessage::ErrorMessage ? message.errorMessage()
                                                                   : QStringLiteral("an answer of another form"));
      return;
    }
    QVariantMap properties;
    message.arguments().at(0).value<QDBusArgument>() >> properties;
    // The pictures come last: runXEmbedTray shows the icon with its first picture, and by then the
    // menu path and tooltip have been announced.
    for (const char* name : {"Menu", "ToolTip", "IconPixmap"}) {
      const QString property = QString::fromLatin1(name);
      if (properties.contains(property)) take(property, properties.value(property));
    }
  });
}

void StatusItemClient::read(const QString& property) {
  auto call = QDBusMessage::createMethodCall(service_, itemPath, propertiesInterface, QStringLiteral("Get"));
  call << itemInterface << property;
  call.setAutoStartService(false);
  auto* reply = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
  connect(reply, &QDBusPendingCallWatcher::finished, this, [this, property](QDBusPendingCallWatcher* answer) {
    answer->deleteLater();
    const QDBusMessage message = answer->reply();
    // An item that could not answer keeps what it showed.
    if (message.type() != QDBusMessage::ReplyMessage || message.arguments().size() != 1) return;
    take(property, message.arguments().at(0));
  });
}

void StatusItemClient::take(const QString& property, const QVariant& answer) {
  const QVariant value = unwrapped(answer);
  if (property == QLatin1String("IconPixmap")) {
    if (!value.canConvert<QDBusArgument>()) return;
    IconPixmaps pixmaps;
    value.value<QDBusArgument>() >> pixmaps;
    // The held list starts empty, so an empty first answer emits nothing either.
    if (pixmaps == pixmaps_) return;
    pixmaps_ = pixmaps;
    emit pixmapsChanged();
  } else if (property == QLatin1String("ToolTip")) {
    if (!value.canConvert<QDBusArgument>()) return;
    ItemToolTip toolTip;
    value.value<QDBusArgument>() >> toolTip;
    if (toolTip.title == toolTipTitle_) return;
    toolTipTitle_ = toolTip.title;
    emit toolTipChanged();
  } else if (property == QLatin1String("Menu")) {
    // A value of another type gives an empty path, which BusMenuModel::setPath takes as no menu.
    const QString path = value.value<QDBusObjectPath>().path();
    if (path == menuPath_) return;
    menuPath_ = path;
    emit menuPathChanged();
  }
}

void StatusItemClient::onNewIcon() { read(QStringLiteral("IconPixmap")); }

void StatusItemClient::onNewToolTip() { read(QStringLiteral("ToolTip")); }

}  // namespace selenar
