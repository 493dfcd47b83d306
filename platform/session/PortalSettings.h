#pragma once

#include <QDBusConnection>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QVariant>

class QDBusVariant;

namespace selenar {

// The desktop portal's settings (org.freedesktop.portal.Settings), for every part of the program
// that follows one. Each key is asked once, with ReadOne (Read on a portal too old for it), and
// its answer and every SettingChanged come as `said`, the value taken out of the variants the
// portal wraps it in. Nothing waits: a portal started on demand at login can take long.
class PortalSettings final : public QObject {
  Q_OBJECT

 public:
  explicit PortalSettings(QDBusConnection bus);

  // Asks for the key unless it was asked before; a key already answered is said again, after
  // the caller has returned, so that a listener that comes late hears it too.
  void ask(const QString& nameSpace, const QString& key);

 signals:
  // `changed`: the portal announced a new value, newer than any answer still on its way.
  void said(const QString& nameSpace, const QString& key, const QVariant& value, bool changed);

 private slots:
  void onSettingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value);

 private:
  void read(const QString& nameSpace, const QString& key, const QString& method);

  QDBusConnection bus_;
  QSet<QString> asked_;
  QHash<QString, QVariant> answers_;  // by "namespace key"
};

}  // namespace selenar
