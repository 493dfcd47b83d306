/*
 * Runs NetworkHttp against local test servers and checks how a request ends: with a body or file,
 * with an error text, or with neither. The helpers fetch and fetchTo start a request, insist that
 * it does not complete inside the call, and then wait until the callback has delivered the result.
 * The fixtures build on each other, adding a TLS server or a download folder to the shared home,
 * server and client. Download tests also look at the folder afterwards, since a failed transfer
 * must leave no partial file.
 */
#include "platform/net/NetworkHttp.h"
#include "platform/ports/Http.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include <filesystem>

#include "tests/support/TestServer.h"
#include "tests/support/ThrowawayHome.h"
#include "tests/support/WaitUntil.h"

namespace selenar {
namespace {

using test::CannedResponse;
using test::TestServer;
using namespace std::chrono_literals;

// Limits meant to stay out of the way: 1 << 20 is 1 MiB, and 20 seconds is far longer than a local
// answer needs.
constexpr HttpLimits kGenerous{1 << 20, std::chrono::seconds(20)};

HttpBody fetch(Http& http, const QUrl& url, std::size_t maxBodyBytes = 1 << 20) {
  std::optional<HttpBody> result;
  // The callback writes into a local variable by reference, so this function must not return while
  // the request can still complete; the wait below takes care of that.
  http.get(url, HttpLimits{maxBodyBytes, kGenerous.deadline}, [&](HttpBody body) { result = std::move(body); });
  // Callers may rely on get returning before the callback runs, so an early completion is a
  // failure even if the result is right.
  EXPECT_FALSE(result.has_value()) << "completed inside get";
  EXPECT_TRUE(testing::waitUntil([&] { return result.has_value(); }));
  // If the wait ran out, an empty HttpBody is returned instead of reading an empty optional, and
  // the test goes on to its own checks.
  return result.value_or(HttpBody{});
}

HttpDownload fetchTo(Http& http, const QUrl& url, const std::filesystem::path& destination,
                     HttpLimits limits = kGenerous) {
  std::optional<HttpDownload> result;
  http.download(url, destination, limits, [&](HttpDownload download) { result = std::move(download); });
  // The same rule as for get holds for download: the result arrives later, through the event loop.
  EXPECT_FALSE(result.has_value()) << "completed inside download";
  EXPECT_TRUE(testing::waitUntil([&] { return result.has_value(); }));
  return result.value_or(HttpDownload{});
}

std::vector<std::string> folderEntries(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  // The iterator also returns hidden entries, so a leftover temporary file with a leading dot
  // would show up in the list.
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  // Directory order is unspecified; sorting makes the list comparable with a fixed one.
  std::sort(names.begin(), names.end());
  return names;
}

// Members are destroyed in reverse order, so the client goes first, then the server it talks to,
// and the home folder last.
class HttpTest : public ::testing::Test {
 protected:
  test::ThrowawayHome home;
  TestServer server;
  NetworkHttp http;
};

struct BodyCase {
  const char* name;
  CannedResponse response;
};
void PrintTo(const BodyCase& c, std::ostream* out) { *out << c.name; }

class HttpAnswers : public HttpTest, public ::testing::WithParamInterface<BodyCase> {};

// The status is not judged: whatever the server answered is the body.
TEST_P(HttpAnswers, GiveTheBodyWhateverTheStatus) {
  server.serve("/doc", GetParam().response);
  const auto result = fetch(http, server.url("/doc"));
  // The streamed text is evaluated only when the check fails, which is exactly when error holds a
  // value to dereference.
  EXPECT_FALSE(result.error.has_value()) << result.error->toStdString();
  ASSERT_TRUE(result.body.has_value());
  EXPECT_EQ(*result.body, GetParam().response.body);
}

// The "empty" case shows that a body of zero bytes is still a body, different from having none.
// The 404, 500 and 503 cases must not turn into errors.
INSTANTIATE_TEST_SUITE_P(Statuses, HttpAnswers,
                         ::testing::Values(BodyCase{"ok", {200, R"({"version":"1"})"}}, BodyCase{"empty", {200, ""}},
                                           BodyCase{"notFound", {404, test::htmlPage(404), "text/html"}},
                                           BodyCase{"serverError", {500, R"({"version":"2"})"}},
                                           BodyCase{"unavailable", {503, "busy"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HttpTest, SendsAPlainGet) {
  server.serve("/doc", {200, "x"});
  fetch(http, server.url("/doc"));
  ASSERT_EQ(server.requests().size(), 1u);
  EXPECT_EQ(server.requests()[0].method, "GET");
  EXPECT_EQ(server.requests()[0].path, "/doc");
  // Header names ignore case, so the head is lowered before the search. A GET without a body has
  // no length to announce.
  EXPECT_FALSE(server.requests()[0].head.toLower().contains("content-length"))
      << server.requests()[0].head.toStdString();
}

TEST_F(HttpTest, FollowsRedirects) {
  // The fourth field is the address the redirect points to, given in encoded form as it would
  // stand in a header.
  server.serve("/old", {302, "", "text/html", server.url("/new").toEncoded()});
  server.serve("/new", {200, "moved here"});
  const auto result = fetch(http, server.url("/old"));
  ASSERT_TRUE(result.body.has_value());
  EXPECT_EQ(*result.body, "moved here");
}

TEST_F(HttpTest, RefusedConnectionIsTheClientsError) {
  const test::RefusingPort refusing;
  // Nothing is served here; the expected text is the network library's own wording, passed on
  // unchanged.
  const auto result = fetch(http, refusing.url("/doc"));
  EXPECT_FALSE(result.body.has_value());
  EXPECT_EQ(result.error, QString("Connection refused"));
}

TEST_F(HttpTest, ASilentServerTimesOutAfterTheIdleTime) {
  // The idle time of 300 ms lies far below the 20 second deadline that fetch passes, so the idle
  // timer has to end this request. The two have different texts: the deadline's is "The server did
  // not finish answering in time."
  NetworkHttp impatient(300ms);
  server.serve("/doc", {200, "never sent", "text/plain", "", CannedResponse::Kind::silent});
  const auto result = fetch(impatient, server.url("/doc"));
  EXPECT_FALSE(result.body.has_value());
  EXPECT_EQ(result.error, QString("The request timed out."));
}

TEST_F(HttpTest, AStalledDownloadTimesOutAndLeavesNothingBehind) {
  NetworkHttp impatient(300ms);
  server.serve("/a.zip", {200, "never sent", "application/zip", "", CannedResponse::Kind::silent});
  std::optional<HttpDownload> result;
  impatient.download(server.url("/a.zip"), home.runtimeFolder() / "Selenar-update.zip", kGenerous,
                     [&](HttpDownload download) { result = std::move(download); });
  ASSERT_TRUE(testing::waitUntil([&] { return result.has_value(); }));
  EXPECT_FALSE(result->file.has_value());
  EXPECT_EQ(result->error, QString("The request timed out."));
  // An empty folder rules out both the destination and any temporary file beside it.
  EXPECT_TRUE(std::filesystem::is_empty(home.runtimeFolder()));
}

TEST_F(HttpTest, AClientDestroyedMidRequestCompletesNothing) {
  server.serve("/doc", {200, "never sent", "text/plain", "", CannedResponse::Kind::silent});
  server.serve("/a.zip", {200, "never sent", "application/zip", "", CannedResponse::Kind::silent});
  int completions = 0;
  {
    // The client lives only in this block and is destroyed with both requests open. The counter is
    // declared outside, so a late callback would still have a valid place to write and would be
    // counted.
    NetworkHttp shortLived;
    shortLived.get(server.url("/doc"), HttpLimits{1000, kGenerous.deadline}, [&](HttpBody) { ++completions; });
    shortLived.download(server.url("/a.zip"), home.runtimeFolder() / "Selenar-update.zip", kGenerous,
                        [&](HttpDownload) { ++completions; });
    // Without this wait the client could be destroyed before anything was sent, and the test would
    // not cover a request already under way.
    ASSERT_TRUE(testing::waitUntil([&] { return server.requests().size() == 2; }));
  }
  // A request that does get through afterwards shows the event loop has moved on.
  server.serve("/after", {200, "x"});
  EXPECT_EQ(fetch(http, server.url("/after")).body, QByteArray("x"));
  EXPECT_EQ(completions, 0);
  EXPECT_TRUE(std::filesystem::is_empty(home.runtimeFolder()));
}

TEST_F(HttpTest, ABodyOverTheLimitIsDropped) {
  // The limit is inclusive: 1000 bytes pass with a limit of 1000, and 1001 do not. The 3 MiB body
  // covers one far beyond the limit.
  server.serve("/exact", {200, QByteArray(1000, 'a')});
  server.serve("/over", {200, QByteArray(1001, 'a')});
  server.serve("/huge", {200, QByteArray(3 << 20, 'a')});
  EXPECT_EQ(fetch(http, server.url("/exact"), 1000).body, QByteArray(1000, 'a'));
  for (const char* path : {"/over", "/huge"}) {
    const auto result = fetch(http, server.url(path), 1000);
    EXPECT_FALSE(result.body.has_value()) << path;
    // For get, a body that is too large yields neither body nor error. A download over its limit
    // does report an error, as the cases with kOverCap show.
    EXPECT_FALSE(result.error.has_value()) << path;
  }
}

// The declaration order matters: the folder must exist before the certificates are written into
// it, and the certificates before the server that is started with them.
class HttpsTest : public HttpTest {
 protected:
  QTemporaryDir certificateFolder;
  test::TestCertificates certificates = test::makeTestCertificates(certificateFolder.path());
  TestServer secureServer{certificates.server};
};

TEST_F(HttpsTest, TrustsACertificateAuthorityItWasGiven) {
  // The test authority is handed to this one client; the fixture's http does not get it, which the
  // next test depends on.
  NetworkHttp trusting(NetworkHttp::defaultIdleTimeout, {certificates.authority});
  secureServer.serve("/doc", {200, "secret"});
  const auto result = fetch(trusting, secureServer.url("/doc"));
  EXPECT_FALSE(result.error.has_value()) << result.error->toStdString();
  EXPECT_EQ(result.body, QByteArray("secret"));
}

TEST_F(HttpsTest, RejectsACertificateTheSystemDoesNotTrust) {
  secureServer.serve("/doc", {200, "secret"});
  // Server and answer match the test before, so the missing authority is the only difference. The
  // check below compares just the start of the message, leaving room for details after it.
  const auto result = fetch(http, secureServer.url("/doc"));
  EXPECT_FALSE(result.body.has_value());
  ASSERT_TRUE(result.error.has_value());
  EXPECT_TRUE(result.error->startsWith("SSL handshake failed")) << result.error->toStdString();
}

TEST_F(HttpsTest, DoesNotFollowARedirectFromHttpsToHttp) {
  NetworkHttp trusting(NetworkHttp::defaultIdleTimeout, {certificates.authority});
  server.serve("/plain", {200, "downgraded"});
  secureServer.serve("/doc", {302, "", "text/html", server.url("/plain").toEncoded()});
  const auto result = fetch(trusting, secureServer.url("/doc"));
  EXPECT_FALSE(result.body.has_value());
  EXPECT_TRUE(result.error.has_value());
  // An error alone would not be enough: the count shows that the plain server was not contacted at
  // all.
  EXPECT_EQ(server.requestsFor("/plain"), 0);
}

class HttpDownloadTest : public HttpTest {
 protected:
  // The initialisers use home from the base class, which is complete by then, and each other from
  // top to bottom, so folder has to stay above destination.
  std::filesystem::path folder = home.runtimeFolder();
  std::filesystem::path destination = folder / "Selenar-update.zip";
  // 4 + 700,000 bytes stay below the 1,048,576 that kGenerous allows, so the whole archive may
  // pass.
  QByteArray archive = QByteArray("PK\x03\x04", 4) + QByteArray(700'000, 'z');
};

TEST_F(HttpDownloadTest, StreamsTheBodyToTheDestination) {
  server.serve("/a.zip", {200, archive, "application/zip"});
  const auto result = fetchTo(http, server.url("/a.zip"), destination);
  EXPECT_FALSE(result.error.has_value());
  EXPECT_EQ(result.file, destination);
  EXPECT_EQ(test::readText(destination), archive.toStdString());
  // The list must hold exactly the destination, so a temporary file that was copied instead of
  // renamed would be noticed.
  EXPECT_EQ(folderEntries(folder), std::vector<std::string>{"Selenar-update.zip"}) << "no temporary file left";
}

TEST_F(HttpDownloadTest, ReplacesWhatIsAtTheDestination) {
  // The old content is longer on purpose: writing over it without truncating would leave its tail
  // behind "new".
  test::writeText(destination, "an older archive that is longer than the new one");
  server.serve("/a.zip", {200, "new"});
  EXPECT_EQ(fetchTo(http, server.url("/a.zip"), destination).file, destination);
  EXPECT_EQ(test::readText(destination), "new");
}

TEST_F(HttpDownloadTest, ReplacesAFolderAtTheDestination) {
  // The folder is not empty, so neither a plain rename nor the removal of an empty folder would
  // make room for the file.
  std::filesystem::create_directories(destination / "inside");
  server.serve("/a.zip", {200, "new"});
  EXPECT_EQ(fetchTo(http, server.url("/a.zip"), destination).file, destination);
  EXPECT_EQ(test::readText(destination), "new");
}

TEST_F(HttpDownloadTest, ReplacesAPlantedLinkInsteadOfWritingThroughIt) {
  const auto victim = home.root() / "home" / "precious";
  test::writeText(victim, "keep me");
  // Opening the destination for writing would follow this link and change the file it points to.
  // The link itself has to be replaced, which the checks below confirm from both ends.
  std::filesystem::create_symlink(victim, destination);
  server.serve("/a.zip", {200, "new"});
  EXPECT_EQ(fetchTo(http, server.url("/a.zip"), destination).file, destination);
  EXPECT_FALSE(std::filesystem::is_symlink(destination));
  EXPECT_EQ(test::readText(destination), "new");
  EXPECT_EQ(test::readText(victim), "keep me");
}

TEST_F(HttpDownloadTest, SavesAnErrorPageLikeAnyBody) {
  // Nothing is registered under this path, so the test server answers with its 404 page, and that
  // page is saved.
  const auto result = fetchTo(http, server.url("/missing.zip"), destination);
  EXPECT_EQ(result.file, destination);
  EXPECT_EQ(test::readText(destination), test::htmlPage(404).toStdString());
}

TEST_F(HttpDownloadTest, ACutOffTransferLeavesNothingBehind) {
  test::writeText(destination, "previous");
  server.serve("/a.zip", {200, archive, "application/zip", "", CannedResponse::Kind::cutHalfway});
  const auto result = fetchTo(http, server.url("/a.zip"), destination);
  EXPECT_FALSE(result.file.has_value());
  ASSERT_TRUE(result.error.has_value());
  EXPECT_FALSE(result.error->isEmpty());
  // The old file survives because the destination is replaced only after the transfer has
  // completed; bytes received before the cut must not reach it.
  EXPECT_EQ(test::readText(destination), "previous");
  EXPECT_EQ(folderEntries(folder), std::vector<std::string>{"Selenar-update.zip"}) << "no temporary file left";
}

// The download cannot be stored: Selenar's sentence, with the system's reason and the file.
TEST_F(HttpDownloadTest, AFolderThatIsNotThereIsCouldNotDownloadWithTheReason) {
  server.serve("/a.zip", {200, "new"});
  // The parent folder "gone" is not created by the client, so the failure comes from storing the
  // file and not from the network. The exact text is compared, including the full path.
  const auto target = folder / "gone" / "Selenar-update.zip";
  const auto result = fetchTo(http, server.url("/a.zip"), target);
  EXPECT_FALSE(result.file.has_value());
  EXPECT_EQ(
      result.error,
      QString::fromStdString("Could not download the update.\n\n(No such file or directory: " + target.string() + ")"));
}

TEST_F(HttpDownloadTest, RefusedConnectionIsTheClientsError) {
  const test::RefusingPort refusing;
  const auto result = fetchTo(http, refusing.url("/a.zip"), destination);
  EXPECT_FALSE(result.file.has_value());
  EXPECT_EQ(result.error, QString("Connection refused"));
  // A transfer that did not start must not leave an empty file that looks like a finished
  // download.
  EXPECT_FALSE(std::filesystem::exists(destination));
}

}  // namespace
}  // namespace selenar

namespace selenar {
namespace {

QByteArray gzipOfZeros(qsizetype size) {
  QProcess gzip;
  gzip.start("gzip", {"-c", "-9"});
  gzip.write(QByteArray(size, '\0'));
  // gzip reads until its input ends; without closing the channel it would wait for more and the
  // call below would run into its time limit.
  gzip.closeWriteChannel();
  EXPECT_TRUE(gzip.waitForFinished(testing::scaledMilliseconds(20s)));
  return gzip.readAllStandardOutput();
}

// What a hostile server can send instead of an archive; each ends in an error and leaves nothing.
struct HostileBody {
  const char* name;
  CannedResponse response;
  QString error;
};
void PrintTo(const HostileBody& c, std::ostream* out) { *out << c.name; }

class HostileDownload : public HttpDownloadTest, public ::testing::WithParamInterface<HostileBody> {};

// The 1 MiB in the text belongs to the limit of 1 << 20 bytes that the test below passes, so the
// two have to change together.
const QString kOverCap = QStringLiteral("The download is larger than the 1 MiB allowed.");

TEST_P(HostileDownload, EndsWithinItsLimitsAndLeavesNothing) {
  server.serve("/a.zip", GetParam().response);
  // The limits are passed explicitly: 1 MiB as for kGenerous, but 5 seconds instead of 20, so a
  // case that ends at the deadline does not take long.
  const auto result = fetchTo(http, server.url("/a.zip"), destination, HttpLimits{1 << 20, 5s});
  EXPECT_FALSE(result.file.has_value());
  ASSERT_TRUE(result.error.has_value());
  EXPECT_EQ(*result.error, GetParam().error);
  // The folder was empty at the start, so this covers the destination and temporary files alike.
  EXPECT_TRUE(std::filesystem::is_empty(folder));
}

// The first case announces 1099511627776 bytes, which is 2^40 against a limit of 2^20, and must
// fail with the size error. The trickle has just 1000 bytes, far below the cap, so its error has
// to come from the 5 second deadline.
INSTANTIATE_TEST_SUITE_P(Limits, HostileDownload,
                         ::testing::Values(HostileBody{"contentLengthOverTheCap",
                                                       {200, "", "application/zip", "", CannedResponse::Kind::headOnly,
                                                        "Content-Length: 1099511627776\r\n"},
                                                       kOverCap},
                                           HostileBody{"endlessBody",
                                                       {200, QByteArray(64 * 1024, 'e'), "application/zip", "",
                                                        CannedResponse::Kind::endless},
                                                       kOverCap},
                                           HostileBody{"trickle",
                                                       {200, QByteArray(1000, 't'), "application/zip", "",
                                                        CannedResponse::Kind::trickle},
                                                       QStringLiteral("The server did not finish answering in time.")}),
                         [](const auto& info) { return std::string(info.param.name); });

// Only unencoded bodies are asked for; 16 KiB on the wire that would inflate to 16 MiB are
// refused as they arrive, never decoded.
TEST_F(HttpDownloadTest, AGzipBombIsRefusedAndLeavesNothing) {
  // 16 << 20 is 16 MiB of zeros before compression. The last field adds the header that declares
  // the encoding.
  server.serve("/a.zip", {200, gzipOfZeros(16 << 20), "application/zip", "", CannedResponse::Kind::whole,
                          "Content-Encoding: gzip\r\n"});
  const auto result = fetchTo(http, server.url("/a.zip"), destination, HttpLimits{1 << 20, 5s});
  EXPECT_FALSE(result.file.has_value());
  EXPECT_EQ(result.error, QString("The server sent a compressed answer that was not asked for."));
  EXPECT_TRUE(std::filesystem::is_empty(folder));
}

TEST_F(HttpTest, ATricklingDocumentEndsAtItsDeadline) {
  server.serve("/doc", {200, QByteArray(1000, 't'), "application/json", "", CannedResponse::Kind::trickle});
  std::optional<HttpBody> result;
  // Called directly because fetch takes its deadline from kGenerous. Here it is one second, and
  // the wait below allows ten, so a deadline that failed to fire shows as a failed wait.
  http.get(server.url("/doc"), HttpLimits{1 << 20, 1s}, [&](HttpBody body) { result = std::move(body); });
  ASSERT_TRUE(testing::waitUntil([&] { return result.has_value(); }, 10s));
  EXPECT_FALSE(result->body.has_value());
  EXPECT_EQ(result->error, QString("The server did not finish answering in time."));
}

// Only web addresses are requested; the same holds for every hop of a redirect.
struct NonWebCase {
  const char* name;
  const char* address;
};

class NonWebAddress : public HttpTest, public ::testing::WithParamInterface<NonWebCase> {};

TEST_P(NonWebAddress, IsRefusedBeforeAnyRequest) {
  // The PlainHttp case is refused here although other tests reach the local plain server, so the
  // scheme alone does not decide.
  const auto body = fetch(http, QUrl(GetParam().address));
  EXPECT_FALSE(body.body.has_value());
  EXPECT_EQ(body.error, QString("The address is not a secure web address (https)."));
  const auto download = fetchTo(http, QUrl(GetParam().address), home.runtimeFolder() / "Selenar-update.zip");
  EXPECT_FALSE(download.file.has_value());
  EXPECT_EQ(download.error, QString("The address is not a secure web address (https)."));
  // Refusal comes before the destination is touched, so not even an empty file appears.
  EXPECT_TRUE(std::filesystem::is_empty(home.runtimeFolder()));
}

TEST_P(NonWebAddress, IsRefusedAsARedirect) {
  // The first address is acceptable and is requested; the refused one arrives as the target of the
  // answer.
  server.serve("/hop", {302, "", "text/html", GetParam().address});
  const auto result = fetch(http, server.url("/hop"));
  EXPECT_FALSE(result.body.has_value());
  // Qt itself refuses a hop to a scheme it does not speak over HTTP, with its own description.
  EXPECT_TRUE(result.error.has_value());
  // The one request is the hop itself.
  EXPECT_EQ(server.requests().size(), 1u);
}

// The names form part of the test names, so they contain letters only.
INSTANTIATE_TEST_SUITE_P(Schemes, NonWebAddress,
                         ::testing::Values(NonWebCase{"ADevice", "file:///dev/ptmx"},
                                           NonWebCase{"ALocalFile", "file:///etc/passwd"},
                                           NonWebCase{"InlineData", "data:text/plain,hello"},
                                           NonWebCase{"Ftp", "ftp://127.0.0.1/Selenar.zip"},
                                           NonWebCase{"PlainHttp", "http://example.org/Selenar.zip"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace selenar
