#pragma once

#include <QDBusConnection>
#include <QIcon>
#include <QTemporaryDir>

#include <memory>

#include "app/AppDelegate.h"
#include "platform/files/SystemFiles.h"
#include "platform/ports/AboutPanel.h"
#include "platform/ports/Alerts.h"
#include "platform/ports/ApplicationControl.h"
#include "platform/ports/Clock.h"
#include "platform/ports/LoginItem.h"
#include "platform/ports/Settings.h"
#include "platform/process/ShellRelauncher.h"
#include "platform/session/XdgAutostartLoginItem.h"
#include "platform/settings/IniSettings.h"
#include "platform/time/QtTimers.h"
#include "platform/tray/Appearance.h"
#include "platform/tray/StatusItem.h"
#include "tests/support/doubles/RecordingUpdater.h"
#include "tests/support/doubles/ScriptedAlerts.h"

namespace selenar::bench {

// Offscreen Qt, a throwaway HOME, and a bus address that leads nowhere.
void prepareEnvironment();

// The real delegate with real settings and login item in a temporary folder; only the clock
// (advanced by the caller) and the status item (which draws each image it gets, as the tray
// does) stand in for the desktop.
class BenchDelegate {
 public:
  BenchDelegate();
  ~BenchDelegate();

  AppDelegate& delegate() { return *delegate_; }
  void advanceClock(double seconds);

 private:
  class SteppedClock final : public Clock {
   public:
    Instant now() const override { return at; }
    Instant at = fromUnixTime(1700000000.0);
  };
  class DrawingStatusItem final : public StatusItem {
   public:
    bool isInTray() const override { return true; }
    void setMenu(std::unique_ptr<Menu> menu) override { menu_ = std::move(menu); }
    void setImage(const QIcon& image) override;
    void setToolTip(const QString& toolTip) override { toolTip_ = toolTip; }

   private:
    std::unique_ptr<Menu> menu_;
    QString toolTip_;
  };
  class IdleApplication final : public ApplicationControl {
   public:
    void activate() override {}
    void terminate() override {}
  };
  class NoAbout final : public AboutPanel {
   public:
    void show(const QString&) override {}
  };

  QTemporaryDir folder_;
  SteppedClock clock_;
  std::unique_ptr<IniSettings> settings_;
  std::unique_ptr<XdgAutostartLoginItem> loginItem_;
  PortalSettings portal_{QDBusConnection::sessionBus()};
  DesktopAppearance appearance_{portal_};
  NoAbout about_;
  ScriptedAlerts alerts_;
  IdleApplication application_;
  QtTimers timers_;
  SystemFiles files_;
  ShellRelauncher relauncher_;
  std::unique_ptr<AppDelegate> delegate_;
};

}  // namespace selenar::bench
