/*
 * Picks a folder for temporary files that only this user can enter. The runtime folder is taken if
 * it passes the privacy check; otherwise a folder under the cache home is created, restricted and
 * checked the same way.
 */
#include "platform/files/TempFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include "platform/files/XdgFolders.h"
#include "platform/ports/SystemError.h"

namespace selenar {

namespace {

std::filesystem::path cacheHome() {
  if (auto cache = XdgFolders::cacheHome(); !cache.empty()) return cache;
  throw SystemError("There is no home folder for the temporary folder.");
}

// True when `folder` is a real directory (not a link) of ours that no one else may enter.
bool isPrivateFolder(const std::filesystem::path& folder) {
  struct stat info {};
  if (::lstat(folder.c_str(), &info) != 0) return false;
  // Mode 0750 leaves 050 under the mask and is refused; 0700 leaves 0.
  return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}

}  // namespace

std::filesystem::path privateTempFolder() {
  if (auto runtime = XdgFolders::runtimeDir(); !runtime.empty() && isPrivateFolder(runtime)) return runtime;
  const auto folder = cacheHome() / "Selenar" / "tmp";
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) throwSystemError(error, folder);
  // An existing folder keeps its old mode through create_directories, so the mode is set here.
  if (::chmod(folder.c_str(), 0700) != 0) throwSystemError(lastSystemError(), folder);
  if (!isPrivateFolder(folder)) throw SystemError("The temporary folder is not private: " + folder.string());
  return folder;
}

}  // namespace selenar
