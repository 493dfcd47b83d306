/*
 * Installs, reads back and removes a desktop entry and its icon under the user's data folder.
 * Writing fills a template from the bundle with the program's path and the icon name; reading back
 * parses the installed entry to tell which program it launches. Both file names are built from the
 * identifier, so each of these operations first checks that it can name a desktop file.
 */
#include "platform/ApplicationMenuEntry.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/AtomicFile.h"
#include "platform/DesktopEntry.h"
#include "platform/DesktopFileId.h"
#include "platform/SystemError.h"

namespace selenar {

namespace fs = std::filesystem;

namespace {

std::optional<std::string> readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  // For an empty file this sets failbit on text, not on in, so the result is an empty string
  // rather than nullopt.
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return text.str();
}

std::string readOrThrow(const fs::path& file) {
  auto text = readFile(file);
  // EIO stands in when errno is 0, so the error thrown never carries the code for success.
  if (!text) throwSystemError(std::error_code(errno ? errno : EIO, std::generic_category()), file);
  return *text;
}

void replaceAll(std::string& text, const std::string& placeholder, const std::string& value) {
  // The search resumes after the inserted value, so a value that contains its own placeholder is
  // not expanded again and the loop ends.
  for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size())) {
    text.replace(at, placeholder.size(), value);
  }
}

// Rewrites `file` only when its contents differ, so an entry that is current is left untouched.
void writeWhenChanged(const fs::path& file, const std::string& contents) {
  // A file that cannot be read gives nullopt, which equals no string, so a missing entry is
  // written.
  if (readFile(file) == contents) return;
  writeFileAtomically(file, contents);
}

}  // namespace

std::string applicationMenuEntryText(const std::string& templateText, const fs::path& executable,
                                     const std::string& iconName) {
  const auto exec = DesktopEntry::execLine({executable.string()});
  if (!exec) throw SystemError("The application's path cannot be written in a desktop entry: " + executable.string());
  std::string text = templateText;
  // Escaping is applied to the finished command line, not to the bare path, because the whole line
  // is the entry's value.
  replaceAll(text, "@EXEC@", DesktopEntry::escapeValue(*exec));
  replaceAll(text, "@ICON@", DesktopEntry::escapeValue(iconName));
  return text;
}

ApplicationMenuEntry::ApplicationMenuEntry(fs::path dataHome, std::string identifier)
    : dataHome_(std::move(dataHome)), identifier_(std::move(identifier)) {}

fs::path ApplicationMenuEntry::defaultDataHome() {
  // Only an absolute path counts; an empty or relative value falls back to the folder under HOME.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return xdg;
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : "") / ".local" / "share";
}

fs::path ApplicationMenuEntry::entryPath() const { return dataHome_ / "applications" / (identifier_ + ".desktop"); }

fs::path ApplicationMenuEntry::iconPath() const {
  return dataHome_ / "icons" / "hicolor" / "scalable" / "apps" / (identifier_ + ".svg");
}

std::optional<fs::path> ApplicationMenuEntry::startedProgram() const {
  if (!isDesktopFileId(identifier_)) return std::nullopt;
  const auto text = readFile(entryPath());
  if (!text) return std::nullopt;
  // The selenar:: qualifier is needed because this member function hides the free function of the
  // same name.
  auto program = selenar::startedProgram(DesktopEntry::parseGroup(*text));
  if (!program) return std::nullopt;
  return fs::path(*program);
}

void ApplicationMenuEntry::write(const fs::path& bundle) const {
  if (!isDesktopFileId(identifier_)) throw SystemError("The bundle identifier cannot name a desktop entry: " + identifier_);
  const fs::path resources = bundle / "Contents" / "Resources";
  // Both resources are read before anything is written, so a bundle lacking either one leaves the
  // installed files as they were.
  const auto templateText = readOrThrow(resources / "Selenar.desktop.template");
  const auto icon = readOrThrow(resources / "Selenar.svg");
  // The icon first: an entry never names an icon that is not there yet.
  writeWhenChanged(iconPath(), icon);
  // The identifier doubles as the icon name, matching the file name that iconPath gives the icon.
  writeWhenChanged(entryPath(), applicationMenuEntryText(templateText, bundle / "Contents" / "Linux" / "Selenar", identifier_));
}

void ApplicationMenuEntry::remove() const {
  if (!isDesktopFileId(identifier_)) throw SystemError("The bundle identifier cannot name a desktop entry: " + identifier_);
  // The entry goes first, the reverse of write, so a failure between the two leaves a spare icon
  // rather than an entry without one. A file that is already absent is no error.
  for (const auto& file : {entryPath(), iconPath()}) {
    std::error_code error;
    fs::remove(file, error);
    if (error) throwSystemError(error, file);
  }
}

}  // namespace selenar
