#pragma once

#include <filesystem>
#include <string_view>

namespace selenar {

// The commands a user types to start a bundle's programs: symbolic links in a folder of the
// user's PATH, one per command name.
class CommandLinks {
 public:
  virtual ~CommandLinks() = default;

  // What stands at a command's name: nothing, one of Selenar's links (a link into a bundle's
  // Contents/Linux/ folder, with the program it names), or anything else, which is the user's own.
  struct Present {
    enum class Kind { absent, selenars, foreign } kind = Kind::absent;
    std::filesystem::path program;  // for selenars only
  };

  virtual Present present(std::string_view command) const = 0;
  // Makes `command` a link to `program`, replacing one of Selenar's links in one step and never
  // anything else. Throws SystemError with the reason and the file.
  virtual void link(std::string_view command, const std::filesystem::path& program) const = 0;
  // Removes Selenar's link `command`; anything else there stays. Throws SystemError.
  virtual void remove(std::string_view command) const = 0;
};

}  // namespace selenar
