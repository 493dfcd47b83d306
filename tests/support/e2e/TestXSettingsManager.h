#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <map>

struct xcb_connection_t;

namespace selenar::e2e {

// The XSETTINGS format with string settings only, in the machine's byte order.
QByteArray encodeXSettings(const std::map<QString, QString>& settings, std::uint32_t serial);

// An XSETTINGS manager (as xfsettingsd is) on the session's display: it owns _XSETTINGS_S0 and
// publishes its settings in the _XSETTINGS_SETTINGS property of its window.
class TestXSettingsManager {
 public:
  TestXSettingsManager(const QString& display, const std::map<QString, QString>& settings);
  TestXSettingsManager(const TestXSettingsManager&) = delete;
  TestXSettingsManager& operator=(const TestXSettingsManager&) = delete;
  ~TestXSettingsManager();

  // Replaces the settings, as a manager does when the user picks another theme.
  void publish(const std::map<QString, QString>& settings);

 private:
  xcb_connection_t* connection_ = nullptr;
  std::uint32_t window_ = 0;
  std::uint32_t property_ = 0;
  std::uint32_t serial_ = 0;
};

}  // namespace selenar::e2e
