// Every way an update can fail on its way in, end to end: each leaves version A running and its
// bundle exactly as it was.
#include <gtest/gtest.h>

#include "tests/e2e/update/UpdateSession.h"

namespace selenar::e2e {
namespace {

namespace fs = std::filesystem;

const QString updateFailed = "Update failed";

enum class Fault {
  none,                  // the archive itself is what is wrong
  downloadCutOff,        // the server goes away in the middle of the download
  readOnlyApplications,  // the Applications folder cannot be written to, not even by root
  serverStopped,         // nothing answers the manifest request
  manifestMissing,       // the server answers the manifest request with its 404 page
  untrustedServer,       // the server's certificate is not from an authority Selenar trusts
  archiveMissing,        // the server answers the download with its 404 page
  // The private temporary folder (XDG_RUNTIME_DIR) is a small tmpfs of its own:
  fullTemporaryDownload,  // too small for the download
  fullTemporaryUnpack,    // the download fits, the unpacked bundle does not
  readOnlyTemporary,      // read-only
  fullApplications,       // ~/Applications has room for less than a second bundle
};

// Faults whose alert names the system's reason after a sentence of Selenar's own.
bool namesTheSystemsReason(Fault fault) {
  return fault == Fault::readOnlyApplications || fault == Fault::fullTemporaryDownload ||
         fault == Fault::fullTemporaryUnpack || fault == Fault::readOnlyTemporary || fault == Fault::fullApplications;
}

// Faults that end the check itself, before anything is offered.
bool endsTheCheck(Fault fault) {
  return fault == Fault::serverStopped || fault == Fault::manifestMissing || fault == Fault::untrustedServer;
}

struct RefusedUpdate {
  const char* name;
  const char* scenario;
  std::string archive;  // served as the update the manifest names
  Fault fault;
  QString message;
  QString informative;  // for faults that name the system's reason: how it starts, from the session's paths
  QString reason{};     // the system's reason, which those must name
};

const RefusedUpdate refusedUpdates[] = {
    // clang-format off
    {"TamperedArchive", "one byte of the program changed after signing", "Selenar-tampered.zip", Fault::none,
     updateFailed, "The update's code signature is invalid."},
    {"UntrustedKey", "signed by a key nobody trusts", "Selenar-untrusted-key.zip", Fault::none, updateFailed,
     "The update's code signature is invalid."},
    {"OtherTeam", "signed by a trusted key of another team", "Selenar-other-team.zip", Fault::none, updateFailed,
     "The update was not signed by Quarrytide."},
    {"OlderVersion", "the manifest says 1.1, the archive holds 0.9", "Selenar-0.9.zip", Fault::none, updateFailed,
     "The update is not newer than the installed version."},
    {"TruncatedArchive", "the first half of the release's zip", "Selenar-truncated.zip", Fault::none, updateFailed,
     "The update archive is not a readable zip archive."},
    {"DownloadCutOff", "server stopped halfway through the download", "Selenar-" SELENAR_UPDATE_VERSION ".zip",
     Fault::downloadCutOff, updateFailed, "Connection closed"},
    {"ReadOnlyApplications", "~/Applications is read-only", "Selenar-" SELENAR_UPDATE_VERSION ".zip",
     Fault::readOnlyApplications, updateFailed, {}, "Read-only file system"},
    {"ServerStopped", "the server is down when the user checks", "Selenar-" SELENAR_UPDATE_VERSION ".zip",
     Fault::serverStopped, "Could not check for updates", "Connection refused"},
    {"ManifestMissing", "the server has no manifest (its 404 page)", "Selenar-" SELENAR_UPDATE_VERSION ".zip",
     Fault::manifestMissing, "Could not check for updates", "The update information was unreadable."},
    {"UntrustedServer", "the server's certificate is from an authority Selenar does not trust",
     "Selenar-" SELENAR_UPDATE_VERSION ".zip", Fault::untrustedServer, "Could not check for updates",
     "SSL handshake failed: The issuer certificate of a locally looked up certificate could not be found"},
    {"ArchiveMissing", "the server has no archive (its 404 page)", "Selenar-" SELENAR_UPDATE_VERSION ".zip",
     Fault::archiveMissing, updateFailed, "The update archive is not a readable zip archive."},
    {"FullTemporaryFolderDuringDownload", "the private temporary folder fills up during the download",
     "Selenar-" SELENAR_UPDATE_VERSION ".zip", Fault::fullTemporaryDownload, updateFailed, {}, "No space left on device"},
    {"FullTemporaryFolderDuringUnpack", "the private temporary folder fills up while the archive is unpacked",
     "Selenar-" SELENAR_UPDATE_VERSION ".zip", Fault::fullTemporaryUnpack, updateFailed, {}, "No space left on device"},
    {"ReadOnlyTemporaryFolder", "the private temporary folder is read-only", "Selenar-" SELENAR_UPDATE_VERSION ".zip",
     Fault::readOnlyTemporary, updateFailed, {}, "Read-only file system"},
    {"FullApplications", "~/Applications fills up while the new bundle is copied there",
     "Selenar-" SELENAR_UPDATE_VERSION ".zip", Fault::fullApplications, updateFailed, {}, "No space left on device"},
    // clang-format on
};

class RefusedUpdateTest : public ::testing::TestWithParam<RefusedUpdate> {};

void PrintTo(const RefusedUpdate& refused, std::ostream* out) { *out << refused.name; }

TEST_P(RefusedUpdateTest, LeavesTheRunningCopyAndItsBundleAsTheyWere) {
  SKIP_WITHOUT_PRIVATE_MOUNTS();
  const RefusedUpdate& refused = GetParam();
  ScenarioLine line(refused.scenario);
  const qint64 archiveSize = static_cast<qint64>(fs::file_size(archivesFolder() / refused.archive));
  // Cut off: the first half at full speed, the rest so slowly that it cannot arrive before the stop.
  UpdateSession s(refused.fault == Fault::downloadCutOff ? archiveSize / 2 : 64 * 1024);
  s.publish(refused.archive, refused.fault == Fault::downloadCutOff ? "/throttled/selenar/" : "/selenar/");
  if (refused.fault == Fault::manifestMissing) fs::remove(s.server->webRoot() / "selenar" / "appcast.json");
  if (refused.fault == Fault::archiveMissing) fs::remove(s.server->webRoot() / "selenar" / refused.archive);
  QString informative = refused.informative;
  const std::string host = SELENAR_DOWNLOAD_HOST;
  const std::string downloadAgain = host.empty() ? "Download the update again once that is solved."
                                                 : "Download the update from " + host + "/selenar once that is solved.";
  const fs::path smallTemporary = fs::path(s.session.runtimeDir().toStdString()) / "small";
  UpdateSession::StartOptions options;
  switch (refused.fault) {
    case Fault::fullTemporaryDownload:
    case Fault::fullTemporaryUnpack:
    case Fault::readOnlyTemporary: {
      fs::create_directories(smallTemporary);
      const bool unpack = refused.fault == Fault::fullTemporaryUnpack;
      options.smallDisk = SmallDisk{smallTemporary,
                                    unpack ? static_cast<std::uint64_t>(archiveSize) + 256 * 1024 : 64 * 1024,
                                    refused.fault == Fault::readOnlyTemporary};
      options.runtimeDir = smallTemporary;
      informative = unpack
                        ? "The update archive could not be unpacked.\n\n("
                        : QString::fromStdString("Could not download the update.\n\n(" + refused.reason.toStdString() +
                                                 ": " + (smallTemporary / "Selenar-update.zip").string() + ")");
      break;
    }
    case Fault::fullApplications:
      fs::create_directories(s.scratch.filePath("applications-disk").toStdString());
      options.smallOverlay = SmallOverlay{s.applications(), s.scratch.filePath("applications-disk").toStdString(),
                                          256 * 1024};
      informative = QString::fromStdString("Selenar could not update itself in " + s.applications().string() +
                                           ": No space left on device. " + downloadAgain + "\n\n(");
      break;
    default: break;
  }
  if (refused.fault == Fault::readOnlyApplications) {
    // The system's own reason, not a folder this account may not write to.
    informative = QString::fromStdString("Selenar could not update itself in " + s.applications().string() +
                                         ": Read-only file system. " + downloadAgain + "\n\n(");
  }

  options.trustAuthority = refused.fault != Fault::untrustedServer;
  if (refused.fault == Fault::readOnlyApplications) options.readOnlyFolder = s.applications();
  auto a = s.start(options);
  const auto item = s.waitForItemOf(a.pid());
  ASSERT_TRUE(item) << "version A did not register its status item";
  if (refused.fault == Fault::serverStopped) s.server->stop();
  ASSERT_TRUE(UpdateSession::choose(*item, checkForUpdates));

  std::size_t failureIndex = 0;
  if (!endsTheCheck(refused.fault)) {
    const auto offer = s.alerts.waitForAlert(0, 30s);
    ASSERT_TRUE(offer);
    ASSERT_EQ(offer->message, "Selenar " SELENAR_UPDATE_VERSION " is available");
    failureIndex = 1;
  }
  if (refused.fault == Fault::downloadCutOff) {
    const fs::path runtime = s.session.runtimeDir().toStdString();
    ASSERT_TRUE(waitUntil([&] { return bytesBeingWritten(a.pid(), runtime) >= archiveSize / 4; }, 30s))
        << "the download did not get going";
    s.server->stop();
  }

  const auto failure = s.alerts.waitForAlert(failureIndex, 60s);
  ASSERT_TRUE(failure) << "no failure alert; alerts: " << ::testing::PrintToString(s.alerts.alerts());
  EXPECT_EQ(failure->message, refused.message);
  if (namesTheSystemsReason(refused.fault)) {
    EXPECT_TRUE(failure->informative.startsWith(informative)) << failure->informative.toStdString();
    EXPECT_TRUE(failure->informative.endsWith(")")) << failure->informative.toStdString();
    EXPECT_TRUE(failure->informative.contains(refused.reason)) << failure->informative.toStdString();
  } else {
    EXPECT_EQ(failure->informative, informative);
  }
  EXPECT_TRUE(failure->buttons.isEmpty());

  // A still runs and still answers over the bus; its bundle and its folder are as they were.
  EXPECT_TRUE(a.running());
  EXPECT_TRUE(item->menu().has_value()) << "version A no longer answers";
  EXPECT_EQ(listTree(s.installedBundle()), s.installedListing) << "the installed bundle changed";
  EXPECT_EQ(namesIn(s.applications()), std::vector<std::string>{"Selenar.app"})
      << "something was left beside the installed bundle";
  EXPECT_FALSE(fs::exists(s.downloadedArchive())) << "a refused archive does not stay in memory";
  EXPECT_EQ(s.alerts.alerts().size(), failureIndex + 1);
  line.outcome("\"" + failure->message.toStdString() + "\": \"" +
               QString(failure->informative).replace("\n\n", " ").toStdString() +
               "\"; A still running, bundle unchanged");
}

INSTANTIATE_TEST_SUITE_P(UpdateEndToEnd, RefusedUpdateTest, ::testing::ValuesIn(refusedUpdates),
                         [](const ::testing::TestParamInfo<RefusedUpdate>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace selenar::e2e
