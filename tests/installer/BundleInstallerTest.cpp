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

#include "platform/ApplicationControl.h"
#include "platform/Bundle.h"
#include "platform/SystemError.h"
#include "tests/signing/BundleKit.h"
#include "tools/selenar-codesign/BundleTree.h"
#include "update/BundleInstaller.h"
#include "update/UpdateError.h"
#include "tests/support/RecordingApplication.h"

namespace selenar {
namespace {

namespace fs = std::filesystem;
using namespace selenar::testing;
using ::testing::ElementsAre;

// A fixed id makes the working folder's name predictable: working() expects "Selenar-update-4242"
// under the temporary folder.
constexpr qint64 kProcessId = 4242;

// Looks one level deep and gives bare names. The set sorts them, so an ElementsAre check does not
// depend on the order in which the directory is read; a missing folder throws.
std::set<std::string> namesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

// Gives nullopt both for a bundle that cannot be read and for one without a short version, so a
// comparison with "2.0" fails in either case.
std::optional<std::string> versionOf(const fs::path& bundle) {
  const auto info = readBundle(bundle);
  return info ? info->shortVersion : std::nullopt;
}

// Polls for a file until a deadline; the relaunch runs detached, half a second later.
bool waitForFile(const fs::path& file) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < deadline) {
    // The shell creates the marker before printf has written to it. Waiting for the final newline
    // keeps a test from reading half a line.
    if (fs::exists(file) && readFile(file).ends_with('\n')) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

// Builds a shell script to stand as a bundle's executable. It appends its label and $0, the path
// it was started by, to the marker, so the marker tells which copy ran and from where. The label
// becomes part of a printf format and both values stand in single quotes, so neither may hold a
// single quote, nor the label a percent sign.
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

// Installs version 1.0 in a scratch Applications folder and records its tree before the test body
// runs. Tests then build archives with update(), pass them to installMessage() and compare the
// result with the recorded tree. The public members are the ones that the parameter lambdas and
// helpers outside the class reach through an Installation reference.
class Installation : public ::testing::Test {
 protected:
  void SetUp() override {
    // /dev/shm is normally a tmpfs, so a bundle unpacked there cannot simply be renamed into the
    // Applications folder and has to be copied. Without it the working folder falls back to the
    // scratch folder, and the tests still run.
    if (fs::is_directory("/dev/shm")) tmpfs_.emplace("/dev/shm");
    temporary_ = tmpfs_ ? tmpfs_->path() : scratch_ / "tmp";
    fs::create_directories(temporary_);
    fs::create_directories(applications);
    auto spec = bundleSpec("1.0", launchedBy("old", marker));
    spec.codesignTool = testCodesignTool();  // the running bundle's own tool checks updates
    installed = makeBundle(applications, spec);
    // Must be read before any installation, since installedUntouched() compares against this
    // state.
    before_ = codesign::readBundleTree(installed);
    setup.running = readBundle(installed);
    setup.temporaryFolder = [this] { return temporary_; };
    setup.processId = kProcessId;
  }

 public:
  // A signed update archive holding Selenar.app at its top level; `touch` runs after signing.
  fs::path update(const std::string& version = "2.0", const std::string& identifier = "org.selenar.Selenar",
                  const std::string& team = expectedTeam(), const std::function<void(const fs::path&)>& touch = {}) {
    // The counter gives each call its own folder and archive, update-1 and update-1.zip, then
    // update-2 and update-2.zip, so a test can make several. The unpacked source folder stays
    // beside its archive, which archiveOf relies on.
    const auto folder = scratch_ / ("update-" + std::to_string(++updates_));
    const auto bundle = makeBundle(folder, bundleSpec(version, launchedBy("new", marker), identifier));
    // The key is looked up by team, so an archive for another team carries that team's own key and
    // name and is refused for its team, not for a broken signature.
    sign(bundle, testKey(team), team, identifier);
    // Changes made here reach the archive but not the signature.
    if (touch) touch(bundle);
    const auto zip = folder.string() + ".zip";
    zipItems(zip, folder, {"Selenar.app"});
    return zip;
  }

  // The message of what install threw, or "" when it returned.
  std::string installMessage(const fs::path& zip) {
    try {
      // A new installer is built from the current setup on each call, so a test can replace
      // functions in setup.files beforehand.
      BundleInstaller(setup, application).install(zip);
      return "";
    } catch (const std::exception& error) {
      return error.what();
    }
  }

  fs::path working() const { return temporary_ / ("Selenar-update-" + std::to_string(kProcessId)); }
  bool installedUntouched() const { return codesign::readBundleTree(installed).entries == before_.entries; }

 protected:
  // Declared before the paths built from it: members are initialised in the order of their
  // declaration, and applications and marker need this folder to exist as an object.
  ScratchFolder scratch_;
  std::optional<ScratchFolder> tmpfs_;
  fs::path temporary_;
  int updates_ = 0;
  codesign::BundleTree before_;

 public:
  // Not const, because a derived fixture may choose another folder in its constructor, which runs
  // before SetUp creates the folder and installs into it.
  fs::path applications = scratch_ / "Applications";
  fs::path marker = scratch_ / "launched";
  fs::path installed;
  InstallerSetup setup;
  RecordingApplication application;
};

// The folder name would run commands if the relaunch ever let the shell parse the path.
class InstallationInAnOddFolder : public Installation {
 protected:
  // The quotes, the command substitution, the semicolon and the variable each mean something to a
  // shell, even inside double quotes for some of them. The commands would create files with
  // relative names, which the test looks for in its own current folder.
  InstallationInAnOddFolder() { applications = scratch_ / "Apps \"quoted\" $(touch injected) ; touch injected2 $HOME"; }
};

TEST_F(InstallationInAnOddFolder, ReplacesTheBundleAcrossFileSystemsAndRelaunchesTheNewCopy) {
  // Without a tmpfs both folders may share a file system, so the difference is required only when
  // one is in use.
  if (tmpfs_) {
    struct stat work {}, apps {};
    ASSERT_EQ(::stat(temporary_.c_str(), &work), 0);
    ASSERT_EQ(::stat(applications.c_str(), &apps), 0);
    ASSERT_NE(work.st_dev, apps.st_dev) << "the working folder should be on another file system";
  }

  EXPECT_EQ(installMessage(update()), "");

  EXPECT_EQ(versionOf(installed), "2.0");
  EXPECT_TRUE(verifies(installed)) << "the copy across file systems must keep the sealed modes and links";
  EXPECT_THAT(namesIn(applications), ElementsAre("Selenar.app"));
  // The unpacked bundle has left the working folder and the replaced one has been moved there
  // under a new name, so version 1.0 still exists after the update.
  EXPECT_THAT(namesIn(working()), ElementsAre("Selenar-old.app"));
  EXPECT_EQ(versionOf(working() / "Selenar-old.app"), "1.0");
  EXPECT_EQ(application.terminations, 1);

  // The relaunch is detached from install(), so the marker may not exist yet when install()
  // returns.
  ASSERT_TRUE(waitForFile(marker)) << "the new copy was not started";
  // Compares the whole file: one start only, by the new script, under the final path in the
  // Applications folder and with the odd folder name intact.
  EXPECT_EQ(readFile(marker), "new " + (installed / "Contents/Linux/Selenar").string() + "\n");
  EXPECT_FALSE(fs::exists("injected"));
  EXPECT_FALSE(fs::exists("injected2"));
}

// The archive is a function because parameters exist apart from the fixture of the running test;
// it builds the file in that fixture's scratch folder.
struct Refusal {
  const char* name;
  std::function<fs::path(Installation&)> archive;
  std::string message;
};

// Lets GoogleTest print a case by its name instead of the bytes of the struct.
void PrintTo(const Refusal& value, std::ostream* out) { *out << value.name; }

class RefusedUpdate : public Installation, public ::testing::WithParamInterface<Refusal> {};

// The exact message shows that the update was refused for the intended reason. The other checks
// show that nothing changed beside or inside the installed bundle and that the application was not
// asked to quit.
TEST_P(RefusedUpdate, LeavesTheInstalledBundleUntouched) {
  EXPECT_EQ(installMessage(GetParam().archive(*this)), GetParam().message);
  EXPECT_TRUE(installedUntouched());
  EXPECT_THAT(namesIn(applications), ElementsAre("Selenar.app"));
  EXPECT_EQ(application.terminations, 0);
}

// An archive of `folder`'s items, made from a signed bundle placed by `place`.
fs::path archiveOf(Installation& test, const std::string& folderName,
                   const std::function<std::vector<std::string>(const fs::path&, const fs::path&)>& place) {
  // Dropping the extension turns the archive's path ".../update-1.zip" into ".../update-1", the
  // folder where the signed bundle still lies. That bundle is then moved into a new layout and
  // zipped again.
  const auto source = fs::path(test.update()).replace_extension();
  const auto folder = source.parent_path() / folderName;
  fs::create_directories(folder);
  // The callback arranges the folder and returns the top-level names that go into the archive.
  const auto items = place(source / "Selenar.app", folder);
  const auto zip = folder.string() + ".zip";
  zipItems(zip, folder, items);
  return zip;
}

// Expected when the archive unpacks but has no real folder called Selenar.app at its top level;
// the next message is for archives that do not unpack at all.
const std::string kNoBundle = "The update archive did not contain Selenar.app.";
const std::string kNotUnpacked = "The update archive could not be unpacked.";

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
                kNoBundle},
        Refusal{"BundleUnderAnotherName",
                [](Installation& t) {
                  return archiveOf(t, "renamed", [](const fs::path& bundle, const fs::path& folder) {
                    fs::rename(bundle, folder / "Selenar 2.app");
                    return std::vector<std::string>{"Selenar 2.app"};
                  });
                },
                kNoBundle},
        Refusal{"BundleIsALink",
                [](Installation& t) {
                  return archiveOf(t, "linked", [](const fs::path& bundle, const fs::path& folder) {
                    fs::rename(bundle, folder / "Real.app");
                    // The target is relative, so the link would still lead to a complete signed
                    // bundle after unpacking. The refusal is therefore for the link itself, not
                    // for a missing target.
                    fs::create_directory_symlink("Real.app", folder / "Selenar.app");
                    return std::vector<std::string>{"Real.app", "Selenar.app"};
                  });
                },
                kNoBundle},
        Refusal{"NotAZip",
                [](Installation& t) {
                  // An error page saved under the name of an archive: the extension is right, the
                  // content is not.
                  writeFile(t.applications.parent_path() / "page.zip", "<html>502 Bad Gateway</html>\n");
                  return t.applications.parent_path() / "page.zip";
                },
                kNotUnpacked},
        Refusal{"TruncatedZip",
                [](Installation& t) {
                  const auto zip = t.update();
                  // A zip keeps its central directory at the end, so the first half has lost it.
                  fs::resize_file(zip, fs::file_size(zip) / 2);
                  return zip;
                },
                kNotUnpacked},
        Refusal{"ChangedAfterSigning",
                [](Installation& t) {
                  return t.update("2.0", "org.selenar.Selenar", expectedTeam(), [](const fs::path& bundle) {
                    // Keeps the file's name and leaves it executable, so the changed content is
                    // what the signature check has to notice.
                    writeFile(bundle / "Contents/Linux/Selenar", "#!/bin/sh\necho owned\n", fs::perms::owner_all);
                  });
                },
                "The update's code signature is invalid."},
        Refusal{"SignedByAnotherTeam", [](Installation& t) { return t.update("2.0", "org.selenar.Selenar", otherTeam()); },
                "The update was not signed by Quarrytide."},
        Refusal{"AnotherApplication",
                [](Installation& t) { return t.update("2.0", "org.example.Other"); },
                "The update is for a different application."},
        Refusal{"OlderVersion", [](Installation& t) { return t.update("0.9"); },
                "The update is not newer than the installed version."},
        Refusal{"SameVersion", [](Installation& t) { return t.update("1.0.0"); },
                "The update is not newer than the installed version."},
        // If the downloaded bundle's own tool were asked, this one would vouch for itself.
        Refusal{"UntrustedKeyWithAToolThatSaysYes",
                [](Installation& t) {
                  // The key is made on the spot, while the signature below still names the
                  // expected team. The tool inside the bundle prints that team and exits with 0,
                  // so the refusal shows that the answer came from the installed bundle's tool,
                  // which SetUp put there.
                  ScratchFolder keys;
                  const auto key = keys / "untrusted.key";
                  EXPECT_TRUE(runCodesign(testCodesignTool(), {"keygen", key.string()}).succeeded());
                  const auto folder = t.applications.parent_path() / "liar";
                  const auto bundle = makeBundle(folder, bundleSpec("2.0", "#!/bin/sh\n"));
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
  // Entries are written as "file:path=content" or "link:path=target". The function receives the
  // outside folder because its path is known only while the test runs.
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
  // The property list goes first, so each archive also holds something under Selenar.app in
  // addition to its hostile entries.
  entries.insert(entries.begin(), "file:Selenar.app/Contents/Info.plist=" + infoPlist("org.selenar.Selenar", "2.0"));
  if (!writeRawZip(zip, entries)) GTEST_SKIP() << "no Python to write raw archives";

  // Some message is required, but which one is left open, since it depends on how far unpacking
  // got.
  EXPECT_NE(installMessage(zip), "");
  EXPECT_TRUE(fs::is_empty(outside));
  // "../escaped.txt" would land beside the working folder, so that folder must be the only name in
  // its parent.
  EXPECT_THAT(namesIn(working().parent_path()), ElementsAre(working().filename().string()));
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
                  // Order matters: the link has to be unpacked first for the second entry to be
                  // written through it into the outside folder.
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
    // Mode bits do not stop root, so root needs the immutable attribute, which not every file
    // system or container allows. ready() tells the test whether the folder was locked at all.
    if (::geteuid() == 0) {
      immutable_ = chattr("+i");
      ready_ = immutable_;
    } else {
      // Reading and entering stay allowed, so the installed bundle can still be read and compared
      // while the folder is locked.
      fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec, fs::perm_options::replace);
      ready_ = true;
    }
  }
  ~UnwritableFolder() {
    // The attribute has to go before the modes are restored, because an immutable folder refuses
    // chmod too.
    if (immutable_) chattr("-i");
    // The overload with an error code does not throw for a file system error, which a destructor
    // must not let out.
    std::error_code ignored;
    fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add, ignored);
  }
  bool ready() const { return ready_; }

 private:
  // A chattr that cannot be started counts the same as one that fails, and the test is then
  // skipped.
  bool chattr(const char* change) {
    try {
      return runProcess("/usr/bin/chattr", {change, folder_.string()}, ChildStream::Discard, ChildStream::Discard)
          .succeeded();
    } catch (const SystemError&) {
      return false;
    }
  }

  fs::path folder_;
  bool immutable_ = false;
  bool ready_ = false;
};

TEST_F(Installation, UnwritableFolderGivesTheMessageThatNamesIt) {
  const auto zip = update();
  // Locked for the rest of the test body. It is unlocked at the end of the body, before the
  // fixture's scratch folder goes.
  const UnwritableFolder locked(applications);
  if (!locked.ready()) GTEST_SKIP() << "running as root where chattr +i is not available: cannot make a folder unwritable";

  const auto message = installMessage(zip);

  const std::string start = "Selenar could not update itself in " + applications.string() +
                            ", which this account cannot write to. Move Selenar to the Applications folder in your "
                            "home folder \u2014 that needs no administrator password \u2014 or download the update "
                            "from " SELENAR_DOWNLOAD_HOST "/selenar.\n\n(";
  EXPECT_TRUE(message.starts_with(start)) << message;
  EXPECT_TRUE(message.ends_with(")")) << message;
  // After the opening bracket there must be more than the closing one, so at least one character
  // of the system's reason is present.
  EXPECT_GT(message.size(), start.size() + 1) << "the system's reason is missing";
  EXPECT_TRUE(installedUntouched());
  // The update was unpacked and is still intact in the working folder; only its way into the
  // Applications folder failed.
  EXPECT_TRUE(verifies(working() / "Selenar.app"));
  EXPECT_EQ(application.terminations, 0);
}

// A copy into the Applications folder that fails for another reason than a refused permission:
// the message names the system's reason, not a folder this account cannot write to.
TEST_F(Installation, AFullDiskOrReadOnlyFileSystemIsNamedAsTheSystemNamesIt) {
  for (const std::errc cause : {std::errc::no_space_on_device, std::errc::read_only_file_system}) {
    const auto code = std::make_error_code(cause);
    SCOPED_TRACE(code.message());
    // Stands in for the copy and fails with a code as well as a text, since the test expects these
    // causes to be told apart from a refused permission. It captures the loop's code by reference
    // and is replaced on the next round.
    setup.files.copyTree = [&](const fs::path&, const fs::path& to) {
      throw SystemError(code.message() + ": " + to.string(), code);
    };
    const auto message = installMessage(update());
    EXPECT_TRUE(message.starts_with("Selenar could not update itself in " + applications.string() + ": " + code.message() + "."))
        << message;
    EXPECT_EQ(message.find("cannot write to"), std::string::npos) << message;
    EXPECT_TRUE(installedUntouched());
    EXPECT_EQ(application.terminations, 0);
  }
}

TEST_F(Installation, SecondInstallationStartsWithAnEmptyWorkingFolder) {
  // The version is refused only after unpacking, which leaves version 0.5 in the working folder.
  // The second attempt has the same process id and so uses the same folder.
  EXPECT_EQ(installMessage(update("0.5")), "The update is not newer than the installed version.");
  writeFile(working() / "left-over.txt", "x");
  ASSERT_TRUE(fs::exists(working() / "Selenar.app"));

  // Unpacked over the first attempt's bundle, the second would fail its signature check.
  EXPECT_EQ(installMessage(update()), "");
  EXPECT_THAT(namesIn(working()), ElementsAre("Selenar-old.app"));
  EXPECT_EQ(versionOf(installed), "2.0");
}

TEST_F(Installation, FailingMoveIntoPlacePutsTheOldBundleBack) {
  // The copy of the real function is taken before it is replaced, so the other moves still happen
  // on disk.
  const auto realMove = setup.files.move;
  setup.files.move = [&](const fs::path& from, const fs::path& to) {
    // Matches only the move of the incoming bundle to its final place. Putting the old bundle back
    // has the same destination but another source name, so it goes through.
    if (to == installed && from.filename().string().find("incoming") != std::string::npos) {
      throw SystemError("Input/output error: " + to.string());
    }
    realMove(from, to);
  };

  try {
    // Called directly instead of through installMessage(), which would lose the type of the
    // exception.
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
  // The update is in the working folder, and the check above shows that no incoming copy remains
  // beside the installed bundle.
  EXPECT_EQ(versionOf(working() / "Selenar.app"), "2.0");
  EXPECT_EQ(application.terminations, 0);
}

// bsdtar applies the umask to an ordinary user's files unless told to keep the archived modes,
// and the seal covers the modes.
TEST_F(Installation, StrictUmaskDoesNotBreakTheSignature) {
  if (::geteuid() == 0) GTEST_SKIP() << "root's bsdtar keeps archived modes whatever the umask";
  const auto zip = update();
  // The umask belongs to the whole process, so it is put back before any check. The archive is
  // made earlier, under the ordinary umask; a mode such as 0755 would unpack as 0700 if 077 were
  // applied.
  const auto old = ::umask(077);
  const auto message = installMessage(zip);
  ::umask(old);
  EXPECT_EQ(message, "");
}

}  // namespace
}  // namespace selenar
