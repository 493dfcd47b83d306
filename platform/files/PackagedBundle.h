#pragma once

#include <filesystem>

namespace selenar {

// A bundle the system's package manager installed and updates: one whose real path (links
// resolved) lies under /usr. Such a copy never replaces itself and never moves; a bundle that is
// merely read-only for this account is not one (the user put it there and may move it).
bool isPackageOwnedBundle(const std::filesystem::path& bundle);

// The same decision for a path already resolved, for tests: true when `resolved` is below
// `packagesRoot`.
bool isBelow(const std::filesystem::path& resolved, const std::filesystem::path& packagesRoot);

}  // namespace selenar
