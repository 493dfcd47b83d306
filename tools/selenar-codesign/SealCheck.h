#pragma once

#include <string>
#include <vector>

#include "tools/selenar-codesign/BundleTree.h"
#include "tools/selenar-codesign/Seal.h"

namespace selenar::codesign {

// Every way the bundle on disk differs from its seal, one readable line each; empty when the
// disk holds exactly the sealed set. Digests are compared only where the disk side has them:
// a walk without digests compares paths, kinds, modes, sizes and link targets.
std::vector<std::string> compareWithDisk(const Seal& seal, const BundleTree& disk);

// The paths of links that lead out of the bundle: an absolute target, a target that climbs
// above the bundle's root, or one that does so through other links of the bundle.
std::vector<std::string> linksLeavingBundle(const std::vector<Entry>& entries);

// Folders named *.app inside the bundle that are not themselves inside such a folder: the
// nested bundles that a deep check verifies in turn.
std::vector<std::string> nestedBundles(const std::vector<Entry>& entries);

}  // namespace selenar::codesign
