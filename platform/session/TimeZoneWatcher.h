#pragma once

#include <QObject>

#include <unicode/timezone.h>

#include <filesystem>
#include <memory>

#include "platform/session/LinkWatch.h"

namespace selenar {

// The system time zone when `localtime` is the file that sets it: a set TZ wins, as it does for
// the C library; else UTC when there is no zone file to read (a dangling link too), as the C
// library has it; else the zone the link names below a "zoneinfo/" folder; else what ICU detects.
std::unique_ptr<icu::TimeZone> zoneFromLocaltime(const std::filesystem::path& localtime);

// Watches the file that sets the system time zone (/etc/localtime outside tests) through a
// LinkWatch: the link and the zone file it leads to, not the whole of /etc (timedatectl renames
// a new link over it; `ln -sf` may leave it missing for a moment; the folder may be made anew).
// On a change the zone is read again from the file, then zoneChanged is emitted.
class TimeZoneWatcher final : public QObject {
  Q_OBJECT
 public:
  explicit TimeZoneWatcher(std::filesystem::path localtime, QObject* parent = nullptr);

  // The zone as the file gave it when it was last read.
  std::unique_ptr<icu::TimeZone> zone() const;

 signals:
  void zoneChanged();

 private:
  void onPathChanged();
  std::string fingerprint() const;

  std::filesystem::path path_;
  LinkWatch watch_;
  std::string fingerprint_;
  std::unique_ptr<icu::TimeZone> zone_;
};

}  // namespace selenar
