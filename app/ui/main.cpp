// selenar-ui: the windows of Selenar — its alerts, the About window and, where the desktop has
// only an X11 system tray, the icon and menu docked there. The status-area program starts it
// when one of them is needed, so that the long-running process never loads Qt's widgets.
#include <QApplication>
#include <QDBusConnection>
#include <QStringList>

#include <cstdio>
#include <string_view>

#include "platform/dialogs/AboutWindow.h"
#include "platform/dialogs/AlertWindow.h"
#include "platform/i18n/Translations.h"
#include "platform/look/DesktopLookWatch.h"
#include "platform/session/PortalSettings.h"
#include "platform/widgetstyle/WidgetStyle.h"
#include "platform/xembedtray/XEmbedTray.h"

namespace {

bool isCommand(std::string_view word) { return word == "alert" || word == "about" || word == "xembed-tray"; }

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || !isCommand(argv[1])) {
    std::fputs(
        "usage: selenar-ui alert [--style warning|informational|critical] --message TEXT [--informative TEXT]"
        " [--button TITLE]...\n"
        "       selenar-ui about --credits TEXT\n"
        "       selenar-ui xembed-tray --item BUS-NAME\n",
        stderr);
    return 2;
  }
  // Qt reads its own options (-style, -platform, -reverse, ...) anywhere on the command line, and
  // the commands' values are texts from outside: it sees the program's name alone.
  int qtArgumentCount = 1;
  QApplication application(qtArgumentCount, argv);
  QApplication::setApplicationName(QStringLiteral("Selenar"));
  // The windows follow the desktop's colours, fonts and icons, as they change.
  selenar::PortalSettings portal(QDBusConnection::sessionBus());
  selenar::DesktopLookWatch look(portal);
  selenar::followDesktopLookInWidgets(look);
  selenar::loadUserTranslations();
  QStringList arguments;
  for (int i = 1; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
  const QString command = arguments.value(0);
  const QStringList rest = arguments.mid(1);
  if (command == QLatin1String("alert")) return selenar::runAlertWindow(rest);
  if (command == QLatin1String("about")) return selenar::runAboutWindow(rest);
  return selenar::runXEmbedTray(rest);
}
