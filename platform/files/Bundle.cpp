/*
 * Turns a bundle folder's Info.plist into a BundleInfo. The file is read under a size cap and
 * flattened to a map of strings, from which the callers pick their keys; an unreadable or
 * malformed file gives nullopt, while a missing key does not fail the read. The running process
 * finds its own bundle from its executable's path, then reads it the same way.
 */
#include "platform/files/Bundle.h"

#include <fcntl.h>

#include <QByteArray>
#include <QXmlStreamReader>

#include <map>
#include <system_error>

#include "platform/files/RegularFile.h"

namespace selenar {

namespace {

// A bundle's property list is a few kilobytes.
constexpr std::size_t maximumInfoPlistSize = 1 << 20;

// The string values of a flat XML property list's top-level dictionary.
std::optional<std::map<std::string, std::string>> readPlistStrings(const std::filesystem::path& file) {
  const auto text = readRegularFile(file, maximumInfoPlistSize);
  const auto* content = std::get_if<std::string>(&text);
  if (content == nullptr) return std::nullopt;
  QXmlStreamReader xml(QByteArray::fromStdString(*content));
  std::map<std::string, std::string> values;
  std::string key;
  // Counts open elements: plist is 1, its dict 2 and the dict's entries 3, so a key in a nested
  // dict sits deeper and is ignored.
  int depth = 0;
  while (!xml.atEnd()) {
    const auto token = xml.readNext();
    if (token == QXmlStreamReader::StartElement) {
      ++depth;
      const auto name = xml.name();
      if (depth == 3 && name == u"key") {
        key = xml.readElementText().toStdString();
        // readElementText has already consumed the closing tag, so the EndElement branch will not
        // see it; without this step later entries would count as depth 4.
        --depth;
      } else if (depth == 3 && name == u"string") {
        values[key] = xml.readElementText().toStdString();
        --depth;
      }
    } else if (token == QXmlStreamReader::EndElement) {
      --depth;
    }
  }
  // A parse error discards even the values read before it.
  if (xml.hasError()) return std::nullopt;
  return values;
}

std::optional<std::string> lookup(const std::map<std::string, std::string>& values, const char* key) {
  if (auto it = values.find(key); it != values.end()) return it->second;
  return std::nullopt;
}

}  // namespace

std::optional<BundleInfo> readBundle(const std::filesystem::path& bundle) {
  const auto values = readPlistStrings(bundle / "Contents" / "Info.plist");
  if (!values) return std::nullopt;
  BundleInfo info;
  info.path = bundle;
  info.identifier = lookup(*values, "CFBundleIdentifier");
  info.name = lookup(*values, "CFBundleName");
  info.shortVersion = lookup(*values, "CFBundleShortVersionString");
  info.version = lookup(*values, "CFBundleVersion");
  info.executable = bundle / "Contents" / "Linux" / lookup(*values, "CFBundleExecutable").value_or("Selenar");
  return info;
}

std::optional<std::string> identifierInInfoPlist(const std::filesystem::path& file) {
  const auto values = readPlistStrings(file);
  if (!values) return std::nullopt;
  return lookup(*values, "CFBundleIdentifier");
}

// The static opens the file once, on the first call; later calls do nothing, and a failed open is
// ignored.
void keepInfoPlistOpen(const BundleInfo& bundle) {
  // Never closed: the descriptor is the process's own record of its bundle.
  [[maybe_unused]] static const int held = ::open((bundle.path / "Contents" / "Info.plist").c_str(),
                                                  O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

std::filesystem::path currentExecutable() {
  std::error_code error;
  auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path{} : self;
}

std::optional<BundleInfo> mainBundle() {
  const auto executable = currentExecutable();
  const auto linuxFolder = executable.parent_path();
  const auto contents = linuxFolder.parent_path();
  // For /opt/A/Contents/Linux/x the bundle is /opt/A; the empty path from a failed link read stops
  // here too.
  if (linuxFolder.filename() != "Linux" || contents.filename() != "Contents") return std::nullopt;
  auto info = readBundle(contents.parent_path());
  // The binary actually running wins over the one the property list names.
  if (info) info->executable = executable;
  return info;
}

}  // namespace selenar
