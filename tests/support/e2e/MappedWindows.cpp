#include "tests/support/e2e/MappedWindows.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace selenar::e2e {

int mappedTopLevelWindows(const QString& display) {
  int screenNumber = 0;
  std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(
      xcb_connect(display.toLocal8Bit().constData(), &screenNumber), &xcb_disconnect);
  if (xcb_connection_has_error(connection.get()))
    throw std::runtime_error("could not connect to " + display.toStdString());
  auto screens = xcb_setup_roots_iterator(xcb_get_setup(connection.get()));
  for (int i = 0; i < screenNumber; ++i) xcb_screen_next(&screens);
  std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
      xcb_query_tree_reply(connection.get(), xcb_query_tree(connection.get(), screens.data->root), nullptr),
      &std::free);
  if (!tree) throw std::runtime_error("could not list the windows of " + display.toStdString());
  const xcb_window_t* children = xcb_query_tree_children(tree.get());
  int mapped = 0;
  for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
    std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attributes(
        xcb_get_window_attributes_reply(connection.get(), xcb_get_window_attributes(connection.get(), children[i]),
                                        nullptr),
        &std::free);
    if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE) ++mapped;
  }
  return mapped;
}

}  // namespace selenar::e2e
