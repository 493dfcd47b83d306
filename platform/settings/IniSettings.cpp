#include "platform/ports/Settings.h"
#include "platform/settings/IniSettings.h"

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <QSettings>
#include <QString>
#include <QVariant>

#include "platform/files/RegularFile.h"
#include "platform/ports/SystemError.h"
#include "platform/settings/SettingsFile.h"

namespace selenar {

namespace {

QString qKey(std::string_view key) { return QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())); }


bool isAbsent(const std::error_code& problem) { return problem == std::errc::no_such_file_or_directory; }

}  // namespace

std::filesystem::path IniSettings::defaultFile() { return defaultSettingsFile(); }

IniSettings::IniSettings() : IniSettings(defaultFile()) {}

IniSettings::IniSettings(const std::filesystem::path& file) : file_(file) {}

IniSettings::~IniSettings() = default;

namespace {

// What tells that the file at a path is not the one last read: another file, a new size, a
// write, a change of its mode or owner.
bool sameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
         a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec &&
         a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

}  // namespace

QSettings* IniSettings::readable() const {
  if (file_.empty()) return nullptr;
  // A refresh reads several keys; while the regular file read last is unchanged, one stat
  // stands for the checks below and QSettings' own look at the file.
  struct stat now {};
  const bool statted = ::stat(file_.c_str(), &now) == 0 && S_ISREG(now.st_mode);
  if (settings_ && statted && lastRead_ && sameFile(now, *lastRead_)) return settings_.get();
  lastRead_.reset();
  // QSettings opens the file with a blocking open and reads all of it; it only gets to when
  // the file is absent or a regular file of sensible size. Unreadable counts as absent.
  const auto problem = regularFileProblem(file_, maximumFileSize);
  if (problem && !isAbsent(problem)) return nullptr;
  if (!settings_) {
    settings_ = std::make_unique<QSettings>(QString::fromStdString(file_.string()), QSettings::IniFormat);
  } else {
    settings_->sync();  // re-reads the file when someone else changed it
  }
  if (!problem && statted) lastRead_ = now;
  return settings_.get();
}

std::optional<bool> IniSettings::boolValue(std::string_view key) const {
  QSettings* settings = readable();
  if (!settings) return std::nullopt;
  const QVariant value = settings->value(qKey(key));
  if (!value.isValid()) return std::nullopt;
  if (value.typeId() == QMetaType::Bool) return value.toBool();
  return parseBooleanWord(value.toString().toStdString());
}

std::optional<std::string> IniSettings::stringValue(std::string_view key) const {
  QSettings* settings = readable();
  if (!settings) return std::nullopt;
  const QVariant value = settings->value(qKey(key));
  if (!value.isValid()) return std::nullopt;
  // An unquoted comma in a hand-edited INI value makes QSettings read a list.
  if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(u',').toStdString();
  return value.toString().toStdString();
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
  // QSettings merges with what the file holds, so it must be readable, and then writable.
  if (const auto problem = regularFileProblem(file_, maximumFileSize); problem && !isAbsent(problem)) return problem;
  if (::access(file_.c_str(), F_OK) == 0 && ::access(file_.c_str(), W_OK) != 0) return lastSystemError();
  // The new content goes into a temporary file in the folder first.
  if (::access(folder.c_str(), W_OK | X_OK) != 0) {
    where = folder;
    return lastSystemError();
  }
  return {};
}

void IniSettings::setBool(std::string_view key, bool value) { store(key, value); }

void IniSettings::setString(std::string_view key, std::string_view value) {
  store(key, QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size())));
}

void IniSettings::store(std::string_view key, const QVariant& value) {
  std::filesystem::path where;
  if (const auto problem = writeProblem(where)) throwSystemError(problem, where);
  QSettings* settings = readable();
  if (!settings) throwSystemError(notRegularFileError(), file_);
  settings->setValue(qKey(key), value);
  settings->sync();
  if (settings->status() == QSettings::NoError) return;

  // QSettings would keep the unsaved value and show it as if stored: start over from the file.
  settings_.reset();
  // QSettings does not say why; a full file system is the one cause left that can be told.
  struct statvfs space {};
  if (::statvfs(file_.parent_path().c_str(), &space) == 0 && space.f_bavail == 0) {
    throwSystemError(std::make_error_code(std::errc::no_space_on_device), file_);
  }
  throw SystemError("The settings file could not be written: " + file_.string());
}

}  // namespace selenar
