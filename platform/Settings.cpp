/*
 * Stores settings as key and value pairs in one INI file through QSettings. Reads and writes both
 * call sync(): before a read it loads changes made by others, after a write it sends the new value
 * to disk at once. An absent key reads as nullopt, so the caller chooses the default.
 */
#include "platform/Settings.h"

#include <QSettings>
#include <QString>
#include <QVariant>

namespace selenar {

namespace {

QString qKey(std::string_view key) { return QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())); }

}  // namespace

std::filesystem::path IniSettings::defaultFile() {
  std::filesystem::path config;
  // A relative XDG_CONFIG_HOME is ignored. With it unset and HOME=/home/me the result is
  // /home/me/.config/Selenar/Selenar.conf; with neither usable, the path is relative to the
  // working folder.
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/') {
    config = xdg;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    config = std::filesystem::path(home) / ".config";
  } else {
    config = ".config";
  }
  return config / "Selenar" / "Selenar.conf";
}

IniSettings::IniSettings() : IniSettings(defaultFile()) {}

IniSettings::IniSettings(const std::filesystem::path& file)
    : settings_(std::make_unique<QSettings>(QString::fromStdString(file.string()), QSettings::IniFormat)) {}

// Defined here because the header only forward-declares QSettings, and unique_ptr needs the full
// type to delete it.
IniSettings::~IniSettings() = default;

std::filesystem::path IniSettings::file() const { return settings_->fileName().toStdString(); }

std::optional<bool> IniSettings::boolValue(std::string_view key) const {
  settings_->sync();  // re-reads the file when someone else changed it
  const QVariant value = settings_->value(qKey(key));
  if (!value.isValid()) return std::nullopt;
  // A value read from the file is text: empty, "0" and "false" give false, while text such as "no"
  // gives true.
  return value.toBool();
}

std::optional<std::string> IniSettings::stringValue(std::string_view key) const {
  settings_->sync();
  const QVariant value = settings_->value(qKey(key));
  if (!value.isValid()) return std::nullopt;
  // An unquoted comma in a hand-edited INI value makes QSettings read a list.
  if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(u',').toStdString();
  return value.toString().toStdString();
}

void IniSettings::setBool(std::string_view key, bool value) {
  settings_->setValue(qKey(key), value);
  settings_->sync();
}

void IniSettings::setString(std::string_view key, std::string_view value) {
  settings_->setValue(qKey(key), QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size())));
  settings_->sync();
}

}  // namespace selenar
