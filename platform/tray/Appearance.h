#pragma once

#include <QObject>

#include <optional>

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
// whatever the scheme (sessionShellDrawsDarkPanel, asked once at construction) says dark;
// else the desktop's colour scheme from the desktop portal (org.freedesktop.portal.Settings,
// org.freedesktop.appearance color-scheme: 1 prefers dark, 2 prefers light, 0 no preference),
// followed through its SettingChanged signal. Without a portal, or with no preference, the
// application palette decides: a dark window colour means dark, and palette changes count as
// changes. isDark() asks no one; it answers from what the portal last said.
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
  std::optional<unsigned> readColorScheme() const;

  bool shellDrawsDarkPanel_ = false;
  std::optional<unsigned> colorScheme_;  // nullopt: no portal answered
};

}  // namespace selenar
