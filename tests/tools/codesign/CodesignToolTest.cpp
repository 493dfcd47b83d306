// selenar-codesign against real bundles, real keys and real files, run as the child process
// the installer runs.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sodium.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "tests/support/BundleKit.h"
#include "tools/selenar-codesign/BundleTree.h"
#include "tools/selenar-codesign/FileIO.h"
#include "tools/selenar-codesign/Keys.h"

namespace selenar::testing {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

class CodesignTool : public ::testing::Test {
 protected:
  // Declared before the bundle because members are initialized in this order and makeBundle needs
  // the folder's path.
  ScratchFolder scratch;
  fs::path bundle = makeBundle(scratch.path());

  // Returns what -dv writes to standard error, whatever the exit status, so it also serves bundles
  // that fail verification.
  std::string details(const fs::path& tool = testCodesignTool()) {
    return runCodesign(tool, {"-dv", bundle.string()}).error;
  }
};

// Writes a seal of the bundle as it is now, signed with `keyFile`, without touching nested
// bundles or refusing anything: what a key holder could hand-craft.
void sealAsIs(const fs::path& bundle, const fs::path& keyFile, const std::string& team) {
  // libsodium must be initialized before its other functions are used. A failed assertion here
  // returns only from this helper, so the calling test goes on.
  ASSERT_GE(sodium_init(), 0);
  auto tree = codesign::readBundleTree(bundle);
  const auto bytes = codesign::serialize({"org.selenar.Selenar", team, tree.rootMode, std::move(tree.entries)});
  codesign::SecretKey key;
  codesign::readKeyFile(keyFile, key);
  std::string signature(crypto_sign_BYTES, '\0');
  // Signs the serialized bytes themselves, and the same bytes go into CodeResources below; any
  // change to them in between would break the signature.
  crypto_sign_detached(reinterpret_cast<unsigned char*>(signature.data()), nullptr,
                       reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), key.data());
  const auto folder = bundle / "Contents" / "_CodeSignature";
  // The tree has been read by now, so the old seal can go; clearing the folder keeps files of an
  // earlier signing from staying beside the new pair.
  fs::remove_all(folder);
  fs::create_directory(folder);
  codesign::writeNewFile(folder / "CodeResources", bytes, 0644);
  codesign::writeNewFile(folder / "CodeSignature", signature, 0644);
}

TEST_F(CodesignTool, SignedBundleVerifiesAndShowsItsDetails) {
  sign(bundle, testKey(expectedTeam()), expectedTeam());
  EXPECT_TRUE(verifies(bundle));
  const auto text = details();
  EXPECT_THAT(text, HasSubstr("Identifier=org.selenar.Selenar\n"));
  // The line breaks at both ends make this match a whole line, so a longer team name that only
  // begins with the expected one does not pass.
  EXPECT_THAT(text, HasSubstr("\nTeamIdentifier=" + expectedTeam() + "\n"));
  // The nested helper was signed too, under an identifier of its own.
  const auto helper = runCodesign(testCodesignTool(), {"-dv", (bundle / "Contents/Helpers/Helper.app").string()});
  EXPECT_THAT(helper.error, HasSubstr("Identifier=org.selenar.Selenar.Helper\n"));
}

// Without a seal, -dv fails and prints no TeamIdentifier line at all, unlike a bundle sealed with
// an untrusted key, which shows "not set".
TEST_F(CodesignTool, UnsignedBundleFailsAndHasNoTeam) {
  EXPECT_FALSE(verifies(bundle));
  const auto result = runCodesign(testCodesignTool(), {"-dv", bundle.string()});
  EXPECT_FALSE(result.succeeded());
  EXPECT_THAT(result.error, HasSubstr("code object is not signed at all"));
  EXPECT_THAT(result.error, Not(HasSubstr("TeamIdentifier=")));
}

// Signs exactly as the first test does, so the tool is the one difference: the test build accepts
// this key and the shipped one reports no team for it.
TEST_F(CodesignTool, TheShippedToolDoesNotTrustTheTestKeys) {
  sign(bundle, testKey(expectedTeam()), expectedTeam());
  EXPECT_FALSE(verifies(bundle, shippedCodesignTool()));
  EXPECT_THAT(details(shippedCodesignTool()), HasSubstr("TeamIdentifier=not set\n"));
}

// Who signed against which team the seal names.
struct Signer {
  // Becomes the last part of the test's name, so it must be unique in the table and hold letters,
  // digits and underscores only.
  const char* name;
  // Called inside the test rather than when the table is built, because an untrusted key has to be
  // generated in that test's scratch folder.
  std::function<fs::path(const ScratchFolder&)> key;
  std::string sealedTeam;
  bool verifies;
  // The sealed team when the signature verifies, otherwise "not set": an unproven claim is not
  // shown.
  std::string shownTeam;
};

void PrintTo(const Signer& value, std::ostream* out) { *out << value.name; }

// CodesignTool already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class SignedBy : public CodesignTool, public ::testing::WithParamInterface<Signer> {};

TEST_P(SignedBy, VerifiesOnlyWithATrustedKeyOfTheSealedTeam) {
  sign(bundle, GetParam().key(scratch), GetParam().sealedTeam);
  EXPECT_EQ(verifies(bundle), GetParam().verifies);
  EXPECT_THAT(details(), HasSubstr("\nTeamIdentifier=" + GetParam().shownTeam + "\n"));
}

fs::path untrustedKey(const ScratchFolder& scratch) {
  const auto key = scratch / "untrusted.key";
  EXPECT_TRUE(runCodesign(testCodesignTool(), {"keygen", key.string()}).succeeded());
  return key;
}

// The third and fourth rows swap key and team in both directions: each key is trusted, but only
// for its own team. The last row claims the expected team with a key made on the spot.
INSTANTIATE_TEST_SUITE_P(
    CodesignTool, SignedBy,
    ::testing::Values(Signer{"ExpectedTeam", [](const auto&) { return testKey(expectedTeam()); }, expectedTeam(), true,
                             expectedTeam()},
                      Signer{"OtherTrustedTeam", [](const auto&) { return testKey(otherTeam()); }, otherTeam(), true,
                             otherTeam()},
                      Signer{"OtherTeamsKeyClaimingTheExpectedTeam", [](const auto&) { return testKey(otherTeam()); },
                             expectedTeam(), false, "not set"},
                      Signer{"ExpectedKeyClaimingAnotherTeam", [](const auto&) { return testKey(expectedTeam()); },
                             otherTeam(), false, "not set"},
                      Signer{"UntrustedKey", untrustedKey, expectedTeam(), false, "not set"}),
    [](const auto& info) { return std::string(info.param.name); });

// Each change made to a signed bundle must fail the strict check.
struct Tampering {
  const char* name;
  std::function<void(const fs::path& bundle)> change;
};

void PrintTo(const Tampering& value, std::ostream* out) { *out << value.name; }

class TamperedBundle : public CodesignTool, public ::testing::WithParamInterface<Tampering> {};

TEST_P(TamperedBundle, FailsVerification) {
  sign(bundle, testKey(expectedTeam()), expectedTeam());
  // Proves the bundle good before the change, so that the failure afterwards comes from the change
  // alone.
  ASSERT_TRUE(verifies(bundle));
  GetParam().change(bundle);
  EXPECT_FALSE(verifies(bundle));
}

// Flips the lowest bit, so the content always differs while size and mode stay as they were: a
// final line break, 0x0A, becomes 0x0B. The file must not be empty, as back() needs a last byte.
void flipLastByte(const fs::path& file) {
  auto text = readFile(file);
  text.back() ^= 1;
  writeFile(file, text, fs::status(file).permissions());
}

INSTANTIATE_TEST_SUITE_P(
    CodesignTool, TamperedBundle,
    ::testing::Values(
        Tampering{"OneChangedByte", [](const auto& b) { flipLastByte(b / "Contents/Info.plist"); }},
        Tampering{"AddedFile", [](const auto& b) { writeFile(b / "Contents/Resources/extra.txt", "x"); }},
        Tampering{"AddedFolder", [](const auto& b) { fs::create_directory(b / "Contents/Plugins"); }},
        Tampering{"RemovedFile", [](const auto& b) { fs::remove(b / "Contents/Resources/Selenar.svg"); }},
        Tampering{"ChangedFileMode",
                  [](const auto& b) { fs::permissions(b / "Contents/Linux/Selenar", fs::perms::all); }},
        Tampering{"ChangedFolderMode",
                  [](const auto& b) { fs::permissions(b / "Contents/Resources", fs::perms::owner_all); }},
        Tampering{"ChangedRootMode", [](const auto& b) { fs::permissions(b, fs::perms::all); }},
        Tampering{"RetargetedLink",
                  [](const auto& b) {
                    fs::remove(b / "Contents/Resources/programs");
                    fs::create_directory_symlink("../Helpers", b / "Contents/Resources/programs");
                  }},
        Tampering{"AddedLinkLeavingTheBundle",
                  [](const auto& b) { fs::create_directory_symlink("../../..", b / "Contents/Resources/up"); }},
        Tampering{"AddedFifo", [](const auto& b) { ASSERT_EQ(::mkfifo((b / "Contents/pipe").c_str(), 0644), 0); }},
        Tampering{"ChangedNestedBundle",
                  [](const auto& b) { flipLastByte(b / "Contents/Helpers/Helper.app/Contents/Info.plist"); }},
        Tampering{"ExtraFileInTheSignatureFolder",
                  [](const auto& b) { writeFile(b / "Contents/_CodeSignature/CodeDirectory", "x"); }},
        Tampering{"SignatureOfAnotherBundle",
                  [](const auto& b) {
                    // This seal is genuine and signed with the trusted key, but it covers a bundle
                    // of version 9.9, so only comparing it with the files here can refuse it.
                    ScratchFolder other;
                    BundleSpec newer;
                    newer.version = "9.9";
                    const auto otherBundle = makeBundle(other.path(), newer);
                    sign(otherBundle, testKey(expectedTeam()), expectedTeam());
                    fs::remove_all(b / "Contents/_CodeSignature");
                    fs::copy(otherBundle / "Contents/_CodeSignature", b / "Contents/_CodeSignature");
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

// A key holder can seal a link that leads out; the check of the links refuses it anyway.
// The listing is compared before anything is hashed: a 1 TiB hole (no disk used) is refused at
// once by its size, where hashing it first would take about an hour.
struct Oversized {
  const char* name;
  const char* file;
  const char* problem;
};
void PrintTo(const Oversized& value, std::ostream* out) { *out << value.name; }

class OversizedFile : public CodesignTool, public ::testing::WithParamInterface<Oversized> {};

TEST_P(OversizedFile, IsRefusedWithoutBeingRead) {
  sign(bundle, testKey(expectedTeam()), expectedTeam());
  const auto file = bundle / GetParam().file;
  // The added file is created here, after signing, and so is not in the seal; the grown one is a
  // sealed file that already exists.
  if (!fs::exists(file)) writeFile(file, "");
  // 2 to the power of 40 bytes is 1 TiB; the wide type is needed because a 32-bit int cannot be
  // shifted that far.
  fs::resize_file(file, std::uintmax_t{1} << 40);
  const auto result = runCodesign(testCodesignTool(), {"--verify", "--deep", "--strict", bundle.string()});
  EXPECT_FALSE(result.succeeded());
  EXPECT_THAT(result.error, HasSubstr(GetParam().problem));
}

INSTANTIATE_TEST_SUITE_P(
    CodesignTool, OversizedFile,
    ::testing::Values(Oversized{"Added", "Contents/Resources/hole", "file added: Contents/Resources/hole"},
                      Oversized{"Grown", "Contents/Info.plist", "file size changed: Contents/Info.plist"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CodesignTool, SealedLinkLeavingTheBundleFails) {
  // From Contents, the first ".." reaches the bundle's root and the second leaves it.
  fs::create_directory_symlink("../../outside", bundle / "Contents" / "escape");
  EXPECT_FALSE(runCodesign(testCodesignTool(), {"sign", testKey(expectedTeam()).string(), expectedTeam(),
                                                "org.selenar.Selenar", bundle.string()})
                   .succeeded());
  // The sign command has just refused this bundle, so the seal is made by hand; verification then
  // has a valid signature and must object to the link itself.
  sealAsIs(bundle, testKey(expectedTeam()), expectedTeam());
  const auto result = runCodesign(testCodesignTool(), {"--verify", "--deep", "--strict", bundle.string()});
  EXPECT_FALSE(result.succeeded());
  EXPECT_THAT(result.error, HasSubstr("link leaves the bundle: Contents/escape"));
}

// The outer seal alone can be intact while a nested bundle's is not: only --deep notices.
TEST_F(CodesignTool, DeepCheckVerifiesNestedBundles) {
  sign(bundle, testKey(expectedTeam()), expectedTeam());
  flipLastByte(bundle / "Contents/Helpers/Helper.app/Contents/Linux/Helper");
  // Brings the changed helper into the outer seal, while the helper's own seal still describes the
  // bytes before the change.
  sealAsIs(bundle, testKey(expectedTeam()), expectedTeam());
  EXPECT_TRUE(runCodesign(testCodesignTool(), {"--verify", "--strict", bundle.string()}).succeeded());
  const auto deep = runCodesign(testCodesignTool(), {"--verify", "--deep", "--strict", bundle.string()});
  EXPECT_FALSE(deep.succeeded());
  EXPECT_THAT(deep.error, HasSubstr("nested bundle Contents/Helpers/Helper.app is not validly signed"));
}

TEST_F(CodesignTool, SigningRefusesSpecialFiles) {
  ASSERT_EQ(::mkfifo((bundle / "Contents/pipe").c_str(), 0644), 0);
  const auto result = runCodesign(testCodesignTool(), {"sign", testKey(expectedTeam()).string(), expectedTeam(),
                                                       "org.selenar.Selenar", bundle.string()});
  EXPECT_FALSE(result.succeeded());
  EXPECT_THAT(result.error, HasSubstr("Not a file, folder or symbolic link"));
}

TEST(CodesignKeys, KeygenWritesAPrivateKeyOnceAndPrintsItsPublicHalf) {
  ScratchFolder scratch;
  const auto key = scratch / "release.key";
  const auto made = runCodesign(testCodesignTool(), {"keygen", key.string()});
  ASSERT_TRUE(made.succeeded()) << made.error;
  // 32 bytes in lower-case hexadecimal; MatchesRegex compares the whole output, so nothing may be
  // printed beside the key.
  EXPECT_THAT(made.output, ::testing::MatchesRegex("[0-9a-f]{64}\n"));
  EXPECT_EQ(fs::status(key).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(runCodesign(testCodesignTool(), {"public-key", key.string()}).output, made.output);

  // A second keygen on the same path must leave the first key byte for byte, since a lost secret
  // key cannot be rebuilt from its public half.
  const auto before = readFile(key);
  const auto again = runCodesign(testCodesignTool(), {"keygen", key.string()});
  EXPECT_FALSE(again.succeeded());
  EXPECT_THAT(again.error, HasSubstr("File exists"));
  EXPECT_EQ(readFile(key), before);
}

}  // namespace
}  // namespace selenar::testing
