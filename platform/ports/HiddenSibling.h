#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace selenar {

// A working name beside `path` that file managers hide: ".<name>.<purpose>" in the same folder.
// Callers put what makes it theirs alone into `purpose` (their process id), so that a second
// copy of the program never picks the same name. Shared by the file adapter and the installer,
// which both stage items next to where they end up.
inline std::filesystem::path hiddenSibling(const std::filesystem::path& path, std::string_view purpose) {
  std::string name = ".";
  name += path.filename().string();
  name += '.';
  name += purpose;
  return path.parent_path() / name;
}

// Every purpose of a hidden copy that an install can leave beside the bundle, named
// ".<name>.<purpose>-<pid>" (hiddenSibling with the process id). A move across file systems
// stages its own copies beside the item it moves, so names nest: the installer's copy on its
// way to the working folder is "..Selenar.app.incoming-<pid>.moving-<pid>". The launch's repair
// recognises exactly these, in this order of preference for putting a missing bundle back:
namespace StagingPurpose {
inline constexpr std::string_view outgoing = "outgoing";  // the installed bundle, moved aside (no exchange)
inline constexpr std::string_view moving = "moving";      // a move's source, renamed aside until its copy is in place
inline constexpr std::string_view incoming =
    "incoming";  // the update beside the installed one (after the exchange: the old one)
inline constexpr std::string_view partial = "partial";  // a move's copy while it is being made
}  // namespace StagingPurpose

inline constexpr std::array<std::string_view, 4> stagingPurposes{StagingPurpose::outgoing, StagingPurpose::moving,
                                                                 StagingPurpose::incoming, StagingPurpose::partial};

// ".<name>.<purpose>-<processId>" beside `path`.
inline std::filesystem::path stagingSibling(const std::filesystem::path& path, std::string_view purpose,
                                            long long processId) {
  return hiddenSibling(path, std::string(purpose) + '-' + std::to_string(processId));
}

}  // namespace selenar
