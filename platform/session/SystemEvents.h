#pragma once

#include <QObject>

#include <unicode/timezone.h>

#include <filesystem>
#include <memory>
#include <optional>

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
  // The system time zone changed; the zone itself comes from whoever watches it.
  void timeZoneChanged();
};

// Waking from sleep (logind on the system bus), sets of the system clock (a timerfd) and
// changes of the system time zone (the localtime file), each as far as the machine offers it:
// one that cannot be watched is reported on standard error and stays silent.
// What the desktop's events are read from.
struct SystemEventSources {
  // A named pipe that stands for the kernel's "clock was set" report; none: the timerfd.
  std::optional<std::filesystem::path> clockSetFifo;
  // The file that sets the system time zone.
  std::filesystem::path localtime;
};

class DesktopSystemEvents final : public SystemEvents {
  Q_OBJECT
 public:
  explicit DesktopSystemEvents(const SystemEventSources& sources, QObject* parent = nullptr);
  ~DesktopSystemEvents() override;

  // The system time zone as the localtime file gave it at the last change (or at the start).
  std::unique_ptr<icu::TimeZone> zone() const;

 private:
  std::unique_ptr<WakeWatcher> wake_;
  std::unique_ptr<ClockChangeWatcher> clock_;
  std::unique_ptr<TimeZoneWatcher> zone_;
};

}  // namespace selenar
