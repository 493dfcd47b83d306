/*
 * Decides which identifiers may name a desktop entry file, and finds the program that an entry's
 * Exec line starts.
 */
#include "platform/session/DesktopFileId.h"

#include <algorithm>

namespace selenar {

bool isDesktopFileId(const std::string& identifier) {
  if (identifier.empty() || identifier.front() == '.') return false;
  return std::all_of(identifier.begin(), identifier.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
           c == '-';
  });
}

std::optional<std::string> startedProgram(const DesktopEntry::Group& entry) {
  const auto exec = entry.find("Exec");
  if (exec == entry.end()) return std::nullopt;
  auto arguments = DesktopEntry::splitExecLine(exec->second);
  // An Exec of only blanks or field codes splits into an empty list, on which front() would be
  // undefined.
  if (!arguments || arguments->empty()) return std::nullopt;
  return std::move(arguments->front());
}

}  // namespace selenar
