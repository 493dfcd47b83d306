#include "platform/tray/Menu.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>

namespace selenar {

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

Menu::Menu() = default;

Menu::~Menu() {
  // Items owned elsewhere may outlive the menu: the entries that point at them and at the
  // submenus go first.
  entries_.clear();
  // Radio items owned elsewhere outlive their group: they leave it before it goes.
  for (const auto& group : radioGroups_) {
    for (QAction* action : group->actions()) group->removeAction(action);
  }
  radioGroups_.clear();
  ownedItems_.clear();
  submenus_.clear();
}

void Menu::append(MenuItem& item) { entries_.push_back(Entry{item.qAction(), nullptr}); }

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
  entries_.back().submenu = submenu.get();
  submenus_.push_back(std::move(submenu));
  return item;
}

void Menu::appendRadioGroup(const std::vector<MenuItem*>& items) {
  // An exclusive group is what marks the items as radio items, for the export as for a drawn menu.
  auto& group = *radioGroups_.emplace_back(std::make_unique<QActionGroup>(nullptr));
  group.setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
  for (MenuItem* item : items) {
    item->qAction()->setCheckable(true);
    group.addAction(item->qAction());
    append(*item);
  }
}

}  // namespace selenar
