// What an update archive's listing may hold, judged before anything is unpacked.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "platform/files/SystemFiles.h"
#include "platform/process/Process.h"
#include "tests/support/BundleKit.h"
#include "update/ArchiveCheck.h"
#include "update/UpdateError.h"

namespace selenar {
namespace {

namespace fs = std::filesystem;
using namespace selenar::testing;
using Kind = ZipEntry::Kind;

// The defaults describe an ordinary file of 10 bytes with mode 0644, so a case spells out just the
// property it is about and nothing else in the entry can cause the refusal.
ZipEntry entry(std::string path, Kind kind = Kind::file, std::uint32_t mode = 0644, std::uint64_t size = 10) {
  return ZipEntry{std::move(path), kind, mode, size, false};
}

// The message checkArchiveListing throws, or "" when it accepts.
std::string verdict(const std::vector<ZipEntry>& entries, ArchiveLimits limits = {1 << 20, 100}) {
  // Only an UpdateError counts as a verdict. Another exception escapes from here and makes
  // GoogleTest report the test as failed, so it cannot pass for a refusal.
  try {
    checkArchiveListing(entries, limits);
    return "";
  } catch (const UpdateError& error) {
    return error.message;
  }
}

// The cases compare whole messages, so a change of wording in the checker has to be repeated here.
// That also tells the refusals apart: a case refused for the wrong reason fails.
const std::string kEscape = "The update archive contains an absolute path or a path with \"..\".";
const std::string kOutside = "The update archive contains items outside Selenar.app.";
const std::string kSpecial = "The update archive contains a device, pipe, socket or hard link.";
const std::string kSetuid = "The update archive contains a file with the setuid or setgid bit.";
// The 1 MiB comes from the default limit in verdict, 1 << 20 or 1,048,576 bytes; the two have to
// change together.
const std::string kTooLarge = "The update archive unpacks to more than 1 MiB.";

// An empty expected string means the listing is accepted, matching what verdict returns when
// nothing is thrown.
struct ListingCase {
  const char* name;
  std::vector<ZipEntry> entries;
  std::string expected;
};
void PrintTo(const ListingCase& c, std::ostream* out) { *out << c.name; }

class Listing : public ::testing::TestWithParam<ListingCase> {};

TEST_P(Listing, IsJudgedBeforeAnythingIsWritten) { EXPECT_EQ(verdict(GetParam().entries), GetParam().expected); }

// The entry helper has no parameter for the hard link flag, so it is set afterwards. The kind
// stays an ordinary file, which shows that the flag alone is enough for a refusal.
ZipEntry hardLink() {
  auto item = entry("Selenar.app/Contents/hard");
  item.hardLink = true;
  return item;
}

// Several rows sit right beside an accepted or refused neighbour. A ".." is refused as a whole
// path component, while "..hidden" is a plain name; "Selenar.application" begins with the text
// "Selenar.app" and is still outside it. The two files of 600,000 bytes each fit under 1,048,576,
// but their sum of 1,200,000 does not, so the sizes have to be added up. In the modes, the leading
// 4 is setuid and the leading 2 is setgid.
INSTANTIATE_TEST_SUITE_P(
    ArchiveCheck, Listing,
    ::testing::Values(
        ListingCase{"bundle",
                    {entry("Selenar.app/", Kind::folder, 0755), entry("Selenar.app/Contents/Info.plist"),
                     entry("Selenar.app/Contents/lib", Kind::link, 0777)},
                    ""},
        ListingCase{"absolute", {entry("/etc/cron.d/x")}, kEscape},
        ListingCase{"absoluteInsideTheName", {entry("/Selenar.app/x")}, kEscape},
        ListingCase{"dotDot", {entry("Selenar.app/../x")}, kEscape},
        ListingCase{"dotDotAtTheEnd", {entry("Selenar.app/Contents/..")}, kEscape},
        ListingCase{"dotsInANameAreFine", {entry("Selenar.app/Contents/..hidden")}, ""},
        ListingCase{"besideTheBundle", {entry("Selenar.app/x"), entry("README")}, kOutside},
        ListingCase{"similarName", {entry("Selenar.application/x")}, kOutside},
        ListingCase{"fifo", {entry("Selenar.app/pipe", Kind::other)}, kSpecial},
        ListingCase{"hardLink", {hardLink()}, kSpecial},
        ListingCase{"setuid", {entry("Selenar.app/Contents/Linux/Selenar", Kind::file, 04755)}, kSetuid},
        ListingCase{"setgidFolder", {entry("Selenar.app/", Kind::folder, 02755)}, kSetuid},
        ListingCase{"oneHugeFile", {entry("Selenar.app/big", Kind::file, 0644, std::uint64_t{1} << 40)}, kTooLarge},
        ListingCase{
            "sumPastTheCap",
            {entry("Selenar.app/a", Kind::file, 0644, 600'000), entry("Selenar.app/b", Kind::file, 0644, 600'000)},
            kTooLarge}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ArchiveCheck, TooManyEntries) {
  // One entry more than the limit of 100. At 10 bytes each they come to 1,010 bytes, far below the
  // size cap, so the count alone decides.
  const std::vector<ZipEntry> entries(101, entry("Selenar.app/x"));
  EXPECT_EQ(verdict(entries), "The update archive has more than 100 entries.");
}

// Real files on disk: what reaches libarchive, and what never should. (libarchive lists a zip's
// FIFO entry as a plain file, and unpacks it as one, so that kind cannot arrive from a zip.)
class ArchiveFile : public ::testing::Test {
 protected:
  // The counterpart of verdict for a file on disk: it runs checkArchive, which has to read the
  // listing itself, under the same limits of 1 MiB and 100 entries.
  std::string verdictFor(const fs::path& file) {
    try {
      SystemFiles files;
      checkArchive(files, file, ArchiveLimits{1 << 20, 100});
      return "";
    } catch (const UpdateError& error) {
      return error.message;
    }
  }
  ScratchFolder scratch;
};

const std::string kNotZip = "The update archive is not a readable zip archive.";

TEST_F(ArchiveFile, RawEntriesAreListedAsTheyAreStored) {
  const auto zip = scratch / "raw.zip";
  struct Case {
    std::string entry;
    std::string expected;
  };
  // One entry per archive, so a verdict can be pinned on that entry. The text before the colon
  // selects the kind of entry, then come its path and, after the equals sign, its content.
  for (const auto& [item, expected] : std::vector<Case>{{"file:Selenar.app/Contents/Info.plist=x", ""},
                                                        {"file:/tmp/absolute=x", kEscape},
                                                        {"file:Selenar.app/../../x=x", kEscape},
                                                        {"setuid:Selenar.app/Contents/Linux/Selenar=x", kSetuid}}) {
    // Raw archives are needed because ordinary archivers may clean up such paths while packing.
    // Without Python there is nothing to check, so the test is skipped and not failed.
    if (!writeRawZip(zip, {item})) GTEST_SKIP() << "no Python to write raw archives";
    EXPECT_EQ(verdictFor(zip), expected) << item;
  }
}

TEST_F(ArchiveFile, OnlyAZipIsRead) {
  // The archive formats the unpacking tool would otherwise take for the download.
  fs::create_directories(scratch / "Selenar.app/Contents");
  writeFile(scratch / "Selenar.app/Contents/Info.plist", "x");
  // Writes a gzipped tar under a name ending in .zip, so the content has to give it away. The
  // assertion stops the test if the tool fails, since a missing archive would make the later check
  // meaningless.
  ASSERT_TRUE(runProcess("/usr/bin/bsdtar",
                         {"-czf", (scratch / "tar.zip").string(), "-C", scratch.path().string(), "Selenar.app"},
                         ChildStream::discard, ChildStream::inherit)
                  .succeeded());
  // A few bytes of text that declare a file of 1099511627776 bytes, which is 2 to the power of 40,
  // or 1 TiB.
  writeFile(scratch / "mtree.zip", "#mtree\n./Selenar.app type=dir\n./Selenar.app/x type=file size=1099511627776\n");
  writeFile(scratch / "empty.zip", "");
  writeFile(scratch / "page.zip", "<html>502 Bad Gateway</html>\n");
  for (const char* name : {"tar.zip", "mtree.zip", "empty.zip", "page.zip"})
    EXPECT_EQ(verdictFor(scratch / name), kNotZip) << name;
}

// Linux lists the mappings of the process in this file, with the path of the file behind each. It
// is read afresh on every call, so loading and unloading between two calls shows up.
bool libarchiveIsMapped() {
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);) {
    if (line.find("/libarchive.so") != std::string::npos) return true;
  }
  return false;
}

// The long-running program lists an archive only while it installs an update, so libarchive is
// loaded for the listing and let go after it, also when the file is refused.
TEST_F(ArchiveFile, LibarchiveIsLoadedOnlyWhileAListingIsRead) {
  // The precondition for the rest: if the test program were linked to libarchive, or an earlier
  // test had left it loaded, the later checks could not tell whether the listing let it go.
  ASSERT_FALSE(libarchiveIsMapped());
  const auto zip = scratch / "update.zip";
  if (!writeRawZip(zip, {"file:Selenar.app/Contents/Info.plist=x"})) GTEST_SKIP() << "no Python to write raw archives";
  // Starts with the signature of a zip's local file header, so a look at the first four bytes
  // cannot refuse it and the listing has to fail later on.
  writeFile(scratch / "page.zip", "PK\x03\x04 and then a page\n");
  EXPECT_EQ(verdictFor(zip), "");
  EXPECT_FALSE(libarchiveIsMapped());
  EXPECT_EQ(verdictFor(scratch / "page.zip"), kNotZip);
  // Covers the way out through an exception, where the check above covered the normal return.
  EXPECT_FALSE(libarchiveIsMapped());
}

}  // namespace
}  // namespace selenar
