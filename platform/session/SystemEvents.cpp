/*
 * Puts three separate watchers behind the one SystemEvents interface by chaining each watcher's
 * signal to a signal of the base class. Wake and clock watching may each be unavailable without
 * stopping the others.
 */
#include "platform/session/SystemEvents.h"

#include <QtGlobal>

#include "platform/ports/SystemError.h"
#include "platform/session/ClockChangeWatcher.h"
#include "platform/session/TimeZoneWatcher.h"
#include "platform/session/WakeWatcher.h"

namespace selenar {

DesktopSystemEvents::DesktopSystemEvents(const SystemEventSources& sources, QObject* parent)
    : SystemEvents(parent),
      wake_(std::make_unique<WakeWatcher>()),
      zone_(std::make_unique<TimeZoneWatcher>(sources.localtime)) {
  if (!wake_->isListening()) qWarning("Selenar: no system bus; waking from sleep is not noticed");
  connect(wake_.get(), &WakeWatcher::didWake, this, &SystemEvents::didWake);
  try {
    // A SystemError here leaves clock_ null, and construction goes on to connect the zone watcher.
    clock_ = std::make_unique<ClockChangeWatcher>(makeClockSetSource(sources.clockSetFifo));
    connect(clock_.get(), &ClockChangeWatcher::clockChanged, this, &SystemEvents::clockChanged);
  } catch (const SystemError& error) {
    qWarning("Selenar: changes of the system clock are not noticed: %s", error.what());
  }
  connect(zone_.get(), &TimeZoneWatcher::zoneChanged, this, &SystemEvents::timeZoneChanged);
}

// Defined here, where the watcher types the header only forward-declares are complete for
// unique_ptr.
DesktopSystemEvents::~DesktopSystemEvents() = default;

std::unique_ptr<icu::TimeZone> DesktopSystemEvents::zone() const { return zone_->zone(); }

}  // namespace selenar
