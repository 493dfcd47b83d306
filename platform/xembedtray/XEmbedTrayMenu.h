#pragma once

#include <QHash>
#include <QObject>

#include <memory>
#include <vector>

#include "platform/xembedtray/BusMenuModel.h"

class QAction;
class QActionGroup;
class QMenu;

namespace selenar {

class MenuShortcutKeys;

// The Qt menu of a BusMenuModel: built again when the layout changes, its actions changed in
// place when entries change. Choosing an action sends "clicked" for its entry, and a menu about
// to open says so; the check marks stay as the model has them, since the owner of the menu
// decides what a click does to them. While the menu or a submenu is open, the entries' shortcut
// keys choose them.
class XEmbedTrayMenu final : public QObject {
  Q_OBJECT

 public:
  explicit XEmbedTrayMenu(BusMenuModel& model);
  ~XEmbedTrayMenu() override;

  QMenu* menu() const { return root_.get(); }
  // The action of the entry, or null.
  QAction* actionOf(int id) const { return actions_.value(id, nullptr); }

 private:
  void clear();
  void rebuild();
  void fill(QMenu& menu, const BusMenuEntry& entry);
  void update(const QList<int>& ids);
  void choose(int id);

  BusMenuModel& model_;
  std::unique_ptr<QMenu> root_;
  std::unique_ptr<MenuShortcutKeys> shortcutKeys_;
  QHash<int, QAction*> actions_;
  std::vector<std::unique_ptr<QAction>> ownedActions_;
  std::vector<std::unique_ptr<QActionGroup>> radioGroups_;
  std::vector<std::unique_ptr<QMenu>> submenus_;
};

}  // namespace selenar
