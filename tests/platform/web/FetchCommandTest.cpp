/*
 * Checks the two formats that carry a fetch between processes: the argument list that describes a
 * command, and the report that brings back its outcome. Each is written and read back for
 * equality, and then the readers are given input they must refuse. No process is started and
 * nothing is fetched.
 */
#include "platform/web/FetchCommand.h"
#include "platform/web/FetchReport.h"

#include <gtest/gtest.h>

namespace selenar {
namespace {

using namespace std::chrono_literals;

TEST(FetchCommand, ArgumentsReadBackAsTheSameCommand) {
  // The values are awkward on purpose: spaces in a URL and in a path, an escaped slash, and a cap
  // of 64ull << 30, which is 68,719,476,736 and does not fit in 32 bits.
  const FetchCommand commands[] = {
      {QUrl("https://example.org/a b/appcast.json?x=1&y=%2F"), std::nullopt, HttpLimits{1 << 20, 120s}},
      {QUrl("https://example.org/Selenar.zip"), std::filesystem::path("/tmp/up date/Selenar.zip"),
       HttpLimits{64ull << 30, 570'000ms}},
  };
  for (const FetchCommand& command : commands) {
    const auto read = parseFetchArguments(fetchArguments(command));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->url, command.url);
    EXPECT_EQ(read->destination, command.destination);
    EXPECT_EQ(read->limits.maxBytes, command.limits.maxBytes);
    EXPECT_EQ(read->limits.deadline, command.limits.deadline);
  }
}

// Among the refused are a missing limit, a negative cap, a deadline of zero, a number with a
// letter after it, an unknown verb, and a download whose destination is relative or absent.
TEST(FetchCommand, OtherArgumentListsAreRefused) {
  const std::vector<std::vector<std::string>> lists = {
      {},
      {"get", "https://example.org/"},
      {"get", "https://example.org/", "100"},
      {"get", "https://example.org/", "-1", "1000"},
      {"get", "https://example.org/", "100", "0"},
      {"get", "https://example.org/", "100k", "1000"},
      {"put", "https://example.org/", "100", "1000"},
      {"download", "https://example.org/", "relative.zip", "100", "1000"},
      {"download", "https://example.org/", "100", "1000"},
  };
  for (const auto& list : lists) EXPECT_FALSE(parseFetchArguments(list).has_value()) << ::testing::PrintToString(list);
}

TEST(FetchReport, EveryOutcomeReadsBack) {
  // The length of 19 keeps the text after the NUL. An empty body and no body at all are different
  // outcomes, and so is a result with neither body nor error.
  const HttpBody bodies[] = {{QByteArray("line\nbreaks\0and nul", 19), std::nullopt},
                             {QByteArray(), std::nullopt},
                             {std::nullopt, QString::fromUtf8("Zeitüberschreitung\nzweite Zeile")},
                             {}};
  for (const HttpBody& body : bodies) {
    const QByteArray report = encodeFetchReport(body);
    const auto read = decodeBodyReport(report.toStdString());
    // The outer optional tells whether the report could be read, apart from what it says.
    ASSERT_TRUE(read.has_value()) << report.toStdString();
    EXPECT_EQ(read->body, body.body);
    EXPECT_EQ(read->error, body.error);
  }
  const std::filesystem::path destination("/run/Selenar.zip");
  const HttpDownload downloads[] = {{destination, std::nullopt}, {std::nullopt, QString("Connection refused")}, {}};
  for (const HttpDownload& download : downloads) {
    const auto read = decodeDownloadReport(encodeFetchReport(download).toStdString(), destination);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->file, download.file);
    EXPECT_EQ(read->error, download.error);
  }
}

// A kind without its line break, extra text where none belongs, and words that only resemble a
// kind, in length or in case, must all fail to decode.
TEST(FetchReport, ATruncatedOrForeignReportIsNotAnAnswer) {
  for (const std::string report : {"", "body", "nothing\nextra", "file\nextra", "bodies\nx", "Error\nx"}) {
    EXPECT_FALSE(decodeBodyReport(report).has_value()) << report;
    EXPECT_FALSE(decodeDownloadReport(report, "/run/x.zip").has_value()) << report;
  }
}

}  // namespace
}  // namespace selenar
