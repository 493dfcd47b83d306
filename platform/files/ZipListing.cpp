#include "platform/files/ZipListing.h"

#include <archive.h>
#include <archive_entry.h>
#include <sys/stat.h>

#include <array>
#include <fstream>
#include <memory>

namespace selenar {

namespace {

// A local file header, or the end of the central directory of an empty archive. Checked
// before libarchive sees the file, so that no other format can be taken for a zip.
bool startsWithZipSignature(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::array<char, 4> lead{};
  if (!in.read(lead.data(), lead.size())) return false;
  return lead[0] == 'P' && lead[1] == 'K' &&
         ((lead[2] == '\x03' && lead[3] == '\x04') || (lead[2] == '\x05' && lead[3] == '\x06'));
}

ZipEntry::Kind kindOf(archive_entry* entry) {
  switch (archive_entry_filetype(entry)) {
    case AE_IFREG: return ZipEntry::Kind::file;
    case AE_IFDIR: return ZipEntry::Kind::folder;
    case AE_IFLNK: return ZipEntry::Kind::link;
    default: return ZipEntry::Kind::other;
  }
}

struct ArchiveCloser {
  void operator()(archive* reader) const { archive_read_free(reader); }
};

// True when libarchive with every format enabled — as an unpacking tool built on it reads the
// file — also takes it for a zip, so that a file that is a zip and a tar at once is refused.
bool readAsZipByEveryReader(const std::filesystem::path& file) {
  std::unique_ptr<archive, ArchiveCloser> reader(archive_read_new());
  if (!reader || archive_read_support_format_all(reader.get()) != ARCHIVE_OK) return false;
  archive_read_support_filter_all(reader.get());
  if (archive_read_open_filename(reader.get(), file.c_str(), 64 * 1024) != ARCHIVE_OK) return false;
  archive_entry* entry = nullptr;
  const int status = archive_read_next_header(reader.get(), &entry);
  if (status != ARCHIVE_OK && status != ARCHIVE_WARN && status != ARCHIVE_EOF) return false;
  return archive_filter_count(reader.get()) <= 1 &&
         (archive_format(reader.get()) & ARCHIVE_FORMAT_BASE_MASK) == ARCHIVE_FORMAT_ZIP;
}

}  // namespace

std::optional<std::vector<ZipEntry>> readZipListing(const std::filesystem::path& file, std::size_t maxEntries) {
  if (!startsWithZipSignature(file) || !readAsZipByEveryReader(file)) return std::nullopt;
  std::unique_ptr<archive, ArchiveCloser> reader(archive_read_new());
  if (!reader || archive_read_support_format_zip(reader.get()) != ARCHIVE_OK) return std::nullopt;
  if (archive_read_open_filename(reader.get(), file.c_str(), 64 * 1024) != ARCHIVE_OK) return std::nullopt;

  std::vector<ZipEntry> entries;
  archive_entry* entry = nullptr;
  while (entries.size() <= maxEntries) {
    const int status = archive_read_next_header(reader.get(), &entry);
    if (status == ARCHIVE_EOF) break;
    if (status != ARCHIVE_OK && status != ARCHIVE_WARN) return std::nullopt;
    const char* path = archive_entry_pathname(entry);
    ZipEntry item;
    item.path = path ? path : "";
    item.kind = kindOf(entry);
    item.mode = static_cast<std::uint32_t>(archive_entry_perm(entry)) |
                static_cast<std::uint32_t>(archive_entry_mode(entry) & (S_ISUID | S_ISGID | S_ISVTX));
    item.size = archive_entry_size_is_set(entry) ? static_cast<std::uint64_t>(archive_entry_size(entry)) : 0;
    item.hardLink = archive_entry_hardlink(entry) != nullptr;
    entries.push_back(std::move(item));
    // Skipping reads no data through the decompressor for a seekable file.
    if (archive_read_data_skip(reader.get()) != ARCHIVE_OK) return std::nullopt;
  }
  return entries;
}

}  // namespace selenar
