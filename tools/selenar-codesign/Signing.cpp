/*
 * Signs bundles and verifies them against a set of trusted keys. Signing drops the old signature,
 * signs nested bundles, seals the resulting tree and writes the seal's bytes and their Ed25519
 * signature as two files. Verification runs the other way: the signature over the stored bytes is
 * checked first, and only a seal that passes is compared with the disk, then with the files'
 * digests. Failures met while checking are collected as problems in a SignatureStatus, while
 * signing throws CodesignError. Both directions recurse into nested bundles, verification only
 * when asked to.
 */
#include "tools/selenar-codesign/Signing.h"

#include <sys/stat.h>

#include <cerrno>
#include <system_error>

#include "tools/selenar-codesign/BundleTree.h"
#include "tools/selenar-codesign/FileIO.h"
#include "tools/selenar-codesign/SealCheck.h"

namespace selenar::codesign {

namespace fs = std::filesystem;

namespace {

// Far above any real bundle's seal; keeps a hostile file from exhausting memory.
constexpr std::size_t kMaxSealBytes = 64u << 20;

// A folder that does not exist is no error for remove_all, so a bundle that was never signed
// passes through here too.
void removeSignatureFolder(const fs::path& folder) {
  std::error_code error;
  fs::remove_all(folder, error);  // a link there is removed itself, never followed
  if (error) throw CodesignError(error.message() + ": " + folder.string());
}

}  // namespace

SignatureStatus checkSealBytes(std::string_view resources, std::string_view signature,
                               std::span<const TrustedKey> keys) {
  SignatureStatus status;
  // Set before any check, so a malformed or untrusted signature is still told apart from an
  // unsigned bundle. The seal likewise stays in the status when a later check fails, so its
  // contents count only once valid() holds.
  status.isSigned = true;
  try {
    status.seal = parseSeal(resources);
  } catch (const CodesignError& error) {
    status.problems.push_back(std::string("the sealed resources are malformed: ") + error.what());
    return status;
  }
  // The verify call takes no signature length and reads crypto_sign_BYTES bytes, so a shorter
  // buffer must not reach it.
  if (signature.size() != crypto_sign_BYTES) {
    status.problems.push_back("the signature is not an Ed25519 signature");
    return status;
  }
  const TrustedKey* signer = nullptr;
  for (const auto& key : keys) {
    if (crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(signature.data()),
                                    reinterpret_cast<const unsigned char*>(resources.data()), resources.size(),
                                    key.publicKey.data()) == 0) {
      signer = &key;
      break;
    }
  }
  if (!signer) {
    status.problems.push_back("the signature was not made by a trusted key");
  } else if (signer->team != status.seal->team) {
    status.problems.push_back("the sealed team " + status.seal->team + " is not the team of the key that signed it");
  } else {
    // The only place where team is set: valid() therefore implies a parsed seal, a matching key
    // and an agreeing team.
    status.team = signer->team;
  }
  return status;
}

SignatureStatus checkSignature(const fs::path& bundle, std::span<const TrustedKey> keys) {
  SignatureStatus status;
  if (!isRealDirectory(bundle)) {
    status.problems.push_back("not a bundle folder: " + bundle.string());
    return status;
  }
  const auto folder = bundle / kSignatureFolder;
  if (!isRealDirectory(bundle / "Contents") || !isRealDirectory(folder)) {
    status.problems.push_back("code object is not signed at all");
    return status;
  }
  std::error_code error;
  for (const auto& item : fs::directory_iterator(folder, error)) {
    const auto name = item.path().filename();
    // The seal does not cover this folder, so comparing the bundle with its seal would not reveal
    // an extra item here.
    if (name != kResourcesFile && name != kSignatureFile) {
      status.isSigned = true;
      status.problems.push_back("the signature folder holds something else: " + escapePath(name.native()));
      return status;
    }
  }
  // When the folder cannot be opened the iterator starts at its end, the loop is skipped and only
  // this test notices.
  if (error) {
    status.problems.push_back(error.message() + ": " + folder.string());
    return status;
  }
  try {
    const auto resources = readRegularFile(folder / kResourcesFile, kMaxSealBytes);
    const auto signature = readRegularFile(folder / kSignatureFile, crypto_sign_BYTES);
    return checkSealBytes(resources, signature, keys);
  } catch (const CodesignError& error) {
    // isSigned is still false here: a signature file that cannot be read counts as no signature,
    // with the reason in problems.
    status.problems.push_back(error.what());
    return status;
  }
}

SignatureStatus verifyBundle(const fs::path& bundle, std::span<const TrustedKey> keys, bool deep) {
  auto status = checkSignature(bundle, keys);
  // A valid status holds a seal, which the dereferences of status.seal below depend on.
  if (!status.valid()) return status;
  // Cheapest first: the listing (paths, kinds, modes, sizes) before a single byte is hashed,
  // so an added or oversized file is refused without being read.
  BundleTree disk;
  try {
    disk = readBundleTree(bundle, Digests::skip);
  } catch (const CodesignError& error) {
    status.problems.push_back(error.what());
    return status;
  }
  status.problems = compareWithDisk(*status.seal, disk);
  for (const auto& link : linksLeavingBundle(disk.entries)) {
    status.problems.push_back("link leaves the bundle: " + escapePath(link));
  }
  // Past this point the listing matched the seal, so each sealed file was found with its sealed
  // kind and size, and only contents remain to be compared.
  if (!status.problems.empty()) return status;
  try {
    for (const auto& entry : status.seal->entries) {
      if (entry.kind != EntryKind::file) continue;
      if (fileDigest(bundle / entry.path, entry.size) != entry.sha256) {
        status.problems.push_back("file modified: " + escapePath(entry.path));
        return status;  // one is enough: the rest need not be read
      }
    }
  } catch (const CodesignError& error) {
    status.problems.push_back(error.what());
    return status;
  }
  if (deep && status.problems.empty()) {
    for (const auto& nested : nestedBundles(disk.entries)) {
      // A failing nested bundle does not stop the loop, so the others are reported as well. Each
      // level indents by two more spaces: a problem two bundles down arrives with four.
      const auto inner = verifyBundle(bundle / nested, keys, true);
      if (!inner.valid()) {
        status.problems.push_back("nested bundle " + escapePath(nested) + " is not validly signed");
        for (const auto& problem : inner.problems) status.problems.push_back("  " + problem);
      }
    }
  }
  return status;
}

void signBundle(const fs::path& bundle, const SecretKey& key, const std::string& team, const std::string& identifier) {
  if (!isValidName(team)) throw CodesignError("the team must be one word of printable characters");
  if (!isValidName(identifier)) throw CodesignError("the identifier must be one word of printable characters");
  // Contents must exist already, because mkdir below creates just the last folder of the path.
  if (!isRealDirectory(bundle) || !isRealDirectory(bundle / "Contents")) {
    throw CodesignError("Not a bundle (no Contents folder): " + bundle.string());
  }
  const auto folder = bundle / kSignatureFolder;
  // Comes before the steps that may still fail, so an error in nested signing or in the link check
  // leaves the bundle unsigned instead of carrying an outdated seal.
  removeSignatureFolder(folder);

  // Only the outermost nested bundles are listed; the recursion reaches deeper ones and extends
  // the identifier each time. With identifier demo, Contents/Tool.app is signed as demo.Tool. That
  // name passes isValidName again, so a nested name it refuses makes the whole signing fail.
  for (const auto& nested : nestedBundles(readBundleTree(bundle).entries)) {
    const auto name = fs::path(nested).stem().string();
    signBundle(bundle / nested, key, team, identifier + "." + name);
  }

  // Read afresh, because signing the nested bundles has just rewritten files inside this tree; the
  // earlier listing would seal outdated contents.
  auto tree = readBundleTree(bundle);
  if (const auto leaving = linksLeavingBundle(tree.entries); !leaving.empty()) {
    throw CodesignError("A link leaves the bundle and could never verify: " + escapePath(leaving.front()));
  }
  Seal seal{identifier, team, tree.rootMode, std::move(tree.entries)};
  const auto bytes = serialize(seal);
  std::array<unsigned char, crypto_sign_BYTES> signature{};
  crypto_sign_detached(signature.data(), nullptr, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                       key.data());

  // mkdir applies the umask, so 0755 under umask 077 would become 0700; chmod sets the mode
  // exactly. The second call runs only if the first succeeded, so errno belongs to the one that
  // failed.
  if (::mkdir(folder.c_str(), 0755) != 0 || ::chmod(folder.c_str(), 0755) != 0) {
    throw CodesignError(describeErrno(errno, folder));
  }
  writeNewFile(folder / kResourcesFile, bytes, 0644);
  writeNewFile(folder / kSignatureFile,
               std::string_view(reinterpret_cast<const char*>(signature.data()), signature.size()), 0644);
}

}  // namespace selenar::codesign
