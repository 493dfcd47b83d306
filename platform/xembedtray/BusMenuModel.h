#pragma once

#include <QDBusConnection>
#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <memory>
#include <vector>

class QDBusMessage;
class QDBusPendingCallWatcher;

namespace selenar {

// One entry of a menu read over com.canonical.dbusmenu, in the form a Qt menu shows it.
struct BusMenuEntry {
  enum class Toggle { none, checkmark, radio };

  int id = 0;
  QString text;  // as a QAction's text: "&" marks the mnemonic, "&&" is an ampersand
  bool enabled = true;
  bool visible = true;
  bool separator = false;
  Toggle toggle = Toggle::none;
  bool checked = false;
  bool submenu = false;  // it opens `children`
  QKeySequence shortcut;
  std::vector<BusMenuEntry> children;

  friend bool operator==(const BusMenuEntry&, const BusMenuEntry&) = default;
};

// The menu another program exports over com.canonical.dbusmenu, read as a tree and kept current:
// the whole layout again after LayoutUpdated, the changed entries in place after
// ItemsPropertiesUpdated. Choosing an entry and opening a submenu are sent back without waiting
// for the answer.
class BusMenuModel final : public QObject {
  Q_OBJECT

 public:
  BusMenuModel(QDBusConnection bus, QString service);
  ~BusMenuModel() override;

  // Reads the menu at `path` from now on; an empty path, or "/", is no menu.
  void setPath(const QString& path);

  // The menu itself (id 0), its entries as children.
  const BusMenuEntry& root() const { return root_; }
  const BusMenuEntry* find(int id) const;

  // "clicked" for the entry, as when a person chose it.
  void sendClicked(int id);
  // The entry's submenu (or the menu itself, 0) is about to open.
  void sendAboutToShow(int id);

 signals:
  // The tree was read again: every entry may have changed, gone or come.
  void layoutChanged();
  // These entries changed where they are (text, enabled, visible, check mark, shortcut).
  void entriesChanged(const QList<int>& ids);

 private slots:
  void onLayoutUpdated(const QDBusMessage& message);
  void onItemsPropertiesUpdated(const QDBusMessage& message);

 private:
  void fetchLayout();
  void takeLayout(QDBusPendingCallWatcher* reply);
  void reindex(BusMenuEntry& entry);
  void hook(bool on);

  QDBusConnection bus_;
  QString service_;
  QString path_;
  BusMenuEntry root_;
  QHash<int, BusMenuEntry*> entries_;
  QHash<int, QVariantMap> properties_;  // each entry's properties as last read
  std::unique_ptr<QDBusPendingCallWatcher> pendingLayout_;
  bool layoutStale_ = false;  // changed again while it was being read
};

}  // namespace selenar
