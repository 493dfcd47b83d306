/*
 * Converts keys between raw bytes and hex, for the trusted key list and for secret key files. Both
 * inputs pass through fromHex, which accepts only the exact length, and key files go through the
 * FileIO functions. Text that holds a secret key is zeroed before the function using it returns or
 * throws.
 */
#include "tools/selenar-codesign/Keys.h"

#include "tools/selenar-codesign/FileIO.h"
#include "tools/selenar-codesign/Seal.h"

namespace selenar::codesign {

namespace {

// Hex of exactly `size` bytes into `out`; false on anything else.
bool fromHex(std::string_view hex, unsigned char* out, std::size_t size) {
  std::size_t written = 0;
  const char* end = nullptr;
  if (hex.size() != size * 2) return false;
  if (sodium_hex2bin(out, size, hex.data(), hex.size(), nullptr, &written, &end) != 0) return false;
  // Given an end pointer, sodium_hex2bin can succeed after stopping at the first character that is
  // not hex, so the count and the stopping place are both checked.
  return written == size && end == hex.data() + hex.size();
}

}  // namespace

std::string toHex(const unsigned char* bytes, std::size_t size) {
  // sodium_bin2hex also writes a closing NUL: 32 bytes need 65 characters here, and pop_back
  // leaves 64.
  std::string hex(size * 2 + 1, '\0');
  sodium_bin2hex(hex.data(), hex.size(), bytes, size);
  hex.pop_back();
  return hex;
}

std::vector<TrustedKey> parseTrustedKeys(std::string_view list) {
  std::vector<TrustedKey> keys;
  while (!list.empty()) {
    const auto semicolon = list.find(';');
    const auto pair = list.substr(0, semicolon);
    list = semicolon == std::string_view::npos ? std::string_view{} : list.substr(semicolon + 1);
    // The list has already moved past this pair, so a doubled or trailing ';' is simply skipped.
    if (pair.empty()) continue;
    const auto equals = pair.find('=');
    if (equals == std::string_view::npos) throw CodesignError("a trusted key is not TEAM=hexkey");
    TrustedKey key;
    key.team = std::string(pair.substr(0, equals));
    if (!isValidName(key.team)) throw CodesignError("a trusted key's team is not one printable word");
    if (!fromHex(pair.substr(equals + 1), key.publicKey.data(), key.publicKey.size())) {
      throw CodesignError("a trusted key is not 64 hex digits: team " + key.team);
    }
    keys.push_back(std::move(key));
  }
  return keys;
}

SecretKey::SecretKey() { sodium_mlock(bytes_.data(), bytes_.size()); }

// sodium_munlock zeroes the bytes before it unlocks their memory, which is what wipes the key.
SecretKey::~SecretKey() { sodium_munlock(bytes_.data(), bytes_.size()); }

PublicKey SecretKey::publicKey() const {
  PublicKey key{};
  crypto_sign_ed25519_sk_to_pk(key.data(), bytes_.data());
  return key;
}

PublicKey generateKeyFile(const std::filesystem::path& file) {
  SecretKey secret;
  PublicKey publicKey{};
  crypto_sign_keypair(publicKey.data(), secret.data());
  std::string text = toHex(secret.data(), crypto_sign_SECRETKEYBYTES) + "\n";
  try {
    writeNewFile(file, text, 0600);
  } catch (...) {
    sodium_memzero(text.data(), text.size());
    throw;
  }
  sodium_memzero(text.data(), text.size());
  return publicKey;
}

void readKeyFile(const std::filesystem::path& file, SecretKey& key) {
  std::string text = readRegularFile(file, crypto_sign_SECRETKEYBYTES * 2 + 1);
  std::string_view hex(text);
  if (hex.ends_with('\n')) hex.remove_suffix(1);
  // hex is a view into text, so decoding must come before the wipe, and the wipe before the throw.
  const bool valid = fromHex(hex, key.data(), crypto_sign_SECRETKEYBYTES);
  sodium_memzero(text.data(), text.size());
  if (!valid) throw CodesignError("Not a secret key file: " + file.string());
}

}  // namespace selenar::codesign
