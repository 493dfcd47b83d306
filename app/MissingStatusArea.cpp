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
  //: Notification summary on GNOME when no status area shows Selenar's icon. Short: GNOME's notification list shows
  //: about 26 characters of it.
  const QString summary = translate("Notice", "Selenar needs AppIndicator");
  //: Notification body under that summary; GNOME's banner shows six lines of it. Keep the package name and the command
  //: exactly; name the Extensions app as GNOME does in the language.
  const QString body = translate(
      "Notice",
      "Selenar is running, but GNOME Shell shows its Moon only with the AppIndicator extension. "
      "Install the package gnome-shell-extension-appindicator, log in again, then turn the "
      "extension on in the Extensions app or run: gnome-extensions enable "
      "ubuntu-appindicators@ubuntu.com");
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
