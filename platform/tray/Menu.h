#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QActionGroup;
class QObject;

namespace selenar {

// One entry of a menu: a titled item or a separator. The item exists on its own, so an owner
// can keep it for its whole life, change its title, check mark and visibility, and put it into
// a menu once.
class MenuItem {
 public:
  explicit MenuItem(const QString& title = {});
  static MenuItem separator();
  MenuItem(MenuItem&&) noexcept;
  MenuItem& operator=(MenuItem&&) noexcept;
  ~MenuItem();

  QString title() const;
  void setTitle(const QString& title);

  bool isEnabled() const;
  void setEnabled(bool enabled);

  bool isHidden() const;
  void setHidden(bool hidden);

  bool isSeparator() const;

  // Setting a state makes the item show a check mark box.
  bool isChecked() const;
  void setChecked(bool checked);

  // Calls `action` when the user chooses the item, as long as `receiver` exists.
  void setAction(QObject* receiver, std::function<void()> action);

  // The key that chooses the item with the platform's command modifier (Ctrl).
  void setShortcutKey(QChar key);

  QAction* qAction() const { return action_.get(); }

 private:
  std::unique_ptr<QAction> action_;
};

// An ordered menu, as a model that whoever shows it walks: a panel over the bus, or a process
// that draws it. Items appended by reference stay owned by the caller; entries made with
// appendNew, separators and submenus belong to the menu.
class Menu {
 public:
  // One entry, top to bottom: the item's action (text, state, check mark, shortcut), and for an
  // entry that opens a submenu, that submenu.
  struct Entry {
    QAction* action;
    const Menu* submenu;  // null unless the entry opens one
  };

  Menu();
  Menu(const Menu&) = delete;
  Menu& operator=(const Menu&) = delete;
  ~Menu();

  void append(MenuItem& item);
  MenuItem& appendNew(const QString& title);
  void appendSeparator();
  // Appends an entry titled `title` that opens `submenu`, which the menu then owns.
  MenuItem& appendSubmenu(const QString& title, std::unique_ptr<Menu> submenu);
  // Appends the items as one group of radio items: choosing one shows it, and only it, as chosen.
  void appendRadioGroup(const std::vector<MenuItem*>& items);

  const std::vector<Entry>& entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
  std::vector<std::unique_ptr<QActionGroup>> radioGroups_;
  std::vector<std::unique_ptr<MenuItem>> ownedItems_;
  std::vector<std::unique_ptr<Menu>> submenus_;
};

}  // namespace selenar
