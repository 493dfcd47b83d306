#pragma once

#include <QObject>

#include <memory>

#include "platform/tray/BusMenuExport.h"
#include "platform/tray/Menu.h"
#include "platform/tray/StatusNotifierExport.h"
#include "tests/platform/tray/BusPair.h"

namespace selenar::testing {

// A status item as a status-area program exports it, on a private bus with no watcher: the
// StatusNotifierItem and its menu, read from the pair's panel side. The menu: a disabled line,
// a separator, a checked toggle, a submenu with a radio pair, a hidden entry and Quit (Ctrl+Q).
// Ids in that order: 1 line, 2 separator, 3 toggle, 4 submenu, 5 and 6 its radio items,
// 7 hidden, 8 Quit.
struct ExportedItem {
  static constexpr const char* menuPath = "/MenuBar";

  ExportedItem() {
    line.setEnabled(false);
    menu->append(line);
    menu->appendSeparator();
    toggle.setChecked(true);
    toggle.setAction(&receiver, [this] { ++toggled; });
    menu->append(toggle);
    auto inner = std::make_unique<Menu>();
    inner->appendRadioGroup({&left, &right});
    left.setChecked(true);
    right.setAction(&receiver, [this] { ++rightChosen; });
    menu->appendSubmenu("Sub_menu", std::move(inner));
    hidden.setHidden(true);
    menu->append(hidden);
    quit.setShortcutKey(QLatin1Char('q'));
    quit.setAction(&receiver, [this] { ++quits; });
    menu->append(quit);
    menuExport->setMenu(menu.get());
  }
  ~ExportedItem() { leave(); }

  // The exports leave the bus, before the connections close and before the menu goes.
  void leave() {
    item.reset();
    menuExport.reset();
  }

  QString service() const { return bus.exporting.baseService(); }

  BusPair bus;
  QObject receiver;
  int toggled = 0;
  int rightChosen = 0;
  int quits = 0;
  MenuItem line{"Illumination: 50%"};
  MenuItem toggle{"Highlight_Full"};
  MenuItem left{"Left"};
  MenuItem right{"Right"};
  MenuItem hidden{"Hidden"};
  MenuItem quit{"&Quit && Leave"};
  std::unique_ptr<Menu> menu = std::make_unique<Menu>();
  std::unique_ptr<BusMenuExport> menuExport = std::make_unique<BusMenuExport>(bus.exporting, menuPath);
  std::unique_ptr<StatusNotifierExport> item = std::make_unique<StatusNotifierExport>(
      bus.exporting, StatusNotifierExport::Identity{"org.example.Item", "Item"}, menuPath);
};

}  // namespace selenar::testing
