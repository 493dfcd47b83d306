#pragma once

#include <QFileSystemWatcher>
#include <QObject>

#include <filesystem>
#include <string>

namespace selenar {

// The zone a localtime file names: its symlink's target below a "zoneinfo/" folder, else
// whatever the host says (the TZ variable, then /etc/localtime). A set TZ always wins, as it
// does for the C library.
std::string zoneIdFromLocaltime(const std::filesystem::path& localtime);

// Watches the file that sets the system time zone. timedatectl replaces /etc/localtime by
// renaming a new symlink over it, so the folder is watched as well as the file. On a change
// ICU's default zone is set again from the file, then zoneChanged is emitted.
class TimeZoneWatcher final : public QObject {
  Q_OBJECT
 public:
  explicit TimeZoneWatcher(std::filesystem::path localtime = defaultPath(), QObject* parent = nullptr);

  // /etc/localtime, or the file named by SELENAR_LOCALTIME_FILE (for tests that cannot touch
  // the machine's zone).
  static std::filesystem::path defaultPath();

 signals:
  void zoneChanged();

 private:
  void onPathChanged();
  std::string fingerprint() const;

  std::filesystem::path path_;
  QFileSystemWatcher watcher_;
  std::string fingerprint_;
};

}  // namespace selenar
