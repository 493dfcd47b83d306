#pragma once

#include <sys/types.h>

#include <QDBusConnection>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace selenar {

// Every running copy queues for one well-known name on the session bus, made from its bundle
// identifier: each element turned into a valid bus-name element (characters other than
// [A-Za-z0-9_] become '_', an element starting with a digit gains a leading '_'), then
// ".Instance" appended: "org.selenar.Selenar" -> "org.selenar.Selenar.Instance". The queue
// order is the order in which copies started. nullopt when the identifier has no element or the
// name would be longer than the bus allows.
std::optional<QString> instanceBusName(std::string_view bundleIdentifier);

struct EndCopiesOptions {
  std::chrono::milliseconds grace{2000};  // how long older copies have to quit after the last request
  std::chrono::milliseconds slice{100};   // the longest stretch of event loop between two checks
  // Runs between reading an owner's process id from the bus and opening its pidfd; lets a test
  // recycle that process id at the worst moment.
  std::function<void(pid_t)> beforeOpeningPidfd;
};

struct EndCopiesOutcome {
  bool skipped = false;            // no bundle identifier, or no session bus
  std::vector<pid_t> askedToQuit;  // sent SIGTERM, in queue order
  std::vector<pid_t> forced;       // sent SIGKILL after the grace period, in queue order
  std::vector<pid_t> leftAlone;    // held the name but are not this application: never signalled
  int waitSlices = 0;              // event-loop slices spent waiting for them
};

// True when process `pid` runs a bundle's Contents/Linux/Selenar whose Info.plist has the
// identifier `bundleIdentifier`: a copy of this application, not a program that merely holds
// its bus name.
bool isCopyOfBundle(pid_t pid, const std::string& bundleIdentifier);

// This process's place in the queue for `name` on `bus`, and the copies ahead of it: processes
// of bundles with the identifier `bundleIdentifier`.
class RunningCopies {
 public:
  RunningCopies(QDBusConnection bus, QString name, std::string bundleIdentifier);

  // Joins the queue for the name (it is kept until this process's connection closes). false
  // when the bus refused the request.
  bool claim();

  // Ends every copy queued before this one that isCopyOfBundle shows to be one: SIGTERM to each, then up to `grace` of
  // the event loop in `slice`-long runs until all have exited, then SIGKILL to those still running. Each signal goes
  // through a pidfd opened while the bus still listed that process as the owner, so a process id that was freed and
  // reused is never signalled; neither is this process, nor a peer of another user.
  EndCopiesOutcome endOlderCopies(const EndCopiesOptions& options = {});

 private:
  QDBusConnection bus_;
  QString name_;
  std::string identifier_;
};

// The launch step: claims this copy's name on the session bus and ends every older copy. Any
// other program ahead in the queue is left alone, said once on standard error. Skipped without
// a bundle identifier or a session bus.
EndCopiesOutcome terminateOtherInstances(const std::optional<std::string>& bundleIdentifier,
                                         const EndCopiesOptions& options = {});

}  // namespace selenar
