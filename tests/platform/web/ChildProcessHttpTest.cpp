/*
 * Sends the same requests through ChildProcessHttp and NetworkHttp to a local test server and
 * expects equal bodies, files and error texts. Later tests replace the helper program with shell
 * scripts, to fix which reports count as an answer when the helper exits badly, hangs, talks too
 * much or closes its output. A report is a kind, a byte count and a line break, then that many
 * bytes. Answers come by callback after the request call has returned, so nearly every test goes
 * through complete(), which turns the callback into a return value. The last tests check very long
 * deadlines and quitting in the middle of a request.
 */
#include "platform/web/ChildProcessHttp.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <signal.h>

#include "platform/net/NetworkHttp.h"
#include "platform/process/Process.h"
#include "platform/process/SpawnProcesses.h"
#include "tests/support/TestServer.h"
#include "tests/support/ThrowawayHome.h"
#include "tests/support/WaitUntil.h"

namespace selenar {
namespace {

using test::CannedResponse;
using test::TestServer;
using namespace std::chrono_literals;

// Hands start a callback that stores the value, then waits up to 30 s for it. The callback must
// not run before start returns, so a client that answers from inside get() or download() fails
// here. After a time-out a default Result comes back, with neither answer nor error, so the
// caller's comparisons still run instead of reading an empty optional.
template <typename Result, typename Start>
Result complete(Start start) {
  std::optional<Result> result;
  start([&](Result value) { result = std::move(value); });
  EXPECT_FALSE(result.has_value()) << "completed inside the call";
  EXPECT_TRUE(testing::waitUntil([&] { return result.has_value(); }, 30s));
  return result.value_or(Result{});
}

HttpBody fetch(Http& http, const QUrl& url, HttpLimits limits) {
  return complete<HttpBody>([&](auto done) { http.get(url, limits, done); });
}

HttpDownload fetchTo(Http& http, const QUrl& url, const std::filesystem::path& destination, HttpLimits limits) {
  return complete<HttpDownload>([&](auto done) { http.download(url, destination, limits, done); });
}

// Sorted because directory_iterator gives entries in no fixed order, and the caller compares the
// list with a fixed one.
std::vector<std::string> folderEntries(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// Only for failure messages: it tells a missing error from one with an empty text.
std::string describe(const std::optional<QString>& error) { return error ? error->toStdString() : "(none)"; }

// The helper must answer as the in-process client does, value for value and text for text.
struct Exchange {
  // Also becomes the test's name, so it must be unique in its table and hold only letters, digits
  // and underscores, as GoogleTest requires.
  const char* name;
  CannedResponse response;
  HttpLimits limits;
  const char* path = "/doc";  // served at /doc; another path to ask for an unserved one
};
// GoogleTest calls this to show the parameter; without it a failure would print the struct as raw
// bytes.
void PrintTo(const Exchange& c, std::ostream* out) { *out << c.name; }

// At most 1000 bytes within 10 s; the table's body sizes are chosen around this cap.
constexpr HttpLimits kSmall{1000, 10s};
// The cap of 1048576 bytes is far above the 1000 bytes that trickle in, so only the 1 s deadline
// can end that exchange.
constexpr HttpLimits kShortDeadline{1 << 20, 1s};

// Sizes matter here: 1001 bytes is one over the cap of 1000, while the 800 bytes of cutHalfway
// stay under it, so that case fails for the cut and not for the size. The binary body gives its
// length, 11, because a plain C string would end at the NUL after five bytes.
const Exchange kExchanges[] = {
    {"wholeBody", {200, R"({"version":"1.3"})"}, kSmall},
    {"binaryBodyWithLineBreaks", {200, QByteArray("PK\x03\x04\n\0\r\nend", 11), "application/zip"}, kSmall},
    {"emptyBody", {200, ""}, kSmall},
    {"errorPageIsABody", {404, "<html>missing</html>", "text/html"}, kSmall, "/elsewhere"},
    {"contentLengthOverTheCap", {200, QByteArray(1001, 'x')}, kSmall},
    {"endlessBody", {200, QByteArray(4096, 'e'), "application/json", "", CannedResponse::Kind::endless}, kSmall},
    {"cutHalfway", {200, QByteArray(800, 'h'), "application/json", "", CannedResponse::Kind::cutHalfway}, kSmall},
    {"compressedAnswer",
     {200, "zz", "application/json", "", CannedResponse::Kind::whole, "Content-Encoding: gzip\r\n"},
     kSmall},
    {"redirectOffTheWeb", {302, "", "text/html", "ftp://127.0.0.1/doc"}, kSmall},
    {"trickleEndsAtTheDeadline",
     {200, QByteArray(1000, 't'), "application/json", "", CannedResponse::Kind::trickle},
     kShortDeadline},
};

class ChildProcessHttpTest : public ::testing::Test {
 protected:
  // Members are built in this order and destroyed in reverse: child is built from processes, so
  // processes must stand above it.
  test::ThrowawayHome home;
  TestServer server;
  SpawnProcesses processes;
  ChildProcessHttp child{processes, SELENAR_FETCH};
  NetworkHttp inProcess;
};

class SameAnswers : public ChildProcessHttpTest, public ::testing::WithParamInterface<Exchange> {};

TEST_P(SameAnswers, AGetGivesWhatTheInProcessClientGives) {
  server.serve("/doc", GetParam().response);
  // Only /doc is served, so a case with another path gets the server's answer for an unknown page.
  const QUrl url = server.url(GetParam().path);
  // The in-process client goes first and its answer is the expectation; the table itself holds no
  // expected results.
  const HttpBody expected = fetch(inProcess, url, GetParam().limits);
  const HttpBody actual = fetch(child, url, GetParam().limits);
  // Both sides are optionals, so an empty body and a missing body are different answers.
  EXPECT_EQ(actual.body, expected.body);
  EXPECT_EQ(actual.error, expected.error) << describe(actual.error) << " / " << describe(expected.error);
}

TEST_P(SameAnswers, ADownloadGivesWhatTheInProcessClientGives) {
  server.serve("/doc", GetParam().response);
  const QUrl url = server.url(GetParam().path);
  // Both downloads share one folder, so whatever either client leaves behind shows up in the
  // checks below.
  const std::filesystem::path folder = home.runtimeFolder();
  const HttpDownload expected = fetchTo(inProcess, url, folder / "expected.zip", GetParam().limits);
  const HttpDownload actual = fetchTo(child, url, folder / "actual.zip", GetParam().limits);
  EXPECT_EQ(actual.file.has_value(), expected.file.has_value());
  EXPECT_EQ(actual.error, expected.error) << describe(actual.error) << " / " << describe(expected.error);
  if (expected.file) {
    EXPECT_EQ(actual.file, folder / "actual.zip");
    EXPECT_EQ(test::readText(folder / "actual.zip"), test::readText(folder / "expected.zip"));
    // The exact list matters: a temporary file left beside the finished download would appear as a
    // third name.
    EXPECT_EQ(folderEntries(folder), (std::vector<std::string>{"actual.zip", "expected.zip"})) << "nothing else left";
  } else {
    // After a failure neither client may leave a partial file, not even under the destination's
    // own name.
    EXPECT_TRUE(std::filesystem::is_empty(folder)) << "nothing left";
  }
}

INSTANTIATE_TEST_SUITE_P(Exchanges, SameAnswers, ::testing::ValuesIn(kExchanges),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChildProcessHttpTest, TransportFailuresReadTheSame) {
  const QUrl closed("http://127.0.0.1:1/doc");  // nothing listens on port 1
  QTemporaryDir certificateFolder;
  const test::TestCertificates certificates = test::makeTestCertificates(certificateFolder.path());
  // Neither client is told about this freshly made certificate, so the TLS handshake has to fail
  // for both.
  TestServer untrusted{certificates.server};
  untrusted.serve("/doc", {200, "secret"});
  // Four ways to fail without an HTTP answer: a closed port, an untrusted certificate, a scheme
  // that is not of the web, and an address from a range reserved for documentation.
  for (const QUrl& url : {closed, untrusted.url("/doc"), QUrl("ftp://127.0.0.1/doc"), QUrl("http://192.0.2.1/doc")}) {
    const HttpBody expected = fetch(inProcess, url, kSmall);
    const HttpBody actual = fetch(child, url, kSmall);
    // Checked first, because an expected success would mean the case no longer tests a failure.
    ASSERT_TRUE(expected.error.has_value()) << url.toString().toStdString();
    EXPECT_EQ(actual.error, expected.error) << url.toString().toStdString() << ": " << describe(actual.error);
    EXPECT_FALSE(actual.body.has_value());
  }
  // The handshake fails before any request is sent, so the server must not have seen one from
  // either client.
  EXPECT_EQ(untrusted.requestsFor("/doc"), 0);
}

// A program that cannot be started gives the same error as one that ends silently. The server must
// see no request, which rules out a quiet fallback to fetching in this process.
TEST_F(ChildProcessHttpTest, AMissingHelperIsAnErrorNotAnEmptyAnswer) {
  ChildProcessHttp missing{processes, home.root() / "no-such-helper"};
  server.serve("/doc", {200, "body"});
  const HttpBody result = fetch(missing, server.url("/doc"), kSmall);
  EXPECT_FALSE(result.body.has_value());
  EXPECT_EQ(result.error, QString("The download helper ended without an answer."));
  EXPECT_EQ(server.requestsFor("/doc"), 0);
}

// A stand-in for the fetch helper: a shell script, run through the real child-process code.
std::filesystem::path writeHelper(const std::filesystem::path& folder, const std::string& script) {
  const auto program = folder / "selenar-fetch";
  test::writeText(program, "#!/bin/sh\n" + script + "\n");
  // Without the execute bit the system would refuse to start the script, and each case would look
  // like a missing helper.
  std::filesystem::permissions(program, std::filesystem::perms::owner_all);
  return program;
}

// Stands above the tables that use it: objects in one source file are initialized from top to
// bottom, so a table placed earlier would copy a string not yet built.
const QString noAnswer = QStringLiteral("The download helper ended without an answer.");

struct HelperEnd {
  const char* name;
  const char* script;
  HttpBody expected;
};
void PrintTo(const HelperEnd& c, std::ostream* out) { *out << c.name; }

// The count in the report decides, not the exit. "body 2" followed by "ok" is whole, so a failed
// exit, a signal or a hang after it changes nothing; "body 9" followed by the same two bytes is
// seven short and gives the no-answer error.
const HelperEnd kHelperEnds[] = {
    // A sanitizer build ends a helper that answered with a status of its own (a leak found at exit).
    {"wholeReportThenAFailedExit", R"(printf 'body 2\nok'; exit 1)", {QByteArray("ok"), std::nullopt}},
    {"wholeReportThenASignal", R"(printf 'error 4\nboom'; kill -TERM $$)", {std::nullopt, QString("boom")}},
    {"wholeReportThenAHangPastTheDeadline", R"(printf 'body 2\nok'; exec sleep 60)", {QByteArray("ok"), std::nullopt}},
    {"reportCutShort", R"(printf 'body 9\nok')", {std::nullopt, noAnswer}},
    {"reportCutShortThenASignal", R"(printf 'body 9\nok'; kill -KILL $$)", {std::nullopt, noAnswer}},
    {"noReport", "exit 0", {std::nullopt, noAnswer}},
};

class HelperEnds : public ChildProcessHttpTest, public ::testing::WithParamInterface<HelperEnd> {};

TEST_P(HelperEnds, AReportWrittenWholeIsTheAnswerWhateverTheExit) {
  ChildProcessHttp replaced{processes, writeHelper(home.root(), GetParam().script)};
  // The scripts ignore their arguments, so nothing connects to this address. The 1 s deadline ends
  // the helper that sleeps for 60 s, well inside the 30 s that complete() waits.
  const HttpBody result = fetch(replaced, QUrl("https://127.0.0.1:1/doc"), HttpLimits{1000, 1s});
  EXPECT_EQ(result.body, GetParam().expected.body);
  EXPECT_EQ(result.error, GetParam().expected.error) << describe(result.error);
}

INSTANTIATE_TEST_SUITE_P(Helper, HelperEnds, ::testing::ValuesIn(kHelperEnds),
                         [](const auto& info) { return std::string(info.param.name); });

// The children of this process that have not been reaped, zombies included.
std::vector<long> childrenOfThisProcess() {
  std::vector<long> pids;
  // The kernel lists children by the thread that started them, so each thread's list has to be
  // read.
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::ifstream children(task.path() / "children");
    for (long pid = 0; children >> pid;) pids.push_back(pid);
  }
  return pids;
}

// A helper that says more than a report can hold, or whose stdout outlives it, or that stops
// talking and runs on: the wait ends without its deadline, and nothing of it is left running.
struct HelperTalk {
  const char* name;
  const char* script;  // $1 is a file for the pid of a process the helper leaves behind
  // Chooses fetchTo() over fetch(); only the error of a download is then compared, and the
  // expected body stays empty.
  bool download;
  HttpBody expected;
};
void PrintTo(const HelperTalk& c, std::ostream* out) { *out << c.name; }

const QString tooLong = QStringLiteral("The download helper's answer was too long.");

// The limit is 1000 bytes, so a body of 1001 is refused and one of 1000 is taken. A download's
// report carries no file content, so 5000 bytes after it are too many, even where the count
// announces them. The sleeps last 120 s, longer than complete() waits, so waiting for either
// sleeper would fail the test.
const HelperTalk kHelperTalks[] = {
    // clang-format off
    {"endlessOutput", "exec yes", false, {std::nullopt, tooLong}},
    {"aBodyPastItsLimit", R"(printf 'body 1001\n'; head -c 1001 /dev/zero; exit 0)", false, {std::nullopt, tooLong}},
    {"aBodyAtItsLimit", R"(printf 'body 1000\n'; head -c 1000 /dev/zero | tr '\0' x)", false,
     {QByteArray(1000, 'x'), std::nullopt}},
    {"aDownloadReportWithABody", R"(printf 'file 0\n'; head -c 5000 /dev/zero)", true, {std::nullopt, tooLong}},
    {"aLongErrorForADownload", R"(printf 'error 5000\n'; head -c 5000 /dev/zero)", true, {std::nullopt, tooLong}},
    {"stdoutHeldByAGrandchild", R"(printf 'body 2\nok'; sleep 120 & echo $! > "$1"; exit 0)", false,
     {QByteArray("ok"), std::nullopt}},
    {"stdoutClosedThenRunningOn", R"(printf 'body 2\nok'; exec >&-; exec sleep 120)", false,
     {QByteArray("ok"), std::nullopt}},
    // clang-format on
};

class HelperTalks : public ChildProcessHttpTest, public ::testing::WithParamInterface<HelperTalk> {};

TEST_P(HelperTalks, EndTheWaitWithoutTheDeadlineAndLeaveNothingRunning) {
  const auto leftBehind = home.root() / "left-behind.pid";
  // "set --" replaces the arguments the helper was started with, so $1 in the script is the pid
  // file. The quotes keep a path with spaces in one piece.
  const std::string script = std::string("set -- '") + leftBehind.string() + "'\n" + GetParam().script;
  ChildProcessHttp replaced{processes, writeHelper(home.root(), script)};
  const QUrl url("https://127.0.0.1:1/doc");
  // A deadline the test never reaches: the wait must end by itself.
  const HttpLimits limits{1000, 600s};
  HttpBody result;
  if (GetParam().download) {
    const HttpDownload download = fetchTo(replaced, url, home.runtimeFolder() / "update.zip", limits);
    result.error = download.error;
  } else {
    result = fetch(replaced, url, limits);
  }
  // Only the grandchild case writes this file. The test ends that process itself, or its sleep
  // could outlive the case.
  if (std::filesystem::exists(leftBehind)) {
    const long pid = std::stol(test::readText(leftBehind));
    // kill() with zero or a negative number signals whole groups of processes, so a bad pid must
    // stop the test here.
    ASSERT_GT(pid, 0);
    ::kill(static_cast<pid_t>(pid), SIGKILL);
  }
  EXPECT_EQ(result.body, GetParam().expected.body);
  EXPECT_EQ(result.error, GetParam().expected.error) << describe(result.error);
  // Zombies are listed too, so an empty list means the helper has ended and has also been waited
  // for.
  EXPECT_EQ(childrenOfThisProcess(), std::vector<long>{}) << "the helper is reaped";
}

INSTANTIATE_TEST_SUITE_P(Helper, HelperTalks, ::testing::ValuesIn(kHelperTalks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Process, AnEndlessTalkerIsStoppedAtTheCapWithBoundedMemory) {
  const std::size_t cap = 64 * 1024;
  // The 600 s wait is far longer than needed, so it has to be the cap that ends this run.
  const auto result = runProcessInEventLoop("/usr/bin/yes", {}, ChildStream::capture, ChildStream::discard,
                                            ChildWait(600s, cap, false));
  EXPECT_TRUE(result.outputOverflowed);
  // Overflow has its own flag and is not reported as a reason in stoppedBy.
  EXPECT_EQ(result.stoppedBy, ProcessStop::none);
  // Overflow shows only once more than the cap has been read: above 65536 bytes, but at most
  // 69632, which leaves room for 4096 bytes beyond the cap.
  EXPECT_GT(result.output.size(), cap);
  EXPECT_LE(result.output.size(), cap + 4096);
}

// Deadlines past 32 bits: the helper keeps them whole, as a Qt timer can hold (about 24.8 days).
TEST_F(ChildProcessHttpTest, DeadlinesPastThirtyTwoBitsAreKeptWhole) {
  // The body arrives slowly, so a deadline cut down to a few milliseconds would end the request
  // before it is whole.
  server.serve("/doc", {200, "slow", "application/json", "", CannedResponse::Kind::trickle});
  // 2^32 + 1 ms once became 1 ms; 2^31 ms a negative interval that never fired.
  for (const auto deadline : {4294967297ms, 2147483648ms, std::chrono::milliseconds::max() - 1ms}) {
    const HttpBody result = fetch(child, server.url("/doc"), HttpLimits{1000, deadline});
    EXPECT_EQ(result.body, QByteArray("slow")) << deadline.count() << ": " << describe(result.error);
  }
}

// The fetch helpers this process has started and not yet reaped.
int runningHelpers() {
  int count = 0;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::ifstream children(task.path() / "children");
    for (long pid = 0; children >> pid;) {
      std::error_code error;
      // The error_code form does not throw when a child ends between the two reads; that child is
      // just not counted.
      const auto program = std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/exe", error);
      // The link gives the resolved path, so SELENAR_FETCH must be an absolute path without
      // symbolic links for this to match.
      if (!error && program == std::filesystem::path(SELENAR_FETCH)) ++count;
    }
  }
  return count;
}

// Quitting (as SIGTERM does) ends the helper with the application; nothing is completed.
TEST_F(ChildProcessHttpTest, QuittingEndsTheHelperAndCompletesNothing) {
  server.serve("/doc", {200, "", "application/json", "", CannedResponse::Kind::silent});
  bool completed = false;
  child.get(server.url("/doc"), HttpLimits{1000, 60s}, [&](HttpBody) { completed = true; });
  // The request waits in a nested event loop; quit from inside it once the helper has asked.
  int helpersWhileAsking = -1;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    // Waits for the request to reach the server, then acts once: later ticks see the stored count
    // and return.
    if (server.requestsFor("/doc") != 1 || helpersWhileAsking >= 0) return;
    // Counted before exit(), because quitting is what ends the helper.
    helpersWhileAsking = runningHelpers();
    QCoreApplication::exit(0);
  });
  watch.start(10);
  ASSERT_TRUE(testing::waitUntil([&] { return helpersWhileAsking >= 0; }, 30s));
  watch.stop();
  // Proves that a helper really was running, without which the zero below would say nothing.
  EXPECT_EQ(helpersWhileAsking, 1);
  EXPECT_EQ(runningHelpers(), 0) << "the helper is killed and reaped";
  EXPECT_FALSE(completed);
}

}  // namespace
}  // namespace selenar
