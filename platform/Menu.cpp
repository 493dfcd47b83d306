#include "platform/Menu.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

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

void MenuItem::setKeyEquivalent(QChar key) {
  action_->setShortcut(QKeySequence(QStringLiteral("Ctrl+") + key.toUpper()));
  action_->setShortcutContext(Qt::ApplicationShortcut);
}

Menu::Menu() : menu_(std::make_unique<QMenu>()) {}

Menu::~Menu() {
  // Items owned elsewhere may outlive the menu: take them out first; then drop the entries
  // that point at submenus before the submenus themselves.
  menu_->clear();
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
  submenus_.push_back(std::move(submenu));
  return item;
}

}  // namespace selenar
