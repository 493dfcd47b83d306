#pragma once

#include <QObject>

#include <memory>

namespace selenar {

class ClockChangeWatcher;
class TimeZoneWatcher;
class WakeWatcher;

// The desktop's events after which what the application shows is out of date.
class SystemEvents : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

 signals:
  void didWake();
  void clockChanged();
  // ICU's default zone has already been set to the new zone.
  void timeZoneChanged();
};

// Waking from sleep (logind on the system bus), sets of the system clock (a timerfd) and
// changes of the system time zone (the localtime file), each as far as the machine offers it:
// one that cannot be watched is reported on standard error and stays silent.
class DesktopSystemEvents final : public SystemEvents {
  Q_OBJECT
 public:
  explicit DesktopSystemEvents(QObject* parent = nullptr);
  ~DesktopSystemEvents() override;

 private:
  std::unique_ptr<WakeWatcher> wake_;
  std::unique_ptr<ClockChangeWatcher> clock_;
  std::unique_ptr<TimeZoneWatcher> zone_;
};

}  // namespace selenar
