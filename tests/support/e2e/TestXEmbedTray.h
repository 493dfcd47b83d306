#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

struct xcb_connection_t;

namespace selenar::e2e {

// An X11 system tray (the XEmbed system tray protocol) on the session's display: it takes the
// _NET_SYSTEM_TRAY_S0 selection, announces itself with MANAGER on the root window, and records
// the windows that ask to dock. It embeds nothing; a dock request is what a client sends.
class TestXEmbedTray {
 public:
  explicit TestXEmbedTray(const QString& display);
  TestXEmbedTray(const TestXEmbedTray&) = delete;
  TestXEmbedTray& operator=(const TestXEmbedTray&) = delete;
  ~TestXEmbedTray();

  // Reads what has arrived; the windows that asked to dock so far.
  const std::vector<std::uint32_t>& dockRequests();

  // What a window says of itself: its process (_NET_WM_PID; 0 when it names none) and its
  // class (WM_CLASS: instance and class names).
  std::uint32_t processOf(std::uint32_t window);
  QStringList classOf(std::uint32_t window);

 private:
  xcb_connection_t* connection_ = nullptr;
  std::uint32_t window_ = 0;
  std::uint32_t opcodeAtom_ = 0;
  std::vector<std::uint32_t> requests_;
};

}  // namespace selenar::e2e
