#pragma once

#include <sodium.h>

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace selenar::codesign {

using PublicKey = std::array<unsigned char, crypto_sign_PUBLICKEYBYTES>;

// A public key the verifier trusts, and the team whose releases it signs.
struct TrustedKey {
  std::string team;
  PublicKey publicKey{};
};

// "TEAM=hexkey;TEAM2=hexkey2" (the build setting) into keys; an empty text trusts no key.
// Throws CodesignError on anything else.
std::vector<TrustedKey> parseTrustedKeys(std::string_view list);

// An Ed25519 secret key, wiped from memory when it goes.
class SecretKey {
 public:
  SecretKey();
  ~SecretKey();
  SecretKey(const SecretKey&) = delete;
  SecretKey& operator=(const SecretKey&) = delete;

  unsigned char* data() { return bytes_.data(); }
  const unsigned char* data() const { return bytes_.data(); }
  PublicKey publicKey() const;

 private:
  std::array<unsigned char, crypto_sign_SECRETKEYBYTES> bytes_{};
};

// Makes a new key pair and writes its secret half to `file`, which must not exist yet; only
// its owner may read it (0600). Returns the public half.
PublicKey generateKeyFile(const std::filesystem::path& file);

// Reads a secret key file written by generateKeyFile.
void readKeyFile(const std::filesystem::path& file, SecretKey& key);

std::string toHex(const unsigned char* bytes, std::size_t size);

}  // namespace selenar::codesign
