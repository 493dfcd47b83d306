/*
 * Turns a folder tree into a map of text descriptions that can be compared with ==. listTree walks
 * the tree and describe picks what to record for each type of item; an unreadable file throws
 * rather than giving a partial listing.
 */
#include "tests/e2e/update/TreeListing.h"

#include <QCryptographicHash>
#include <QFile>

#include <cstdio>
#include <stdexcept>

namespace selenar::e2e {

namespace fs = std::filesystem;

namespace {

std::string mode(const fs::file_status& status) {
  char text[8];
  // The mask keeps setuid, setgid and sticky beside the nine permission bits: rwxr-xr-x gives
  // "0755", and four digits with the terminator fit the buffer.
  std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(status.permissions()) & 07777u);
  return text;
}

std::string sha256(const fs::path& file) {
  QFile input(QString::fromStdString(file.string()));
  QCryptographicHash hash(QCryptographicHash::Sha256);
  if (!input.open(QIODevice::ReadOnly) || !hash.addData(&input))
    throw std::runtime_error("cannot read " + file.string());
  return hash.result().toHex().toStdString();
}

std::string describe(const fs::path& item) {
  // symlink_status looks at the link itself; status would describe its target and the symlink case
  // would never be reached.
  const fs::file_status status = fs::symlink_status(item);
  switch (status.type()) {
    case fs::file_type::directory: return "folder " + mode(status);
    case fs::file_type::regular: return "file " + mode(status) + " " + sha256(item);
    case fs::file_type::symlink: return "link -> " + fs::read_symlink(item).string();
    default: return "other " + mode(status);
  }
}

}  // namespace

TreeListing listTree(const fs::path& folder) {
  TreeListing listing;
  listing["."] = describe(folder);
  // By default the iterator does not enter links to folders, so a link that points back up the
  // tree cannot make it loop.
  for (auto entry = fs::recursive_directory_iterator(folder); entry != fs::recursive_directory_iterator(); ++entry) {
    listing[fs::relative(entry->path(), folder).string()] = describe(entry->path());
  }
  return listing;
}

}  // namespace selenar::e2e
