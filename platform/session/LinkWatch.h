#pragma once

#include <QObject>

#include <filesystem>
#include <memory>

class QSocketNotifier;

namespace selenar {

// Watches a path that is a symbolic link (or a plain file) without watching its whole folder:
// the link itself, and the file it leads to. A link replaced by a rename or by `ln -sf` ends the
// watch of the old one; the new one is watched at once, and the folder only while the path is
// missing (an unlink before the new link is made), so that other entries of the folder coming
// and going never wake the process. `changed` may come for a change that leaves the path as it
// was (an attribute set again); the owner compares.
class LinkWatch final : public QObject {
  Q_OBJECT
 public:
  // Logs once and watches nothing when the system has no inotify instance to spare.
  explicit LinkWatch(std::filesystem::path path, QObject* parent = nullptr);
  ~LinkWatch() override;

  // Whether the folder is watched, that is, the path was missing when last looked at.
  bool watchesFolder() const { return folder_ >= 0; }

 signals:
  void changed();

 private:
  void onEvents();
  void rewatch();
  void unwatch(int& descriptor);

  std::filesystem::path path_;
  int fd_ = -1;
  int link_ = -1;
  int target_ = -1;
  int folder_ = -1;
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace selenar
