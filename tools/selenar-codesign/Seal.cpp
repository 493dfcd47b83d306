/*
 * Converts a Seal to its text form and back. The text has four heading lines, for format,
 * identifier, team and root mode, then one line per entry with its fields separated by single
 * spaces. Percent escapes keep spaces and line breaks out of paths and link targets, so parseSeal
 * can split into lines and fields before it decodes anything. serialize writes what it is given
 * without checking it; the checks are in parseSeal, which finally serializes its result to compare
 * it with the input.
 */
#include "tools/selenar-codesign/Seal.h"

#include <cstdio>
#include <set>

namespace selenar::codesign {

namespace {

// Version 2 added each file's size, so that a check can compare sizes before hashing anything.
constexpr std::string_view kHeader = "selenar-seal 2";

// Covers the two separators, space and line break, and every byte outside printable ASCII. '%' is
// included so that a bare one in the text can only start an escape.
bool mustEscape(unsigned char byte) { return byte <= 0x20 || byte >= 0x7f || byte == '%'; }

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;  // lower case is not canonical
}

std::string unescapePath(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    // Both digits must exist: in "a%4" the '%' is at index 1 and 1 + 2 reaches the size of 3, so
    // it is refused.
    if (i + 2 >= text.size()) throw CodesignError("truncated escape in a path");
    const int high = hexValue(text[i + 1]);
    const int low = hexValue(text[i + 2]);
    if (high < 0 || low < 0) throw CodesignError("bad escape in a path");
    // "%2F" gives 2 * 16 + 15 = 47, a slash. checkPath therefore has to run on the decoded path,
    // not on the text.
    out += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return out;
}

// The mask limits the value to 07777, so four digits and the terminator fit the buffer.
std::string modeText(unsigned mode) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "%04o", mode & 07777u);
  return buffer;
}

// Octal, most significant digit first: "0755" runs through 0, 7, 61 and 493. Four digits cannot
// exceed 07777.
unsigned parseMode(std::string_view text) {
  if (text.size() != 4) throw CodesignError("a mode is not four octal digits");
  unsigned mode = 0;
  for (char c : text) {
    if (c < '0' || c > '7') throw CodesignError("a mode is not four octal digits");
    mode = mode * 8 + static_cast<unsigned>(c - '0');
  }
  return mode;
}

// A decimal size in canonical form: no sign, no leading zero.
std::uint64_t parseSize(std::string_view text) {
  // Nineteen digits are at most 9999999999999999999, which is below 2^64, so the sum below cannot
  // overflow. A lone "0" is accepted for an empty file, "007" is not.
  if (text.empty() || text.size() > 19 || (text.size() > 1 && text.front() == '0')) {
    throw CodesignError("a file size is not a plain decimal number");
  }
  std::uint64_t size = 0;
  for (char c : text) {
    if (c < '0' || c > '9') throw CodesignError("a file size is not a plain decimal number");
    size = size * 10 + static_cast<std::uint64_t>(c - '0');
  }
  return size;
}

// Lower case only, unlike the upper-case digits of path escapes; 64 digits are the 32 bytes of a
// SHA-256.
bool isDigest(std::string_view text) {
  if (text.size() != 64) return false;
  for (char c : text) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

// A relative path of plain components, as the bundle walk produces them.
void checkPath(const std::string& path) {
  if (path.empty()) throw CodesignError("an empty path");
  if (path.find('\0') != std::string::npos) throw CodesignError("a path holds a NUL byte");
  std::size_t start = 0;
  while (true) {
    const auto end = path.find('/', start);
    const auto component = std::string_view(path).substr(start, end == std::string::npos ? end : end - start);
    // An empty component stands for a leading, trailing or doubled slash, as in "/a", "a/" and
    // "a//b". With ".." a path could lead out of the bundle.
    if (component.empty() || component == "." || component == "..") {
      throw CodesignError("a path is not a plain relative path: " + escapePath(path));
    }
    if (end == std::string::npos) break;
    start = end + 1;
  }
  const std::string_view signature = kSignatureFolder;
  // The slash is needed for the match: a sibling whose name merely begins like the signature
  // folder's remains allowed.
  if (path == signature ||
      (path.size() > signature.size() && path.starts_with(signature) && path[signature.size()] == '/')) {
    throw CodesignError("the signature folder is sealed");
  }
}

// "a/b/c" gives "a/b". An item at the top gives an empty string, which parseSeal takes to mean
// that no folder line is needed.
std::string parentOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string{} : path.substr(0, slash);
}

// The result has at least one field, even for an empty line, so fields[0] may be read unchecked.
// Doubled spaces yield an empty field instead of being merged. The views point into `line` and
// must not outlive its text.
std::vector<std::string_view> splitFields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  while (true) {
    const auto space = line.find(' ', start);
    fields.push_back(line.substr(start, space == std::string_view::npos ? space : space - start));
    if (space == std::string_view::npos) break;
    start = space + 1;
  }
  return fields;
}

std::string_view expectField(const std::vector<std::string_view>& fields, std::string_view keyword) {
  if (fields.size() != 2 || fields[0] != keyword) throw CodesignError("expected the " + std::string(keyword) + " line");
  return fields[1];
}

}  // namespace

// Identifier and team are written without escaping, so a space or line break in one would shift
// the fields or lines of the seal.
bool isValidName(std::string_view name) {
  if (name.empty() || name.size() > 255) return false;
  for (unsigned char c : name) {
    if (c <= 0x20 || c >= 0x7f) return false;
  }
  return true;
}

std::string escapePath(std::string_view path) {
  static constexpr char digits[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(path.size());
  // Unsigned, so that bytes from 0x80 up compare as large values and give valid digit indexes:
  // 0xC3 becomes "%C3".
  for (unsigned char byte : path) {
    if (mustEscape(byte)) {
      out += '%';
      out += digits[byte >> 4];
      out += digits[byte & 0xf];
    } else {
      out += static_cast<char>(byte);
    }
  }
  return out;
}

// Entries are written in the order given; parseSeal refuses the text unless they ascend by path.
std::string serialize(const Seal& seal) {
  std::string out;
  out += kHeader;
  out += "\nidentifier " + seal.identifier;
  out += "\nteam " + seal.team;
  out += "\nroot " + modeText(seal.rootMode);
  out += '\n';
  for (const auto& entry : seal.entries) {
    switch (entry.kind) {
      case EntryKind::directory: out += "dir " + escapePath(entry.path) + ' ' + modeText(entry.mode); break;
      case EntryKind::file:
        out += "file " + escapePath(entry.path) + ' ' + modeText(entry.mode) + ' ' + std::to_string(entry.size) + ' ' +
               entry.sha256;
        break;
      case EntryKind::symlink: out += "link " + escapePath(entry.path) + ' ' + escapePath(entry.target); break;
    }
    out += '\n';
  }
  return out;
}

Seal parseSeal(std::string_view bytes) {
  // With a final line break ensured, the search in the loop below always finds an end, and no text
  // is left over after the last line.
  if (bytes.empty() || bytes.back() != '\n') throw CodesignError("the seal does not end with a line break");
  std::vector<std::string_view> lines;
  for (std::size_t start = 0; start < bytes.size();) {
    const auto end = bytes.find('\n', start);
    lines.push_back(bytes.substr(start, end - start));
    start = end + 1;
  }
  if (lines.size() < 4 || lines[0] != kHeader) throw CodesignError("not a seal of this format");

  Seal seal;
  seal.identifier = std::string(expectField(splitFields(lines[1]), "identifier"));
  seal.team = std::string(expectField(splitFields(lines[2]), "team"));
  if (!isValidName(seal.identifier)) throw CodesignError("the identifier is not one printable word");
  if (!isValidName(seal.team)) throw CodesignError("the team is not one printable word");
  seal.rootMode = parseMode(expectField(splitFields(lines[3]), "root"));

  // The folders read so far. A folder's path is a prefix of its contents' paths and sorts before
  // them, so one pass is enough to find every parent.
  std::set<std::string> folders;
  for (std::size_t i = 4; i < lines.size(); ++i) {
    const auto fields = splitFields(lines[i]);
    Entry entry;
    if (fields[0] == "dir" && fields.size() == 3) {
      entry.kind = EntryKind::directory;
      entry.mode = parseMode(fields[2]);
    } else if (fields[0] == "file" && fields.size() == 5) {
      entry.kind = EntryKind::file;
      entry.mode = parseMode(fields[2]);
      entry.size = parseSize(fields[3]);
      if (!isDigest(fields[4])) throw CodesignError("a file digest is not 64 lower-case hex digits");
      entry.sha256 = std::string(fields[4]);
    } else if (fields[0] == "link" && fields.size() == 3) {
      entry.kind = EntryKind::symlink;
      entry.target = unescapePath(fields[2]);
      // A NUL would cut the target short wherever it is used as a C string.
      if (entry.target.empty() || entry.target.find('\0') != std::string::npos) {
        throw CodesignError("a link target is empty or holds a NUL byte");
      }
    } else {
      throw CodesignError("line " + std::to_string(i + 1) + " is not an entry");
    }
    entry.path = unescapePath(fields[1]);
    checkPath(entry.path);
    // The strict comparison also refuses a path that occurs twice.
    if (!seal.entries.empty() && !(seal.entries.back().path < entry.path)) {
      throw CodesignError("entries are not in ascending order: " + escapePath(entry.path));
    }
    // Only folders enter the set, so an entry placed beneath a file or a link is refused as well.
    if (const auto parent = parentOf(entry.path); !parent.empty() && !folders.contains(parent)) {
      throw CodesignError("an entry's folder is not sealed: " + escapePath(entry.path));
    }
    if (entry.kind == EntryKind::directory) folders.insert(entry.path);
    seal.entries.push_back(std::move(entry));
  }

  // One seal, one byte sequence: anything the writer would have written differently (an escape
  // that was not needed, a stray space) is refused.
  if (serialize(seal) != bytes) throw CodesignError("the seal is not in canonical form");
  return seal;
}

}  // namespace selenar::codesign
