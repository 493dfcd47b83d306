// Fuzzes what selenar-codesign reads from a downloaded bundle: the sealed manifest and its
// signature. Input: the first 64 bytes are the signature, the rest the sealed resources.
#include <sodium.h>

#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "tools/selenar-codesign/Keys.h"
#include "tools/selenar-codesign/Seal.h"
#include "tools/selenar-codesign/SealCheck.h"
#include "tools/selenar-codesign/Signing.h"

namespace {

using namespace selenar::codesign;

// The seeds "bundle-signed" and "team-mismatch" were signed once with the secret half of the
// first key, which was then thrown away; the second is RFC 8032's first test key.
const std::vector<TrustedKey>& keys() {
  static const auto trusted = parseTrustedKeys(
      "QUARRYTIDE=368ff91c2c860e528aa167cf09c2dc2b763aa600af6e3cc073d82ea2594904f7;"
      "OTHER=d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a");
  return trusted;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (sodium_init() < 0) return 0;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const auto signature = input.substr(0, crypto_sign_BYTES);
  const auto resources = input.substr(signature.size());

  const auto status = checkSealBytes(resources, signature, keys());
  if (status.valid() && !status.seal) std::abort();

  try {
    const auto seal = parseSeal(resources);
    // One seal, one byte form.
    if (serialize(seal) != resources) std::abort();
    if (!status.seal || !(*status.seal == seal)) std::abort();
    // A disk that holds exactly the sealed set shows no difference.
    if (!compareWithDisk(seal, BundleTree{seal.rootMode, seal.entries}).empty()) std::abort();
    const BundleTree empty{0755, {}};
    if (compareWithDisk(seal, empty).size() < seal.entries.size()) std::abort();
    const auto leaving = linksLeavingBundle(seal.entries);
    if (leaving.size() > seal.entries.size()) std::abort();
    (void)nestedBundles(seal.entries);
  } catch (const CodesignError&) {
    if (status.seal) std::abort();
  }
  return 0;
}
