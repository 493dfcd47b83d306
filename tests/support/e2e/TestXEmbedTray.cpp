/*
 * Plays the system tray of an X screen just far enough to see who wants to dock. The constructor
 * takes the screen's tray selection with a hidden window and announces it to waiting clients;
 * their dock requests then arrive as client messages, which are collected whenever the test asks
 * for them. The window ids found that way can be traced to a process or a class name. Nothing is
 * embedded.
 */
#include "tests/support/e2e/TestXEmbedTray.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace selenar::e2e {

namespace {

// Waits for the server's answer. The 0 asks for the atom to be created if it does not exist yet;
// the reply belongs to the caller and must be freed.
std::uint32_t internAtom(xcb_connection_t* connection, const char* name) {
  auto* reply = xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::string(name).size()), name), nullptr);
  if (!reply) throw std::runtime_error(std::string("could not intern ") + name);
  const std::uint32_t atom = reply->atom;
  std::free(reply);
  return atom;
}

constexpr std::uint32_t systemTrayRequestDock = 0;

}  // namespace

TestXEmbedTray::TestXEmbedTray(const QString& display) {
  int screenNumber = 0;
  connection_ = xcb_connect(display.toLocal8Bit().constData(), &screenNumber);
  if (xcb_connection_has_error(connection_)) throw std::runtime_error("could not connect to " + display.toStdString());
  auto iterator = xcb_setup_roots_iterator(xcb_get_setup(connection_));
  for (int i = 0; i < screenNumber; ++i) xcb_screen_next(&iterator);
  xcb_screen_t* screen = iterator.data;

  window_ = xcb_generate_id(connection_);
  // Never mapped, so it stays invisible. No event mask is needed: client messages sent with an
  // empty mask go to the client that created the window.
  xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, screen->root, -1, -1, 1, 1, 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
  // The selection is per screen: display ":99" names no screen, so the number is 0 and the
  // selection _NET_SYSTEM_TRAY_S0.
  const std::string selectionName = "_NET_SYSTEM_TRAY_S" + std::to_string(screenNumber);
  const std::uint32_t selection = internAtom(connection_, selectionName.c_str());
  const std::uint32_t manager = internAtom(connection_, "MANAGER");
  opcodeAtom_ = internAtom(connection_, "_NET_SYSTEM_TRAY_OPCODE");
  // Ownership comes before the announcement, since a client that hears MANAGER looks up the
  // selection's owner to send its request there.
  xcb_set_selection_owner(connection_, window_, selection, XCB_CURRENT_TIME);

  xcb_client_message_event_t announcement{};
  announcement.response_type = XCB_CLIENT_MESSAGE;
  announcement.format = 32;
  announcement.window = screen->root;
  announcement.type = manager;
  announcement.data.data32[0] = XCB_CURRENT_TIME;
  announcement.data.data32[1] = selection;
  announcement.data.data32[2] = window_;
  xcb_send_event(connection_, 0, screen->root, XCB_EVENT_MASK_STRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&announcement));
  // No reply is awaited after the last requests, so without the flush they could stay in xcb's
  // buffer.
  xcb_flush(connection_);
}

TestXEmbedTray::~TestXEmbedTray() {
  if (connection_) xcb_disconnect(connection_);
}

const std::vector<std::uint32_t>& TestXEmbedTray::dockRequests() {
  while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
    // The top bit marks events sent by another client, as dock requests are, so it is masked off
    // before comparing.
    if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
      const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event);
      if (message->type == opcodeAtom_ && message->data.data32[1] == systemTrayRequestDock) {
        requests_.push_back(message->data.data32[2]);
      }
    }
    std::free(event);
  }
  return requests_;
}

std::uint32_t TestXEmbedTray::processOf(std::uint32_t window) {
  const std::uint32_t pidAtom = internAtom(connection_, "_NET_WM_PID");
  // Reads one 32-bit unit. A window that is gone gives no reply and one without the property gives
  // format 0; both end as 0.
  auto* reply = xcb_get_property_reply(
      connection_, xcb_get_property(connection_, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
  if (!reply) return 0;
  std::uint32_t pid = 0;
  if (reply->format == 32 && xcb_get_property_value_length(reply) == 4) {
    pid = *static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
  }
  std::free(reply);
  return pid;
}

QStringList TestXEmbedTray::classOf(std::uint32_t window) {
  auto* reply = xcb_get_property_reply(
      connection_, xcb_get_property(connection_, 0, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 256), nullptr);
  if (!reply) return {};
  // Copied before the reply is freed. WM_CLASS holds strings that each end in a zero byte, so
  // "a\0B\0" splits into "a", "B" and an empty part, which is skipped.
  const QByteArray value(static_cast<const char*>(xcb_get_property_value(reply)), xcb_get_property_value_length(reply));
  std::free(reply);
  QStringList names;
  for (const QByteArray& name : value.split('\0')) {
    if (!name.isEmpty()) names << QString::fromLatin1(name);
  }
  return names;
}

}  // namespace selenar::e2e
