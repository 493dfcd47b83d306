/*
 * Merges the desktop's sources into one set of facts and applies it when it differs from the last.
 * Portal answers go to portal_ and X settings to xsettings_, kept apart so that update() can
 * settle the precedence afresh whenever either changes. Construction applies the X settings at
 * once and then asks the portal, whose answers come in through portalSays(). An inactive watch
 * sets up none of this.
 */
#include "platform/look/DesktopLookWatch.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <string>

#include "platform/look/ApplyLook.h"
#include "platform/look/XSettings.h"

namespace selenar {

namespace {

const QString appearance = QStringLiteral("org.freedesktop.appearance");
const QString gnomeInterface = QStringLiteral("org.gnome.desktop.interface");

std::string environment(const char* name) {
  const QByteArray value = qgetenv(name);
  return std::string(value.constData(), static_cast<std::size_t>(value.size()));
}

xcb_connection_t* xcbConnection() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

}  // namespace

DesktopLookWatch::DesktopLookWatch(PortalSettings& portal) {
  active_ = appliesOwnLook(environment("XDG_CURRENT_DESKTOP"), environment("QT_QPA_PLATFORMTHEME"));
  if (!active_) return;
  readXSettings();
  if (xcbConnection() && QCoreApplication::instance()) QCoreApplication::instance()->installNativeEventFilter(this);
  update();
  // Connected before the questions are asked, so no answer is missed. The update() above has
  // already emitted changed() before a caller could connect; such a caller can read facts()
  // instead.
  connect(&portal, &PortalSettings::said, this,
          [this](const QString& nameSpace, const QString& key, const QVariant& value) {
            portalSays(nameSpace, key, value);
          });
  portal.ask(appearance, QStringLiteral("color-scheme"));
  for (const char* key : {"gtk-theme", "icon-theme", "font-name"}) portal.ask(gnomeInterface, QString::fromLatin1(key));
}

DesktopLookWatch::~DesktopLookWatch() {
  if (QCoreApplication::instance()) QCoreApplication::instance()->removeNativeEventFilter(this);
}

void DesktopLookWatch::portalSays(const QString& nameSpace, const QString& key, const QVariant& value) {
  if (nameSpace == appearance && key == QLatin1String("color-scheme")) {
    bool ok = false;
    const unsigned scheme = value.toUInt(&ok);
    // A value that is no number clears the preference, and the theme's name decides again.
    portal_.colorScheme = ok ? std::optional(scheme) : std::nullopt;
  } else if (nameSpace == gnomeInterface && key == QLatin1String("gtk-theme")) {
    portal_.gtkTheme = value.toString();
  } else if (nameSpace == gnomeInterface && key == QLatin1String("icon-theme")) {
    portal_.iconTheme = value.toString();
  } else if (nameSpace == gnomeInterface && key == QLatin1String("font-name")) {
    portal_.fontName = value.toString();
  } else {
    return;
  }
  update();
}

void DesktopLookWatch::readXSettings() {
  xcb_connection_t* connection = xcbConnection();
  if (!connection) return;
  owner_ = xsettingsOwner(connection, 0);
  property_ = xsettingsPropertyAtom(connection);
  if (owner_ != XCB_WINDOW_NONE) {
    // The manager announces every change as a new value of its property.
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    // Events are requested before the values are read, so a change made in between still brings
    // one. xcb only queues the request; the flush sends it.
    xcb_change_window_attributes(connection, owner_, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);
  }
  const XSettings settings = selenar::readXSettings(connection, owner_);
  const auto text = [&](const char* name) {
    const auto found = settings.find(QString::fromLatin1(name));
    // A missing setting becomes empty, which lets the portal's value through in update().
    return found == settings.end() ? QString() : found->second.toString();
  };
  xsettings_.gtkTheme = text("Net/ThemeName");
  xsettings_.iconTheme = text("Net/IconThemeName");
  xsettings_.fontName = text("Gtk/FontName");
}

bool DesktopLookWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (eventType != "xcb_generic_event_t" || owner_ == XCB_WINDOW_NONE) return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  // The top bit only marks an event sent by another client: 28 and 156 both mean a property
  // change.
  if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
  const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
  if (change->window != owner_ || change->atom != property_) return false;
  readXSettings();
  update();
  // False even for a handled change, so that Qt still gets the event.
  return false;
}

void DesktopLookWatch::update() {
  DesktopFacts facts;
  facts.colorScheme = portal_.colorScheme;
  // The first source that is not empty wins, field by field: with only a font in the X settings,
  // the icon theme still comes from the portal. The colour scheme has the portal as its one
  // source.
  const QString gtkThemeVariable = qEnvironmentVariable("GTK_THEME");
  facts.gtkTheme = !gtkThemeVariable.isEmpty()      ? gtkThemeVariable
                   : !xsettings_.gtkTheme.isEmpty() ? xsettings_.gtkTheme
                                                    : portal_.gtkTheme;
  facts.iconTheme = !xsettings_.iconTheme.isEmpty() ? xsettings_.iconTheme : portal_.iconTheme;
  facts.fontName = !xsettings_.fontName.isEmpty() ? xsettings_.fontName : portal_.fontName;
  // Without applied_, empty facts on the first call would equal the default facts_ and no palette
  // would be set.
  if (applied_ && facts == facts_) return;
  facts_ = facts;
  applied_ = true;
  applyDesktopLook(facts_);
  emit changed(facts_);
}

}  // namespace selenar
