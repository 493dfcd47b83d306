/*
 * Registers the program to start at login by keeping one .desktop entry, named after the bundle
 * identifier, in an autostart folder. The file is the only record of the registration: status
 * reads it afresh at each call, registerItem writes it and unregisterItem deletes it. keepCurrent
 * builds on the first two, rewriting an enabled entry whose command line no longer matches
 * commandLine.
 */
#include "platform/session/XdgAutostartLoginItem.h"
#include "platform/ports/LoginItem.h"

#include <QCoreApplication>

#include <system_error>

#include "platform/files/AtomicFile.h"
#include "platform/files/RegularFile.h"
#include "platform/files/XdgFolders.h"
#include "platform/ports/SystemError.h"
#include "platform/session/DesktopEntry.h"
#include "platform/session/DesktopFileId.h"

namespace selenar {

namespace {

// The bundle's own icon beside its executable (Contents/Linux/ -> Contents/Resources/), if it has one.
std::optional<std::filesystem::path> bundleIcon(const std::filesystem::path& executable) {
  const auto resources = executable.parent_path().parent_path() / "Resources";
  // The SVG wins when both exist. The error_code overload makes an unreadable folder count as
  // having no icon.
  for (const char* name : {"Selenar.svg", "Selenar.png"}) {
    std::error_code error;
    if (std::filesystem::is_regular_file(resources / name, error)) return resources / name;
  }
  return std::nullopt;
}

// execValue arrives as a finished Exec line from execLine; escapeValue adds the file format's own
// escaping on top.
std::string entryText(const std::string& execValue, const std::optional<std::filesystem::path>& icon) {
  return "[Desktop Entry]\n"
         "Type=Application\n"
         "Name=Selenar\n"
         "Comment=The Moon's current phase in the status area\n"
         "Exec=" +
         DesktopEntry::escapeValue(execValue) + "\n" +
         (icon ? "Icon=" + DesktopEntry::escapeValue(icon->string()) + "\n" : std::string()) +
         "Terminal=false\n"
         "NoDisplay=true\n"
         "X-GNOME-Autostart-enabled=true\n";
}

// Compares the paths as text, so another spelling of the same path, or a link to it, does not
// match.
bool startsExactly(const DesktopEntry::Group& entry, const std::filesystem::path& executable) {
  return startedProgram(entry) == executable.string();
}

}  // namespace

XdgAutostartLoginItem::XdgAutostartLoginItem(std::filesystem::path autostartFolder, std::string bundleIdentifier,
                                             std::optional<std::filesystem::path> executable,
                                             std::vector<std::string> arguments)
    : folder_(std::move(autostartFolder)),
      identifier_(std::move(bundleIdentifier)),
      executable_(std::move(executable)),
      arguments_(std::move(arguments)) {}

std::filesystem::path XdgAutostartLoginItem::defaultFolder() {
  const auto config = XdgFolders::configHome();
  // An empty path is not absolute, so status then answers notFound and registerItem throws.
  if (config.empty()) return {};
  return config / "autostart";
}

std::filesystem::path XdgAutostartLoginItem::entryPath() const { return folder_ / (identifier_ + ".desktop"); }

LoginItemStatus XdgAutostartLoginItem::status() const {
  std::error_code error;
  if (!executable_ || !isDesktopFileId(identifier_) || !folder_.is_absolute() ||
      !std::filesystem::is_regular_file(*executable_, error)) {
    return LoginItemStatus::notFound;
  }
  const auto entry = entryPath();
  // symlink_status does not follow a link, so a dangling one counts as present and goes on to
  // readGroup.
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
    // Being switched off is decided before whose program the entry starts, so a disabled entry of
    // another copy gives this answer too.
    return LoginItemStatus::requiresApproval;
  }
  // An entry left behind by a copy in another place starts that copy, not this one.
  return startsExactly(group, *executable_) ? LoginItemStatus::enabled : LoginItemStatus::notRegistered;
}

void XdgAutostartLoginItem::registerItem() {
  // Every check comes before the write, so a refused registration leaves an existing entry as it
  // was.
  if (!executable_)
    throw SystemError(
        QCoreApplication::translate("LoginItem", "There is no application bundle to start at login.").toStdString());
  if (!isDesktopFileId(identifier_))
    throw SystemError(
        QCoreApplication::translate("LoginItem", "The bundle identifier cannot name an autostart entry: %1")
            .arg(QString::fromStdString(identifier_))
            .toStdString());
  const auto exec = DesktopEntry::execLine(commandLine());
  if (!exec)
    throw SystemError(
        QCoreApplication::translate("LoginItem", "The application's path cannot be written in an autostart entry: %1")
            .arg(QString::fromStdString(executable_->string()))
            .toStdString());
  if (!folder_.is_absolute())
    throw SystemError(
        QCoreApplication::translate("LoginItem", "There is no home folder to keep the autostart entry in.")
            .toStdString());

  // Whatever else sits there (a FIFO, a device, a folder) is the user's; it is not replaced.
  const auto entry = entryPath();
  // A missing entry is the ordinary first registration; one that is unreadable or too large may be
  // replaced, as its content is not needed.
  if (const auto problem = regularFileProblem(entry, DesktopEntry::maximumFileSize);
      problem && problem != std::errc::no_such_file_or_directory && problem != std::errc::permission_denied &&
      problem != std::errc::file_too_large) {
    throwSystemError(problem, entry);
  }
  // The new text sets the enabled key and has no Hidden key, so registering also turns a
  // switched-off entry back on.
  writeFileAtomically(entry, entryText(*exec, bundleIcon(*executable_)));
}

void XdgAutostartLoginItem::keepCurrent() {
  // An entry that was removed or switched off is not brought back.
  if (status() != LoginItemStatus::enabled) return;
  const auto group = DesktopEntry::readGroup(entryPath());
  const auto exec = group.find("Exec");
  // status compares only the program, so arguments are checked here: an entry with the program
  // alone splits into one word, and with one item in arguments_ the two lists differ and the entry
  // is rewritten. Comparing split words ignores mere differences in quoting.
  if (exec != group.end() && DesktopEntry::splitExecLine(exec->second) == commandLine()) return;
  registerItem();
}

std::vector<std::string> XdgAutostartLoginItem::commandLine() const {
  // The empty first word is not reached from registerItem or keepCurrent, which both establish
  // executable_ first.
  std::vector<std::string> line{executable_ ? executable_->string() : std::string()};
  line.insert(line.end(), arguments_.begin(), arguments_.end());
  return line;
}

void XdgAutostartLoginItem::unregisterItem() {
  // Without an absolute folder registerItem cannot have written an entry, so there is nothing to
  // remove.
  if (!folder_.is_absolute()) return;
  if (!isDesktopFileId(identifier_))
    throw SystemError(
        QCoreApplication::translate("LoginItem", "The bundle identifier cannot name an autostart entry: %1")
            .arg(QString::fromStdString(identifier_))
            .toStdString());
  const auto entry = entryPath();
  std::error_code error;
  // Removing a missing file is no error, so unregistering twice succeeds; a link is removed
  // itself, not its target.
  std::filesystem::remove(entry, error);
  if (error) throwSystemError(error, entry);
}

}  // namespace selenar
