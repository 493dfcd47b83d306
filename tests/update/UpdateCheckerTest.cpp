/*
 * Drives UpdateChecker through whole update runs with a test server, a throwaway home and doubles
 * for alerts, timers and the installer. A run goes from the manifest address to a get, from a
 * newer version to an offer, and from an accepted offer to a download and the installer. The
 * shared fixture holds all of these parts; a test first serves its responses and scripts its
 * answers, then starts a check and waits until it ends. The alerts shown tell what the user sees,
 * and the counters in http tell which requests were made.
 */
#include "update/UpdateChecker.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

#include <filesystem>

#include "platform/files/TempFolder.h"
#include "platform/net/NetworkHttp.h"
#include "platform/ports/Alerts.h"
#include "platform/ports/Http.h"
#include "platform/ports/Settings.h"
#include "platform/ports/SystemError.h"
#include "platform/settings/IniSettings.h"
#include "tests/support/TestServer.h"
#include "tests/support/ThrowawayHome.h"
#include "tests/support/WaitUntil.h"
#include "tests/support/doubles/RecordingHttp.h"
#include "tests/support/doubles/RecordingInstaller.h"
#include "tests/support/doubles/RecordingTimers.h"
#include "tests/support/doubles/ScriptedAlerts.h"
#include "update/UpdateError.h"

namespace selenar {
namespace {

using test::CannedResponse;
using test::TestServer;
using namespace std::chrono_literals;

// A failure: the theme's warning icon.
Alert plainAlert(std::string message, std::string informative, std::vector<std::string> buttons = {}) {
  Alert alert;
  alert.message = std::move(message);
  alert.informative = std::move(informative);
  alert.buttons = std::move(buttons);
  alert.style = AlertStyle::warning;
  return alert;
}

// News and offers: Selenar's own icon.
Alert newsAlert(std::string message, std::string informative, std::vector<std::string> buttons = {}) {
  Alert alert = plainAlert(std::move(message), std::move(informative), std::move(buttons));
  alert.style = AlertStyle::informational;
  return alert;
}

// The alerts of the test, with a hook that runs while one is on screen.
class ProbingAlerts final : public Alerts {
 public:
  ScriptedAlerts script;
  // Runs before the alert reaches script, so shown() does not hold that alert yet while the hook
  // runs. Left empty it is skipped, since calling an empty std::function throws.
  std::function<void(const Alert&)> whileShown;

  int ask(const Alert& alert) override {
    if (whileShown) whileShown(alert);
    return script.ask(alert);
  }
  const std::vector<Alert>& shown() const { return script.shown; }
};

// Writes version and notesJSON into the text unescaped: notesJSON has to be finished JSON, such as
// null or a string with its quotes. A nullptr leaves the notes key out, which is a different
// document from one with "notes":null.
QByteArray manifestJSON(const std::string& version, const QUrl& url, const char* notesJSON = nullptr) {
  QByteArray json = "{\"version\":\"" + QByteArray::fromStdString(version) + "\",\"url\":\"" + url.toEncoded() + "\"";
  if (notesJSON) json += QByteArray(",\"notes\":") + notesJSON;
  return json + "}";
}

// Members are initialised from top to bottom and destroyed in reverse. settings needs home, http
// wraps network, and makeChecker uses everything from alerts to source, so checker has to stay
// below them; it is then destroyed before the objects it was given.
class UpdateCheckerTest : public ::testing::Test {
 protected:
  test::ThrowawayHome home;
  TestServer server;
  NetworkHttp network;
  // Tests read its counters. completions counts gets and downloads together, so a full update ends
  // at 2, while a download started without a check ends at 1.
  testing::RecordingHttp http{network};
  ProbingAlerts alerts;
  IniSettings settings{home.settingsFile()};
  // The checker gets this through a lambda that reads the member on each call, so a test can
  // change it after the checker is built. With nullopt the current version is "0".
  std::optional<std::string> bundleVersion = "1.2";
  testing::RecordingTimers timers;
  testing::RecordingInstaller installer;
  test::RefusingPort refusing;
  // A maker's build: a built-in address (never reached; every test that checks sets its own).
  UpdateSource source{QUrl("https://updates.example/selenar/appcast.json"), false};
  std::unique_ptr<UpdateChecker> checker = makeChecker(http);

  std::filesystem::path archivePath() const { return home.runtimeFolder() / "Selenar-update.zip"; }
  // 200,004 bytes. Tests compare the installed or saved file with it byte for byte.
  QByteArray archive = QByteArray("PK\x03\x04", 4) + QByteArray(200'000, 'u');

  // Tests that need another client pass it here. Tests that change source call this again
  // afterwards, so that the new checker is built from the changed value.
  std::unique_ptr<UpdateChecker> makeChecker(Http& client) {
    return std::make_unique<UpdateChecker>(
        alerts, settings, [this] { return bundleVersion; }, client, timers, installer, privateTempFolder, source);
  }

  // Writes through a QSettings object of its own to the file that settings was opened on, and
  // sync() puts the value on disk before the function returns. The checker has to read the address
  // anew to notice it.
  void setManifestURL(const QString& url) {
    QSettings file(QString::fromStdString(home.settingsFile().string()), QSettings::IniFormat);
    file.setValue("UpdateManifestURL", url);
    file.sync();
  }

  // Also points the setting at the server, because the built-in address of the fixture leads
  // nowhere. Call it before the check starts.
  void serveManifest(CannedResponse response) {
    server.serve("/appcast.json", std::move(response));
    setManifestURL(server.url("/appcast.json").toString());
  }

  // Version 1.3 is newer than the fixture's 1.2, so a check ends in an offer. Tests that want the
  // archive held back call server.serve again for the same path afterwards.
  void serveNewer(const char* notesJSON = nullptr) {
    server.serve("/Selenar-1.3.zip", {200, archive, "application/zip"});
    serveManifest({200, manifestJSON("1.3", server.url("/Selenar-1.3.zip"), notesJSON)});
  }

  void pointAtClosedPort() { setManifestURL(refusing.url("/appcast.json").toString()); }

  // Runs one check to its end (the alerts answer at once).
  void runCheck(bool interactive) {
    checker->check(interactive);
    // The request is still running when check() returns. A check that is refused at once never
    // gets this far, so tests for refused addresses and packaged copies call check() directly. A
    // failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(checker->checking());
    ASSERT_TRUE(testing::waitUntil([&] { return !checker->checking(); }));
  }

  // Accepts the offer and waits for the download to end in an install or an alert.
  void acceptAndWait() {
    // Needs a served manifest with a newer version and a web address for the archive. The scripted
    // answer is given as soon as the offer appears, so the download has already begun when
    // runCheck returns.
    alerts.script.answers = {"Install and Relaunch"};
    runCheck(false);
    ASSERT_EQ(http.downloads, 1);
    // One completion is the manifest and the second the archive. A download that fails counts too,
    // so this also serves the tests in which the archive never arrives.
    ASSERT_TRUE(testing::waitUntil([&] { return http.completions == 2; }));
  }
};

// The version and both buttons match what serveNewer serves; only the informative text differs
// between tests.
Alert offerAlert(const std::string& informative) {
  return newsAlert("Selenar 1.3 is available", informative, {"Install and Relaunch", "Later"});
}

// --- where the manifest is and which version runs

struct AddressCase {
  const char* name;
  std::optional<QString> builtIn;  // none: a build without an update source
  // Here nullopt leaves the setting unwritten, while an empty string writes an empty value. Both
  // must lead to the built-in address.
  std::optional<QString> setting;
  std::optional<QString> expected;
};
void PrintTo(const AddressCase& c, std::ostream* out) { *out << c.name; }

class ManifestAddress : public UpdateCheckerTest, public ::testing::WithParamInterface<AddressCase> {};

TEST_P(ManifestAddress, IsTheSettingWhenItParsesElseTheBuiltInOne) {
  // The source is changed first and the checker built from it; the setting can follow later
  // because manifestURL() reads it when called.
  source.builtInManifest = GetParam().builtIn ? std::optional(QUrl(*GetParam().builtIn)) : std::nullopt;
  checker = makeChecker(http);
  if (GetParam().setting) setManifestURL(*GetParam().setting);
  const auto expected = GetParam().expected ? std::optional(QUrl(*GetParam().expected)) : std::nullopt;
  EXPECT_EQ(checker->manifestURL(), expected);
}

const QString builtIn = QStringLiteral("https://updates.example/selenar/appcast.json");
const QString local = QStringLiteral("http://127.0.0.1:8080/test/appcast.json");

// A setting with a space in its path or an unclosed [ in its host does not parse and counts as
// unset. It then falls back to the built-in address, or to no address in a build without a source.
// A setting that parses is enough by itself, even without a built-in address.
INSTANTIATE_TEST_SUITE_P(
    Settings, ManifestAddress,
    ::testing::Values(AddressCase{"none", builtIn, std::nullopt, builtIn}, AddressCase{"set", builtIn, local, local},
                      AddressCase{"withQuery", builtIn, "https://updates.example/a.json?channel=beta",
                                  "https://updates.example/a.json?channel=beta"},
                      AddressCase{"empty", builtIn, "", builtIn},
                      AddressCase{"space", builtIn, "https://example.org/app cast.json", builtIn},
                      AddressCase{"brokenHost", builtIn, "https://[::1/appcast.json", builtIn},
                      AddressCase{"noSourceNoSetting", std::nullopt, std::nullopt, std::nullopt},
                      AddressCase{"noSourceBrokenSetting", std::nullopt, "https://[::1/appcast.json", std::nullopt},
                      AddressCase{"noSourceButSetting", std::nullopt, local, local}),
    [](const auto& info) { return std::string(info.param.name); });

// The host is fixed when the test is compiled, so one build runs only one of the two branches. An
// empty host must give no address at all rather than an https address without a host.
TEST(BuiltInManifest, IsHttpsWithTheManifestPathOrNoneWithoutAHost) {
  const auto url = UpdateSource::builtInManifestOfThisBuild();
  if (std::string_view(SELENAR_MANIFEST_HOST).empty()) {
    EXPECT_EQ(url, std::nullopt);
    return;
  }
  ASSERT_TRUE(url);
  EXPECT_EQ(url->scheme(), "https");
  EXPECT_EQ(url->host(), SELENAR_MANIFEST_HOST);
  EXPECT_EQ(url->path(), "/selenar/appcast.json");
}

// One checker must return both addresses in turn, so it may not keep the first one. No check is
// started, hence nothing is requested from port 1.
TEST_F(UpdateCheckerTest, ASettingChangeCountsAtTheNextCheck) {
  setManifestURL("http://127.0.0.1:1/first.json");
  EXPECT_EQ(checker->manifestURL(), QUrl("http://127.0.0.1:1/first.json"));
  setManifestURL("http://127.0.0.1:1/second.json");
  EXPECT_EQ(checker->manifestURL(), QUrl("http://127.0.0.1:1/second.json"));
}

TEST_F(UpdateCheckerTest, CurrentVersionIsTheBundlesOrZero) {
  EXPECT_EQ(checker->currentVersion(), "1.2");
  bundleVersion = std::nullopt;
  EXPECT_EQ(checker->currentVersion(), "0");

  BundleInfo bundle;
  bundle.shortVersion = "4.5.6";
  // versionOf returns a function, which is called at once here. A bundle without a short version
  // and no bundle at all both give nullopt, which currentVersion() turns into "0".
  EXPECT_EQ(UpdateChecker::versionOf(bundle)(), "4.5.6");
  EXPECT_EQ(UpdateChecker::versionOf(BundleInfo{})(), std::nullopt);
  EXPECT_EQ(UpdateChecker::versionOf(std::nullopt)(), std::nullopt);
}

// --- scheduled checks: silent unless there is something newer

struct ScheduledCase {
  const char* name;
  std::optional<CannedResponse> response;  // none: connection refused
  bool offered;
};
void PrintTo(const ScheduledCase& c, std::ostream* out) { *out << c.name; }

class ScheduledCheck : public UpdateCheckerTest, public ::testing::WithParamInterface<ScheduledCase> {};

TEST_P(ScheduledCheck, ShowsOnlyAnOffer) {
  const QUrl zip = server.url("/Selenar-1.3.zip");
  if (GetParam().response) {
    CannedResponse response = *GetParam().response;
    // The archive address depends on the server of the running test, which does not exist yet when
    // the table is written. The rows therefore carry the word ZIP, and this puts the real address
    // in its place. The response is copied first because the parameter is const.
    response.body.replace("ZIP", zip.toEncoded());
    serveManifest(response);
  } else {
    pointAtClosedPort();
  }
  // Scripted for every row, though only an offer uses it. Declining keeps the download count at 0
  // in the offered rows too.
  alerts.script.answers = {"Later"};
  runCheck(false);
  if (GetParam().offered) {
    ASSERT_EQ(alerts.shown().size(), 1u);
    EXPECT_EQ(alerts.shown()[0].message, "Selenar 1.3 is available");
  } else {
    // gtest evaluates the streamed message only when the expectation fails, so shown()[0] is not
    // touched while the list is empty.
    EXPECT_TRUE(alerts.shown().empty()) << alerts.shown()[0].message;
  }
  EXPECT_EQ(http.downloads, 0);
}

// Versions are compared part by part and a missing part counts as zero: 1.2.0 equals 1.2, and
// 1.1.9 is older. The HTTP status does not decide: a 500 whose body is a manifest for 1.3 still
// leads to an offer, while the 404 page is dropped because its body is no manifest.
INSTANTIATE_TEST_SUITE_P(
    Answers, ScheduledCheck,
    ::testing::Values(ScheduledCase{"newer", CannedResponse{200, R"({"version":"1.3","url":"ZIP"})"}, true},
                      ScheduledCase{"same", CannedResponse{200, R"({"version":"1.2","url":"ZIP"})"}, false},
                      ScheduledCase{"sameLonger", CannedResponse{200, R"({"version":"1.2.0","url":"ZIP"})"}, false},
                      ScheduledCase{"older", CannedResponse{200, R"({"version":"1.1.9","url":"ZIP"})"}, false},
                      ScheduledCase{"notFoundHtml", CannedResponse{404, test::htmlPage(404), "text/html"}, false},
                      ScheduledCase{"serverErrorWithNewerManifest",
                                    CannedResponse{500, R"({"version":"1.3","url":"ZIP"})"}, true},
                      ScheduledCase{"unreadable", CannedResponse{200, R"({"version":1.3,"url":"ZIP"})"}, false},
                      ScheduledCase{"refused", std::nullopt, false}),
    [](const auto& info) { return std::string(info.param.name); });

// --- only web addresses: refused before any request, with one sentence when the user asked

// An address that is no secure web address, named for the test's list.
struct OffTheWebCase {
  const char* name;
  const char* address;
};

class AddressOffTheWeb : public UpdateCheckerTest, public ::testing::WithParamInterface<OffTheWebCase> {};

// The refusal happens inside check() itself, so checking() is false straight after the call and
// there is nothing to wait for. The scheduled check goes first, while the alert list is still
// empty, to show that it adds nothing.
TEST_P(AddressOffTheWeb, AsTheManifestAddressIsRefusedBeforeAnyRequest) {
  setManifestURL(GetParam().address);
  checker->check(false);
  EXPECT_FALSE(checker->checking());
  EXPECT_TRUE(alerts.shown().empty()) << "a scheduled check stays silent";

  checker->check(true);
  EXPECT_FALSE(checker->checking());
  ASSERT_EQ(alerts.shown().size(), 1u);
  EXPECT_EQ(alerts.shown()[0],
            plainAlert("Could not check for updates", "The update address is not a secure web address (https)."));
  EXPECT_EQ(http.gets, 0);
}

// The manifest itself is fetched normally and the offer is shown; the archive address is judged
// only once the user accepts. The alerts are therefore the offer and then the failure.
// acceptAndWait does not fit, because it expects one download to start.
TEST_P(AddressOffTheWeb, AsTheArchiveAddressIsRefusedBeforeAnyDownload) {
  serveManifest({200, manifestJSON("1.3", QUrl(GetParam().address))});
  alerts.script.answers = {"Install and Relaunch"};
  runCheck(false);
  ASSERT_EQ(alerts.shown().size(), 2u);
  EXPECT_EQ(alerts.shown()[1],
            plainAlert("Update failed", "The update's download address is not a secure web address (https)."));
  EXPECT_EQ(http.downloads, 0);
  EXPECT_TRUE(installer.calls.empty());
  EXPECT_FALSE(std::filesystem::exists(archivePath()));
}

// Both tests above run for each row. The ftp row names a loopback host, so a local address does
// not excuse the wrong scheme.
INSTANTIATE_TEST_SUITE_P(Schemes, AddressOffTheWeb,
                         ::testing::Values(OffTheWebCase{"ADevice", "file:///dev/ptmx"},
                                           OffTheWebCase{"ALocalFile", "file:///etc/passwd"},
                                           OffTheWebCase{"InlineData", "data:application/zip;base64,UEsDBA=="},
                                           OffTheWebCase{"Ftp", "ftp://127.0.0.1/Selenar.zip"},
                                           OffTheWebCase{"PlainHttp", "http://updates.example/Selenar.zip"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Uses a checker of its own with limits of one second, and so waits on hurried and not on the
// fixture's checker. The expected sentence differs from the one for a silent server, which comes
// from the client's idle time-out.
TEST_F(UpdateCheckerTest, ATricklingManifestEndsAtItsDeadline) {
  server.serve("/appcast.json", {200, QByteArray(1000, ' '), "application/json", "", CannedResponse::Kind::trickle});
  setManifestURL(server.url("/appcast.json").toString());
  UpdateChecker hurried(
      alerts, settings, [this] { return bundleVersion; }, http, timers, installer, privateTempFolder, source,
      UpdateLimits{1 << 20, 1s, 1s});
  hurried.check(true);
  ASSERT_TRUE(testing::waitUntil([&] { return !hurried.checking(); }, 10s));
  ASSERT_EQ(alerts.shown().size(), 1u);
  EXPECT_EQ(alerts.shown()[0],
            plainAlert("Could not check for updates", "The server did not finish answering in time."));
}

// --- interactive checks: always an alert

struct InteractiveCase {
  const char* name;
  std::optional<CannedResponse> response;  // none: connection refused
  // Copied into the fixture before the check, where nullopt stands for a bundle without a version.
  std::optional<std::string> bundleVersion;
  Alert expected;
};
void PrintTo(const InteractiveCase& c, std::ostream* out) { *out << c.name; }

class InteractiveCheck : public UpdateCheckerTest, public ::testing::WithParamInterface<InteractiveCase> {};

TEST_P(InteractiveCheck, EndsInOneAlert) {
  bundleVersion = GetParam().bundleVersion;
  if (GetParam().response) {
    serveManifest(*GetParam().response);
  } else {
    pointAtClosedPort();
  }
  runCheck(true);
  ASSERT_EQ(alerts.shown().size(), 1u);
  EXPECT_EQ(alerts.shown()[0], GetParam().expected);
}

// Equal to the fixture's version, so a check with it offers nothing and the archive address is
// never requested.
const char* sameVersion = R"({"version":"1.2","url":"https://example.org/Selenar-1.2.zip"})";

// The alert names the running version, not the manifest's: 2.0.1 against a manifest for 1.2 reads
// "Version 2.0.1 is the latest." A missing bundle version counts as 0 and equals the manifest's
// "0". In overOneMebibyte the JSON is valid, but 1,048,576 spaces follow it, so the body is too
// long and reported as unreadable.
INSTANTIATE_TEST_SUITE_P(
    Answers, InteractiveCheck,
    ::testing::Values(
        InteractiveCase{"same", CannedResponse{200, sameVersion}, "1.2",
                        newsAlert("Selenar is up to date", "Version 1.2 is the latest.")},
        InteractiveCase{"older", CannedResponse{200, sameVersion}, "2.0.1",
                        newsAlert("Selenar is up to date", "Version 2.0.1 is the latest.")},
        InteractiveCase{"noBundleVersion", CannedResponse{200, R"({"version":"0","url":"https://example.org/x.zip"})"},
                        std::nullopt, newsAlert("Selenar is up to date", "Version 0 is the latest.")},
        InteractiveCase{"notFoundHtml", CannedResponse{404, test::htmlPage(404), "text/html"}, "1.2",
                        plainAlert("Could not check for updates", "The update information was unreadable.")},
        InteractiveCase{"emptyBody", CannedResponse{200, ""}, "1.2",
                        plainAlert("Could not check for updates", "The update information was unreadable.")},
        InteractiveCase{"overOneMebibyte", CannedResponse{200, QByteArray(sameVersion) + QByteArray(1 << 20, ' ')},
                        "1.2", plainAlert("Could not check for updates", "The update information was unreadable.")},
        InteractiveCase{"refused", std::nullopt, "1.2",
                        plainAlert("Could not check for updates", "Connection refused")}),
    [](const auto& info) { return std::string(info.param.name); });

// The offer replaces the closing alert of an interactive check; there must not be a second one.
TEST_F(UpdateCheckerTest, InteractiveCheckOfferingNewerShowsOnlyTheOffer) {
  serveNewer();
  alerts.script.answers = {"Later"};
  runCheck(true);
  ASSERT_EQ(alerts.shown().size(), 1u);
  EXPECT_EQ(alerts.shown()[0], offerAlert("You have 1.2."));
}

// An HTTPS manifest server whose certificate comes from a CA made for the test.
class SecureUpdateCheckerTest : public UpdateCheckerTest {
 protected:
  // The base fixture and the members below are complete when this body runs, so both the settings
  // file and the server can be used.
  SecureUpdateCheckerTest() {
    secure.serve("/appcast.json", {200, sameVersion});
    setManifestURL(secure.url("/appcast.json").toString());
  }

  // The order counts: the certificates are written into this folder, and the server is then built
  // from them.
  QTemporaryDir certificateFolder;
  test::TestCertificates certificates = test::makeTestCertificates(certificateFolder.path());
  TestServer secure{certificates.server};
};

TEST_F(SecureUpdateCheckerTest, AnUntrustedCertificateIsTheClientsDescription) {
  runCheck(true);
  ASSERT_EQ(alerts.shown().size(), 1u);
  EXPECT_EQ(alerts.shown()[0].message, "Could not check for updates");
  // Only the beginning is compared, because the rest of the text comes from the TLS layer and can
  // vary.
  EXPECT_TRUE(QString::fromStdString(alerts.shown()[0].informative).startsWith("SSL handshake failed"))
      << alerts.shown()[0].informative;
}

// The difference from the test before is the test CA handed to the client. trusting is a local
// object while checker belongs to the fixture, so the check has to be over before the body ends;
// runCheck waits for that.
TEST_F(SecureUpdateCheckerTest, ATrustedCertificateIsReadLikeAnyOther) {
  NetworkHttp trusting(NetworkHttp::defaultIdleTimeout, {certificates.authority});
  checker = makeChecker(trusting);
  runCheck(true);
  ASSERT_EQ(alerts.shown().size(), 1u);
  EXPECT_EQ(alerts.shown()[0], newsAlert("Selenar is up to date", "Version 1.2 is the latest."));
}

// --- one request at a time

TEST_F(UpdateCheckerTest, ASecondInteractiveCheckInFlightIsDropped) {
  serveManifest({200, sameVersion});
  checker->check(true);
  checker->check(true);
  ASSERT_TRUE(testing::waitUntil([&] { return !checker->checking(); }));
  EXPECT_EQ(http.gets, 1);
  EXPECT_EQ(alerts.shown().size(), 1u);
}

// The check already running keeps its scheduled mode: the later interactive call does not turn it
// into one that reports, so its result for an equal version stays silent.
TEST_F(UpdateCheckerTest, AnInteractiveCheckDuringAScheduledOneShowsNothing) {
  serveManifest({200, sameVersion});
  checker->check(false);
  checker->check(true);
  ASSERT_TRUE(testing::waitUntil([&] { return !checker->checking(); }));
  EXPECT_EQ(http.gets, 1);
  EXPECT_TRUE(alerts.shown().empty());
  // Afterwards a check runs again.
  runCheck(true);
  EXPECT_EQ(alerts.shown().size(), 1u);
}

TEST_F(UpdateCheckerTest, CheckingIsClearedBeforeTheOfferAppears) {
  serveNewer();
  std::vector<bool> checkingWhileShown;
  alerts.whileShown = [&](const Alert&) {
    // Recorded before the new check starts, since that sets checking() again. The size test limits
    // this to the first offer; without it each offer would start another check. Two gets with two
    // declined offers give two completions and the values false, false.
    checkingWhileShown.push_back(checker->checking());
    if (checkingWhileShown.size() == 1) checker->check(false);  // a new check may start meanwhile
  };
  alerts.script.answers = {"Later", "Later"};
  runCheck(false);
  ASSERT_TRUE(testing::waitUntil([&] { return http.completions == 2; }));
  EXPECT_EQ(checkingWhileShown, (std::vector<bool>{false, false}));
  EXPECT_EQ(http.gets, 2);
}

// The server accepts the request but sends nothing, so the client's idle time of 300 ms ends it.
// The checker is rebuilt on this client because the fixture's own uses the default time.
TEST_F(UpdateCheckerTest, ASilentServerEndsAfterTheIdleTimeOut) {
  NetworkHttp impatient(300ms);
  testing::RecordingHttp counting(impatient);
  checker = makeChecker(counting);
  serveManifest({200, sameVersion, "application/json", "", CannedResponse::Kind::silent});

  runCheck(true);
  EXPECT_FALSE(checker->checking());
  ASSERT_EQ(alerts.shown().size(), 1u);
  EXPECT_EQ(alerts.shown()[0], plainAlert("Could not check for updates", "The request timed out."));
}

// The served version is newer, so a result that still reached the checker would show an offer. The
// wait is on the client's counter because there is no checker left to ask.
TEST_F(UpdateCheckerTest, AResultAfterTheCheckerIsGoneDoesNothing) {
  serveNewer();
  checker->check(true);
  checker.reset();
  ASSERT_TRUE(testing::waitUntil([&] { return http.completions == 1; }));
  EXPECT_TRUE(alerts.shown().empty());
  EXPECT_EQ(http.downloads, 0);
}

// --- the offer

struct OfferCase {
  const char* name;
  // Put into the manifest as it stands, so a string needs its JSON quotes.
  const char* notesJSON;  // nullptr: no "notes" key
  std::string informative;
};
void PrintTo(const OfferCase& c, std::ostream* out) { *out << c.name; }

class OfferText : public UpdateCheckerTest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(OfferText, NamesBothVersionsAndTheNotes) {
  serveNewer(GetParam().notesJSON);
  alerts.script.answers = {"Later"};
  runCheck(false);
  ASSERT_EQ(alerts.shown().size(), 1u);
  EXPECT_EQ(alerts.shown()[0], offerAlert(GetParam().informative));
}

// Notes follow the version sentence after a blank line and keep their inner and trailing spaces.
// Empty, null and missing notes all leave the sentence alone, without the blank line.
INSTANTIATE_TEST_SUITE_P(
    Notes, OfferText,
    ::testing::Values(OfferCase{"withNotes", R"("Faster.\n\n  Smaller. ")", "You have 1.2.\n\nFaster.\n\n  Smaller. "},
                      OfferCase{"emptyNotes", R"("")", "You have 1.2."},
                      OfferCase{"nullNotes", "null", "You have 1.2."}, OfferCase{"noNotes", nullptr, "You have 1.2."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UpdateCheckerTest, LaterDownloadsNothing) {
  serveNewer();
  alerts.script.answers = {"Later"};
  runCheck(false);
  EXPECT_EQ(http.downloads, 0);
  // Checked at the server as well as at the client, so a request made by some other way than http
  // would also show.
  EXPECT_EQ(server.requestsFor("/Selenar-1.3.zip"), 0);
  EXPECT_TRUE(installer.calls.empty());
  EXPECT_FALSE(std::filesystem::exists(archivePath()));

  // The next check offers the same version again.
  runCheck(false);
  EXPECT_EQ(alerts.shown().size(), 2u);
}

// The old file lies at the very path the download is saved to. The installer must receive the new
// bytes, which shows that the file was replaced and not kept or appended to.
TEST_F(UpdateCheckerTest, InstallReplacesTheOldArchiveAndHandsItToTheInstaller) {
  test::writeText(archivePath(), "an archive of an earlier attempt");
  serveNewer();
  acceptAndWait();
  ASSERT_EQ(installer.calls.size(), 1u);
  EXPECT_EQ(installer.calls[0].zip, archivePath());
  EXPECT_EQ(installer.calls[0].contents, archive.toStdString());
  EXPECT_EQ(http.destinations, std::vector{archivePath()});
  EXPECT_EQ(alerts.shown().size(), 1u) << "nothing after the offer";
}

// The checker does not judge the status of the archive response: a 404 page is saved and passed on
// like an archive, and telling the two apart is left to the installer.
TEST_F(UpdateCheckerTest, AnErrorPageIsHandedToTheInstallerToReject) {
  server.serve("/Selenar-1.3.zip", {404, test::htmlPage(404), "text/html"});
  serveManifest({200, manifestJSON("1.3", server.url("/Selenar-1.3.zip"))});
  acceptAndWait();
  ASSERT_EQ(installer.calls.size(), 1u);
  EXPECT_EQ(installer.calls[0].contents, test::htmlPage(404).toStdString());
}

struct InstallFailureCase {
  const char* name;
  // Called while the installer runs; what it throws is the failure the checker has to report.
  std::function<void()> thrower;
  std::string shown;
};
void PrintTo(const InstallFailureCase& c, std::ostream* out) { *out << c.name; }

class InstallFailure : public UpdateCheckerTest, public ::testing::WithParamInterface<InstallFailureCase> {};

// Two unrelated kinds of error take the same way out: the offer is followed by one "Update failed"
// alert that carries the text of the exception unchanged.
TEST_P(InstallFailure, ShowsTheErrorsOwnDescription) {
  installer.thrower = GetParam().thrower;
  serveNewer();
  acceptAndWait();
  ASSERT_EQ(installer.calls.size(), 1u);
  ASSERT_EQ(alerts.shown().size(), 2u);
  EXPECT_EQ(alerts.shown()[1], plainAlert("Update failed", GetParam().shown));
}

INSTANTIATE_TEST_SUITE_P(
    Errors, InstallFailure,
    ::testing::Values(InstallFailureCase{"updateError",
                                         [] { throw UpdateError("The update is not signed by the Selenar team."); },
                                         "The update is not signed by the Selenar team."},
                      InstallFailureCase{"systemError",
                                         [] { throw SystemError("Permission denied: /opt/Selenar.app"); },
                                         "Permission denied: /opt/Selenar.app"}),
    [](const auto& info) { return std::string(info.param.name); });

// Builds the checker by hand because makeChecker passes the fixture's installer. The wording of
// the reason is left open; it just must not be empty.
TEST_F(UpdateCheckerTest, ThePlaceholderInstallerEndsInUpdateFailed) {
  testing::FixedFailureInstaller pending;
  checker = std::make_unique<UpdateChecker>(
      alerts, settings, [this] { return bundleVersion; }, http, timers, pending, privateTempFolder, source);
  serveNewer();
  acceptAndWait();
  ASSERT_EQ(alerts.shown().size(), 2u);
  EXPECT_EQ(alerts.shown()[1].message, "Update failed");
  EXPECT_FALSE(alerts.shown()[1].informative.empty());
}

TEST_F(UpdateCheckerTest, AFailedDownloadShowsTheClientsDescription) {
  server.serve("/Selenar-1.3.zip", {200, archive, "application/zip", "", CannedResponse::Kind::cutHalfway});
  serveManifest({200, manifestJSON("1.3", server.url("/Selenar-1.3.zip"))});
  acceptAndWait();
  EXPECT_TRUE(installer.calls.empty());
  ASSERT_EQ(alerts.shown().size(), 2u);
  EXPECT_EQ(alerts.shown()[1].message, "Update failed");
  // The general sentence belongs to the case where there is no folder for the archive. Here the
  // client has a reason of its own, and that one must be shown.
  EXPECT_NE(alerts.shown()[1].informative, "Could not download the update.");
  EXPECT_FALSE(alerts.shown()[1].informative.empty());
}

// The manifest comes from the working server and only the archive address refuses connections, so
// the failure falls after the offer. The refused download still counts as a completion, which ends
// the wait.
TEST_F(UpdateCheckerTest, ADownloadWithoutNetworkShowsTheClientsDescription) {
  serveManifest({200, manifestJSON("1.3", refusing.url("/Selenar-1.3.zip"))});
  acceptAndWait();
  EXPECT_TRUE(installer.calls.empty());
  ASSERT_EQ(alerts.shown().size(), 2u);
  EXPECT_EQ(alerts.shown()[1], plainAlert("Update failed", "Connection refused"));
}

// With no runtime folder and the cache folder placed beneath a regular file, a private folder
// cannot be created. That fails before any request, so downloads stays 0 and the test waits for
// the second alert where acceptAndWait would expect a download.
TEST_F(UpdateCheckerTest, NoPrivateFolderForTheArchiveIsCouldNotDownloadWithTheReason) {
  serveNewer();
  const auto notAFolder = home.root() / "file";
  test::writeText(notAFolder, "");
  ::unsetenv("XDG_RUNTIME_DIR");
  ::setenv("XDG_CACHE_HOME", (notAFolder / "cache").c_str(), 1);

  alerts.script.answers = {"Install and Relaunch"};
  runCheck(false);
  ASSERT_TRUE(testing::waitUntil([&] { return alerts.shown().size() == 2; }));
  EXPECT_EQ(
      alerts.shown()[1],
      plainAlert("Update failed", "Could not download the update.\n\n(Not a directory: " + notAFolder.string() + ")"));
  EXPECT_EQ(http.downloads, 0);
  EXPECT_TRUE(installer.calls.empty());
}

TEST_F(UpdateCheckerTest, ADownloadThatEndsAfterTheCheckerIsGoneInstallsNothing) {
  serveNewer();
  server.serve("/Selenar-1.3.zip", {200, archive, "application/zip", "", CannedResponse::Kind::held});
  alerts.script.answers = {"Install and Relaunch"};
  runCheck(false);
  ASSERT_EQ(http.downloads, 1);
  // The request must have reached the server before the checker goes, or the test would not cover
  // a download in progress. The held response is released only after that.
  ASSERT_TRUE(testing::waitUntil([&] { return server.requestsFor("/Selenar-1.3.zip") == 1; }));
  checker.reset();
  server.release();
  ASSERT_TRUE(testing::waitUntil([&] { return http.completions == 2; }));
  EXPECT_TRUE(installer.calls.empty());
  EXPECT_EQ(alerts.shown().size(), 1u);
  // Saving the file is the client's work and does not depend on the checker; only the install step
  // is dropped.
  EXPECT_EQ(test::readText(archivePath()), archive.toStdString()) << "the file is still put in place";
}

// --- one update at a time

const Alert alreadyUpdating = newsAlert("An update is already being installed",
                                        "Selenar relaunches as the new version once it is done.");

// From the accepted offer until the install: a scheduled check does nothing at all, one from
// the menu says so and asks nothing, and the download that runs is the only one.
TEST_F(UpdateCheckerTest, ChecksDuringTheDownloadOfferNothingAndRequestNothing) {
  serveNewer();
  // Replaces the archive response set by serveNewer with one that waits for release(), which keeps
  // the update open while the two checks are made.
  server.serve("/Selenar-1.3.zip", {200, archive, "application/zip", "", CannedResponse::Kind::held});
  alerts.script.answers = {"Install and Relaunch"};
  runCheck(false);
  ASSERT_TRUE(testing::waitUntil([&] { return server.requestsFor("/Selenar-1.3.zip") == 1; }));
  EXPECT_TRUE(checker->updating());

  checker->check(false);
  checker->check(true);
  EXPECT_FALSE(checker->checking()) << "no manifest request while an update is under way";
  ASSERT_EQ(alerts.shown().size(), 2u);
  // Two checks were made but only one alert was added after the offer: the scheduled call stays
  // silent and the menu one reports.
  EXPECT_EQ(alerts.shown()[1], alreadyUpdating);

  server.release();
  ASSERT_TRUE(testing::waitUntil([&] { return http.completions == 2; }));
  EXPECT_EQ(http.gets, 1);
  EXPECT_EQ(http.downloads, 1);
  EXPECT_EQ(server.requestsFor("/appcast.json"), 1);
  ASSERT_EQ(installer.calls.size(), 1u);
  EXPECT_EQ(alerts.shown().size(), 2u);
}

// While the installer runs (its tools keep the event loop going), the same holds; once the
// install failed and said so, the next check offers the version again.
TEST_F(UpdateCheckerTest, ChecksDuringTheInstallOfferNothingAndAFailureEndsTheUpdate) {
  serveNewer();
  bool updatingDuringInstall = false;
  // Runs inside the install, so its checks meet an update still under way. The failure is thrown
  // last, which puts the alerts in the order offer, already updating, failed. updating() is stored
  // and tested after the run.
  installer.thrower = [&] {
    updatingDuringInstall = checker->updating();
    checker->check(false);
    checker->check(true);
    throw UpdateError("The update's code signature is invalid.");
  };
  acceptAndWait();
  EXPECT_TRUE(updatingDuringInstall);
  ASSERT_EQ(alerts.shown().size(), 3u);
  EXPECT_EQ(alerts.shown()[1], alreadyUpdating);
  EXPECT_EQ(alerts.shown()[2], plainAlert("Update failed", "The update's code signature is invalid."));
  EXPECT_EQ(http.gets, 1);
  EXPECT_FALSE(checker->updating());

  alerts.script.answers = {"Later"};
  runCheck(true);
  ASSERT_EQ(alerts.shown().size(), 4u);
  EXPECT_EQ(alerts.shown()[3].message, "Selenar 1.3 is available");
}

// A second offer accepted while the first one's download runs (two offers answered one after
// the other) starts no second download.
TEST_F(UpdateCheckerTest, ASecondAcceptedOfferStartsNoSecondDownload) {
  serveNewer();
  server.serve("/Selenar-1.3.zip", {200, archive, "application/zip", "", CannedResponse::Kind::held});
  const Manifest manifest{"1.3", server.url("/Selenar-1.3.zip"), std::nullopt};
  // Calls download() directly, as two accepted offers would, so no manifest is fetched and one
  // completion ends the test. The second call shows its alert before returning.
  checker->download(manifest);
  checker->download(manifest);
  ASSERT_EQ(alerts.shown().size(), 1u);
  EXPECT_EQ(alerts.shown()[0], alreadyUpdating);
  ASSERT_TRUE(testing::waitUntil([&] { return server.requestsFor("/Selenar-1.3.zip") == 1; }));
  server.release();
  ASSERT_TRUE(testing::waitUntil([&] { return http.completions == 1; }));
  EXPECT_EQ(http.downloads, 1);
  EXPECT_EQ(installer.calls.size(), 1u);
}

// A failed download ends the update too: the next check may offer it again.
TEST_F(UpdateCheckerTest, AFailedDownloadEndsTheUpdate) {
  serveManifest({200, manifestJSON("1.3", refusing.url("/Selenar-1.3.zip"))});
  acceptAndWait();
  EXPECT_FALSE(checker->updating());
  alerts.script.answers = {"Later"};
  runCheck(true);
  // The three alerts are the first offer, the failed download and the new offer. The last appears
  // only if the failure has cleared updating().
  ASSERT_EQ(alerts.shown().size(), 3u);
  EXPECT_EQ(alerts.shown()[2].message, "Selenar 1.3 is available");
}

// --- the schedule

TEST_F(UpdateCheckerTest, StartArmsTheFirstCheckAndTheDailyOne) {
  serveManifest({200, sameVersion});
  checker->start();
  EXPECT_EQ(http.gets, 0) << "no check at once";
  ASSERT_EQ(timers.onces.size(), 1u);
  // The first check comes 30 seconds after the start. The repeating one runs every 86,400 seconds,
  // which is 24 hours, with 3,600 seconds or one hour of tolerance.
  EXPECT_EQ(timers.onces[0].delay, 30s);
  ASSERT_EQ(timers.repeatings.size(), 1u);
  EXPECT_EQ(timers.repeatings[0]->interval, 86'400s);
  EXPECT_EQ(timers.repeatings[0]->tolerance, 3'600s);

  // The recorded timers are fired by hand. The first check must end before the daily action runs,
  // or that one would be dropped and gets would stay at 1.
  timers.onces[0].action();
  EXPECT_TRUE(checker->checking());
  ASSERT_TRUE(testing::waitUntil([&] { return !checker->checking(); }));
  timers.repeatings[0]->action();
  ASSERT_TRUE(testing::waitUntil([&] { return !checker->checking(); }));
  EXPECT_EQ(http.gets, 2);
  EXPECT_TRUE(alerts.shown().empty()) << "scheduled checks are silent";
}

// Both actions are kept beyond the checker's life and called after it is gone, so neither may rely
// on the checker still being there.
TEST_F(UpdateCheckerTest, TimersThatFireAfterTheCheckerIsGoneDoNothing) {
  checker->start();
  auto first = timers.onces.at(0).action;
  auto daily = timers.repeatings.at(0);
  checker.reset();
  EXPECT_FALSE(daily->running) << "the daily timer goes with the checker";
  first();
  daily->action();
  EXPECT_EQ(http.gets, 0);
}

// --- copies that never ask: no update source, or a package-owned copy

struct NoRequestCase {
  const char* name;
  // True gives the copy a built-in address and a served newer version; false leaves it with
  // neither address nor setting.
  bool builtIn;
  bool packaged;
  const char* alertMessage;
};
void PrintTo(const NoRequestCase& c, std::ostream* out) { *out << c.name; }

class NoRequest : public UpdateCheckerTest, public ::testing::WithParamInterface<NoRequestCase> {};

TEST_P(NoRequest, ScheduledChecksAreSilentAndTheMenuOneSaysWhyInOneAlert) {
  source = UpdateSource{GetParam().builtIn ? std::optional(QUrl(builtIn)) : std::nullopt, GetParam().packaged};
  checker = makeChecker(http);
  // Not done for the rows without a source: a setting alone counts as a source, so writing one
  // would allow the request.
  if (GetParam().builtIn) serveNewer();  // a reachable newer version that must not be asked for

  checker->start();
  // Loops rather than fixed positions, because a packaged copy arms no timers and both lists are
  // then empty.
  for (const auto& once : timers.onces) once.action();
  for (const auto& daily : timers.repeatings) daily->action();
  EXPECT_FALSE(checker->checking());
  EXPECT_TRUE(alerts.shown().empty());

  checker->check(true);
  EXPECT_FALSE(checker->checking()) << "no request is started";
  ASSERT_EQ(alerts.shown().size(), 1u);
  EXPECT_EQ(alerts.shown()[0].message, GetParam().alertMessage);
  EXPECT_EQ(alerts.shown()[0].style, AlertStyle::informational) << "news, with Selenar's own icon";
  EXPECT_EQ(http.gets, 0);
  EXPECT_EQ(http.downloads, 0);
}

// The last row has neither a source nor a need for one: being packaged is decided first, so it
// shows the package manager's message.
INSTANTIATE_TEST_SUITE_P(Copies, NoRequest,
                         ::testing::Values(NoRequestCase{"withoutSource", false, false,
                                                         "This copy of Selenar was built without an update source."},
                                           NoRequestCase{"packaged", true, true,
                                                         "Your package manager keeps Selenar up to date"},
                                           NoRequestCase{"packagedWithoutSource", false, true,
                                                         "Your package manager keeps Selenar up to date"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UpdateCheckerTest, APackagedCopyArmsNoTimer) {
  source.packaged = true;
  checker = makeChecker(http);
  checker->start();
  EXPECT_TRUE(timers.onces.empty());
  EXPECT_TRUE(timers.repeatings.empty());
}

// A copy without a source still arms its timers, unlike a packaged one. The address is looked up
// when the timer fires, so a setting written after start() is enough for a request.
TEST_F(UpdateCheckerTest, ASourceSetAfterLaunchIsUsedByTheNextScheduledCheck) {
  source.builtInManifest = std::nullopt;
  checker = makeChecker(http);
  checker->start();
  serveManifest({200, sameVersion});
  timers.onces.at(0).action();
  EXPECT_TRUE(checker->checking());
  ASSERT_TRUE(testing::waitUntil([&] { return !checker->checking(); }));
  EXPECT_EQ(http.gets, 1);
}

}  // namespace
}  // namespace selenar
