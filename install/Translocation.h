#pragma once

namespace selenar::Translocation {

// Both return true exactly when they have asked the application to terminate.
bool offerToRelocate();
bool offerUserInstall();

}  // namespace selenar::Translocation
