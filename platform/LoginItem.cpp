/*
 * Starts the program at login by means of a desktop entry in the XDG autostart folder. Registering
 * writes the entry and unregistering deletes it. The status is worked out from the file on each
 * call instead of from a remembered flag, so edits made by the user or a desktop's settings tool
 * show up the next time it is asked for.
 */
#include "platform/LoginItem.h"

#include <cstdlib>
#include <system_error>

#include "platform/AtomicFile.h"
#include "platform/DesktopEntry.h"
#include "platform/DesktopFileId.h"
#include "platform/SystemError.h"

namespace selenar {

namespace {

// Expects the command line as execLine returns it and does the value escaping here, so callers
// must not escape it beforehand.
std::string entryText(const std::string& execValue) {
  return "[Desktop Entry]\n"
         "Type=Application\n"
         "Name=Selenar\n"
         "Comment=The Moon's current phase in the status area\n"
         "Exec=" + DesktopEntry::escapeValue(execValue) + "\n"
         "Terminal=false\n"
         "NoDisplay=true\n"
         "X-GNOME-Autostart-enabled=true\n";
}

bool startsExactly(const DesktopEntry::Group& entry, const std::filesystem::path& executable) {
  // An entry that yields no program compares unequal to any path. The comparison is textual, so
  // another spelling of the same path, such as one through a link, does not match.
  return startedProgram(entry) == executable.string();
}

}  // namespace

XdgAutostartLoginItem::XdgAutostartLoginItem(std::filesystem::path autostartFolder, std::string bundleIdentifier,
                                             std::optional<std::filesystem::path> executable)
    : folder_(std::move(autostartFolder)), identifier_(std::move(bundleIdentifier)), executable_(std::move(executable)) {}

std::filesystem::path XdgAutostartLoginItem::defaultFolder() {
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/') return std::filesystem::path(xdg) / "autostart";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home ? home : "") / ".config" / "autostart";
}

std::filesystem::path XdgAutostartLoginItem::entryPath() const { return folder_ / (identifier_ + ".desktop"); }

LoginItemStatus XdgAutostartLoginItem::status() const {
  std::error_code error;
  // These checks come before the entry is looked at, so notFound is reported even if an entry is
  // installed.
  if (!executable_ || !isDesktopFileId(identifier_) || !std::filesystem::is_regular_file(*executable_, error)) {
    return LoginItemStatus::notFound;
  }
  const auto entry = entryPath();
  // symlink_status does not follow links, so a dangling link counts as present and goes on to be
  // read.
  if (!std::filesystem::exists(std::filesystem::symlink_status(entry, error))) return LoginItemStatus::notRegistered;
  DesktopEntry::Group group;
  try {
    group = DesktopEntry::readGroup(entry);
  } catch (const SystemError&) {
    // The session cannot read it either, so it starts nothing.
    return LoginItemStatus::notRegistered;
  }
  // Session managers honour both ways of switching an entry off.
  if (DesktopEntry::booleanValue(group, "Hidden") == true ||
      DesktopEntry::booleanValue(group, "X-GNOME-Autostart-enabled") == false) {
    // Decided before the program is compared, so a switched-off entry reports requiresApproval
    // even when it names another copy.
    return LoginItemStatus::requiresApproval;
  }
  // An entry left behind by a copy in another place starts that copy, not this one.
  return startsExactly(group, *executable_) ? LoginItemStatus::enabled : LoginItemStatus::notRegistered;
}

void XdgAutostartLoginItem::registerItem() {
  if (!executable_) throw SystemError("There is no application bundle to start at login.");
  if (!isDesktopFileId(identifier_)) throw SystemError("The bundle identifier cannot name an autostart entry: " + identifier_);
  const auto exec = DesktopEntry::execLine({executable_->string()});
  if (!exec) throw SystemError("The application's path cannot be written in an autostart entry: " + executable_->string());

  // Replaces the whole entry, so a Hidden key or a false X-GNOME-Autostart-enabled set earlier is
  // lost and the item is switched on again.
  writeFileAtomically(entryPath(), entryText(*exec));
}

void XdgAutostartLoginItem::unregisterItem() {
  if (!isDesktopFileId(identifier_)) throw SystemError("The bundle identifier cannot name an autostart entry: " + identifier_);
  const auto entry = entryPath();
  std::error_code error;
  // Removing an entry that does not exist sets no error, so unregistering twice succeeds. No
  // executable is needed here, unlike in registerItem.
  std::filesystem::remove(entry, error);
  if (error) throwSystemError(error, entry);
}

}  // namespace selenar
