#include "platform/look/XSettings.h"

#include <QColor>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace selenar {

namespace {

enum SettingType : quint8 { integer = 0, string = 1, color = 2 };

// Reads the fields of the format in the byte order its first byte names, never past the end.
class Reader {
 public:
  explicit Reader(const QByteArray& data) : data_(data) {}

  bool begin() {
    if (data_.size() < 12) return false;
    const auto order = static_cast<quint8>(data_[0]);
    if (order > 1) return false;
    bigEndian_ = order == 1;
    position_ = 4;
    return true;
  }
  bool card8(quint8& value) {
    if (!has(1)) return false;
    value = static_cast<quint8>(data_[position_++]);
    return true;
  }
  bool card16(quint16& value) {
    if (!has(2)) return false;
    const auto a = static_cast<quint8>(data_[position_]), b = static_cast<quint8>(data_[position_ + 1]);
    value = bigEndian_ ? static_cast<quint16>(a << 8 | b) : static_cast<quint16>(b << 8 | a);
    position_ += 2;
    return true;
  }
  bool card32(quint32& value) {
    quint16 first = 0, second = 0;
    if (!card16(first) || !card16(second)) return false;
    value = bigEndian_ ? (quint32(first) << 16 | second) : (quint32(second) << 16 | first);
    return true;
  }
  // `length` bytes, then padding to a multiple of four.
  bool bytes(quint32 length, QByteArray& value) {
    const qsizetype padded = (static_cast<qsizetype>(length) + 3) / 4 * 4;
    if (!has(padded)) return false;
    value = data_.mid(position_, length);
    position_ += padded;
    return true;
  }
  bool skip(qsizetype count) {
    if (!has(count)) return false;
    position_ += count;
    return true;
  }

 private:
  bool has(qsizetype count) const { return count >= 0 && position_ + count <= data_.size(); }

  const QByteArray& data_;
  qsizetype position_ = 0;
  bool bigEndian_ = false;
};

struct FreeDeleter {
  void operator()(void* pointer) const { std::free(pointer); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;

xcb_atom_t atom(xcb_connection_t* connection, const std::string& name) {
  const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.c_str()), nullptr));
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

}  // namespace

std::optional<XSettings> parseXSettings(const QByteArray& data) {
  Reader in(data);
  quint32 serial = 0, count = 0;
  if (!in.begin() || !in.card32(serial) || !in.card32(count)) return std::nullopt;
  XSettings settings;
  for (quint32 i = 0; i < count; ++i) {
    quint8 type = 0, unused = 0;
    quint16 nameLength = 0;
    QByteArray name;
    quint32 lastChange = 0;
    if (!in.card8(type) || !in.card8(unused) || !in.card16(nameLength) || !in.bytes(nameLength, name) ||
        !in.card32(lastChange)) {
      return std::nullopt;
    }
    const QString key = QString::fromUtf8(name);
    switch (type) {
      case integer: {
        quint32 value = 0;
        if (!in.card32(value)) return std::nullopt;
        settings[key] = static_cast<int>(static_cast<qint32>(value));
        break;
      }
      case string: {
        quint32 length = 0;
        QByteArray value;
        if (!in.card32(length) || !in.bytes(length, value)) return std::nullopt;
        settings[key] = QString::fromUtf8(value);
        break;
      }
      case color: {
        quint16 red = 0, green = 0, blue = 0, alpha = 0;
        if (!in.card16(red) || !in.card16(green) || !in.card16(blue) || !in.card16(alpha)) return std::nullopt;
        settings[key] = QColor::fromRgba64(red, green, blue, alpha);
        break;
      }
      default: return std::nullopt;  // a type the format does not know: nothing after it can be trusted
    }
  }
  return settings;
}

unsigned xsettingsOwner(xcb_connection_t* connection, int screen) {
  if (!connection) return XCB_WINDOW_NONE;
  const xcb_atom_t selection = atom(connection, "_XSETTINGS_S" + std::to_string(screen));
  if (selection == XCB_ATOM_NONE) return XCB_WINDOW_NONE;
  const Reply<xcb_get_selection_owner_reply_t> reply(
      xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr));
  return reply ? reply->owner : xcb_window_t{XCB_WINDOW_NONE};
}

unsigned xsettingsPropertyAtom(xcb_connection_t* connection) {
  return connection ? atom(connection, "_XSETTINGS_SETTINGS") : xcb_atom_t{XCB_ATOM_NONE};
}

XSettings readXSettings(xcb_connection_t* connection, unsigned owner) {
  if (!connection || owner == XCB_WINDOW_NONE) return {};
  const xcb_atom_t property = xsettingsPropertyAtom(connection);
  // The whole property: a manager publishes a few kilobytes at most.
  constexpr uint32_t longLength = 1u << 16;
  const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, owner, property, XCB_GET_PROPERTY_TYPE_ANY, 0, longLength), nullptr));
  if (!reply || reply->format != 8) return {};
  const QByteArray data(static_cast<const char*>(xcb_get_property_value(reply.get())),
                        xcb_get_property_value_length(reply.get()));
  return parseXSettings(data).value_or(XSettings{});
}

}  // namespace selenar
