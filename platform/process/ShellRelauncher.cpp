/*
 * Forwards to the free relaunch function, qualified so that the method does not call itself.
 */
#include "platform/process/ShellRelauncher.h"

#include "platform/process/Relaunch.h"

namespace selenar {

void ShellRelauncher::relaunch(const std::filesystem::path& bundle) { selenar::relaunch(bundle); }

}  // namespace selenar
