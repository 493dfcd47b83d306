#pragma once

#include <QDBusConnection>
#include <QDBusVirtualObject>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QVariantMap>

#include <vector>

class QAction;

namespace selenar {

class Menu;

// A menu exported over com.canonical.dbusmenu, for a panel that draws it itself. Every entry
// of the menu and of its submenus has a number for its life (the menu itself is 0); a change of
// an entry's title, check mark, enabled state or visibility is announced once, with the
// entries changed at the same time. Choosing an entry over the bus acts as a click on it would,
// after the answer has gone out, so that a panel is never held up by what the entry does.
class BusMenuExport final : public QDBusVirtualObject {
  Q_OBJECT

 public:
  // Exports at `path` on `bus`; the menu comes with setMenu.
  BusMenuExport(QDBusConnection bus, QString path);
  ~BusMenuExport() override;

  bool isExported() const { return exported_; }

  // The entries shown from now on; null for none. The menu must outlive the export or be
  // replaced first.
  void setMenu(const Menu* menu);

  QString introspect(const QString& path) const override;
  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

 private:
  struct Entry {
    int id;
    int parent;
    QPointer<QAction> action;  // null for the menu itself
    bool opensSubmenu;
    std::vector<int> children;
    QVariantMap properties;  // as last announced
  };

  void addEntries(const Menu& menu, int parent);
  QVariantMap propertiesOf(const Entry& entry) const;
  const Entry* find(int id) const;
  // `cut` collects the submenu entries whose children `depth` left out.
  QVariant layoutOf(const Entry& entry, int depth, const QStringList& names, std::vector<int>* cut = nullptr) const;
  void scheduleAnnouncement(int id);
  void announceChanges();

  void answerGetLayout(const QDBusMessage& message, const QDBusConnection& connection);
  void answerGetGroupProperties(const QDBusMessage& message, const QDBusConnection& connection) const;
  void answerGetProperty(const QDBusMessage& message, const QDBusConnection& connection) const;
  void answerEvent(const QDBusMessage& message, const QDBusConnection& connection);
  void answerEventGroup(const QDBusMessage& message, const QDBusConnection& connection);
  void answerAboutToShow(const QDBusMessage& message, const QDBusConnection& connection) const;
  void answerAboutToShowGroup(const QDBusMessage& message, const QDBusConnection& connection) const;
  void answerProperties(const QDBusMessage& message, const QDBusConnection& connection) const;
  // Whether an event for the entry was taken: the entry exists.
  bool takeEvent(int id, const QString& eventId);

  QDBusConnection bus_;
  QString path_;
  bool exported_ = false;
  std::vector<Entry> entries_;  // by id
  QHash<QAction*, int> ids_;
  QSet<int> changed_;
  bool announcementScheduled_ = false;
  uint revision_ = 1;
  // The submenus each panel (by its bus name) was told to fetch, for the current revision.
  QSet<QString> submenusAnnounced_;
};

}  // namespace selenar
