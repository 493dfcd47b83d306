#pragma once

#include <filesystem>

namespace selenar::FileOps {

// All of these throw SystemError whose description names the path and the system's reason.

// Removes the item at `path` with everything inside it. A symlink is removed itself, never
// followed. Nothing there is not an error.
void removeAll(const std::filesystem::path& path);

// Copies the tree at `from` to `to` (which must not exist), keeping file modes and symlinks
// exactly as they are (a link is copied as a link, never followed).
void copyTree(const std::filesystem::path& from, const std::filesystem::path& to);

// Moves `from` to `to` (which must not exist), also across file systems: a rename when it
// can, else a copy to a hidden sibling of `to`, a rename into place, and removal of `from`.
void move(const std::filesystem::path& from, const std::filesystem::path& to);

// Swaps the items at `first` and `second` (both must exist, in one file system) in one atomic
// step: renameat2 with RENAME_EXCHANGE. Returns false, changing nothing, where the file system
// or kernel cannot do that; throws SystemError for any other failure.
bool exchange(const std::filesystem::path& first, const std::filesystem::path& second);

// Moves the item to the freedesktop Trash; false when that failed.
bool moveToTrash(const std::filesystem::path& path);

}  // namespace selenar::FileOps
