#pragma once

#include <filesystem>
#include <optional>

namespace selenar {

// The desktop's application-menu entry (and its icon) that starts this application.
class AppMenuEntry {
 public:
  virtual ~AppMenuEntry() = default;

  // The program the present entry starts; none without an entry or a usable Exec line.
  virtual std::optional<std::filesystem::path> startedProgram() const = 0;
  // Makes the entry and icon those of `bundle`. Throws SystemError with the reason and the file.
  virtual void write(const std::filesystem::path& bundle) const = 0;
  // Removes the entry and icon; absent ones are fine. Throws SystemError.
  virtual void remove() const = 0;
};

}  // namespace selenar
