/*
 * Keeps ICU's default time zone in step with the localtime file. Watcher events for the file and
 * its folder both end in onPathChanged(), which compares a fresh fingerprint with the stored one
 * and goes on only when they differ. It then works out the zone ID, sets ICU's default and emits
 * zoneChanged().
 */
#include "platform/TimeZoneWatcher.h"

#include <sys/stat.h>

#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace selenar {

namespace {

QString qtPath(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

}  // namespace

std::string zoneIdFromLocaltime(const std::filesystem::path& localtime) {
  if (const char* tz = std::getenv("TZ"); tz == nullptr || *tz == '\0') {
    std::error_code error;
    const auto target = std::filesystem::read_symlink(localtime, error).string();
    const auto marker = target.rfind("zoneinfo/");
    if (!error && marker != std::string::npos) {
      // 9 is the length of "zoneinfo/", so /usr/share/zoneinfo/Europe/Berlin gives Europe/Berlin.
      const auto id = target.substr(marker + 9);
      std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(id)));
      // ICU answers an ID it does not know with its "unknown" zone rather than null; such an ID
      // falls through to host detection.
      if (*zone != icu::TimeZone::getUnknown()) return id;
    }
  }
  std::unique_ptr<icu::TimeZone> host(icu::TimeZone::detectHostTimeZone());
  icu::UnicodeString id;
  std::string text;
  host->getID(id).toUTF8String(text);
  return text;
}

std::filesystem::path TimeZoneWatcher::defaultPath() {
  if (const char* file = std::getenv("SELENAR_LOCALTIME_FILE"); file && *file == '/') return file;
  return "/etc/localtime";
}

// fingerprint() reads path_, so path_ must stay declared before fingerprint_ in the class.
TimeZoneWatcher::TimeZoneWatcher(std::filesystem::path localtime, QObject* parent)
    : QObject(parent), path_(std::move(localtime)), fingerprint_(fingerprint()) {
  watcher_.addPath(qtPath(path_.parent_path()));
  watcher_.addPath(qtPath(path_));
  connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &TimeZoneWatcher::onPathChanged);
  connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &TimeZoneWatcher::onPathChanged);
}

// What identifies the zone file as it is now: the link's target, and the file it leads to.
// Other entries of the folder coming and going leave it unchanged.
std::string TimeZoneWatcher::fingerprint() const {
  std::error_code error;
  std::ostringstream text;
  // For a regular file read_symlink fails and leaves this part empty; stat follows links, so it
  // describes the zone data itself. A missing file yields just the newline.
  text << std::filesystem::read_symlink(path_, error).string() << '\n';
  struct stat info {};
  if (::stat(path_.c_str(), &info) == 0) {
    text << info.st_dev << ':' << info.st_ino << ':' << info.st_size << ':' << info.st_mtim.tv_sec << '.' << info.st_mtim.tv_nsec;
  }
  return text.str();
}

void TimeZoneWatcher::onPathChanged() {
  // A file replaced by a rename is no longer watched; watch the new one.
  if (!watcher_.files().contains(qtPath(path_))) watcher_.addPath(qtPath(path_));
  auto now = fingerprint();
  // The folder watch also fires for unrelated entries, which end here.
  if (now == fingerprint_) return;
  fingerprint_ = std::move(now);
  const auto id = zoneIdFromLocaltime(path_);
  // adoptDefault takes ownership of the zone. It comes before the signal so that slots already see
  // the new default.
  icu::TimeZone::adoptDefault(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(id)));
  emit zoneChanged();
}

}  // namespace selenar
