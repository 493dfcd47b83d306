#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace selenar::codesign {

// A bundle that is not what it should be, a malformed seal, a bad key: what() says why.
class CodesignError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class EntryKind { directory, file, symlink };

// One item of a bundle, named by its path relative to the bundle ('/'-separated, never empty,
// no "." or ".." component).
struct Entry {
  std::string path;
  EntryKind kind = EntryKind::file;
  unsigned mode = 0;       // permission bits (07777) of files and folders; 0 for links
  std::string sha256;      // lower-case hex digest of a file's bytes
  std::string target;      // a link's target, exactly as stored
  std::uint64_t size = 0;  // a file's length in bytes; 0 for folders and links

  friend bool operator==(const Entry&, const Entry&) = default;
};

// What Contents/_CodeSignature/CodeResources seals: who signed, for which identifier, and every
// item of the bundle except the _CodeSignature folder itself, in ascending byte order of path.
struct Seal {
  std::string identifier;
  std::string team;
  unsigned rootMode = 0;
  std::vector<Entry> entries;

  friend bool operator==(const Seal&, const Seal&) = default;
};

// Where the signature lives inside a bundle; the folder is never part of the seal.
inline constexpr std::string_view kSignatureFolder = "Contents/_CodeSignature";
inline constexpr std::string_view kResourcesFile = "CodeResources";
inline constexpr std::string_view kSignatureFile = "CodeSignature";

// The canonical bytes of a seal: these are what the Ed25519 signature covers.
std::string serialize(const Seal& seal);

// Reads sealed bytes. Accepts only the canonical form that serialize() writes (so one seal has
// exactly one byte sequence); throws CodesignError naming the first fault.
Seal parseSeal(std::string_view bytes);

// Identifiers and teams are one printable ASCII word: they are shown one per line in the
// details, so they can never carry a line break or a control character.
bool isValidName(std::string_view name);

// Percent-encoding of the bytes of a path or link target that could break a line or a field.
std::string escapePath(std::string_view path);

}  // namespace selenar::codesign
