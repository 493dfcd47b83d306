/*
 * Strips the download-origin attributes from the root and then from what the walk below it
 * reaches, ignoring failed removals.
 */
#include "platform/files/DownloadOrigin.h"

#include <sys/xattr.h>

namespace fs = std::filesystem;

namespace selenar {

namespace {

void clearEntry(const fs::path& path) {
  for (const char* attribute : downloadOriginAttributes) ::lremovexattr(path.c_str(), attribute);
}

}  // namespace

void clearDownloadOrigin(const fs::path& root) {
  std::error_code error;
  // The iterator would open the folder behind a linked root, so a link ends the work here.
  if (fs::symlink_status(root, error).type() == fs::file_type::symlink) return;
  clearEntry(root);
  fs::recursive_directory_iterator entry(root, fs::directory_options::skip_permission_denied, error);
  for (const fs::recursive_directory_iterator end; !error && entry != end; entry.increment(error)) {
    std::error_code ignored;
    if (!entry->is_symlink(ignored)) clearEntry(entry->path());
  }
}

}  // namespace selenar
