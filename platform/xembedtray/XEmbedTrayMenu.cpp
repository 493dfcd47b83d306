#include "platform/xembedtray/XEmbedTrayMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>

namespace selenar {

// Qt matches an action's shortcut only through a window the action belongs to, and a menu
// popped up by itself belongs to none: while it is open, Ctrl+Q would do nothing. This filter
// on the menu and its submenus chooses the entry whose shortcut key was pressed.
class MenuShortcutKeys final : public QObject {
 public:
  explicit MenuShortcutKeys(QMenu& root) : root_(root) {}

  void watch(QMenu& menu) { menu.installEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    QAction* chosen = find(root_, QKeySequence(key->keyCombination()));
    if (!chosen) return false;
    // As a click would: the open menus close first, then the entry acts.
    for (int open = 0; open < 8 && QApplication::activePopupWidget(); ++open)
      QApplication::activePopupWidget()->close();
    chosen->trigger();
    return true;
  }

 private:
  static QAction* find(const QMenu& menu, const QKeySequence& pressed) {
    for (QAction* action : menu.actions()) {
      if (!action->isEnabled() || !action->isVisible()) continue;
      if (!action->shortcut().isEmpty() && action->shortcut() == pressed) return action;
      if (action->menu()) {
        if (QAction* inside = find(*action->menu(), pressed)) return inside;
      }
    }
    return nullptr;
  }

  QMenu& root_;
};

namespace {

void show(QAction& action, const BusMenuEntry& entry) {
  action.setText(entry.text);
  action.setEnabled(entry.enabled);
  action.setVisible(entry.visible);
  if (entry.toggle != BusMenuEntry::Toggle::none) action.setChecked(entry.checked);
  if (action.shortcut() != entry.shortcut) action.setShortcut(entry.shortcut);
}

}  // namespace

XEmbedTrayMenu::XEmbedTrayMenu(BusMenuModel& model)
    : model_(model), root_(std::make_unique<QMenu>()), shortcutKeys_(std::make_unique<MenuShortcutKeys>(*root_)) {
  shortcutKeys_->watch(*root_);
  connect(root_.get(), &QMenu::aboutToShow, this, [this] { model_.sendAboutToShow(0); });
  connect(&model_, &BusMenuModel::layoutChanged, this, &XEmbedTrayMenu::rebuild);
  connect(&model_, &BusMenuModel::entriesChanged, this, &XEmbedTrayMenu::update);
  rebuild();
}

XEmbedTrayMenu::~XEmbedTrayMenu() { clear(); }

void XEmbedTrayMenu::clear() {
  // The entries leave the menus and their radio groups before the menus and groups go.
  root_->clear();
  actions_.clear();
  ownedActions_.clear();
  submenus_.clear();
  radioGroups_.clear();
}

void XEmbedTrayMenu::rebuild() {
  clear();
  fill(*root_, model_.root());
}

void XEmbedTrayMenu::fill(QMenu& menu, const BusMenuEntry& entry) {
  QActionGroup* radioRun = nullptr;
  for (const BusMenuEntry& child : entry.children) {
    QAction* action = nullptr;
    if (child.submenu) {
      auto& submenu = *submenus_.emplace_back(std::make_unique<QMenu>());
      shortcutKeys_->watch(submenu);
      const int id = child.id;
      connect(&submenu, &QMenu::aboutToShow, this, [this, id] { model_.sendAboutToShow(id); });
      fill(submenu, child);
      action = submenu.menuAction();
    } else {
      action = ownedActions_.emplace_back(std::make_unique<QAction>()).get();
      action->setSeparator(child.separator);
      // The shortcut is drawn beside the entry; MenuShortcutKeys makes it work.
      action->setShortcutContext(Qt::ApplicationShortcut);
      if (child.toggle != BusMenuEntry::Toggle::none) action->setCheckable(true);
      const int id = child.id;
      connect(action, &QAction::triggered, this, [this, id] { choose(id); });
    }
    // An exclusive group for each run of radio entries is what makes Qt draw them as radio items.
    if (child.toggle == BusMenuEntry::Toggle::radio && !child.separator) {
      if (!radioRun) {
        radioRun = radioGroups_.emplace_back(std::make_unique<QActionGroup>(nullptr)).get();
        radioRun->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
      }
      radioRun->addAction(action);
    } else {
      radioRun = nullptr;
    }
    show(*action, child);
    actions_.insert(child.id, action);
    menu.addAction(action);
  }
}

void XEmbedTrayMenu::update(const QList<int>& ids) {
  for (int id : ids) {
    QAction* action = actions_.value(id, nullptr);
    const BusMenuEntry* entry = model_.find(id);
    if (action && entry) show(*action, *entry);
  }
}

void XEmbedTrayMenu::choose(int id) {
  // Qt flipped the check mark, and moved a radio choice, already; they show what the menu's
  // owner says once it has acted.
  if (QAction* action = actions_.value(id, nullptr); action && action->isCheckable()) {
    const QList<QAction*> shown = action->actionGroup() ? action->actionGroup()->actions() : QList<QAction*>{action};
    for (QAction* each : shown) {
      const BusMenuEntry* entry = model_.find(actions_.key(each, -1));
      if (entry && entry->checked != each->isChecked()) each->setChecked(entry->checked);
    }
  }
  model_.sendClicked(id);
}

}  // namespace selenar
