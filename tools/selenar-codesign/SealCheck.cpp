/*
 * Compares the items a seal records with those found on disk, and examines such a list for links
 * that escape the bundle and for bundles nested in it. The code works on lists already in memory
 * and reads no files itself. Comparison walks two lists side by side and the nested search expects
 * a folder ahead of its contents, so both need entries in ascending byte order of path. The link
 * check builds its own index by path and resolves targets purely on names, component by component.
 */
#include "tools/selenar-codesign/SealCheck.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <map>
#include <string_view>

namespace selenar::codesign {

namespace {

// Links followed while resolving one target before it counts as a loop, as the kernel does.
constexpr int kMaxLinkHops = 40;

// Modes go up to 07777, so four digits and the terminator fit the buffer; 0755 is shown as "0755".
std::string octal(unsigned mode) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "%04o", mode);
  return buffer;
}

const char* kindName(EntryKind kind) {
  switch (kind) {
    case EntryKind::directory: return "folder";
    case EntryKind::file: return "file";
    case EntryKind::symlink: return "link";
  }
  return "item";
}

// Empty components are dropped, so "a//b/" gives a and b, and an empty path gives none. Setting
// start to end + 1 after the last component takes it past size() and ends the loop.
std::deque<std::string> components(std::string_view path) {
  std::deque<std::string> parts;
  std::size_t start = 0;
  while (start <= path.size()) {
    const auto slash = path.find('/', start);
    const auto end = slash == std::string_view::npos ? path.size() : slash;
    if (end > start) parts.emplace_back(path.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

std::string join(const std::vector<std::string>& parts) {
  std::string path;
  for (const auto& part : parts) {
    if (!path.empty()) path += '/';
    path += part;
  }
  return path;
}

// Walks the target from the folder holding the link, with `at` as the position below the bundle's
// root and `pending` as the components still to take. For Contents/a with target ../../x, the
// first ".." empties `at` and the second finds nothing to leave, so the answer is false. A name
// that is not in the list counts as an ordinary item, so a dangling link inside the bundle is
// accepted. link.path must not be empty, or pop_back has nothing to remove.
bool staysInside(const Entry& link, const std::map<std::string_view, const Entry*>& byPath) {
  if (link.target.starts_with('/')) return false;
  auto folder = components(link.path);
  folder.pop_back();
  std::vector<std::string> at(folder.begin(), folder.end());
  auto pending = components(link.target);
  int hops = 0;
  while (!pending.empty()) {
    auto part = std::move(pending.front());
    pending.pop_front();
    if (part == ".") continue;
    if (part == "..") {
      if (at.empty()) return false;
      at.pop_back();
      continue;
    }
    at.push_back(std::move(part));
    const auto found = byPath.find(join(at));
    if (found == byPath.end() || found->second->kind != EntryKind::symlink) continue;
    // The starting link is not counted, so the 41st further link fails. A link that points to
    // itself ends here and is reported as leaving the bundle.
    if (++hops > kMaxLinkHops) return false;
    const auto& next = found->second->target;
    if (next.starts_with('/')) return false;
    at.pop_back();  // the link's own target is relative to the folder holding it
    auto more = components(next);
    // The followed link's components go ahead of what is left: with b linking to d/e, the target
    // b/c continues as d, e, c.
    pending.insert(pending.begin(), more.begin(), more.end());
  }
  return true;
}

}  // namespace

std::vector<std::string> compareWithDisk(const Seal& seal, const BundleTree& disk) {
  std::vector<std::string> problems;
  if (seal.rootMode != disk.rootMode) {
    problems.push_back("mode changed: the bundle folder (sealed " + octal(seal.rootMode) + ", now " +
                       octal(disk.rootMode) + ")");
  }
  auto sealed = seal.entries.begin();
  auto found = disk.entries.begin();
  while (sealed != seal.entries.end() || found != disk.entries.end()) {
    // A merge of two sorted lists: the smaller path exists on one side only. With a, c sealed and
    // a, b, c on disk, b is below c and is reported as added, and only the disk side advances. An
    // unsorted list would yield false "missing" and "added" lines.
    if (found == disk.entries.end() || (sealed != seal.entries.end() && sealed->path < found->path)) {
      problems.push_back(std::string(kindName(sealed->kind)) + " missing: " + escapePath(sealed->path));
      ++sealed;
    } else if (sealed == seal.entries.end() || found->path < sealed->path) {
      problems.push_back(std::string(kindName(found->kind)) + " added: " + escapePath(found->path));
      ++found;
    } else {
      const auto path = escapePath(sealed->path);
      // At most one of these differences is reported per item, the most basic first; a changed
      // mode is added as a line of its own, but only when the kind is the same.
      if (sealed->kind != found->kind) {
        problems.push_back("changed from " + std::string(kindName(sealed->kind)) + " to " + kindName(found->kind) +
                           ": " + path);
      } else if (sealed->size != found->size) {
        problems.push_back("file size changed: " + path + " (sealed " + std::to_string(sealed->size) + ", now " +
                           std::to_string(found->size) + ")");
      } else if (!found->sha256.empty() && sealed->sha256 != found->sha256) {
        problems.push_back("file modified: " + path);
      } else if (sealed->target != found->target) {
        problems.push_back("link target changed: " + path);
      }
      if (sealed->kind == found->kind && sealed->mode != found->mode) {
        problems.push_back("mode changed: " + path + " (sealed " + octal(sealed->mode) + ", now " + octal(found->mode) +
                           ")");
      }
      ++sealed;
      ++found;
    }
  }
  return problems;
}

std::vector<std::string> linksLeavingBundle(const std::vector<Entry>& entries) {
  std::map<std::string_view, const Entry*> byPath;
  for (const auto& entry : entries) byPath.emplace(entry.path, &entry);
  std::vector<std::string> leaving;
  for (const auto& entry : entries) {
    if (entry.kind == EntryKind::symlink && !staysInside(entry, byPath)) leaving.push_back(entry.path);
  }
  return leaving;
}

std::vector<std::string> nestedBundles(const std::vector<Entry>& entries) {
  std::vector<std::string> nested;
  for (const auto& entry : entries) {
    if (entry.kind != EntryKind::directory || !entry.path.ends_with(".app")) continue;
    // A folder sorts before its contents, so an outer bundle is already in `nested` when its inner
    // ones come up. The slash test keeps siblings apart: A.app.app starts with A.app but is not
    // inside it.
    const bool inside = std::any_of(nested.begin(), nested.end(), [&](const std::string& outer) {
      return entry.path.size() > outer.size() && entry.path.starts_with(outer) && entry.path[outer.size()] == '/';
    });
    if (!inside) nested.push_back(entry.path);
  }
  return nested;
}

}  // namespace selenar::codesign
