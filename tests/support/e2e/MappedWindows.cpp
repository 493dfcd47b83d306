/*
 * Talks to an X server through xcb to list the viewable windows directly under the root and to
 * send them key and close events. Each listing or event call opens a connection of its own and
 * closes it on return, so only window ids pass from one call to the next. A display that cannot be
 * reached, or a lookup the call depends on that fails, ends in a runtime_error.
 */
#include "tests/support/e2e/MappedWindows.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

namespace selenar::e2e {

namespace {

// The caller owns an xcb reply and releases it with free(); a null one means the request failed.
template <typename Reply>
using ReplyOf = std::unique_ptr<Reply, decltype(&std::free)>;

struct Display {
  explicit Display(const QString& name) : connection(nullptr, &xcb_disconnect) {
    int screenNumber = 0;
    connection.reset(xcb_connect(name.toLocal8Bit().constData(), &screenNumber));
    // xcb_connect does not return null on failure but a connection in an error state, which still
    // has to be disconnected, so the pointer takes it over before this check.
    if (xcb_connection_has_error(connection.get()))
      throw std::runtime_error("could not connect to " + name.toStdString());
    auto screens = xcb_setup_roots_iterator(xcb_get_setup(connection.get()));
    // The screen number comes from the display name: ":5.1" gives 1 and moves one step to the
    // second screen, ":5" gives 0 and stays on the first.
    for (int i = 0; i < screenNumber; ++i) xcb_screen_next(&screens);
    root = screens.data->root;
    this->name = name.toStdString();
  }

  xcb_connection_t* get() const { return connection.get(); }

  xcb_atom_t atom(const char* atomName) const {
    // The 0 asks the server to create an unknown atom, so a name nobody has used yet still gives a
    // valid atom.
    ReplyOf<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(get(), xcb_intern_atom(get(), 0, static_cast<uint16_t>(std::strlen(atomName)), atomName),
                              nullptr),
        &std::free);
    if (!reply) throw std::runtime_error(std::string("could not look up the atom ") + atomName);
    return reply->atom;
  }

  // Reads at most 4096 units of four bytes, 16384 bytes in all. A missing property has format 0
  // and one of another type comes without its value, so both give an empty string.
  QString text(xcb_window_t window, xcb_atom_t property, xcb_atom_t type) const {
    ReplyOf<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(get(), xcb_get_property(get(), 0, window, property, type, 0, 4096), nullptr),
        &std::free);
    if (!reply || reply->format != 8) return {};
    return QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(reply.get())),
                             xcb_get_property_value_length(reply.get()));
  }

  // Every request sent so far has been handled once a reply to a later one is back.
  void roundTrip() const { std::free(xcb_get_input_focus_reply(get(), xcb_get_input_focus(get()), nullptr)); }

  std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection;
  xcb_window_t root = 0;
  std::string name;
};

xcb_keycode_t keycodeOf(const Display& display, xcb_keysym_t keysym) {
  const xcb_setup_t* setup = xcb_get_setup(display.get());
  // Both ends count: keycodes 8 to 255 make 248.
  const int count = setup->max_keycode - setup->min_keycode + 1;
  ReplyOf<xcb_get_keyboard_mapping_reply_t> mapping(
      xcb_get_keyboard_mapping_reply(
          display.get(), xcb_get_keyboard_mapping(display.get(), setup->min_keycode, static_cast<uint8_t>(count)),
          nullptr),
      &std::free);
  if (!mapping) throw std::runtime_error("could not read the keyboard mapping of " + display.name);
  const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(mapping.get());
  for (int code = 0; code < count; ++code) {
    for (int level = 0; level < mapping->keysyms_per_keycode; ++level) {
      // The table is flat with one row per keycode: at 7 keysyms per keycode, index 14 opens row
      // 2, which with a lowest keycode of 8 stands for keycode 10.
      if (keysyms[code * mapping->keysyms_per_keycode + level] == keysym)
        return static_cast<xcb_keycode_t>(setup->min_keycode + code);
    }
  }
  throw std::runtime_error("no key gives keysym " + std::to_string(keysym) + " on " + display.name);
}

}  // namespace

int mappedTopLevelWindows(const QString& display) { return static_cast<int>(mappedWindows(display).size()); }

std::vector<MappedWindow> mappedWindows(const QString& displayName) {
  const Display display(displayName);
  ReplyOf<xcb_query_tree_reply_t> tree(
      xcb_query_tree_reply(display.get(), xcb_query_tree(display.get(), display.root), nullptr), &std::free);
  if (!tree) throw std::runtime_error("could not list the windows of " + display.name);
  const xcb_atom_t netName = display.atom("_NET_WM_NAME");
  const xcb_atom_t utf8 = display.atom("UTF8_STRING");
  const xcb_window_t* children = xcb_query_tree_children(tree.get());
  std::vector<MappedWindow> mapped;
  for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
    ReplyOf<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(display.get(), xcb_get_window_attributes(display.get(), children[i]), nullptr),
        &std::free);
    // A window destroyed since the tree was listed has no reply and is left out like an unmapped
    // one.
    if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE) continue;
    QString title = display.text(children[i], netName, utf8);
    // WM_NAME may be stored under several text types, hence no fixed type here.
    if (title.isEmpty()) title = display.text(children[i], XCB_ATOM_WM_NAME, XCB_ATOM_ANY);
    mapped.push_back({children[i], title});
  }
  return mapped;
}

std::vector<MappedWindow> mappedWindowsTitled(const QString& display, const QString& title) {
  std::vector<MappedWindow> titled;
  for (const auto& window : mappedWindows(display)) {
    if (window.title == title) titled.push_back(window);
  }
  return titled;
}

void pressKey(const QString& displayName, std::uint32_t window, std::uint32_t keysym) {
  const Display display(displayName);
  const xcb_keycode_t code = keycodeOf(display, keysym);
  for (const uint8_t type : {XCB_KEY_PRESS, XCB_KEY_RELEASE}) {
    xcb_key_press_event_t event{};
    event.response_type = type;
    event.detail = code;
    event.time = XCB_CURRENT_TIME;
    event.root = display.root;
    event.event = window;
    event.child = XCB_NONE;
    event.same_screen = 1;
    // The mask picks the clients that selected this kind of key event on the window; the 1 lets
    // the event travel up to an ancestor when none did.
    xcb_send_event(display.get(), 1, window,
                   type == XCB_KEY_PRESS ? XCB_EVENT_MASK_KEY_PRESS : XCB_EVENT_MASK_KEY_RELEASE,
                   reinterpret_cast<const char*>(&event));
  }
  // Requests wait in xcb's buffer and the connection closes on return, so without this the events
  // might not leave at all.
  display.roundTrip();
}

void askToClose(const QString& displayName, std::uint32_t window) {
  const Display display(displayName);
  xcb_client_message_event_t event{};
  event.response_type = XCB_CLIENT_MESSAGE;
  event.format = 32;
  event.window = window;
  event.type = display.atom("WM_PROTOCOLS");
  event.data.data32[0] = display.atom("WM_DELETE_WINDOW");
  event.data.data32[1] = XCB_CURRENT_TIME;
  // With an empty mask the event goes to the client that created the window, whatever events it
  // selected.
  xcb_send_event(display.get(), 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
  display.roundTrip();
}

}  // namespace selenar::e2e
