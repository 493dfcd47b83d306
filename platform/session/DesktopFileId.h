#pragma once

#include <optional>
#include <string>

#include "platform/session/DesktopEntry.h"

namespace selenar {

// Whether `identifier` may name a desktop entry file: only the characters of a desktop-file id
// and no leading dot, so that no identifier reaches outside the folder it names a file in.
bool isDesktopFileId(const std::string& identifier);

// The program an entry's Exec line starts (its first argument), none when there is no usable one.
std::optional<std::string> startedProgram(const DesktopEntry::Group& entry);

}  // namespace selenar
