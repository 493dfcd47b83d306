// Autostart entries are files the user (or any program of theirs) may have written: reading one
// must never crash, whatever it holds. Whatever Exec line is read back also survives a round trip
// through the writer.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/session/DesktopEntry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace selenar::DesktopEntry;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto group = parseGroup(text);
  (void)booleanValue(group, "Hidden");
  if (const auto exec = group.find("Exec"); exec != group.end()) {
    if (const auto arguments = splitExecLine(exec->second)) {
      if (const auto line = execLine(*arguments)) {
        const auto again = splitExecLine(unescapeValue(escapeValue(*line)));
        if (!again || *again != *arguments) __builtin_trap();
      }
    }
  }
  (void)splitExecLine(text);
  return 0;
}
