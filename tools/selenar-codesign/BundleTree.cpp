/*
 * Reads a bundle folder into a sorted list of entries with their modes, sizes, digests and link
 * targets. readBundleTree checks the root, then walks the items and hands each regular file's size
 * to fileDigest, which hashes the content and answers nullopt when the byte count differs. Links
 * are recorded, not followed. Failures end the walk as a CodesignError, so a caller never gets a
 * partial tree.
 */
#include "tools/selenar-codesign/BundleTree.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "tools/selenar-codesign/Keys.h"

namespace selenar::codesign {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void fail(const std::error_code& error, const fs::path& path) {
  throw CodesignError(error.message() + ": " + path.string());
}

// Call it directly after the failed system call, before anything else can change errno.
[[noreturn]] void failErrno(const fs::path& path) { fail(std::error_code(errno, std::generic_category()), path); }

// Reads at most `limit` bytes into the digest; returns how many there were.
std::uint64_t hashFile(const fs::path& file, std::uint64_t limit, std::string& digestHex) {
  // O_NOFOLLOW refuses a link that took the file's place after the walk saw it. O_NONBLOCK keeps
  // the open from hanging on a fifo, which the next check then refuses.
  const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) failErrno(file);
  struct stat info {};
  // Asks the open descriptor, not the path, so the file checked is the file read.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    throw CodesignError("Not a regular file: " + file.string());
  }
  crypto_hash_sha256_state state;
  crypto_hash_sha256_init(&state);
  std::array<unsigned char, 65536> buffer;
  std::uint64_t total = 0;
  while (total < limit) {
    const auto want = static_cast<std::size_t>(std::min<std::uint64_t>(buffer.size(), limit - total));
    const auto count = ::read(fd, buffer.data(), want);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) {
      // Saved first because close may overwrite errno.
      const int error = errno;
      ::close(fd);
      fail(std::error_code(error, std::generic_category()), file);
    }
    if (count == 0) break;
    total += static_cast<std::uint64_t>(count);
    crypto_hash_sha256_update(&state, buffer.data(), static_cast<unsigned long long>(count));
  }
  ::close(fd);
  std::array<unsigned char, crypto_hash_sha256_BYTES> digest;
  crypto_hash_sha256_final(&state, digest.data());
  digestHex = toHex(digest.data(), digest.size());
  return total;
}

}  // namespace

std::optional<std::string> fileDigest(const fs::path& file, std::uint64_t size) {
  std::string digest;
  // The extra byte reveals growth: for a size of 10, a longer file yields 11 and a shorter one 9
  // or less, and both differ from 10.
  if (hashFile(file, size + 1, digest) != size) return std::nullopt;
  return digest;
}

bool isRealDirectory(const fs::path& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

BundleTree readBundleTree(const fs::path& bundle, Digests digests) {
  struct stat rootInfo {};
  if (::lstat(bundle.c_str(), &rootInfo) != 0) failErrno(bundle);
  if (!S_ISDIR(rootInfo.st_mode)) throw CodesignError("Not a bundle folder: " + bundle.string());

  BundleTree tree;
  tree.rootMode = rootInfo.st_mode & 07777;
  std::error_code error;
  fs::recursive_directory_iterator walk(bundle, fs::directory_options::none, error);
  if (error) fail(error, bundle);
  for (; walk != fs::recursive_directory_iterator(); walk.increment(error)) {
    if (error) fail(error, bundle);
    const auto& item = walk->path();
    Entry entry;
    entry.path = item.lexically_relative(bundle).generic_string();
    if (entry.path == kSignatureFolder) {
      // Skipping the entry alone would still descend into the folder and list its contents.
      walk.disable_recursion_pending();
      continue;
    }
    const auto status = walk->symlink_status(error);
    if (error) fail(error, item);
    entry.mode = static_cast<unsigned>(status.permissions() & fs::perms::mask);
    switch (status.type()) {
      case fs::file_type::directory: entry.kind = EntryKind::directory; break;
      case fs::file_type::regular:
        entry.kind = EntryKind::file;
        entry.size = walk->file_size(error);
        if (error) fail(error, item);
        if (digests == Digests::compute) {
          // The walk's own size, so that a file growing meanwhile cannot go unnoticed.
          const auto digest = fileDigest(item, entry.size);
          if (!digest) throw CodesignError("A file changed while it was read: " + item.string());
          entry.sha256 = *digest;
        }
        break;
      case fs::file_type::symlink:
        entry.kind = EntryKind::symlink;
        // A link's line in the seal has no mode field, so its permissions are not kept.
        entry.mode = 0;
        entry.target = fs::read_symlink(item, error).native();
        if (error) fail(error, item);
        break;
      default: throw CodesignError("Not a file, folder or symbolic link: " + item.string());
    }
    tree.entries.push_back(std::move(entry));
  }
  // A failed increment turns the iterator into the end iterator, so the loop stops before its own
  // check runs.
  if (error) fail(error, bundle);
  // Directory order is unspecified. Sorting by bytes gives the order parseSeal demands and puts a
  // folder before its contents: "a", "a.txt", "a/b".
  std::sort(tree.entries.begin(), tree.entries.end(), [](const Entry& a, const Entry& b) { return a.path < b.path; });
  return tree;
}

}  // namespace selenar::codesign
