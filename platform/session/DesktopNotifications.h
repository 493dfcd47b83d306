#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <chrono>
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
  // The service's answer: the id it gave the notification, or 0 when it did not take it (no
  // service, an error, or no answer in time).
  using Answered = std::function<void(uint id)>;

  // A service that has not answered by then is taken as absent: a desktop that is busy or hung
  // cannot leave a notice waiting for ever.
  static constexpr std::chrono::milliseconds defaultAnswerDeadline{25000};

  // report receives the one line about a missing service; by default it goes to standard error.
  DesktopNotifications(QDBusConnection bus, QString applicationName, QString desktopEntry, Report report = {},
                       std::chrono::milliseconds answerDeadline = defaultAnswerDeadline, QObject* parent = nullptr);

  // answered, when given, is called once with the outcome; never while this object is gone.
  void send(const DesktopNotification& notification, Answered answered = {});

 private:
  void failed(const QString& errorName, const QString& message);

  QDBusConnection bus_;
  QString applicationName_;
  QString desktopEntry_;
  Report report_;
  std::chrono::milliseconds answerDeadline_;
  bool reported_ = false;
};

}  // namespace selenar
