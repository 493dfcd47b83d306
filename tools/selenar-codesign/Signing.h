#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tools/selenar-codesign/Keys.h"
#include "tools/selenar-codesign/Seal.h"

namespace selenar::codesign {

// What is known about a bundle's signature.
struct SignatureStatus {
  bool isSigned = false;              // a signature folder with both files is there
  std::optional<Seal> seal;           // the sealed manifest, when it could be read
  std::optional<std::string> team;    // the verifying key's team, when the seal names that team
  std::vector<std::string> problems;  // empty exactly when everything checked is sound

  bool valid() const { return isSigned && team && problems.empty(); }
};

// The signature alone, from its two files' bytes: the seal must parse, the signature must
// verify under one of `keys`, and the sealed team must be that key's team.
SignatureStatus checkSealBytes(std::string_view resources, std::string_view signature,
                               std::span<const TrustedKey> keys);

// Reads the bundle's signature folder and checks it as checkSealBytes does; the rest of the
// bundle is not looked at.
SignatureStatus checkSignature(const std::filesystem::path& bundle, std::span<const TrustedKey> keys);

// The strict check: the signature, and the bundle on disk is exactly the sealed set with no
// link leading out of it. With `deep`, every nested bundle is verified in the same way.
SignatureStatus verifyBundle(const std::filesystem::path& bundle, std::span<const TrustedKey> keys, bool deep);

// Seals the bundle (nested bundles first, as "<identifier>.<name>") and writes the signature
// folder. Throws CodesignError when the bundle holds anything that could never verify.
void signBundle(const std::filesystem::path& bundle, const SecretKey& key, const std::string& team,
                const std::string& identifier);

}  // namespace selenar::codesign
