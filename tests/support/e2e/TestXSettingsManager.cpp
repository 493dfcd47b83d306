/*
 * Serves string settings to X clients through a small window that is created but not mapped. The
 * constructor connects, creates the window, publishes the first settings and only then takes the
 * selection, so a client that finds the owner finds the settings too. Every publish encodes the
 * whole map under a higher serial and replaces the property as one value. The connection belongs
 * to the object, and closing it makes the server drop the window and the selection.
 */
#include "tests/support/e2e/TestXSettingsManager.h"

#include <QtEndian>

#include <xcb/xcb.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace selenar::e2e {

namespace {

std::uint32_t internAtom(xcb_connection_t* connection, const std::string& name) {
  auto* reply = xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.c_str()), nullptr);
  if (!reply) throw std::runtime_error("could not intern " + name);
  const std::uint32_t atom = reply->atom;
  std::free(reply);
  return atom;
}

// Counts from the start of the data, which works because the header is 12 bytes and each setting
// ends padded: a 13-byte key gets three zero bytes, a 16-byte key none.
void pad(QByteArray& data) {
  while (data.size() % 4 != 0) data.append('\0');
}

template <typename T>
void append(QByteArray& data, T value) {
  data.append(reinterpret_cast<const char*>(&value), sizeof value);
}

}  // namespace

QByteArray encodeXSettings(const std::map<QString, QString>& settings, std::uint32_t serial) {
  QByteArray data;
  data.append(static_cast<char>(QSysInfo::ByteOrder == QSysInfo::BigEndian ? 1 : 0));
  data.append(3, '\0');
  append(data, serial);
  append(data, static_cast<std::uint32_t>(settings.size()));
  for (const auto& [name, value] : settings) {
    const QByteArray key = name.toUtf8(), text = value.toUtf8();
    data.append('\1');  // a string
    data.append('\0');
    append(data, static_cast<std::uint16_t>(key.size()));
    data.append(key);
    pad(data);
    // Each setting carries the serial of the whole property, so a new publish marks unchanged
    // settings as changed too.
    append(data, serial);
    append(data, static_cast<std::uint32_t>(text.size()));
    data.append(text);
    pad(data);
  }
  return data;
}

TestXSettingsManager::TestXSettingsManager(const QString& display, const std::map<QString, QString>& settings) {
  int screenNumber = 0;
  connection_ = xcb_connect(display.toLocal8Bit().constData(), &screenNumber);
  if (xcb_connection_has_error(connection_)) throw std::runtime_error("could not connect to " + display.toStdString());
  auto iterator = xcb_setup_roots_iterator(xcb_get_setup(connection_));
  for (int i = 0; i < screenNumber; ++i) xcb_screen_next(&iterator);
  xcb_screen_t* screen = iterator.data;
  window_ = xcb_generate_id(connection_);
  xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, screen->root, -1, -1, 1, 1, 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
  property_ = internAtom(connection_, "_XSETTINGS_SETTINGS");
  publish(settings);
  xcb_set_selection_owner(connection_, window_, internAtom(connection_, "_XSETTINGS_S" + std::to_string(screenNumber)),
                          XCB_CURRENT_TIME);
  // The ownership request is only queued, and no reply is awaited that would push it out.
  xcb_flush(connection_);
}

TestXSettingsManager::~TestXSettingsManager() {
  if (connection_) xcb_disconnect(connection_);
}

void TestXSettingsManager::publish(const std::map<QString, QString>& settings) {
  const QByteArray data = encodeXSettings(settings, ++serial_);
  xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window_, property_, property_, 8,
                      static_cast<std::uint32_t>(data.size()), data.constData());
  // A round trip: the property is on the server before the test goes on.
  free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
}

}  // namespace selenar::e2e
