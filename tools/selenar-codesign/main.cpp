// selenar-codesign: signs Selenar.app bundles with Ed25519 and verifies them against the keys
// this build trusts.
#include <sodium.h>

#include <cstdio>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "tools/selenar-codesign/Keys.h"
#include "tools/selenar-codesign/Signing.h"
#include "tools/selenar-codesign/TrustedKeys.h"

namespace {

using namespace selenar::codesign;

// Exit status for an unsigned or invalid bundle, a failed libsodium start and any std::exception
// caught in main; the text on standard error tells them apart.
constexpr int kInvalid = 1;
constexpr int kUsage = 2;

int usage() {
  std::cerr << "usage: selenar-codesign keygen SECRETFILE\n"
               "       selenar-codesign public-key SECRETFILE\n"
               "       selenar-codesign sign SECRETFILE TEAM IDENTIFIER BUNDLE\n"
               "       selenar-codesign --verify [--deep] [--strict] BUNDLE\n"
               "       selenar-codesign -dv BUNDLE\n";
  return kUsage;
}

int keygen(const std::string& file) {
  const auto key = generateKeyFile(file);
  std::cout << toHex(key.data(), key.size()) << '\n';
  return 0;
}

int publicKey(const std::string& file) {
  SecretKey secret;
  readKeyFile(file, secret);
  const auto key = secret.publicKey();
  std::cout << toHex(key.data(), key.size()) << '\n';
  return 0;
}

int sign(const std::string& file, const std::string& team, const std::string& identifier, const std::string& bundle) {
  SecretKey secret;
  readKeyFile(file, secret);
  signBundle(bundle, secret, team, identifier);
  return 0;
}

int verify(const std::string& bundle, bool deep) {
  const auto keys = parseTrustedKeys(kTrustedKeys);
  const auto status = verifyBundle(bundle, keys, deep);
  // valid() also needs isSigned and a team, so an empty problem list alone does not give exit 0.
  if (status.valid()) return 0;
  std::cerr << bundle << ": invalid signature\n";
  for (const auto& problem : status.problems) std::cerr << problem << '\n';
  return kInvalid;
}

// One detail per line on standard error; the team is the verifying key's, never the seal's word.
int details(const std::string& bundle) {
  const auto keys = parseTrustedKeys(kTrustedKeys);
  const auto status = checkSignature(bundle, keys);
  if (!status.isSigned) {
    std::cerr << bundle << ": code object is not signed at all\n";
    return kInvalid;
  }
  std::cerr << "Format=bundle\n";
  // The identifier and entry count are printed without asking valid(), and the exit status stays 0
  // even when the team is not set: only --verify judges the bundle.
  if (status.seal) {
    std::cerr << "Identifier=" << status.seal->identifier << '\n';
    std::cerr << "Sealed Resources=" << status.seal->entries.size() << '\n';
  }
  std::cerr << "TeamIdentifier=" << (status.team ? *status.team : std::string("not set")) << '\n';
  return 0;
}

// Each fixed-form command must match its exact argument count, the command included (sign has 5);
// other input ends in the usage text and status 2.
int dispatch(const std::vector<std::string>& args) {
  if (args.empty()) return usage();
  const auto& command = args[0];
  if (command == "keygen" && args.size() == 2) return keygen(args[1]);
  if (command == "public-key" && args.size() == 2) return publicKey(args[1]);
  if (command == "sign" && args.size() == 5) return sign(args[1], args[2], args[3], args[4]);
  if (command == "-dv" && args.size() == 2) return details(args[1]);
  if (command == "--verify" && args.size() >= 2) {
    // The options are whatever stands between the command and the last argument, the bundle. The
    // size test above keeps this range valid: with two arguments it is empty, with --verify --deep
    // X.app it holds --deep. Repeats collapse in the set, and --strict changes nothing because
    // verifyBundle is the strict check already.
    const std::set<std::string> options(args.begin() + 1, args.end() - 1);
    for (const auto& option : options) {
      if (option != "--deep" && option != "--strict") return usage();
    }
    return verify(args.back(), options.contains("--deep"));
  }
  return usage();
}

}  // namespace

int main(int argc, char** argv) {
  // libsodium must be initialised before its other functions are used; a negative result is
  // failure, while 1 means it was already done.
  if (sodium_init() < 0) {
    std::cerr << "selenar-codesign: libsodium could not be initialised\n";
    return kInvalid;
  }
  try {
    return dispatch(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::exception& error) {
    std::cerr << "selenar-codesign: " << error.what() << '\n';
    return kInvalid;
  }
}
