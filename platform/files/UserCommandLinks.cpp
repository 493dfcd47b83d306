/*
 * Keeps commands in one folder as symbolic links to programs inside .app bundles. What stands at a
 * command's path is sorted into nothing, a bundle link or something foreign, and both linking and
 * removing ask for that first, so a foreign entry is neither replaced nor deleted. No answer is
 * cached; the disk is read anew.
 */
#include "platform/files/UserCommandLinks.h"

#include <unistd.h>

#include <string>
#include <system_error>

#include "platform/ports/HiddenSibling.h"
#include "platform/ports/SystemError.h"

namespace selenar {

namespace fs = std::filesystem;

// Looks at the text of the path only, so a link whose bundle has gone still counts.
// /opt/Moon.app/Contents/Linux/moon passes; a folder named just ".app" fails, because
// std::filesystem gives it no extension.
bool isBundleProgramPath(const fs::path& target) {
  const fs::path programs = target.parent_path();
  const fs::path contents = programs.parent_path();
  const fs::path bundle = contents.parent_path();
  return target.is_absolute() && !target.filename().empty() && programs.filename() == "Linux" &&
         contents.filename() == "Contents" && bundle.extension() == ".app" && bundle.stem() != "";
}

UserCommandLinks::UserCommandLinks(fs::path folder) : folder_(std::move(folder)) {}

fs::path UserCommandLinks::defaultFolder(const fs::path& home) {
  if (!home.is_absolute()) return {};
  return home / ".local" / "bin";
}

fs::path UserCommandLinks::pathOf(std::string_view command) const { return folder_ / command; }

CommandLinks::Present UserCommandLinks::present(std::string_view command) const {
  std::error_code error;
  const auto status = fs::symlink_status(pathOf(command), error);
  // symlink_status does not follow the link, so a dangling one is still found. A plain file where
  // a parent folder should be also means nothing is there.
  if (status.type() == fs::file_type::not_found || error == std::errc::not_a_directory) return {};
  // An unreadable folder hides what is there: it counts as the user's, so nothing is written.
  if (error) return {Present::Kind::foreign, {}};
  if (status.type() != fs::file_type::symlink) return {Present::Kind::foreign, {}};
  const auto target = fs::read_symlink(pathOf(command), error);
  if (error || !isBundleProgramPath(target)) return {Present::Kind::foreign, {}};
  return {Present::Kind::selenars, target};
}

void UserCommandLinks::link(std::string_view command, const fs::path& program) const {
  // Never under the working folder.
  if (!folder_.is_absolute()) throw SystemError("There is no home folder to keep the commands in.");
  if (!isBundleProgramPath(program)) throw SystemError("Not a program of a bundle: " + program.string());
  if (present(command).kind == Present::Kind::foreign) {
    throwSystemError(std::make_error_code(std::errc::file_exists), pathOf(command));
  }
  std::error_code error;
  fs::create_directories(folder_, error);
  if (error) throwSystemError(error, folder_);
  // A new link beside the old one, renamed over it: the command always starts one program.
  const fs::path staged = hiddenSibling(pathOf(command), "new-" + std::to_string(::getpid()));
  // create_symlink fails on an existing path, so a leftover of the same name goes first. The next
  // call overwrites this error.
  fs::remove(staged, error);
  fs::create_symlink(program, staged, error);
  if (error) throwSystemError(error, staged);
  fs::rename(staged, pathOf(command), error);
  if (error) {
    std::error_code ignored;
    fs::remove(staged, ignored);
    throwSystemError(error, pathOf(command));
  }
}

void UserCommandLinks::remove(std::string_view command) const {
  // A missing or foreign entry is left as it is without an error.
  if (!folder_.is_absolute() || present(command).kind != Present::Kind::selenars) return;
  std::error_code error;
  fs::remove(pathOf(command), error);
  if (error) throwSystemError(error, pathOf(command));
}

}  // namespace selenar
