#include "app/MissingStatusArea.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>
#include <utility>

#include "platform/i18n/Translations.h"
#include "platform/ports/Timers.h"
#include "platform/tray/StatusItem.h"

namespace selenar {

bool namesGnome(std::string_view xdgCurrentDesktop) {
  const QStringList desktops =
      QString::fromUtf8(xdgCurrentDesktop.data(), static_cast<qsizetype>(xdgCurrentDesktop.size())).split(u':');
  for (const QString& desktop : desktops) {
    if (desktop.compare(u"GNOME", Qt::CaseInsensitive) == 0) return true;
  }
  return false;
}

DesktopNotification missingStatusAreaNotice(const QString& icon) {
  //: Notification summary on GNOME when no status area shows Selenar's icon.
  const QString summary = translate("Notice", "Selenar’s Moon needs a GNOME extension");
  //: Notification body under that summary. Keep the package name, the extension's name as GNOME's Extensions app shows it, and the command exactly.
  const QString body = translate("Notice",
                                 "GNOME Shell shows Selenar’s Moon only with the AppIndicator extension. Install the "
                                 "package gnome-shell-extension-appindicator, log out and back in, then turn on "
                                 "“AppIndicator and KStatusNotifierItem Support” in the Extensions app, or run: "
                                 "gnome-extensions enable ubuntu-appindicators@ubuntu.com\n"
                                 "Selenar keeps running and shows the Moon as soon as the extension is on.");
  return {summary, body, icon};
}

void tellWhenNoStatusAreaComes(StatusItem& item, Timers& timers, std::function<void()> tell) {
  // A tray that came and went again within the wait still showed the Moon.
  auto trayCame = std::make_shared<bool>(false);
  QObject::connect(&item, &StatusItem::trayAppeared, &item, [trayCame] { *trayCame = true; });
  timers.once(statusAreaWait, [watched = QPointer<StatusItem>(&item), trayCame, tell = std::move(tell)] {
    if (!watched || *trayCame || watched->isInTray()) return;
    tell();
  });
}

}  // namespace selenar
