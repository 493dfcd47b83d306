#include "platform/files/ZipListing.h"

#include <archive.h>
#include <archive_entry.h>
#include <dlfcn.h>
#include <sys/stat.h>

#include <array>
#include <bit>
#include <fstream>
#include <memory>

#include "platform/ports/SystemError.h"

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

// libarchive, opened for one listing and closed after it. It is not linked: the status-area
// program lists an archive only when it installs an update, and a linked libarchive (with the
// libxml2, nettle, acl and bz2 it brings) costs about 90 KiB of dirty memory for as long as the
// program runs.
class Libarchive {
  // First, so that it is open before the functions below are looked up in it.
  void* handle_;

 public:
  Libarchive() : handle_(open()) {}
  ~Libarchive() { ::dlclose(handle_); }
  Libarchive(const Libarchive&) = delete;
  Libarchive& operator=(const Libarchive&) = delete;

// Each function under its own name, with the type its header declares.
#define SELENAR_LIBARCHIVE_FUNCTION(name) const decltype(&::name) name = symbol<decltype(&::name)>(#name)
  SELENAR_LIBARCHIVE_FUNCTION(archive_read_new);
  SELENAR_LIBARCHIVE_FUNCTION(archive_read_free);
  SELENAR_LIBARCHIVE_FUNCTION(archive_read_support_format_all);
  SELENAR_LIBARCHIVE_FUNCTION(archive_read_support_format_zip);
  SELENAR_LIBARCHIVE_FUNCTION(archive_read_support_filter_all);
  SELENAR_LIBARCHIVE_FUNCTION(archive_read_open_filename);
  SELENAR_LIBARCHIVE_FUNCTION(archive_read_next_header);
  SELENAR_LIBARCHIVE_FUNCTION(archive_read_data_skip);
  SELENAR_LIBARCHIVE_FUNCTION(archive_filter_count);
  SELENAR_LIBARCHIVE_FUNCTION(archive_format);
  SELENAR_LIBARCHIVE_FUNCTION(archive_entry_pathname);
  SELENAR_LIBARCHIVE_FUNCTION(archive_entry_filetype);
  SELENAR_LIBARCHIVE_FUNCTION(archive_entry_perm);
  SELENAR_LIBARCHIVE_FUNCTION(archive_entry_mode);
  SELENAR_LIBARCHIVE_FUNCTION(archive_entry_size_is_set);
  SELENAR_LIBARCHIVE_FUNCTION(archive_entry_size);
  SELENAR_LIBARCHIVE_FUNCTION(archive_entry_hardlink);
#undef SELENAR_LIBARCHIVE_FUNCTION

 private:
  static void* open() {
    void* handle = ::dlopen(SELENAR_LIBARCHIVE_SONAME, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) throw SystemError(std::string("Could not load libarchive: ") + ::dlerror());
    return handle;
  }

  template <typename Function>
  Function symbol(const char* name) const {
    void* address = ::dlsym(handle_, name);
    if (address == nullptr) {
      ::dlclose(handle_);  // the destructor does not run for an object left half made
      throw SystemError(std::string("libarchive lacks the function ") + name);
    }
    return std::bit_cast<Function>(address);
  }
};

ZipEntry::Kind kindOf(const Libarchive& library, archive_entry* entry) {
  switch (library.archive_entry_filetype(entry)) {
    case AE_IFREG: return ZipEntry::Kind::file;
    case AE_IFDIR: return ZipEntry::Kind::folder;
    case AE_IFLNK: return ZipEntry::Kind::link;
    default: return ZipEntry::Kind::other;
  }
}

// A reader freed when it goes.
using Reader = std::unique_ptr<archive, decltype(&::archive_read_free)>;
Reader newReader(const Libarchive& library) { return {library.archive_read_new(), library.archive_read_free}; }

// True when libarchive with every format enabled — as an unpacking tool built on it reads the
// file — also takes it for a zip, so that a file that is a zip and a tar at once is refused.
bool readAsZipByEveryReader(const Libarchive& library, const std::filesystem::path& file) {
  const Reader reader = newReader(library);
  if (!reader || library.archive_read_support_format_all(reader.get()) != ARCHIVE_OK) return false;
  library.archive_read_support_filter_all(reader.get());
  if (library.archive_read_open_filename(reader.get(), file.c_str(), 64 * 1024) != ARCHIVE_OK) return false;
  archive_entry* entry = nullptr;
  const int status = library.archive_read_next_header(reader.get(), &entry);
  if (status != ARCHIVE_OK && status != ARCHIVE_WARN && status != ARCHIVE_EOF) return false;
  return library.archive_filter_count(reader.get()) <= 1 &&
         (library.archive_format(reader.get()) & ARCHIVE_FORMAT_BASE_MASK) == ARCHIVE_FORMAT_ZIP;
}

}  // namespace

std::optional<std::vector<ZipEntry>> readZipListing(const std::filesystem::path& file, std::size_t maxEntries) {
  if (!startsWithZipSignature(file)) return std::nullopt;
  const Libarchive library;
  if (!readAsZipByEveryReader(library, file)) return std::nullopt;
  const Reader reader = newReader(library);
  if (!reader || library.archive_read_support_format_zip(reader.get()) != ARCHIVE_OK) return std::nullopt;
  if (library.archive_read_open_filename(reader.get(), file.c_str(), 64 * 1024) != ARCHIVE_OK) return std::nullopt;

  std::vector<ZipEntry> entries;
  archive_entry* entry = nullptr;
  while (entries.size() <= maxEntries) {
    const int status = library.archive_read_next_header(reader.get(), &entry);
    if (status == ARCHIVE_EOF) break;
    if (status != ARCHIVE_OK && status != ARCHIVE_WARN) return std::nullopt;
    const char* path = library.archive_entry_pathname(entry);
    ZipEntry item;
    item.path = path ? path : "";
    item.kind = kindOf(library, entry);
    item.mode = static_cast<std::uint32_t>(library.archive_entry_perm(entry)) |
                static_cast<std::uint32_t>(library.archive_entry_mode(entry) & (S_ISUID | S_ISGID | S_ISVTX));
    item.size = library.archive_entry_size_is_set(entry) ? static_cast<std::uint64_t>(library.archive_entry_size(entry))
                                                         : 0;
    item.hardLink = library.archive_entry_hardlink(entry) != nullptr;
    entries.push_back(std::move(item));
    // Skipping reads no data through the decompressor for a seekable file.
    if (library.archive_read_data_skip(reader.get()) != ARCHIVE_OK) return std::nullopt;
  }
  return entries;
}

}  // namespace selenar
