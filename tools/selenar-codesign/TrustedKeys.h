#pragma once

namespace selenar::codesign {

// The keys this build of the tool trusts, "TEAM=hexkey;...": compiled in from a build setting
// and never taken from the environment or from files next to a bundle.
extern const char* const kTrustedKeys;

}  // namespace selenar::codesign
