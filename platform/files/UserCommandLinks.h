#pragma once

#include <filesystem>
#include <string_view>

#include "platform/ports/CommandLinks.h"

namespace selenar {

// Command links in ~/.local/bin, the folder of the user's own commands that Debian's ~/.profile
// (and systemd's file-hierarchy) puts on PATH.
class UserCommandLinks final : public CommandLinks {
 public:
  explicit UserCommandLinks(std::filesystem::path folder);
  // <home>/.local/bin; empty for a home that is not an absolute path.
  static std::filesystem::path defaultFolder(const std::filesystem::path& home);

  std::filesystem::path pathOf(std::string_view command) const;

  Present present(std::string_view command) const override;
  void link(std::string_view command, const std::filesystem::path& program) const override;
  void remove(std::string_view command) const override;

 private:
  std::filesystem::path folder_;
};

// Whether a link's target names a program of a bundle: <something>.app/Contents/Linux/<program>.
bool isBundleProgramPath(const std::filesystem::path& target);

}  // namespace selenar
