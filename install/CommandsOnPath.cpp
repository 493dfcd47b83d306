/*
 * Compares each command's present link with the program in this copy's bundle and then points the
 * link there, removes it or leaves it alone, depending on whether the copy is packaged or in an
 * Applications folder.
 */
#include "install/CommandsOnPath.h"

#include <exception>
#include <system_error>

namespace selenar::CommandsOnPath {

namespace fs = std::filesystem;

namespace {

bool programExists(const fs::path& program) {
  std::error_code error;
  return fs::exists(program, error);
}

}  // namespace

void keepLinks(const Translocation::Environment& env, bool packageOwned, const CommandLinks& links,
               const std::function<void(std::string_view reason)>& reportFailure) {
  const bool inApplications = !packageOwned && Translocation::isInApplicationsFolder(env);
  for (const Command& command : commands) {
    // Caught inside the loop, so a failure on one command is reported and the remaining ones are
    // still handled.
    try {
      const auto present = links.present(command.name);
      if (present.kind == CommandLinks::Present::Kind::foreign) continue;
      const bool gone = present.kind == CommandLinks::Present::Kind::selenars && !programExists(present.program);
      const fs::path own = env.bundle / "Contents" / "Linux" / command.program;
      if (packageOwned) {
        // A packaged copy makes no links here and drops only dead ones.
        if (gone) links.remove(command.name);
      } else if ((inApplications && present.program != own) || gone) {
        // A bundle without this program (an older layout) gets no link that would fail.
        if (programExists(own)) {
          links.link(command.name, own);
        } else if (gone) {
          // Both the old target and this bundle's program are missing; a link whose target still
          // exists stays.
          links.remove(command.name);
        }
      }
    } catch (const std::exception& error) {
      reportFailure(error.what());
    }
  }
}

}  // namespace selenar::CommandsOnPath
