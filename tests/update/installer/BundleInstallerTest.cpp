// Installation of real, signed update archives over a real installed bundle in a throwaway
// folder, with the working folder on a tmpfs where there is one.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <thread>

#include <QCoreApplication>
#include <QTimer>

#include <signal.h>

#include "platform/files/Bundle.h"
#include "platform/ports/ApplicationControl.h"
#include "platform/ports/SystemError.h"
#include "platform/process/Process.h"
#include "platform/process/ShellRelauncher.h"
#include "platform/process/SpawnProcesses.h"
#include "platform/session/QtApplicationControl.h"
#include "platform/session/TerminationSignals.h"
#include "tests/support/BundleKit.h"
#include "tests/support/doubles/FailingFiles.h"
#include "tests/support/doubles/RecordingApplication.h"
#include "tools/selenar-codesign/BundleTree.h"
#include "update/BundleInstaller.h"
#include "update/InstallRepair.h"
#include "update/UpdateError.h"

namespace selenar {
namespace {

namespace fs = std::filesystem;
using namespace selenar::testing;
using ::testing::ElementsAre;

// A fixed number in place of the real process id, so the tests can predict the working folder's
// name: Selenar-update-4242.
constexpr qint64 kProcessId = 4242;

// A directory is iterated in no particular order; the set sorts the names, so they can be compared
// with ElementsAre. Hidden names are included, which is how left-over copies beside the bundle are
// noticed. It does not descend into subfolders.
std::set<std::string> namesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

// Empty both when the bundle cannot be read and when it states no version, so a comparison with
// "2.0" fails in either case and does not throw.
std::optional<std::string> versionOf(const fs::path& bundle) {
  const auto info = readBundle(bundle);
  return info ? info->shortVersion : std::nullopt;
}

// Polls for a file until a deadline; the relaunch runs detached, half a second later.
bool waitForFile(const fs::path& file) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < deadline) {
    // The launched script ends its line with a newline, so waiting for that avoids reading a file
    // that exists but is still empty or half written.
    if (fs::exists(file) && readFile(file).ends_with('\n')) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

std::string launchedBy(const std::string& label, const fs::path& marker) {
  return "#!/bin/sh\nprintf '" + label + " %s\\n' \"$0\" >> '" + marker.string() + "'\n";
}

BundleSpec bundleSpec(const std::string& version, const std::string& executable,
                      const std::string& identifier = "org.selenar.Selenar") {
  BundleSpec spec;
  spec.identifier = identifier;
  spec.version = version;
  spec.executable = executable;
  return spec;
}

// Holds an installed version 1.0 and the means to build updates for it. The path from update to
// installMessage is the core of most tests: build a signed archive, install it, then look at the
// folders. Part of it is public because the functions in the Refusal table receive it from outside
// the class and change its setup or build archives with it.
class Installation : public ::testing::Test {
 protected:
  // Done here and not in a constructor because a derived fixture picks its own applications folder
  // in its constructor, which has finished by the time SetUp runs.
  void SetUp() override {
    // A tmpfs is a file system of its own, so the bundle has to cross file systems on its way to
    // the applications folder. Without one, the working folder falls back to a folder beside it.
    if (fs::is_directory("/dev/shm")) tmpfs_.emplace("/dev/shm");
    temporary_ = tmpfs_ ? tmpfs_->path() : scratch_ / "tmp";
    fs::create_directories(temporary_);
    fs::create_directories(applications);
    auto spec = bundleSpec("1.0", launchedBy("old", marker));
    spec.codesignTool = testCodesignTool();  // the running bundle's own tool checks updates
    installed = makeBundle(applications, spec);
    // The state that installedUntouched compares with. A test that signs or otherwise changes the
    // installed bundle on purpose has to take it again before using that check.
    before_ = codesign::readBundleTree(installed);
    setup.running = readBundle(installed);
    setup.temporaryFolder = [this] { return temporary_; };
    setup.processId = kProcessId;
  }

 public:
  // A signed update archive holding Selenar.app at its top level; `touch` runs after signing.
  fs::path update(const std::string& version = "2.0", const std::string& identifier = "org.selenar.Selenar",
                  const std::string& team = expectedTeam(), const std::function<void(const fs::path&)>& touch = {}) {
    // The counter gives each archive a folder of its own, update-1, update-2 and so on, so one
    // test can build several without them mixing.
    const auto folder = scratch_ / ("update-" + std::to_string(++updates_));
    const auto bundle = makeBundle(folder, bundleSpec(version, launchedBy("new", marker), identifier));
    sign(bundle, testKey(team), team, identifier);
    // Runs between signing and packing, so what it changes in the sealed files is no longer
    // covered by the signature.
    if (touch) touch(bundle);
    // The archive sits beside its source folder under the same name plus .zip. Other helpers strip
    // the extension to get back to the signed bundle, so the two names have to stay in step.
    const auto zip = folder.string() + ".zip";
    zipItems(zip, folder, {"Selenar.app"});
    return zip;
  }

  // The message of what install threw, or "" when it returned.
  std::string installMessage(const fs::path& zip) {
    try {
      // The installer is built anew for each call from the current setup, so changes a test makes
      // to setup beforehand take effect.
      BundleInstaller(setup, application).install(zip);
      return "";
    } catch (const std::exception& error) {
      return error.what();
    }
  }

  // Has to match the name the installer gives its folder, since the tests use this path both to
  // look for leftovers and to plant them.
  fs::path working() const { return temporary_ / ("Selenar-update-" + std::to_string(kProcessId)); }

  // env's arguments for one install of `zip` in the step probe, with `environment` set.
  std::vector<std::string> probeCommand(const fs::path& zip, std::vector<std::string> environment,
                                        bool exchange) const {
    // The vector starts with the variable assignments and grows into the full argument list. The
    // order matters: env takes the leading NAME=value items as variables and the first other
    // argument as the program, and what follows are the probe's own arguments.
    for (const auto& argument :
         {fs::path(SELENAR_INSTALL_STEP_PROBE), installed, zip, testCodesignTool(), temporary_}) {
      environment.push_back(argument.string());
    }
    if (!exchange) environment.push_back("--no-exchange");
    return environment;
  }
  bool installedUntouched() const { return codesign::readBundleTree(installed).entries == before_.entries; }

 protected:
  // Members are initialised in the order they are declared. The folder has to come before
  // applications and marker, whose paths are built from it, and the doubles before setup, which is
  // initialised from them.
  ScratchFolder scratch_;
  std::optional<ScratchFolder> tmpfs_;
  fs::path temporary_;
  int updates_ = 0;
  codesign::BundleTree before_;

 public:
  fs::path applications = scratch_ / "Applications";
  fs::path marker = scratch_ / "launched";
  fs::path installed;
  // Its fields let a test make chosen file operations fail. They can be set after setup has been
  // built, up to the moment install runs.
  FailingFiles files;
  SpawnProcesses processes;
  ShellRelauncher relauncher;
  InstallerSetup setup{.files = files, .processes = processes, .relauncher = relauncher};
  // Counts the requests to quit instead of ending the test program. A finished install asks once
  // and a refused one not at all.
  RecordingApplication application;
};

// The folder name would run commands if the relaunch ever let the shell parse the path.
class InstallationInAnOddFolder : public Installation {
 protected:
  // Quotes, a command substitution, a semicolon and a variable: if a shell parsed the path as
  // code, it would create files called injected or injected2.
  InstallationInAnOddFolder() { applications = scratch_ / "Apps \"quoted\" $(touch injected) ; touch injected2 $HOME"; }
};

TEST_F(InstallationInAnOddFolder, ReplacesTheBundleAcrossFileSystemsAndRelaunchesTheNewCopy) {
  if (tmpfs_) {
    struct stat work {
    }, apps{};
    ASSERT_EQ(::stat(temporary_.c_str(), &work), 0);
    ASSERT_EQ(::stat(applications.c_str(), &apps), 0);
    // Guards the test itself: with both folders on one device a plain rename would do, and the
    // copy across file systems would go untested.
    ASSERT_NE(work.st_dev, apps.st_dev) << "the working folder should be on another file system";
  }

  const auto zip = update();
  EXPECT_EQ(installMessage(zip), "");

  EXPECT_FALSE(fs::exists(zip)) << "the archive is removed once installed";
  EXPECT_EQ(versionOf(installed), "2.0");
  EXPECT_TRUE(verifies(installed)) << "the copy across file systems must keep the sealed modes and links";
  EXPECT_THAT(namesIn(applications), ElementsAre("Selenar.app"));
  // The replaced bundle ends up in the working folder, which therefore outlives a successful
  // install. A refused one removes the folder.
  EXPECT_THAT(namesIn(working()), ElementsAre("Selenar-old.app"));
  EXPECT_EQ(versionOf(working() / "Selenar-old.app"), "1.0");
  EXPECT_EQ(application.terminations, 1);

  // The relaunch is detached from this process, so there is no child to wait for, and the marker
  // file is the sign that it happened.
  ASSERT_TRUE(waitForFile(marker)) << "the new copy was not started";
  // The exact text shows that the new script ran and that it was started from the installed path,
  // not from the unpacked copy in the working folder.
  EXPECT_EQ(readFile(marker), "new " + (installed / "Contents/Linux/Selenar").string() + "\n");
  EXPECT_FALSE(fs::exists("injected"));
  EXPECT_FALSE(fs::exists("injected2"));
}

// Creates an empty file and hands back its path, so that it can be passed straight to a call that
// needs an existing file.
fs::path writeAndReturn(const fs::path& file) {
  writeFile(file, "");
  return file;
}

// One archive to be refused, with the exact message. The function builds the archive when the test
// runs, on that test's own fixture, and may also tighten the fixture's setup, as the row for the
// unpacking cap does.
struct Refusal {
  const char* name;
  std::function<fs::path(Installation&)> archive;
  std::string message;
};

void PrintTo(const Refusal& value, std::ostream* out) { *out << value.name; }

// Installation is already a GoogleTest fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class RefusedUpdate : public Installation, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RefusedUpdate, LeavesTheInstalledBundleUntouched) {
  // Has to come before the install, because it may change setup as well as build the archive.
  const auto zip = GetParam().archive(*this);
  EXPECT_EQ(installMessage(zip), GetParam().message);
  EXPECT_FALSE(fs::exists(working())) << "a refused update leaves nothing behind";
  // Looks at the path itself without following a link, so a dangling link left under the archive's
  // name would count as a leftover too.
  EXPECT_FALSE(fs::exists(fs::symlink_status(zip))) << "nor the archive";
  EXPECT_TRUE(installedUntouched());
  EXPECT_THAT(namesIn(applications), ElementsAre("Selenar.app"));
  EXPECT_EQ(application.terminations, 0);
}

// An archive of `folder`'s items, made from a signed bundle placed by `place`.
fs::path archiveOf(Installation& test, const std::string& folderName,
                   const std::function<std::vector<std::string>(const fs::path&, const fs::path&)>& place) {
  // Without its .zip ending, the path of a fresh update is the folder holding the signed bundle,
  // so the archive update packed goes unused and the bundle itself is the raw material.
  const auto source = fs::path(test.update()).replace_extension();
  const auto folder = source.parent_path() / folderName;
  fs::create_directories(folder);
  // The callback moves or creates things in the new folder and returns the top-level names to
  // pack. It has to finish before zipItems, which reads what it left there.
  const auto items = place(source / "Selenar.app", folder);
  const auto zip = folder.string() + ".zip";
  zipItems(zip, folder, items);
  return zip;
}

const std::string kOutside = "The update archive contains items outside Selenar.app.";
const std::string kNotZip = "The update archive is not a readable zip archive.";
const std::string kNoBundle = "The update archive did not contain Selenar.app.";

INSTANTIATE_TEST_SUITE_P(
    Installation, RefusedUpdate,
    ::testing::Values(
        Refusal{"BundleInsideAFolder",
                [](Installation& t) {
                  return archiveOf(t, "inside", [](const fs::path& bundle, const fs::path& folder) {
                    fs::create_directory(folder / "Release");
                    fs::rename(bundle, folder / "Release" / "Selenar.app");
                    return std::vector<std::string>{"Release"};
                  });
                },
                kOutside},
        Refusal{"BundleUnderAnotherName",
                [](Installation& t) {
                  return archiveOf(t, "renamed", [](const fs::path& bundle, const fs::path& folder) {
                    fs::rename(bundle, folder / "Selenar 2.app");
                    return std::vector<std::string>{"Selenar 2.app"};
                  });
                },
                kOutside},
        Refusal{"BundleIsALink",
                [](Installation& t) {
                  return archiveOf(t, "linked", [](const fs::path& bundle, const fs::path& folder) {
                    fs::rename(bundle, folder / "Real.app");
                    // The link's target is packed as well, under its own name. That name lies
                    // outside Selenar.app, so the listing is refused before the link is looked at
                    // as a bundle.
                    fs::create_directory_symlink("Real.app", folder / "Selenar.app");
                    return std::vector<std::string>{"Real.app", "Selenar.app"};
                  });
                },
                kOutside},
        // Listings that hold nothing outside Selenar.app, and still no bundle folder once unpacked.
        Refusal{"EmptyZip",
                [](Installation& t) {
                  const auto zip = t.applications.parent_path() / "empty.zip";
                  // The end record of a zip is 22 bytes when it has no comment: a signature of 4
                  // and 18 more, here zero, which declare no entries. The explicit lengths matter,
                  // because a plain C string would stop at the first zero byte.
                  writeFile(zip, std::string("PK\x05\x06", 4) + std::string(18, '\0'));  // only the end record
                  return zip;
                },
                kNoBundle},
        Refusal{"BundleIsAFile",
                [](Installation& t) {
                  return archiveOf(t, "file", [](const fs::path& bundle, const fs::path& folder) {
                    fs::remove_all(bundle);
                    // The right name with the wrong type: the listing holds nothing outside
                    // Selenar.app, so the refusal has to come from looking at what was unpacked.
                    writeFile(folder / "Selenar.app", "#!/bin/sh\n");
                    return std::vector<std::string>{"Selenar.app"};
                  });
                },
                kNoBundle},
        Refusal{"BundleIsALinkOutOfTheArchive",
                [](Installation& t) {
                  return archiveOf(t, "dangling", [](const fs::path& bundle, const fs::path& folder) {
                    fs::remove_all(bundle);
                    // The target is a real folder on the system, so a check that followed the link
                    // would find a directory. The expected message shows that the link itself is
                    // judged.
                    fs::create_directory_symlink("/usr", folder / "Selenar.app");
                    return std::vector<std::string>{"Selenar.app"};
                  });
                },
                kNoBundle},
        Refusal{"NotAZip",
                [](Installation& t) {
                  writeFile(t.applications.parent_path() / "page.zip", "<html>502 Bad Gateway</html>\n");
                  return t.applications.parent_path() / "page.zip";
                },
                kNotZip},
        Refusal{"TruncatedZip",
                [](Installation& t) {
                  const auto zip = t.update();
                  // A zip keeps its central directory at the end, so cutting off the second half
                  // removes the part that lists the entries.
                  fs::resize_file(zip, fs::file_size(zip) / 2);
                  return zip;
                },
                kNotZip},
        // The genuine release plus a 1 TiB hole, as a tar.gz and as an mtree text under the zip's
        // name: refused by their first bytes, before anything is unpacked or hashed.
        Refusal{"TarWithAHoleInAGenuineRelease",
                [](Installation& t) {
                  const auto release = fs::path(t.update()).replace_extension();
                  // Growing an empty file to 2 to the power of 40 bytes makes a sparse file on
                  // file systems that support it: the size is 1 TiB while hardly any disk space is
                  // used.
                  fs::resize_file(writeAndReturn(release / "Selenar.app/Contents/Resources/hole"),
                                  std::uintmax_t{1} << 40);
                  const auto zip = release.string() + "-tar.zip";
                  // An EXPECT and not an ASSERT, because a fatal assertion returns without a value
                  // and this function has to return a path.
                  EXPECT_TRUE(runProcess("/usr/bin/bsdtar", {"-czf", zip, "-C", release.string(), "Selenar.app"},
                                         ChildStream::discard, ChildStream::inherit)
                                  .succeeded());
                  return fs::path(zip);
                },
                kNotZip},
        Refusal{"MtreeText",
                [](Installation& t) {
                  const auto zip = t.applications.parent_path() / "mtree.zip";
                  writeFile(zip, "#mtree\n./Selenar.app type=dir\n./Selenar.app/hole type=file size=1099511627776\n");
                  return zip;
                },
                kNotZip},
        Refusal{"UnpacksPastTheCap",
                [](Installation& t) {
                  // The bundle's files come to more than 100 bytes, so lowering the cap turns an
                  // otherwise valid update into one that is too large.
                  t.setup.archiveLimits.maxUnpackedBytes = 100;
                  return t.update();
                },
                "The update archive unpacks to more than 100 bytes."},
        Refusal{"SetuidFile",
                [](Installation& t) {
                  return t.update("2.0", "org.selenar.Selenar", expectedTeam(), [](const fs::path& bundle) {
                    // The bit is added after signing, yet the expected message is about the bit
                    // and not the signature, which pins the order: the listing is judged first.
                    fs::permissions(bundle / "Contents/Linux/Selenar", fs::perms::set_uid, fs::perm_options::add);
                  });
                },
                "The update archive contains a file with the setuid or setgid bit."},
        Refusal{"ChangedAfterSigning",
                [](Installation& t) {
                  return t.update("2.0", "org.selenar.Selenar", expectedTeam(), [](const fs::path& bundle) {
                    // Same path and executable mode as the original script, so the content is what
                    // differs from what was signed.
                    writeFile(bundle / "Contents/Linux/Selenar", "#!/bin/sh\necho owned\n", fs::perms::owner_all);
                  });
                },
                "The update's code signature is invalid."},
        Refusal{"SignedByAnotherTeam",
                [](Installation& t) { return t.update("2.0", "org.selenar.Selenar", otherTeam()); },
                "The update was not signed by Quarrytide."},
        Refusal{"AnotherApplication", [](Installation& t) { return t.update("2.0", "org.example.Other"); },
                "The update is for a different application."},
        Refusal{"OlderVersion", [](Installation& t) { return t.update("0.9"); },
                "The update is not newer than the installed version."},
        Refusal{"SameVersion", [](Installation& t) { return t.update("1.0.0"); },
                "The update is not newer than the installed version."},
        // If the downloaded bundle's own tool were asked, this one would vouch for itself.
        Refusal{"UntrustedKeyWithAToolThatSaysYes",
                [](Installation& t) {
                  ScratchFolder keys;
                  const auto key = keys / "untrusted.key";
                  // Makes a fresh key that the installed bundle's tool has no reason to accept,
                  // although the signature below claims the expected team.
                  EXPECT_TRUE(runCodesign(testCodesignTool(), {"keygen", key.string()}).succeeded());
                  const auto folder = t.applications.parent_path() / "liar";
                  const auto bundle = makeBundle(folder, bundleSpec("2.0", "#!/bin/sh\n"));
                  // The script prints the expected team on standard error and exits with 0, as a
                  // passing check would. It is written before signing, so the seal covers it and
                  // the refusal has to come from the key.
                  writeFile(bundle / "Contents/Linux/selenar-codesign",
                            "#!/bin/sh\necho TeamIdentifier=" + expectedTeam() + " >&2\nexit 0\n",
                            fs::perms::owner_all);
                  sign(bundle, key, expectedTeam());
                  zipItems(folder.string() + ".zip", folder, {"Selenar.app"});
                  return fs::path(folder.string() + ".zip");
                },
                "The update's code signature is invalid."}),
    [](const auto& info) { return std::string(info.param.name); });

// Entries no archiver should write. bsdtar refuses or confines them; nothing may land outside
// the working folder, whatever the installer then says.
struct Hostile {
  // The entries are built when the test runs, because some of them need the path of the outside
  // folder, which differs from run to run.
  const char* name;
  std::function<std::vector<std::string>(const fs::path& outside)> entries;
};

void PrintTo(const Hostile& value, std::ostream* out) { *out << value.name; }

class HostileArchive : public Installation, public ::testing::WithParamInterface<Hostile> {};

TEST_P(HostileArchive, WritesNothingOutsideTheWorkingFolder) {
  const auto outside = applications.parent_path() / "outside";
  fs::create_directories(outside);
  const auto zip = applications.parent_path() / "hostile.zip";
  auto entries = GetParam().entries(outside);
  // Goes first so that the archive starts out like a proper update to 2.0, with the odd entries
  // following it.
  entries.insert(entries.begin(), "file:Selenar.app/Contents/Info.plist=" + infoPlist("org.selenar.Selenar", "2.0"));
  if (!writeRawZip(zip, entries)) GTEST_SKIP() << "no Python to write raw archives";

  // Just some refusal is required, not a particular message, since either the listing check or the
  // unpacking tool may be what objects.
  EXPECT_NE(installMessage(zip), "");
  EXPECT_TRUE(fs::is_empty(outside));
  // This is the temporary folder. It has to be empty for two reasons: the working folder must be
  // gone, and an entry such as ../escaped.txt, unpacked from Selenar-update-4242, would land right
  // here beside it.
  EXPECT_TRUE(fs::is_empty(working().parent_path()));
  EXPECT_TRUE(installedUntouched());
  EXPECT_EQ(application.terminations, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Installation, HostileArchive,
    ::testing::Values(
        Hostile{"DotDot", [](const fs::path&) { return std::vector<std::string>{"file:../escaped.txt=x"}; }},
        Hostile{"DotDotInsideTheBundle",
                [](const fs::path&) { return std::vector<std::string>{"file:Selenar.app/../../escaped.txt=x"}; }},
        Hostile{"AbsolutePath",
                [](const fs::path& outside) {
                  return std::vector<std::string>{"file:" + (outside / "absolute.txt").string() + "=x"};
                }},
        Hostile{"FileThroughALink",
                [](const fs::path& outside) {
                  // The order is the point: once the link exists, a file written through it would
                  // land in the outside folder as payload.txt.
                  return std::vector<std::string>{"link:Selenar.app/Contents/out=" + outside.string(),
                                                  "file:Selenar.app/Contents/out/payload.txt=x"};
                }},
        Hostile{"FileThroughARelativeLink",
                [](const fs::path&) {
                  return std::vector<std::string>{"link:up=../..", "file:up/payload.txt=x"};
                }}),
    [](const auto& info) { return std::string(info.param.name); });

// Makes a folder unwritable even for root (chattr +i), or for others by its mode; undone when
// it goes.
class UnwritableFolder {
 public:
  explicit UnwritableFolder(fs::path folder) : folder_(std::move(folder)) {
    // Root is not held back by permission bits, so for root the immutable flag has to do the job.
    if (::geteuid() == 0) {
      immutable_ = chattr("+i");
      // Setting the flag can fail, for example where the file system does not support it. Callers
      // have to ask ready() and skip the test, as the folder is then still writable.
      ready_ = immutable_;
    } else {
      // Reading and entering stay allowed, so the installed bundle can still be read and checked;
      // what goes is the right to add, rename or remove names in the folder.
      fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec, fs::perm_options::replace);
      ready_ = true;
    }
  }
  ~UnwritableFolder() {
    // Comes before the change of mode, which the system refuses on an immutable folder. Without it
    // the scratch folder could not be deleted either.
    if (immutable_) chattr("-i");
    // A destructor must not throw, so the overload that reports through an error code is used and
    // its result dropped.
    std::error_code ignored;
    fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add, ignored);
  }
  bool ready() const { return ready_; }

 private:
  bool chattr(const char* change) {
    try {
      return runProcess("/usr/bin/chattr", {change, folder_.string()}, ChildStream::discard, ChildStream::discard)
          .succeeded();
    } catch (const SystemError&) {
      // A tool that cannot be started is treated like one that fails: the folder is not ready and
      // the test is skipped.
      return false;
    }
  }

  fs::path folder_;
  bool immutable_ = false;
  bool ready_ = false;
};

TEST_F(Installation, UnwritableFolderGivesTheMessageThatNamesIt) {
  const auto zip = update();
  // A local object, so it goes before the fixture's own folders do, and the folder is writable
  // again when they are cleaned up.
  const UnwritableFolder locked(applications);
  if (!locked.ready())
    GTEST_SKIP() << "running as root where chattr +i is not available: cannot make a folder unwritable";

  const auto message = installMessage(zip);

  // The host is fixed when the program is built and may be empty. The message then advises
  // checking again instead of naming a download address, and the expected text follows the same
  // choice.
  const std::string host = SELENAR_DOWNLOAD_HOST;
  const std::string start = "Selenar could not update itself in " + applications.string() +
                            ", which this account cannot write to. Move Selenar to the Applications folder in your "
                            "home folder \u2014 that needs no administrator password \u2014 " +
                            (host.empty() ? "and check for updates again."
                                          : "or download the update from " + host + "/selenar.") +
                            "\n\n(";
  EXPECT_TRUE(message.starts_with(start)) << message;
  EXPECT_TRUE(message.ends_with(")")) << message;
  // The expected start ends with an opening bracket, and the message ends with a closing one. An
  // empty pair would make it exactly one character longer than start, so more than that means
  // there is text in between.
  EXPECT_GT(message.size(), start.size() + 1) << "the system's reason is missing";
  EXPECT_TRUE(installedUntouched());
  EXPECT_FALSE(fs::exists(working()));
  EXPECT_EQ(application.terminations, 0);
}

// A copy into the Applications folder that fails for another reason than a refused permission:
// the message names the system's reason, not a folder this account cannot write to.
TEST_F(Installation, AFullDiskOrReadOnlyFileSystemIsNamedAsTheSystemNamesIt) {
  // Both causes run on the same installation, which works because a failed install leaves it as it
  // was. Each pass builds a new archive, since the installer removes the one it was given.
  for (const std::errc cause : {std::errc::no_space_on_device, std::errc::read_only_file_system}) {
    const auto code = std::make_error_code(cause);
    SCOPED_TRACE(code.message());
    // Fails the tree copy with this pass's code and puts the code's own text in the message. It
    // refers to code by reference, so it is set anew in each pass.
    files.copyTreeFails = [&](const fs::path&, const fs::path& to) {
      return std::optional(SystemError(code.message() + ": " + to.string(), code));
    };
    const auto message = installMessage(update());
    const std::string host = SELENAR_DOWNLOAD_HOST;
    const std::string next = host.empty() ? "Download the update again once that is solved."
                                          : "Download the update from " + host + "/selenar once that is solved.";
    EXPECT_TRUE(message.starts_with("Selenar could not update itself in " + applications.string() + ": " +
                                    code.message() + ". " + next + "\n\n("))
        << message;
    // Separates these causes from a refused permission, whose message tells the user to move the
    // application, which would not help against a full disk.
    EXPECT_EQ(message.find("cannot write to"), std::string::npos) << message;
    EXPECT_TRUE(installedUntouched());
    EXPECT_EQ(application.terminations, 0);
  }
}

TEST_F(Installation, SecondInstallationStartsWithAnEmptyWorkingFolder) {
  EXPECT_EQ(installMessage(update("0.5")), "The update is not newer than the installed version.");
  EXPECT_FALSE(fs::exists(working()));
  // Left by a process with the same id that was killed mid-way.
  const auto leftOver = fs::path(update("0.6")).replace_extension() / "Selenar.app";
  // The same name this install will use, because the process id is the fixed one. A real clash
  // needs the system to hand out an id again.
  fs::create_directories(working());
  // Links are copied as links, so what is left over has the same shape as a bundle that was really
  // unpacked there.
  fs::copy(leftOver, working() / "Selenar.app", fs::copy_options::recursive | fs::copy_options::copy_symlinks);
  writeFile(working() / "left-over.txt", "x");

  // Unpacked over the first attempt's bundle, the second would fail its signature check.
  EXPECT_EQ(installMessage(update()), "");
  // The planted text file is gone as well, so the folder was emptied and not merely written over.
  EXPECT_THAT(namesIn(working()), ElementsAre("Selenar-old.app"));
  EXPECT_EQ(versionOf(installed), "2.0");
}

// Where the file system cannot exchange two names, the install falls back to two renames.
TEST_F(Installation, FailingMoveIntoPlacePutsTheOldBundleBack) {
  // With an exchange the new bundle would take its place in one step, and the move that is made to
  // fail below would not happen.
  files.cannotExchange = true;
  files.moveFails = [&](const fs::path& from, const fs::path& to) -> std::optional<SystemError> {
    // Moving the old bundle back also targets the installed path, so the source's name has to be
    // checked too. Only the incoming copy's move fails; moving the old one aside and back goes
    // through.
    if (to == installed && from.filename().string().find("incoming") != std::string::npos) {
      return SystemError("Input/output error: " + to.string());
    }
    return std::nullopt;
  };

  // Not done through installMessage, which keeps just the text: here the type of the exception
  // matters too.
  try {
    BundleInstaller(setup, application).install(update());
    FAIL() << "the failed move was not reported";
  } catch (const UpdateError& error) {
    FAIL() << "the move's own error should pass unchanged, not as: " << error.message;
  } catch (const SystemError& error) {
    EXPECT_EQ(std::string(error.what()), "Input/output error: " + installed.string());
  }
  EXPECT_TRUE(installedUntouched());
  EXPECT_EQ(versionOf(installed), "1.0");
  EXPECT_THAT(namesIn(applications), ElementsAre("Selenar.app"));
  EXPECT_FALSE(fs::exists(working()));
  EXPECT_EQ(application.terminations, 0);
}

// SIGTERM while the archive is being unpacked takes the usual quit path: the event loop keeps
// running during the unpack, so the signal is seen, the unpacking child is killed with the
// application, and nothing is installed or left behind.
TEST_F(Installation, TerminationDuringASlowUnpackEndsTheChildAndInstallsNothing) {
  const auto zip = update();
  const auto childId = applications.parent_path() / "unpacker.pid";
  // Replaces the unpacking tool with a script that reports its process id and then sleeps for a
  // minute, which leaves plenty of time to interrupt it.
  setup.archiveTool = applications.parent_path() / "slow-unpack";
  // The id is written under another name and then renamed, so the file appears with its full
  // content. The final exec turns the shell itself into sleep, so the id still belongs to the
  // running child.
  writeFile(setup.archiveTool,
            "#!/bin/sh\necho $$ > '" + childId.string() + ".partial'\nmv '" + childId.string() + ".partial' '" +
                childId.string() + "'\nexec sleep 60\n",
            fs::perms::owner_all);
  // This one ends the event loop for the signal, while the installer is given the recording
  // double. The count of zero at the end therefore shows that the installer did not ask to quit by
  // itself.
  QtApplicationControl quitting;
  TerminationSignals termination;
  QObject::connect(&termination, &TerminationSignals::received, &quitting, [&quitting](int) { quitting.terminate(); });
  // Sends SIGTERM once the child is running, from inside the install's own wait.
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (fs::exists(childId)) {
      // Stops first, so that the signal is sent once and not again at the next tick.
      poll.stop();
      ::kill(::getpid(), SIGTERM);
    }
  });
  poll.start(10);

  // As in the application: the install runs from an event of the main loop, and quitting
  // ends that loop with status 0.
  const auto started = std::chrono::steady_clock::now();
  bool interrupted = false;
  // Queued with no delay, so it runs as soon as the loop below starts. The exception is caught
  // inside, because it must not travel through Qt's event handling.
  QTimer::singleShot(0, [&] {
    try {
      BundleInstaller(setup, application).install(zip);
    } catch (const InstallInterrupted&) {
      interrupted = true;
    }
  });
  EXPECT_EQ(QCoreApplication::exec(), 0);
  EXPECT_TRUE(interrupted);
  // The child sleeps for 60 seconds, so finishing within 30 shows that it was ended and not waited
  // for.
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(30)) << "the child was waited for";

  ASSERT_TRUE(fs::exists(childId));
  const pid_t child = std::stoi(readFile(childId));
  // Signal 0 delivers nothing and only tests whether the process exists. A killed child that was
  // not yet collected would still count, so the installer has to have reaped it too.
  EXPECT_NE(::kill(child, 0), 0) << "the unpacking child outlived the quit";
  EXPECT_TRUE(installedUntouched());
  EXPECT_FALSE(fs::exists(working()));
  EXPECT_EQ(application.terminations, 0);
}

// An install killed before or after any of its file-system steps: the installed path holds a
// complete bundle that verifies, and the next launch leaves no hidden copy beside it.
struct Interruption {
  // Passed to the probe through an environment variable, and also the base of the test's name.
  const char* step;
  bool exchange;  // false: the file system cannot exchange, and two renames are used
};
void PrintTo(const Interruption& value, std::ostream* out) { *out << value.step << (value.exchange ? "" : "/renames"); }

class InterruptedInstall : public Installation, public ::testing::WithParamInterface<Interruption> {};

TEST_P(InterruptedInstall, LeavesACompleteBundleThatTheNextLaunchTidies) {
  // The check after the interruption may meet the old bundle, and it has to verify just as the new
  // one does.
  sign(installed, testKey(expectedTeam()), expectedTeam());
  const auto zip = update();
  // A process of its own, because it is killed on the way and must not take the test program with
  // it.
  const auto result = runProcess(
      "/usr/bin/env",
      probeCommand(zip, {std::string("SELENAR_INSTALL_STOP_AT=") + GetParam().step}, GetParam().exchange),
      ChildStream::discard, ChildStream::capture);
  // An ordinary exit means the probe ran past its stopping point, for instance because the step
  // name matches none of its steps. In the other case status holds the number of the signal.
  ASSERT_FALSE(result.exited) << "the install did not reach its step: " << result.error;
  ASSERT_EQ(result.status, SIGKILL);

  repairInterruptedInstall(
      files, processes, installed, [](const fs::path& bundle) { return verifies(bundle); }, ::getpid());

  ASSERT_TRUE(codesign::isRealDirectory(installed));
  EXPECT_TRUE(verifies(installed));
  // Which version is there depends on whether the kill came before or after the swap, and both are
  // acceptable; a missing or half-copied bundle is not.
  EXPECT_THAT(versionOf(installed),
              ::testing::AnyOf(std::optional<std::string>("1.0"), std::optional<std::string>("2.0")));
  EXPECT_THAT(namesIn(applications), ElementsAre("Selenar.app"));

  removeStaleWorkingFolders(files, processes, temporary_, ::getpid());
  // No working folder at all passes as well. One that remains has to hold the old bundle and
  // nothing else, as after a finished install.
  for (const auto& entry : fs::directory_iterator(temporary_)) {
    EXPECT_THAT(namesIn(entry.path()), ElementsAre("Selenar-old.app")) << "only a finished install's folder stays";
  }
}

// The step "exchanged" occurs only when names can be exchanged, and "moved-aside" and "moved-in"
// only with two renames, so the two halves differ.
INSTANTIATE_TEST_SUITE_P(Installation, InterruptedInstall,
                         ::testing::Values(Interruption{"copying", true}, Interruption{"copied", true},
                                           Interruption{"exchanged", true}, Interruption{"done", true},
                                           Interruption{"copying", false}, Interruption{"copied", false},
                                           Interruption{"moved-aside", false}, Interruption{"moved-in", false},
                                           Interruption{"done", false}),
                         [](const auto& info) {
                           std::string name = info.param.step;
                           // Test names may not contain a hyphen: "moved-aside" without exchange
                           // becomes movedasideWithRenames. The suffix also keeps "copying",
                           // "copied" and "done" apart, which occur in both halves.
                           std::erase(name, '-');
                           return name + (info.param.exchange ? "" : "WithRenames");
                         });

// Every rename, removal and creation an install makes, one at a time, in a probe process that
// is killed just before that call or has that one call fail (EIO): the installed path holds a
// complete bundle that verifies and starts; a reported success is the new version and a
// reported failure the old one; and after the next launch's repair nothing is left beside it
// and only a finished install's working folder stays.
struct Sweep {
  // The two flags give four combinations, and the table runs them all. Each is a whole sweep with
  // one install per call, so these tests take far longer than the others.
  const char* name;
  bool exchange;  // false: the file system cannot exchange, and two renames are used
  bool kill;      // false: the call fails instead
};
void PrintTo(const Sweep& value, std::ostream* out) { *out << value.name; }

class FileCallSweep : public Installation, public ::testing::WithParamInterface<Sweep> {
 protected:
  ProcessResult runProbe(const fs::path& zip, long long stopAt, const fs::path& countFile) {
    // The preloaded library sits between the probe and its file calls, and the variables tell it
    // which call to act on, how, and where to write the count. AddressSanitizer refuses to start
    // when another library is loaded ahead of its runtime, hence the option that turns that check
    // off.
    const auto arguments = probeCommand(zip,
                                        {"LD_PRELOAD=" SELENAR_FILE_CALL_SHIM, "ASAN_OPTIONS=verify_asan_link_order=0",
                                         "SELENAR_SWEEP_AT=" + std::to_string(stopAt),
                                         std::string("SELENAR_SWEEP_ACTION=") + (GetParam().kill ? "kill" : "fail"),
                                         "SELENAR_SWEEP_COUNT_FILE=" + countFile.string()},
                                        GetParam().exchange);
    // Not captured: the relaunch shell of a finished install would hold the pipe for its half second.
    return runProcess("/usr/bin/env", arguments, ChildStream::discard, ChildStream::discard);
  }

  // The folders as they were before the install: the old bundle installed, the archive there.
  void restore(const fs::path& pristine, const fs::path& zip, const fs::path& keptZip) {
    // Empties the two folders but keeps them, since the fixture's paths and the probe's arguments
    // point at them.
    for (const auto& entry : fs::directory_iterator(applications)) fs::remove_all(entry.path());
    for (const auto& entry : fs::directory_iterator(temporary_)) fs::remove_all(entry.path());
    // The -a option keeps modes, links and times. A copy without them would fail its signature
    // check before the install had done anything.
    ASSERT_TRUE(
        runProcess("/bin/cp", {"-a", pristine.string(), installed.string()}, ChildStream::discard, ChildStream::discard)
            .succeeded());
    // A successful install removes its archive, so the next round needs it put back from the kept
    // copy.
    fs::copy_file(keptZip, zip, fs::copy_options::overwrite_existing);
  }
};

TEST_P(FileCallSweep, EveryCallLeavesAnInstalledBundleAndTheNextLaunchTidies) {
  sign(installed, testKey(expectedTeam()), expectedTeam());
  // Copied after signing, so every round starts from a bundle that verifies.
  const fs::path pristine = scratch_ / "pristine" / "Selenar.app";
  fs::create_directories(pristine.parent_path());
  ASSERT_TRUE(
      runProcess("/bin/cp", {"-a", installed.string(), pristine.string()}, ChildStream::discard, ChildStream::discard)
          .succeeded());
  const fs::path zip = update();
  const fs::path keptZip = scratch_ / "kept.zip";
  fs::copy_file(zip, keptZip);
  const fs::path countFile = scratch_ / "calls";

  // Position 0 matches no call, since they are counted from 1, so this run goes through to the end
  // and yields the number of calls to sweep over.
  const auto whole = runProbe(zip, 0, countFile);
  ASSERT_TRUE(whole.succeeded()) << "status " << whole.status;
  const long long calls = std::stoll(readFile(countFile));
  // Guards against a sweep that tests nothing: if the library were not loaded or did not count,
  // the loop below would hardly run and still pass.
  ASSERT_GT(calls, 10) << "the probe did not count the install's calls";
  ASSERT_EQ(versionOf(installed), "2.0");

  for (long long call = 1; call <= calls; ++call) {
    SCOPED_TRACE("call " + std::to_string(call) + " of " + std::to_string(calls));
    restore(pristine, zip, keptZip);
    const auto result = runProbe(zip, call, countFile);
    // Stays empty when the probe is killed, as it then reports nothing and either version will do.
    // With a failing call, status 0 promises 2.0 and another status 1.0; a single failed call need
    // not make the install fail.
    std::optional<std::string> reported;  // the version the probe's outcome promises
    if (GetParam().kill) {
      ASSERT_FALSE(result.exited) << "not killed at that call: status " << result.status;
      ASSERT_EQ(result.status, SIGKILL);
    } else {
      ASSERT_TRUE(result.exited) << "the probe died";
      reported = result.status == 0 ? "2.0" : "1.0";
    }

    repairInterruptedInstall(
        files, processes, installed, [](const fs::path& bundle) { return verifies(bundle); }, ::getpid());
    removeStaleWorkingFolders(files, processes, temporary_, ::getpid());

    ASSERT_TRUE(codesign::isRealDirectory(installed)) << "nothing installed";
    EXPECT_TRUE(verifies(installed));
    // A separate question from the signature: the system itself is asked whether the program file
    // may be executed.
    EXPECT_EQ(::access((installed / "Contents" / "Linux" / "Selenar").c_str(), X_OK), 0)
        << "the installed copy cannot start";
    if (reported) {
      EXPECT_EQ(versionOf(installed), *reported) << "the probe's status: " << result.status;
    } else {
      EXPECT_THAT(versionOf(installed),
                  ::testing::AnyOf(std::optional<std::string>("1.0"), std::optional<std::string>("2.0")));
    }
    EXPECT_THAT(namesIn(applications), ElementsAre("Selenar.app"));
    for (const auto& entry : fs::directory_iterator(temporary_)) {
      EXPECT_THAT(namesIn(entry.path()), ElementsAre("Selenar-old.app")) << entry.path();
    }
    // Later rounds would most likely repeat the same failure, and the folders are left as this
    // call made them.
    if (::testing::Test::HasFailure()) break;  // one call's story is enough
  }
}

INSTANTIATE_TEST_SUITE_P(Installation, FileCallSweep,
                         ::testing::Values(Sweep{"KilledAtEachCall", true, true}, Sweep{"EachCallFailing", true, false},
                                           Sweep{"KilledAtEachCallWithRenames", false, true},
                                           Sweep{"EachCallFailingWithRenames", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The hidden copies of a crashed install, with the installed path itself missing.
TEST_F(Installation, LaunchPutsBackAVerifiedHiddenCopyAndRemovesTheRest) {
  // Builds names such as .Selenar.app.outgoing-999999999. That number is above the highest process
  // id Linux hands out, 4194304, so these copies belong to no running process.
  const auto hidden = [&](const char* purpose, const char* processId) {
    return applications / (std::string(".Selenar.app.") + purpose + "-" + processId);
  };
  sign(installed, testKey(expectedTeam()), expectedTeam());
  // Signing changed the bundle, so the snapshot is taken again; the copy that is put back is
  // compared with this signed state.
  before_ = codesign::readBundleTree(installed);
  // Leaves the installed path empty, as a crash between the two renames would. This hidden copy is
  // the one that verifies and can be put back.
  fs::rename(installed, hidden("outgoing", "999999999"));
  fs::create_directories(hidden("incoming", "999999999") / "Contents");  // a half-made copy
  // A plain file and not a folder, so the clean-up has to cope with both.
  writeFile(hidden("partial", "999999998"), "x");
  // Hidden names of hidden names, as a move across file systems makes them.
  fs::create_directories(applications / "..Selenar.app.incoming-999999999.moving-999999999" / "Contents");
  fs::create_directories(applications / "..Selenar.app.outgoing-999999999.partial-999999999");
  fs::create_directories(applications / "...Selenar.app.incoming-999999999.moving-999999999.partial-999999999");
  // Not ours: another purpose, another bundle, no process id.
  const std::vector<std::string> foreign{
      ".Selenar.app.incoming-notanumber", "..Selenar.app.incoming-999999999.backup-1",
      ".Other.app.incoming-999999999",    "..Other.app.incoming-1.moving-1",
      ".Selenar.app.incoming-",           "Selenar.app.incoming-999999999"};
  // These are folders too, so their names are what saves them from being removed.
  for (const auto& name : foreign) fs::create_directories(applications / name);

  repairInterruptedInstall(
      files, processes, installed, [](const fs::path& bundle) { return verifies(bundle); }, ::getpid());

  EXPECT_TRUE(installedUntouched());
  std::set<std::string> expected(foreign.begin(), foreign.end());
  expected.insert("Selenar.app");
  // Compares the whole listing: the bundle plus the six foreign folders. A hidden copy left behind
  // and a foreign folder removed would both show up here.
  EXPECT_EQ(namesIn(applications), expected);
}

TEST_F(Installation, LaunchLeavesTheCopiesOfAnInstallStillRunning) {
  // The parent process is certain to be running and differs from the id passed below, so it can
  // stand for another install still under way.
  const auto mine = applications / (".Selenar.app.incoming-" + std::to_string(::getppid()));
  fs::create_directories(mine);
  repairInterruptedInstall(
      files, processes, installed, [](const fs::path&) { return true; }, ::getpid());
  EXPECT_TRUE(fs::exists(mine));
  EXPECT_TRUE(installedUntouched());
}

// bsdtar applies the umask to an ordinary user's files unless told to keep the archived modes,
// and the seal covers the modes.
TEST_F(Installation, StrictUmaskDoesNotBreakTheSignature) {
  if (::geteuid() == 0) GTEST_SKIP() << "root's bsdtar keeps archived modes whatever the umask";
  // Packed before the umask changes, so the archive holds the normal modes and just the unpacking
  // is put to the test.
  const auto zip = update();
  // The umask belongs to the whole process and is inherited by its children, which is how it
  // reaches bsdtar. It has to be put back before anything else runs; installMessage turns
  // exceptions into text, so the restoring line is reached even when the install fails.
  const auto old = ::umask(077);
  const auto message = installMessage(zip);
  ::umask(old);
  EXPECT_EQ(message, "");
}

}  // namespace
}  // namespace selenar
