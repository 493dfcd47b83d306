#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

#include <cstdint>

namespace selenar {

// The X11 system tray (XEmbed) of the display's default screen: whether a tray manager owns
// the _NET_SYSTEM_TRAY_Sn selection, and the MANAGER announcement a tray broadcasts when it
// starts. Inert on other platforms.
class XEmbedTrayWatch final : public QObject, public QAbstractNativeEventFilter {
  Q_OBJECT

 public:
  XEmbedTrayWatch();
  ~XEmbedTrayWatch() override;

  bool trayPresent() const;

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 signals:
  void trayAppeared();

 private:
  void* connection_ = nullptr;  // xcb_connection_t, owned by Qt
  std::uint32_t trayAtom_ = 0;
  std::uint32_t managerAtom_ = 0;
};

}  // namespace selenar
