#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <functional>
#include <string_view>

namespace selenar {

// One desktop notification: a summary line, an optional body, and the icon shown with it (an
// icon-theme name or a file:// address).
struct DesktopNotification {
  QString summary;
  QString body;
  QString icon;
};

// Sends notifications through org.freedesktop.Notifications on the session bus, naming the
// application and its desktop entry (the entry's file name without ".desktop") so the desktop
// can group them and find the application's own settings for them. Sending never blocks and never
// fails loudly: the first time no notification service takes one, the reason is reported in one
// line; later failures go unreported, so a desktop without the service is not filled with lines.
class DesktopNotifications final : public QObject {
  Q_OBJECT

 public:
  using Report = std::function<void(std::string_view line)>;

  // report receives the one line about a missing service; by default it goes to standard error.
  DesktopNotifications(QDBusConnection bus, QString applicationName, QString desktopEntry, Report report = {},
                       QObject* parent = nullptr);

  void send(const DesktopNotification& notification);

 signals:
  // After the service's answer: the id it gave, or 0 when it did not take the notification.
  void finished(uint id);

 private:
  void failed(const QString& errorName, const QString& message);

  QDBusConnection bus_;
  QString applicationName_;
  QString desktopEntry_;
  Report report_;
  bool reported_ = false;
};

}  // namespace selenar
