#include "platform/session/TimeZoneWatcher.h"

#include <sys/stat.h>

#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <cstdlib>

#include "platform/time/UserLocale.h"
#include "platform/time/ZoneInfo.h"

namespace selenar {

std::unique_ptr<icu::TimeZone> zoneFromLocaltime(const std::filesystem::path& localtime) {
  if (std::getenv("TZ") != nullptr) return systemTimeZone();
  // Missing, dangling or unsafe: the C library applies UTC, whatever name a link gives.
  if (zoneFileReadsAsUtc(localtime)) return utcZone();
  std::error_code error;
  const auto target = std::filesystem::read_symlink(localtime, error).string();
  if (const auto id = zoneIdFromZoneinfoPath(target); !error && id) {
    std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(*id)));
    if (*zone != icu::TimeZone::getUnknown()) return zone;
  }
  // ICU's detection reads the system's own file.
  if (zoneFileReadsAsUtc("/etc/localtime")) return utcZone();
  return std::unique_ptr<icu::TimeZone>(icu::TimeZone::detectHostTimeZone());
}

TimeZoneWatcher::TimeZoneWatcher(std::filesystem::path localtime, QObject* parent)
    : QObject(parent),
      path_(std::move(localtime)),
      watch_(path_),
      fingerprint_(fingerprint()),
      zone_(zoneFromLocaltime(path_)) {
  connect(&watch_, &LinkWatch::changed, this, &TimeZoneWatcher::onPathChanged);
}

// What identifies the zone file as it is now: the link's target, and the file it leads to.
// Other entries of the folder coming and going leave it unchanged.
std::unique_ptr<icu::TimeZone> TimeZoneWatcher::zone() const {
  return zone_ ? std::unique_ptr<icu::TimeZone>(zone_->clone()) : nullptr;
}

std::string TimeZoneWatcher::fingerprint() const {
  std::error_code error;
  // Plain strings: a string stream would set up the C++ locales in the status-area process.
  std::string text = std::filesystem::read_symlink(path_, error).string() + '\n';
  struct stat info {};
  if (::stat(path_.c_str(), &info) == 0) {
    text += std::to_string(info.st_dev) + ':' + std::to_string(info.st_ino) + ':' + std::to_string(info.st_size) + ':' +
            std::to_string(info.st_mtim.tv_sec) + '.' + std::to_string(info.st_mtim.tv_nsec);
  }
  return text;
}

void TimeZoneWatcher::onPathChanged() {
  auto now = fingerprint();
  if (now == fingerprint_) return;
  // Taken before the zone is read, so a replacement in between still differs from it at the next
  // notification.
  fingerprint_ = std::move(now);
  zone_ = zoneFromLocaltime(path_);
  emit zoneChanged();
}

}  // namespace selenar
