#pragma once

#include <cstdint>
#include <string>

namespace selenar {

// One entry of a zip archive as its listing declares it.
struct ZipEntry {
  enum class Kind { file, folder, link, other };  // other: a device, FIFO or socket

  std::string path;  // as stored, not normalised
  Kind kind = Kind::other;
  std::uint32_t mode = 0;  // permission bits, setuid/setgid/sticky included
  std::uint64_t size = 0;  // the declared unpacked size
  bool hardLink = false;
};

}  // namespace selenar
