/*
 * Installs, inspects and removes a bundle's desktop entry and icon below one data folder. Writing
 * reads the template and icon from the bundle, fills in the template and replaces only files that
 * differ. Both file names derive from the identifier, so the methods that touch the disk check it,
 * and that the data folder is absolute, before they use a path.
 */
#include "platform/session/ApplicationMenuEntry.h"

#include <system_error>
#include <variant>

#include "platform/files/AtomicFile.h"
#include "platform/files/RegularFile.h"
#include "platform/files/XdgFolders.h"
#include "platform/ports/SystemError.h"
#include "platform/session/DesktopEntry.h"
#include "platform/session/DesktopFileId.h"

namespace selenar {

namespace fs = std::filesystem;

namespace {

// Entries, templates and icons are small regular files; anything else at the path (a FIFO, a
// device) is never read, so it cannot block.
constexpr std::size_t maximumFileSize = 1 << 20;

std::variant<std::string, std::error_code> readBounded(const fs::path& file) {
  return readRegularFile(file, maximumFileSize);
}

// Gives nullopt for any failure, so callers cannot tell an absent file from an unreadable one;
// readOrThrow keeps the reason.
std::optional<std::string> readFile(const fs::path& file) {
  auto text = readBounded(file);
  if (auto* content = std::get_if<std::string>(&text)) return std::move(*content);
  return std::nullopt;
}

std::string readOrThrow(const fs::path& file) {
  auto text = readBounded(file);
  if (const auto* problem = std::get_if<std::error_code>(&text)) throwSystemError(*problem, file);
  return std::get<std::string>(std::move(text));
}

void replaceAll(std::string& text, const std::string& placeholder, const std::string& value) {
  // The search resumes behind the inserted value, so a value that itself contains the placeholder
  // is not expanded again and the loop ends.
  for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size())) {
    text.replace(at, placeholder.size(), value);
  }
}

// Rewrites `file` only when its contents differ, so an entry that is current is left untouched.
void writeWhenChanged(const fs::path& file, const std::string& contents) {
  // A missing or unreadable file yields nullopt, which equals no contents, not even empty ones, so
  // it is written.
  if (readFile(file) == contents) return;
  writeFileAtomically(file, contents);
}

}  // namespace

std::string applicationMenuEntryText(const std::string& templateText, const fs::path& executable,
                                     const std::string& iconName) {
  const auto exec = DesktopEntry::execLine({executable.string()});
  if (!exec) throw SystemError("The application's path cannot be written in a desktop entry: " + executable.string());
  std::string text = templateText;
  replaceAll(text, "@EXEC@", DesktopEntry::escapeValue(*exec));
  replaceAll(text, "@ICON@", DesktopEntry::escapeValue(iconName));
  return text;
}

ApplicationMenuEntry::ApplicationMenuEntry(fs::path dataHome, std::string identifier)
    : dataHome_(std::move(dataHome)), identifier_(std::move(identifier)) {}

fs::path ApplicationMenuEntry::defaultDataHome() { return XdgFolders::dataHome(); }

fs::path ApplicationMenuEntry::entryPath() const { return dataHome_ / "applications" / (identifier_ + ".desktop"); }

fs::path ApplicationMenuEntry::iconPath() const {
  return dataHome_ / "icons" / "hicolor" / "scalable" / "apps" / (identifier_ + ".svg");
}

std::optional<fs::path> ApplicationMenuEntry::startedProgram() const {
  // A query answers none where write would throw.
  if (!isDesktopFileId(identifier_) || !dataHome_.is_absolute()) return std::nullopt;
  const auto text = readFile(entryPath());
  if (!text) return std::nullopt;
  auto program = selenar::startedProgram(DesktopEntry::parseGroup(*text));
  if (!program) return std::nullopt;
  return fs::path(*program);
}

void ApplicationMenuEntry::write(const fs::path& bundle) const {
  if (!isDesktopFileId(identifier_))
    throw SystemError("The bundle identifier cannot name a desktop entry: " + identifier_);
  // Never under the working folder.
  if (!dataHome_.is_absolute()) throw SystemError("There is no home folder to keep the application menu entry in.");
  const fs::path resources = bundle / "Contents" / "Resources";
  // Both sources are read before anything is written, so a bundle lacking either one leaves the
  // present entry and icon alone.
  const auto templateText = readOrThrow(resources / "Selenar.desktop.template");
  const auto icon = readOrThrow(resources / "Selenar.svg");
  // The icon first: an entry never names an icon that is not there yet.
  writeWhenChanged(iconPath(), icon);
  // The identifier serves as the icon's name because iconPath stores the file as that name plus
  // ".svg".
  writeWhenChanged(entryPath(),
                   applicationMenuEntryText(templateText, bundle / "Contents" / "Linux" / "Selenar", identifier_));
}

void ApplicationMenuEntry::remove() const {
  // write refuses such a folder, so there is nothing of its making to remove.
  if (!dataHome_.is_absolute()) return;
  if (!isDesktopFileId(identifier_))
    throw SystemError("The bundle identifier cannot name a desktop entry: " + identifier_);
  // The entry goes first, the reverse of write: if removing the icon then fails, no entry is left
  // naming a missing icon.
  for (const auto& file : {entryPath(), iconPath()}) {
    std::error_code error;
    fs::remove(file, error);
    // A file that is already absent sets no error, so removing twice succeeds.
    if (error) throwSystemError(error, file);
  }
}

}  // namespace selenar
