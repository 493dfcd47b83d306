#pragma once

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QImage>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <chrono>
#include <optional>

namespace selenar::e2e {

// One entry of an exported menu (com.canonical.dbusmenu), with its submenu.
struct MenuNode {
  int id = 0;
  QVariantMap properties;
  QList<MenuNode> children;

  QString label() const { return properties.value("label").toString(); }
  bool isSeparator() const { return properties.value("type").toString() == "separator"; }
  // The protocol's defaults apply to properties an exporter leaves out.
  bool isEnabled() const { return properties.value("enabled", true).toBool(); }
  bool isVisible() const { return properties.value("visible", true).toBool(); }
  QString toggleType() const { return properties.value("toggle-type").toString(); }
  int toggleState() const { return properties.value("toggle-state", -1).toInt(); }
  // [["Control", "Q"]] as {{"Control", "Q"}}.
  QList<QStringList> shortcut() const;

  // The direct child labelled `label`, if any.
  const MenuNode* child(const QString& label) const;
};

// The ToolTip property of an item: (icon name, icon pixmaps, title, description).
struct ToolTip {
  QString iconName;
  QString title;
  QString description;
};

// Reads a StatusNotifierItem and its menu over the bus, as a panel does, and clicks entries.
class StatusItemReader {
 public:
  StatusItemReader(QDBusConnection connection, QString service, QString path = "/StatusNotifierItem");

  std::optional<ToolTip> toolTip() const;
  // IconPixmap, each image converted from ARGB32 in network byte order.
  QList<QImage> iconPixmaps() const;
  // The largest of iconPixmaps(); a null image when there is none.
  QImage largestIcon() const;
  std::optional<QString> menuPath() const;
  // The whole menu tree; the root's children are the top-level entries.
  std::optional<MenuNode> menu() const;
  // Sends the "clicked" event for the entry, as a panel does when the user chooses it.
  bool click(int id) const;
  // Calls Activate(x, y), as a panel does on a left click; true when it was answered without an error.
  bool activate(int x, int y) const;

  // Any property of org.kde.StatusNotifierItem.
  QVariant property(const QString& name) const;
  // Calls a method of org.kde.StatusNotifierItem; true when it was answered without an error.
  bool call(const QString& method, const QVariantList& arguments) const;

  // Calls a method of the item's com.canonical.dbusmenu, as a panel does, and gives the reply
  // (an error reply too; one of kind NoReply when none came within `deadline`).
  QDBusMessage callMenu(const QString& method, const QVariantList& arguments,
                        std::chrono::milliseconds deadline = std::chrono::seconds(5)) const;
  // GetLayout from `parent` down `depth` levels (-1: all) with only the named properties (none:
  // all); the layout's revision beside it.
  struct Layout {
    uint revision = 0;
    MenuNode root;
  };
  std::optional<Layout> layout(int parent, int depth, const QStringList& propertyNames = {}) const;

 private:
  QDBusConnection connection_;
  QString service_;
  QString path_;
};

// (ia{sv}) entries of a dbusmenu reply or signal, read into nodes without children.
QList<MenuNode> readMenuItemProperties(const QDBusArgument& argument);

// The menu's ItemsPropertiesUpdated and LayoutUpdated signals as a panel receives them, in order.
class MenuSignals final : public QObject {
  Q_OBJECT

 public:
  MenuSignals(QDBusConnection connection, QString service, QString path);
  ~MenuSignals() override;

  struct PropertiesUpdate {
    QList<MenuNode> updated;
    QList<std::pair<int, QStringList>> removed;
  };
  QList<PropertiesUpdate> propertiesUpdates() const { return updates_; }
  QList<uint> layoutRevisions() const { return revisions_; }

 private slots:
  void onPropertiesUpdated(const QDBusMessage& message);
  void onLayoutUpdated(const QDBusMessage& message);

 private:
  QDBusConnection connection_;
  QString service_;
  QString path_;
  QList<PropertiesUpdate> updates_;
  QList<uint> revisions_;
};

// The share of inked pixels (alpha ≥ 0.6, so the faint outline does not count) inside the
// disk of `radius` (in pixels) around the centre, and the horizontal centre of the ink in units
// of the radius (-1 left edge, +1 right edge), and the ink's mean colour.
struct InkMeasure {
  double inkedShare = 0;
  double centroidX = 0;
  QColor meanColor;
  int inkedPixels = 0;
};
InkMeasure measureInk(const QImage& image, double radiusFraction);

}  // namespace selenar::e2e
