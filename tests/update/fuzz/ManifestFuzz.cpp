// Feeds arbitrary bytes to manifest decoding and to the version comparison.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "update/Manifest.h"
#include "update/Version.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);

  const auto manifest = selenar::decodeManifest(QByteArray(input.data(), static_cast<qsizetype>(input.size())));

  // The text before the first line feed against the text after it, both ways round.
  const auto split = input.find('\n');
  const auto left = input.substr(0, split);
  const auto right = split == std::string_view::npos ? std::string_view{} : input.substr(split + 1);
  const bool forward = selenar::isNewer(left, right);
  const bool backward = selenar::isNewer(right, left);
  // Both ways newer would mean the comparison is not an order.
  if (forward && backward) std::abort();
  if (selenar::isNewer(left, left)) std::abort();

  if (manifest) {
    if (!manifest->url.isValid()) std::abort();
    if (selenar::isNewer(manifest->version, manifest->version)) std::abort();
  }
  return 0;
}
