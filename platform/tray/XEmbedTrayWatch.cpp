/*
 * Asks the X server whether the default screen's tray selection has an owner, and listens for the
 * client message that announces a new one. The constructor interns both atoms on Qt's own xcb
 * connection, then installs the event filter. Without that connection it does neither: connection_
 * stays null, trayPresent() answers false and the destructor has no filter to remove.
 * trayPresent() waits for a server reply on each call, while trayAppeared() is emitted from inside
 * Qt's event dispatch.
 */
#include "platform/tray/XEmbedTrayWatch.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <string>

// Last: Xlib's macros clash with names in Qt's headers. Only DefaultScreen is used.
#include <X11/Xlib.h>

namespace selenar {

namespace {

xcb_connection_t* x11Connection() {
  auto* app = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return app ? app->connection() : nullptr;
}

int defaultScreen() {
  auto* app = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return app && app->display() ? DefaultScreen(app->display()) : 0;
}

std::uint32_t internAtom(xcb_connection_t* connection, const std::string& name) {
  // The 0 has the server create a name it does not know yet, so the atom is valid even before a
  // tray has run.
  const auto cookie = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.c_str());
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
  if (!reply) return XCB_ATOM_NONE;
  const std::uint32_t atom = reply->atom;
  std::free(reply);
  return atom;
}

}  // namespace

XEmbedTrayWatch::XEmbedTrayWatch() {
  auto* connection = x11Connection();
  if (!connection) return;
  connection_ = connection;
  // Screen 0 gives _NET_SYSTEM_TRAY_S0.
  trayAtom_ = internAtom(connection, "_NET_SYSTEM_TRAY_S" + std::to_string(defaultScreen()));
  managerAtom_ = internAtom(connection, "MANAGER");
  // Qt already listens for structure events on the root window, where MANAGER arrives.
  QCoreApplication::instance()->installNativeEventFilter(this);
}

XEmbedTrayWatch::~XEmbedTrayWatch() {
  if (connection_ && QCoreApplication::instance()) QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool XEmbedTrayWatch::trayPresent() const {
  if (!connection_ || trayAtom_ == XCB_ATOM_NONE) return false;
  auto* connection = static_cast<xcb_connection_t*>(connection_);
  const auto cookie = xcb_get_selection_owner(connection, trayAtom_);
  xcb_get_selection_owner_reply_t* reply = xcb_get_selection_owner_reply(connection, cookie, nullptr);
  if (!reply) return false;
  const bool owned = reply->owner != XCB_WINDOW_NONE;
  std::free(reply);
  return owned;
}

bool XEmbedTrayWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (eventType != "xcb_generic_event_t" || managerAtom_ == XCB_ATOM_NONE) return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  // The top bit marks an event sent by another client, as this announcement is: 33 arrives as 161,
  // and the mask restores 33.
  if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) return false;
  const auto* clientMessage = reinterpret_cast<const xcb_client_message_event_t*>(event);
  // Other selections are announced with MANAGER too; the second data word says which one.
  if (clientMessage->type == managerAtom_ && clientMessage->format == 32 &&
      clientMessage->data.data32[1] == trayAtom_) {
    emit trayAppeared();
  }
  return false;  // Qt's own tray code wants it too
}

}  // namespace selenar
