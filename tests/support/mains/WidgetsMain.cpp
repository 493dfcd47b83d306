// Unit tests of the application and its platform pieces run on Qt's offscreen platform, in a
// throwaway HOME, with a session bus address that leads nowhere: nothing here may reach the
// machine's own desktop session.
#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
  QTemporaryDir home;
  if (!home.isValid()) return 2;
  setenv("HOME", home.path().toLocal8Bit().constData(), 1);
  setenv("XDG_CONFIG_HOME", (home.path() + "/.config").toLocal8Bit().constData(), 1);
  setenv("XDG_CACHE_HOME", (home.path() + "/.cache").toLocal8Bit().constData(), 1);
  setenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit().constData(), 1);
  const QString nowhere = "unix:path=" + home.path() + "/no-bus-here";
  setenv("DBUS_SESSION_BUS_ADDRESS", nowhere.toLocal8Bit().constData(), 1);
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  setenv("TZ", "UTC", 1);

  QApplication application(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
