#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

class QSocketNotifier;

namespace selenar {

// Watches a path that is a symbolic link (or a plain file) without watching its whole folder:
// the link itself, the file it leads to, and its folder and that folder's parents for being
// removed or moved (which tells nothing about their other entries). While the path is missing,
// the nearest folder of it that exists is watched for the next name down; while the link
// dangles, the same for its target. So other entries of the folder coming and going never wake
// the process, and no way of removing, moving or making again the link or a folder on its way
// leaves it unwatched.
//
// Every event that matters re-arms all the watches from what the path names then, and emits
// `changed`, which may come for a change that leaves the path as it was; the owner compares.
// A watch the system refuses for another reason than a missing path (no watches left, no read
// access) is tried again after `firstRetry`, then at doubling intervals up to a minute, each
// try also emitting `changed`: the owner then looks at the path as often, until every watch
// is in place.
class LinkWatch final : public QObject {
  Q_OBJECT
 public:
  explicit LinkWatch(std::filesystem::path path, std::chrono::milliseconds firstRetry = std::chrono::seconds(1),
                     QObject* parent = nullptr);
  ~LinkWatch() override;

  // Whether a folder is watched for names, that is, the path or the link's target was missing
  // when last looked at.
  bool watchesFolder() const;
  // Whether some watch could not be added and is being tried again.
  bool retrying() const { return retry_.isActive(); }

 signals:
  void changed();

 private:
  // What one watch descriptor is there for (one inode may serve several purposes).
  struct Purpose {
    bool wholeFile = false;       // any event of it counts
    std::set<std::string> names;  // in a folder: these entries appearing count
  };

  void onEvents();
  void onRetry();
  void rearm();
  // Adds `mask` to the watch of `path`; false with errno set when the system refuses.
  bool add(const std::filesystem::path& path, std::uint32_t mask, const Purpose& purpose);
  // Watches `path` (a link when `follow` is false) as a whole file, or, while it is missing,
  // its nearest existing folder for the next name down. False when a watch was refused for
  // another reason than a missing path.
  bool watchFileOrWhereItWillAppear(const std::filesystem::path& path, bool follow);
  bool watchFoldersOnTheWay(const std::filesystem::path& folder);
  void removeAll();
  bool isRelevant(int descriptor, std::uint32_t mask, const char* name) const;

  std::filesystem::path path_;
  int fd_ = -1;
  std::map<int, Purpose> watches_;
  std::unique_ptr<QSocketNotifier> notifier_;
  QTimer retry_;
  std::chrono::milliseconds firstRetry_;
  std::chrono::milliseconds nextRetry_;
  bool warned_ = false;
};

}  // namespace selenar
