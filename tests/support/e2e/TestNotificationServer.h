#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <cstddef>
#include <optional>
#include <vector>

namespace selenar::e2e {

class TestSession;

// One Notify call as the server received it.
struct RecordedNotification {
  QString applicationName;
  uint replacesId = 0;
  QString icon;
  QString summary;
  QString body;
  QStringList actions;
  QVariantMap hints;
  int expireTimeout = 0;
};

// org.freedesktop.Notifications on the session's private bus, as a notification daemon serves
// it: every Notify call is recorded and answered with a fresh id, or refused with an error or
// left unanswered (as a hung daemon leaves it) when told to.
class TestNotificationServer final : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

 public:
  explicit TestNotificationServer(const TestSession& session);
  ~TestNotificationServer() override;

  // The notifications taken, each answered with its id.
  const std::vector<RecordedNotification>& notifications() const { return notifications_; }
  // Every Notify call received: taken, refused or left unanswered.
  std::size_t callsReceived() const { return callsReceived_; }
  // From now on Notify answers with this D-Bus error (nullopt: it takes notifications again).
  void refuseWith(std::optional<QString> errorName) { refusal_ = std::move(errorName); }
  // From now on Notify gets no answer at all (false: it is answered again).
  void staySilent(bool silent) { silent_ = silent; }

 public slots:
  uint Notify(const QString& app_name, uint replaces_id, const QString& app_icon, const QString& summary,
              const QString& body, const QStringList& actions, const QVariantMap& hints, int expire_timeout);
  void CloseNotification(uint id);
  QStringList GetCapabilities();
  QString GetServerInformation(QString& vendor, QString& version, QString& spec_version);

 private:
  void close();

  const TestSession& session_;
  std::optional<QDBusConnection> connection_;
  std::vector<RecordedNotification> notifications_;
  std::optional<QString> refusal_;
  bool silent_ = false;
  std::size_t callsReceived_ = 0;
  uint lastId_ = 0;
};

}  // namespace selenar::e2e
