#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

#include "platform/look/DesktopLook.h"
#include "platform/session/PortalSettings.h"

namespace selenar {

// Keeps the application in the desktop's look (applyDesktopLook) where Selenar gives it that
// look itself (appliesOwnLook), without GTK in the process: the colour scheme, GTK theme, icon
// theme and font come from the desktop portal (org.freedesktop.appearance and
// org.gnome.desktop.interface) and, on X11, from the XSETTINGS manager, which wins over the
// portal's GNOME keys, as it does for GTK. GTK_THEME, when set, names the theme. The look is set
// at once from what is known (XSETTINGS) and again whenever an answer or a change turns it.
// Elsewhere it does nothing: the desktop or the user gives Qt its look.
class DesktopLookWatch final : public QObject, public QAbstractNativeEventFilter {
  Q_OBJECT

 public:
  explicit DesktopLookWatch(PortalSettings& portal);
  ~DesktopLookWatch() override;

  // Whether this watch gives the application its look (appliesOwnLook).
  bool isActive() const { return active_; }
  const DesktopFacts& facts() const { return facts_; }

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 signals:
  // The look was set again from facts that changed (also the first time, during construction).
  void changed(const selenar::DesktopFacts& facts);

 private:
  void portalSays(const QString& nameSpace, const QString& key, const QVariant& value);
  void readXSettings();
  void update();

  bool active_ = false;
  DesktopFacts facts_;
  DesktopFacts portal_;     // what the portal said (GNOME's keys; the colour scheme)
  DesktopFacts xsettings_;  // what the XSETTINGS manager publishes
  unsigned owner_ = 0;
  unsigned property_ = 0;
  bool applied_ = false;
};

}  // namespace selenar
