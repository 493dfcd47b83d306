// Whatever a settings file holds, both programs read the same from it: the status-area
// program's store (IniSettings) and the command line's reader (ReadOnlyIniSettings). And text
// stored by either writer (QSettings, which wrote the files of earlier versions, or the store)
// reads back alike in the store and in QSettings, each reading the file afresh.
#include <stdlib.h>
#include <unistd.h>

#include <QSettings>
#include <QString>
#include <QVariant>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/ports/SystemError.h"
#include "platform/settings/IniSettings.h"
#include "platform/settings/ReadOnlyIniSettings.h"

namespace {

namespace fs = std::filesystem;

const fs::path& scratch() {
  static const fs::path folder = [] {
    std::string pattern = (fs::temp_directory_path() / "selenar-settings-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) __builtin_trap();
    std::atexit([] { fs::remove_all(scratch()); });
    return fs::path(pattern);
  }();
  return folder;
}

// A file name QSettings has never seen, so it parses the file rather than answer from its cache.
fs::path freshFile() {
  static unsigned long count = 0;
  return scratch() / ("f" + std::to_string(++count) + ".conf");
}

void write(const fs::path& file, std::string_view text) {
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(text.data(), static_cast<std::streamsize>(text.size()));
}

std::string read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// What QSettings reads as text, as earlier versions of Selenar took it, from a copy of the file
// it has never seen.
std::string qtText(const fs::path& file, const char* key) {
  const auto copy = freshFile();
  write(copy, read(file));
  const QVariant value = QSettings(QString::fromStdString(copy.string()), QSettings::IniFormat).value(key);
  fs::remove(copy);
  return value.toString().toStdString();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace selenar;
  const std::string_view input(reinterpret_cast<const char*>(data), size);

  // The input as a settings file.
  const auto file = freshFile();
  write(file, input);
  for (const char* key : {"highlightFullMoon", "highlightNewMoon", "k"}) {
    if (IniSettings(file).boolValue(key) != ReadOnlyIniSettings(file).boolValue(key)) __builtin_trap();
    if (IniSettings(file).stringValue(key) != iniTextValue(input, key)) __builtin_trap();
  }
  fs::remove(file);

  // The input as text the store writes: read back as written, by the store and by QSettings.
  const auto stored = freshFile();
  try {
    IniSettings store(stored);
    store.setString("note", input);
    const auto back = IniSettings(stored).stringValue("note");
    // Text that is valid UTF-8 comes back byte for byte.
    const QByteArray bytes(input.data(), static_cast<qsizetype>(input.size()));
    const bool valid = QString::fromUtf8(bytes).toUtf8() == bytes;
    if (!back || (valid && *back != input)) __builtin_trap();
    if (qtText(stored, "note") != *back) __builtin_trap();
  } catch (const SystemError&) {
    __builtin_trap();  // any text can be stored
  }
  fs::remove(stored);

  // The input as text QSettings writes: the store reads it as QSettings reads it back.
  const auto byQt = freshFile();
  {
    QSettings writer(QString::fromStdString(byQt.string()), QSettings::IniFormat);
    writer.setValue("note", QString::fromUtf8(input.data(), static_cast<qsizetype>(input.size())));
  }
  if (IniSettings(byQt).stringValue("note").value_or("") != qtText(byQt, "note")) __builtin_trap();
  fs::remove(byQt);
  return 0;
}
