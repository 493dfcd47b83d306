#include "platform/tray/Menu.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>

namespace selenar {

// Qt matches an action's shortcut only through a window the action belongs to, and a menu
// popped up by itself belongs to none: while it is open, Ctrl+Q would do nothing. This filter
// on the menu and its submenus chooses the item whose shortcut key was pressed.
class MenuShortcutKeys final : public QObject {
 public:
  explicit MenuShortcutKeys(QMenu& root) : root_(root) {}

  void watch(QMenu& menu) {
    menu.installEventFilter(this);
    for (QAction* action : menu.actions()) {
      if (action->menu()) watch(*action->menu());
    }
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    QAction* chosen = find(root_, QKeySequence(key->keyCombination()));
    if (!chosen) return false;
    // As a click would: the open menus close first, then the item acts.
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

MenuItem::MenuItem(const QString& title) : action_(std::make_unique<QAction>(title)) {}

MenuItem MenuItem::separator() {
  MenuItem item;
  item.action_->setSeparator(true);
  return item;
}

MenuItem::MenuItem(MenuItem&&) noexcept = default;
MenuItem& MenuItem::operator=(MenuItem&&) noexcept = default;
MenuItem::~MenuItem() = default;

QString MenuItem::title() const { return action_->text(); }
void MenuItem::setTitle(const QString& title) {
  // QAction compares before it announces a change; an unchanged title costs nothing downstream.
  action_->setText(title);
}

bool MenuItem::isEnabled() const { return action_->isEnabled(); }
void MenuItem::setEnabled(bool enabled) { action_->setEnabled(enabled); }

bool MenuItem::isHidden() const { return !action_->isVisible(); }
void MenuItem::setHidden(bool hidden) { action_->setVisible(!hidden); }

bool MenuItem::isSeparator() const { return action_->isSeparator(); }

bool MenuItem::isChecked() const { return action_->isChecked(); }
void MenuItem::setChecked(bool checked) {
  action_->setCheckable(true);
  action_->setChecked(checked);
}

void MenuItem::setAction(QObject* receiver, std::function<void()> action) {
  // A checkable QAction flips its own state when triggered; the owner sets the state itself,
  // so the click is reported without that flip.
  QObject::connect(action_.get(), &QAction::triggered, receiver, [item = action_.get(), action = std::move(action)] {
    if (item->isCheckable()) item->setChecked(!item->isChecked());
    action();
  });
}

void MenuItem::setShortcutKey(QChar key) {
  action_->setShortcut(QKeySequence(QStringLiteral("Ctrl+") + key.toUpper()));
  action_->setShortcutContext(Qt::ApplicationShortcut);
}

Menu::Menu() : menu_(std::make_unique<QMenu>()), shortcutKeys_(std::make_unique<MenuShortcutKeys>(*menu_)) {
  shortcutKeys_->watch(*menu_);
}

Menu::~Menu() {
  // Items owned elsewhere may outlive the menu: take them out first; then drop the entries
  // that point at submenus before the submenus themselves.
  menu_->clear();
  // Radio items owned elsewhere outlive their group: they leave it before it goes.
  for (const auto& group : radioGroups_) {
    for (QAction* action : group->actions()) group->removeAction(action);
  }
  radioGroups_.clear();
  ownedItems_.clear();
  submenus_.clear();
}

void Menu::append(MenuItem& item) { menu_->addAction(item.qAction()); }

MenuItem& Menu::appendNew(const QString& title) {
  auto& item = *ownedItems_.emplace_back(std::make_unique<MenuItem>(title));
  append(item);
  return item;
}

void Menu::appendSeparator() {
  auto& item = *ownedItems_.emplace_back(std::make_unique<MenuItem>(MenuItem::separator()));
  append(item);
}

MenuItem& Menu::appendSubmenu(const QString& title, std::unique_ptr<Menu> submenu) {
  auto& item = appendNew(title);
  item.qAction()->setMenu(submenu->qMenu());
  shortcutKeys_->watch(*submenu->qMenu());
  submenus_.push_back(std::move(submenu));
  return item;
}

void Menu::appendRadioGroup(const std::vector<MenuItem*>& items) {
  // An exclusive group is what makes Qt draw, and export, the items as radio items.
  auto& group = *radioGroups_.emplace_back(std::make_unique<QActionGroup>(nullptr));
  group.setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
  for (MenuItem* item : items) {
    item->qAction()->setCheckable(true);
    group.addAction(item->qAction());
    append(*item);
  }
}

}  // namespace selenar
