#pragma once

#include <QObject>

#include <functional>
#include <optional>

#include "platform/session/PortalSettings.h"

class QDBusConnection;

namespace selenar {

// Whether the status area is dark, and when that changes.
class Appearance : public QObject {
  Q_OBJECT

 public:
  virtual bool isDark() const = 0;

 signals:
  void changed();
};

// Whether the panel is dark, as far as the desktop tells: a shell known to draw a dark panel
// whatever the scheme (shellDrawsDarkPanel) says dark; else the desktop's colour scheme from the
// desktop portal (`portal`: org.freedesktop.appearance color-scheme, 1 prefers dark, 2 prefers
// light, 0 no preference), followed as it changes.
// Without a portal, or with no preference, the application palette decides: a dark window colour
// means dark, and palette changes count as changes. The shell and the portal are asked at
// construction without waiting for them; the palette decides until they answer, and an answer
// that turns the darkness emits changed(). isDark() asks no one.
class DesktopAppearance final : public Appearance {
  Q_OBJECT

 public:
  explicit DesktopAppearance(PortalSettings& portal);
  ~DesktopAppearance() override;

  bool isDark() const override;

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void askWhetherTheShellIsThere(const QDBusConnection& bus);
  void portalSays(const QString& nameSpace, const QString& key, const QVariant& value, bool announced);
  // Applies an answer; emits changed() when it turns the darkness.
  void answered(const std::function<void()>& apply);

  bool shellDrawsDarkPanel_ = false;
  std::optional<unsigned> colorScheme_;  // nullopt: no portal answered
};

}  // namespace selenar
