#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace selenar::e2e {

// How many windows are mapped directly on the display's root: in a session without a window
// manager, every shown top-level window and every popped-up menu.
int mappedTopLevelWindows(const QString& display);

// One window mapped on the root, as a window manager would see it.
struct MappedWindow {
  std::uint32_t id;
  QString title;  // _NET_WM_NAME, else WM_NAME
};

// The windows mapped on the display's root, bottom of the stack first.
std::vector<MappedWindow> mappedWindows(const QString& display);
// Those of them with this title.
std::vector<MappedWindow> mappedWindowsTitled(const QString& display, const QString& title);

// What a person does to a window where no window manager runs. The events are sent to the
// window (Qt takes them as it takes the server's own); each call waits until the server has
// handled them.
// A press and release of the key that gives `keysym` (X11 keysym, e.g. 0xff0d Return, 0xff1b
// Escape, 0xff09 Tab).
void pressKey(const QString& display, std::uint32_t window, std::uint32_t keysym);
// The close button of its title bar: WM_DELETE_WINDOW.
void askToClose(const QString& display, std::uint32_t window);

}  // namespace selenar::e2e
