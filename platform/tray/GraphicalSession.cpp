#include "platform/tray/GraphicalSession.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace selenar {

namespace {

// The command as a shell reads it back: as it is when made only of characters that the shell
// takes literally, else in single quotes.
std::string shellWord(std::string_view command) {
  if (!command.empty() &&
      command.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_./+:@,%-") ==
          std::string_view::npos) {
    return std::string(command);
  }
  std::string word = "'";
  for (const char c : command) word += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return word + "'";
}

// getenv gives null for an unset variable, which a std::string cannot be built from. Unset and
// empty look alike to callers.
std::string variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

bool x11Opens(const std::string& display) {
  if (display.empty()) return false;
  // xcb_connect returns an object even when it fails, so the error has to be asked for, and the
  // disconnect is due either way.
  xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
  const bool opens = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  return opens;
}

// The compositor's socket, found as libwayland-client finds it.
bool waylandOpens(const std::string& display) {
  if (display.empty()) return false;
  std::string path = display;
  if (path.front() != '/') {
    // Read as libwayland-client reads it (any value), not as XdgFolders does: what counts here
    // is whether the library would connect.
    const std::string runtime = variable("XDG_RUNTIME_DIR");
    if (runtime.empty()) return false;
    path = runtime + "/" + display;
  }
  sockaddr_un address{};
  // The copy below includes the terminating null, so a path exactly as long as sun_path is already
  // too long.
  if (path.size() >= sizeof address.sun_path) return false;
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  // A socket file left behind without a listener refuses the connection, so the file's existence
  // alone does not count.
  const bool opens = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  ::close(fd);
  return opens;
}

std::string named(const std::string& value, const char* variableName) {
  return "\"" + value + "\" (" + variableName + ")";
}

}  // namespace

DisplayChoice chooseDisplay(const GraphicalSession& session, std::string_view command) {
  // The program as it was started exists in this install, whichever it is.
  const std::string suggestion = "; " + shellWord(command) + " --print shows the Moon's phase without one.";
  const bool wantsX11 = session.qpaPlatform.rfind("xcb", 0) == 0;
  const bool wantsWayland = session.qpaPlatform.rfind("wayland", 0) == 0;
  // Offscreen, VNC and the like need no display.
  if (!session.qpaPlatform.empty() && !wantsX11 && !wantsWayland) return {};
  if (wantsX11 && session.x11Opens) return {};
  if (wantsWayland && session.waylandOpens) return {};
  if (session.qpaPlatform.empty()) {
    if (session.x11Opens) return {};
    // Qt would try X11 and end there; the Wayland compositor is what there is.
    if (session.waylandOpens) return {.qpaPlatform = "wayland", .failure = std::nullopt};
  }

  if (session.x11Display.empty() && session.waylandDisplay.empty()) {
    return {.qpaPlatform = std::nullopt,
            .failure = "Selenar: no graphical session (neither DISPLAY nor WAYLAND_DISPLAY is set)" + suggestion};
  }
  std::string tried;
  if (!session.x11Display.empty() && !wantsWayland) tried = named(session.x11Display, "DISPLAY");
  if (!session.waylandDisplay.empty() && !wantsX11) {
    tried += (tried.empty() ? "" : " or ") + named(session.waylandDisplay, "WAYLAND_DISPLAY");
  }
  if (tried.empty()) {
    const char* missing = wantsX11 ? "DISPLAY" : "WAYLAND_DISPLAY";
    return {.qpaPlatform = std::nullopt,
            .failure = "Selenar: no graphical session (QT_QPA_PLATFORM is " + session.qpaPlatform + " but " + missing +
                       " is not set)" + suggestion};
  }
  return {.qpaPlatform = std::nullopt, .failure = "Selenar: cannot open the display " + tried + suggestion};
}

GraphicalSession probeGraphicalSession() {
  GraphicalSession session{
      .qpaPlatform = variable("QT_QPA_PLATFORM"),
      .x11Display = variable("DISPLAY"),
      .waylandDisplay = variable("WAYLAND_DISPLAY"),
  };
  session.x11Opens = x11Opens(session.x11Display);
  session.waylandOpens = waylandOpens(session.waylandDisplay);
  return session;
}

}  // namespace selenar
