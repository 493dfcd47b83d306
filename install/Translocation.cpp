#include "install/Translocation.h"

namespace selenar::Translocation {

// Placeholders until the relocation offers land: nothing to offer, the launch goes on.
bool offerToRelocate() { return false; }
bool offerUserInstall() { return false; }

}  // namespace selenar::Translocation
