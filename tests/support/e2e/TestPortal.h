#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QList>
#include <QObject>

#include <optional>

namespace selenar::e2e {

class TestSession;

// The desktop portal's Settings interface with one setting, org.freedesktop.appearance
// color-scheme (0 no preference, 1 dark, 2 light). Changing it emits SettingChanged, as the
// portal does when the user switches the desktop's style.
class TestPortal final : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
  Q_PROPERTY(uint version READ version)

 public:
  TestPortal(const TestSession& session, uint colorScheme);
  ~TestPortal() override;

  void setColorScheme(uint colorScheme);
  // While held, reads are answered only when the hold is released, as a portal that is still
  // starting up answers late.
  void holdAnswers();
  void releaseAnswers();
  uint version() const { return 2; }
  int reads() const { return reads_; }

 public slots:
  QDBusVariant ReadOne(const QString& nameSpace, const QString& key);
  QDBusVariant Read(const QString& nameSpace, const QString& key);

 signals:
  void SettingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value);

 private:
  void close();
  bool knows(const QString& nameSpace, const QString& key) const;
  QDBusVariant answer(bool older) const;
  QDBusVariant reply(const QString& nameSpace, const QString& key, bool older);

  const TestSession& session_;
  std::optional<QDBusConnection> connection_;
  uint colorScheme_;
  int reads_ = 0;
  bool holding_ = false;
  QList<QDBusMessage> heldReads_;
};

}  // namespace selenar::e2e
