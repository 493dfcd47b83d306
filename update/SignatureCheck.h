#pragma once

#include <filesystem>
#include <string_view>

#include "platform/ports/Processes.h"

namespace selenar {

// The signature tool inside a bundle. Updates are always checked with the one of the RUNNING
// bundle: a tool from the downloaded bundle would be downloaded code run before it is checked.
std::filesystem::path codesignToolOf(const std::filesystem::path& bundle);

// True when one whole line of the signing details is "TeamIdentifier=" followed by `team`.
// The details also show the identifier, which the signer chooses, so the marker merely
// appearing somewhere in the text proves nothing.
bool detailsNameTeam(std::string_view details, std::string_view team);

// Accepts the bundle when its signature is intact under the strict deep check and it was
// signed by `team`. Throws UpdateError "The update's code signature is invalid." or "The
// update was not signed by Quarrytide.", or SystemError when the tool cannot be started.
void verify(Processes& processes, const std::filesystem::path& bundle, const std::filesystem::path& codesignTool,
            std::string_view team = SELENAR_TEAM_IDENTIFIER);

}  // namespace selenar
