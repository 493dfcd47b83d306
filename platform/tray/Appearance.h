#pragma once

#include <QObject>

#include <functional>
#include <optional>

class QDBusConnection;
class QDBusVariant;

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
// desktop portal (org.freedesktop.portal.Settings, org.freedesktop.appearance color-scheme:
// 1 prefers dark, 2 prefers light, 0 no preference), followed through its SettingChanged signal.
// Without a portal, or with no preference, the application palette decides: a dark window colour
// means dark, and palette changes count as changes. The shell and the portal are asked at
// construction without waiting for them; the palette decides until they answer, and an answer
// that turns the darkness emits changed(). isDark() asks no one.
class DesktopAppearance final : public Appearance {
  Q_OBJECT

 public:
  DesktopAppearance();
  ~DesktopAppearance() override;

  bool isDark() const override;

  bool eventFilter(QObject* watched, QEvent* event) override;

 private slots:
  void onSettingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value);

 private:
  void askWhetherTheShellIsThere(const QDBusConnection& bus);
  void askForTheColorScheme(const QDBusConnection& bus, const QString& method);
  // Applies an answer; emits changed() when it turns the darkness.
  void answered(const std::function<void()>& apply);

  bool shellDrawsDarkPanel_ = false;
  std::optional<unsigned> colorScheme_;  // nullopt: no portal answered
  bool schemeChangeHeard_ = false;
};

}  // namespace selenar
