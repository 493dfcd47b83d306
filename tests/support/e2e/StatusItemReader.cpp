/*
 * Plays the panel's side of a status item over D-Bus: it reads the item's properties, fetches and
 * decodes its menu, sends clicks and collects the menu's change signals. Menu calls first ask the
 * item for its menu path, so they see the path it names at that moment. Calls block until a reply
 * or a timeout, and the readers turn a failed call into an empty result. The read helpers consume
 * a QDBusArgument in order, so each has to take its fields exactly as the sender laid them out.
 * Separately, ink measurement reduces an icon to a few numbers that a test can compare.
 */
#include "tests/support/e2e/StatusItemReader.h"

#include <QDBusArgument>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDateTime>

#include <cmath>

namespace selenar::e2e {

namespace {

const QString itemInterface = QStringLiteral("org.kde.StatusNotifierItem");
const QString menuInterface = QStringLiteral("com.canonical.dbusmenu");
constexpr int callTimeoutMs = 5000;

QImage readPixmap(const QDBusArgument& argument) {
  int width = 0;
  int height = 0;
  QByteArray bytes;
  argument.beginStructure();
  argument >> width >> height >> bytes;
  argument.endStructure();
  // The structure is already closed here, so a rejected pixmap leaves the argument ready for the
  // next one. A 22 by 22 image needs exactly 1936 bytes; any other count gives a null image.
  if (width <= 0 || height <= 0 || bytes.size() != width * height * 4) return {};
  QImage image(width, height, QImage::Format_ARGB32);
  const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const uchar* p = data + 4 * (y * width + x);
      // Alpha comes first in network order, so the bytes 255, 200, 0, 0 are an opaque red. Going
      // byte by byte gives the same result whatever the machine's own byte order.
      image.setPixel(x, y, qRgba(p[1], p[2], p[3], p[0]));
    }
  }
  return image;
}

QList<QImage> readPixmaps(const QDBusArgument& argument) {
  QList<QImage> images;
  argument.beginArray();
  while (!argument.atEnd()) images << readPixmap(argument);
  argument.endArray();
  return images;
}

// A QDBusArgument of a{sv} into a map of plain values.
QVariantMap readProperties(const QDBusArgument& argument) {
  QVariantMap map;
  argument.beginMap();
  while (!argument.atEnd()) {
    QString key;
    QDBusVariant value;
    argument.beginMapEntry();
    argument >> key >> value;
    argument.endMapEntry();
    QVariant v = value.variant();
    // Qt leaves nested types it does not know packed in a QDBusArgument. Such a value is read here
    // as an array of string arrays, so that later code finds a plain list.
    if (v.userType() == qMetaTypeId<QDBusArgument>()) {
      // shortcut: aas
      const auto nested = v.value<QDBusArgument>();
      QList<QVariant> outer;
      nested.beginArray();
      while (!nested.atEnd()) {
        QStringList keys;
        nested >> keys;
        // Goes in as a single element, which keeps the key combinations apart.
        outer << keys;
      }
      nested.endArray();
      v = outer;
    }
    map.insert(key, v);
  }
  argument.endMap();
  return map;
}

// Reads one (ia{sv}av) node. Each child is wrapped in a variant of its own, so it is unwrapped and
// read by the same function; an entry without children has an empty array, which ends the
// recursion.
MenuNode readNode(const QDBusArgument& argument) {
  MenuNode node;
  argument.beginStructure();
  argument >> node.id;
  node.properties = readProperties(argument);
  argument.beginArray();
  while (!argument.atEnd()) {
    QDBusVariant child;
    argument >> child;
    node.children << readNode(child.variant().value<QDBusArgument>());
  }
  argument.endArray();
  argument.endStructure();
  return node;
}

}  // namespace

QList<QStringList> MenuNode::shortcut() const {
  QList<QStringList> keys;
  for (const auto& combination : properties.value("shortcut").toList()) keys << combination.toStringList();
  return keys;
}

// The pointer leads into this node's own list, so it holds only while the node lives and its
// children stay unchanged. Of several equal labels the first wins.
const MenuNode* MenuNode::child(const QString& wanted) const {
  for (const auto& node : children) {
    if (node.label() == wanted) return &node;
  }
  return nullptr;
}

StatusItemReader::StatusItemReader(QDBusConnection connection, QString service, QString path)
    : connection_(std::move(connection)), service_(std::move(service)), path_(std::move(path)) {}

// A failed or empty reply gives an invalid QVariant, which the callers recognise by its type.
QVariant StatusItemReader::property(const QString& name) const {
  auto call = QDBusMessage::createMethodCall(service_, path_, "org.freedesktop.DBus.Properties", "Get");
  call << itemInterface << name;
  const auto reply = connection_.call(call, QDBus::Block, callTimeoutMs);
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return {};
  return reply.arguments().first().value<QDBusVariant>().variant();
}

std::optional<ToolTip> StatusItemReader::toolTip() const {
  const QVariant value = property("ToolTip");
  if (value.userType() != qMetaTypeId<QDBusArgument>()) return std::nullopt;
  const auto argument = value.value<QDBusArgument>();
  ToolTip tip;
  argument.beginStructure();
  argument >> tip.iconName;
  // The images are dropped, but reading them moves the argument on to the title.
  readPixmaps(argument);
  argument >> tip.title >> tip.description;
  argument.endStructure();
  return tip;
}

QList<QImage> StatusItemReader::iconPixmaps() const {
  const QVariant value = property("IconPixmap");
  if (value.userType() != qMetaTypeId<QDBusArgument>()) return {};
  return readPixmaps(value.value<QDBusArgument>());
}

QImage StatusItemReader::largestIcon() const {
  QImage largest;
  for (const auto& image : iconPixmaps()) {
    // The null image has width 0, so the first real one replaces it; among equal widths the
    // earlier stays.
    if (image.width() > largest.width()) largest = image;
  }
  return largest;
}

std::optional<QString> StatusItemReader::menuPath() const {
  const QVariant value = property("Menu");
  if (!value.canConvert<QDBusObjectPath>()) return std::nullopt;
  return value.value<QDBusObjectPath>().path();
}

std::optional<MenuNode> StatusItemReader::menu() const {
  const auto path = menuPath();
  if (!path) return std::nullopt;
  auto call = QDBusMessage::createMethodCall(service_, *path, menuInterface, "GetLayout");
  // Entry 0 is the root, -1 asks for all levels and the empty list for all properties. The answer
  // holds the revision and then the root node, of which only the node is used.
  call << 0 << -1 << QStringList();
  const auto reply = connection_.call(call, QDBus::Block, callTimeoutMs);
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 2) return std::nullopt;
  return readNode(reply.arguments().at(1).value<QDBusArgument>());
}

bool StatusItemReader::click(int id) const {
  const auto path = menuPath();
  if (!path) return false;
  auto call = QDBusMessage::createMethodCall(service_, *path, menuInterface, "Event");
  // Event expects the types isvu, so the data has to travel as a variant and the time as an
  // unsigned number; a plain int would change the signature.
  call << id << QStringLiteral("clicked") << QVariant::fromValue(QDBusVariant(0))
       << static_cast<uint>(QDateTime::currentSecsSinceEpoch());
  const auto reply = connection_.call(call, QDBus::Block, callTimeoutMs);
  return reply.type() == QDBusMessage::ReplyMessage;
}

bool StatusItemReader::call(const QString& method, const QVariantList& arguments) const {
  auto message = QDBusMessage::createMethodCall(service_, path_, itemInterface, method);
  message.setArguments(arguments);
  return connection_.call(message, QDBus::Block, callTimeoutMs).type() == QDBusMessage::ReplyMessage;
}

QDBusMessage StatusItemReader::callMenu(const QString& method, const QVariantList& arguments,
                                        std::chrono::milliseconds deadline) const {
  const auto path = menuPath();
  // Shaped like an error reply from the bus, so a caller has only the message type to check.
  if (!path) return QDBusMessage::createError(QDBusError::UnknownObject, "the item names no menu");
  auto message = QDBusMessage::createMethodCall(service_, *path, menuInterface, method);
  message.setArguments(arguments);
  return connection_.call(message, QDBus::Block, static_cast<int>(deadline.count()));
}

std::optional<StatusItemReader::Layout> StatusItemReader::layout(int parent, int depth,
                                                                 const QStringList& names) const {
  const auto reply = callMenu("GetLayout", {parent, depth, names});
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 2) return std::nullopt;
  return Layout{reply.arguments().at(0).toUInt(), readNode(reply.arguments().at(1).value<QDBusArgument>())};
}

bool StatusItemReader::activate(int x, int y) const {
  auto call = QDBusMessage::createMethodCall(service_, path_, "org.kde.StatusNotifierItem", "Activate");
  call << x << y;
  return connection_.call(call, QDBus::Block, callTimeoutMs).type() == QDBusMessage::ReplyMessage;
}

// Takes the same id and property map as a layout node but no child array, which is why readNode
// cannot read these entries.
QList<MenuNode> readMenuItemProperties(const QDBusArgument& argument) {
  QList<MenuNode> items;
  argument.beginArray();
  while (!argument.atEnd()) {
    MenuNode node;
    argument.beginStructure();
    argument >> node.id;
    node.properties = readProperties(argument);
    argument.endStructure();
    items << node;
  }
  argument.endArray();
  return items;
}

// Qt delivers these signals through the event loop of this object's thread, so the lists grow only
// while that loop runs. Signals sent before construction are not seen.
MenuSignals::MenuSignals(QDBusConnection connection, QString service, QString path)
    : connection_(std::move(connection)), service_(std::move(service)), path_(std::move(path)) {
  connection_.connect(service_, path_, menuInterface, "ItemsPropertiesUpdated", this,
                      SLOT(onPropertiesUpdated(QDBusMessage)));
  connection_.connect(service_, path_, menuInterface, "LayoutUpdated", this, SLOT(onLayoutUpdated(QDBusMessage)));
}

MenuSignals::~MenuSignals() {
  // The hooks leave the connection before it may be closed.
  connection_.disconnect(service_, path_, menuInterface, "ItemsPropertiesUpdated", this,
                         SLOT(onPropertiesUpdated(QDBusMessage)));
  connection_.disconnect(service_, path_, menuInterface, "LayoutUpdated", this, SLOT(onLayoutUpdated(QDBusMessage)));
}

void MenuSignals::onPropertiesUpdated(const QDBusMessage& message) {
  // The two arguments are the changed entries with their new values and the entries with the names
  // of properties they lost; any other count is ignored.
  if (message.arguments().size() != 2) return;
  PropertiesUpdate update;
  update.updated = readMenuItemProperties(message.arguments().at(0).value<QDBusArgument>());
  const auto removed = message.arguments().at(1).value<QDBusArgument>();
  removed.beginArray();
  while (!removed.atEnd()) {
    int id = 0;
    QStringList names;
    removed.beginStructure();
    removed >> id >> names;
    removed.endStructure();
    update.removed.append({id, names});
  }
  removed.endArray();
  updates_ << update;
}

void MenuSignals::onLayoutUpdated(const QDBusMessage& message) {
  // The first argument is the new revision; the rest of the signal is not kept.
  if (!message.arguments().isEmpty()) revisions_ << message.arguments().at(0).toUInt();
}

InkMeasure measureInk(const QImage& image, double radiusFraction) {
  InkMeasure measure;
  if (image.isNull()) return measure;
  const double centreX = image.width() / 2.0;
  const double centreY = image.height() / 2.0;
  // Scaling with the width lets one fraction cover the same part of an icon at any size: 0.5 of 22
  // pixels gives a radius of 11.
  const double radius = radiusFraction * image.width();
  int inDisk = 0;
  double sumX = 0, red = 0, green = 0, blue = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // Half a pixel is added to measure from the pixel's centre: at width 22, x = 0 gives -10.5
      // and x = 21 gives +10.5, so a symmetric drawing balances at 0.
      const double dx = x + 0.5 - centreX;
      const double dy = y + 0.5 - centreY;
      if (std::hypot(dx, dy) > radius) continue;
      ++inDisk;
      const QColor pixel = image.pixelColor(x, y);
      // A fainter pixel, say alpha 128 (about 0.5), has already been counted in the disk, so it
      // lowers the share without adding ink.
      if (pixel.alphaF() < 0.6) continue;
      ++measure.inkedPixels;
      // Dividing by the radius makes the result independent of size: -10.5 at radius 11 adds about
      // -0.95.
      sumX += dx / radius;
      red += pixel.redF();
      green += pixel.greenF();
      blue += pixel.blueF();
    }
  }
  if (inDisk > 0) measure.inkedShare = static_cast<double>(measure.inkedPixels) / inDisk;
  // Without ink there is nothing to average, so the centre stays 0 and the colour stays an invalid
  // QColor.
  if (measure.inkedPixels > 0) {
    const double n = measure.inkedPixels;
    measure.centroidX = sumX / n;
    measure.meanColor = QColor::fromRgbF(static_cast<float>(red / n), static_cast<float>(green / n),
                                         static_cast<float>(blue / n));
  }
  return measure;
}

}  // namespace selenar::e2e
