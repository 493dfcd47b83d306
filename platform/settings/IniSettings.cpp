#include "platform/settings/IniSettings.h"

#include <sys/stat.h>
#include <unistd.h>

#include <variant>

#include "platform/files/AtomicFile.h"
#include "platform/files/RegularFile.h"
#include "platform/ports/SystemError.h"

namespace selenar {

namespace {

bool isAbsent(const std::error_code& problem) { return problem == std::errc::no_such_file_or_directory; }

// What tells that the file at a path is not the one last read: another file, a new size, a
// write, a change of its mode or owner; a copy that keeps the old size and modification time
// still gets a new change time.
bool sameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
         a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec &&
         a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

// Whether a change of the file after `readAt` must give it another change time than `info`
// has: the clock that stamps files ticks coarsely, so a file changed within the last second
// may be changed again with the same time, and is read again until it is older.
bool changeTimeTells(const struct stat& info, const timespec& readAt) {
  return info.st_ctim.tv_sec + 1 < readAt.tv_sec;
}

}  // namespace

std::filesystem::path IniSettings::defaultFile() { return defaultSettingsFile(); }

IniSettings::IniSettings() : IniSettings(defaultFile()) {}

IniSettings::IniSettings(const std::filesystem::path& file) : file_(file) {}

IniSettings::~IniSettings() = default;

const IniSettings::Values* IniSettings::values() const {
  if (file_.empty()) return nullptr;
  // A refresh reads several keys; while the regular file read last is unchanged, one stat
  // stands for reading it again.
  struct stat now {};
  const bool statted = ::stat(file_.c_str(), &now) == 0 && S_ISREG(now.st_mode);
  if (statted && lastRead_ && sameFile(now, *lastRead_)) return &values_;
  lastRead_.reset();
  timespec readAt{};
  ::clock_gettime(CLOCK_REALTIME, &readAt);
  // Opened without blocking and read only when a regular file of sensible size; unreadable
  // counts as absent.
  const auto content = readRegularFile(file_, maximumFileSize);
  if (const auto* problem = std::get_if<std::error_code>(&content)) {
    values_.clear();
    return isAbsent(*problem) ? &values_ : nullptr;
  }
  values_ = readIniValues(std::get<std::string>(content));
  // Taken before the read: a change during it shows at the next look.
  if (statted && changeTimeTells(now, readAt)) lastRead_ = now;
  return &values_;
}

const IniValue* IniSettings::valueOf(std::string_view key) const {
  const Values* all = values();
  if (!all) return nullptr;
  const auto found = all->find(iniKeyName(key));
  return found == all->end() ? nullptr : &found->second;
}

std::optional<bool> IniSettings::boolValue(std::string_view key) const {
  const IniValue* value = valueOf(key);
  return value ? booleanOf(*value) : std::nullopt;
}

std::optional<std::string> IniSettings::stringValue(std::string_view key) const {
  const IniValue* value = valueOf(key);
  return value ? textOf(*value) : std::nullopt;
}

std::error_code IniSettings::writeProblem(std::filesystem::path& where) const {
  where = file_;
  if (file_.empty()) return std::make_error_code(std::errc::no_such_file_or_directory);
  const auto folder = file_.parent_path();
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    where = folder;
    return error;
  }
  // A write keeps what the file holds, so it must be readable, and then writable.
  if (const auto problem = regularFileProblem(file_, maximumFileSize); problem && !isAbsent(problem)) return problem;
  if (::access(file_.c_str(), F_OK) == 0 && ::access(file_.c_str(), W_OK) != 0) return lastSystemError();
  // The new content goes into a temporary file in the folder first.
  if (::access(folder.c_str(), W_OK | X_OK) != 0) {
    where = folder;
    return lastSystemError();
  }
  return {};
}

void IniSettings::setBool(std::string_view key, bool value) {
  store([&](std::string_view text) { return iniWithBool(text, key, value); });
}

void IniSettings::setString(std::string_view key, std::string_view value) {
  store([&](std::string_view text) { return iniWithText(text, key, value); });
}

void IniSettings::store(const std::function<std::optional<std::string>(std::string_view)>& edit) {
  std::filesystem::path where;
  if (const auto problem = writeProblem(where)) throwSystemError(problem, where);
  // The file as it is now, not as it was read last: another writer's change stays.
  const auto content = readRegularFile(file_, maximumFileSize);
  std::string text;
  if (const auto* read = std::get_if<std::string>(&content)) {
    text = *read;
  } else if (const auto problem = std::get<std::error_code>(content); !isAbsent(problem)) {
    throwSystemError(problem, file_);
  }
  lastRead_.reset();
  const auto edited = edit(text);
  if (!edited) throw SystemError("The settings file could not be written: " + file_.string());
  writeFileAtomically(file_, *edited);
}

}  // namespace selenar
