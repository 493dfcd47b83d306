/*
 * Checks the two text forms that a fetch passes through: the argument list with its URL,
 * destination and limits, and the report that brings the outcome back. Each is written and read
 * back, and must give equal values. Malformed input must be refused as a whole, because a cut or
 * foreign report taken for an answer would pass as a finished fetch.
 */
#include "platform/web/FetchCommand.h"
#include "platform/web/FetchReport.h"

#include <gtest/gtest.h>

namespace selenar {
namespace {

using namespace std::chrono_literals;

TEST(FetchCommand, ArgumentsReadBackAsTheSameCommand) {
  // Without a destination the command is a get, with one a download. The URL's space and %2F and
  // the space in the path must survive the trip, and 64 << 30 is 68719476736, which does not fit
  // in 32 bits.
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

TEST(FetchCommand, NumbersAreReadAsSixtyFourBits) {
  // The order is verb, URL, largest size in bytes, deadline in milliseconds. The size is 2^64 - 1,
  // the top of the unsigned range; the deadline is 2^32 + 1, which would shrink to 1 in 32 bits.
  const auto read = parseFetchArguments({"get", "https://example.org/", "18446744073709551615", "4294967297"});
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->limits.maxBytes, 18446744073709551615ull);
  EXPECT_EQ(read->limits.deadline, 4294967297ms);
  // The deadline is signed, so its largest value is 2^63 - 1.
  const auto longest = parseFetchArguments({"get", "https://example.org/", "1", "9223372036854775807"});
  ASSERT_TRUE(longest.has_value());
  EXPECT_EQ(longest->limits.deadline, std::chrono::milliseconds::max());
}

TEST(FetchCommand, OtherArgumentListsAreRefused) {
  // Besides wrong counts of arguments, the lists hold a negative size, a zero and a negative
  // deadline, trailing letters, and numbers one past each type's maximum. A download needs an
  // absolute destination; in the last list one is missing.
  const std::vector<std::vector<std::string>> lists = {
      {},
      {"get", "https://example.org/"},
      {"get", "https://example.org/", "100"},
      {"get", "https://example.org/", "-1", "1000"},
      {"get", "https://example.org/", "100", "0"},
      {"get", "https://example.org/", "100k", "1000"},
      {"get", "https://example.org/", "18446744073709551616", "1000"},
      {"get", "https://example.org/", "100", "9223372036854775808"},
      {"get", "https://example.org/", "100", "-4294967297"},
      {"put", "https://example.org/", "100", "1000"},
      {"download", "https://example.org/", "relative.zip", "100", "1000"},
      {"download", "https://example.org/", "100", "1000"},
  };
  for (const auto& list : lists) EXPECT_FALSE(parseFetchArguments(list).has_value()) << ::testing::PrintToString(list);
}

TEST(FetchReport, EveryOutcomeReadsBack) {
  // An empty body is an answer, while {} is neither body nor error, and the two must stay apart.
  // The first body has its length, 19, spelled out because of the NUL inside it; the error text
  // has a line break and a letter outside ASCII.
  const HttpBody bodies[] = {{QByteArray("line\nbreaks\0and nul", 19), std::nullopt},
                             {QByteArray(), std::nullopt},
                             {std::nullopt, QString::fromUtf8("Zeitüberschreitung\nzweite Zeile")},
                             {}};
  for (const HttpBody& body : bodies) {
    const QByteArray report = encodeFetchReport(body);
    const auto read = decodeBodyReport(report.toStdString());
    ASSERT_TRUE(read.has_value()) << report.toStdString();
    EXPECT_EQ(read->body, body.body);
    EXPECT_EQ(read->error, body.error);
  }
  const std::filesystem::path destination("/run/Selenar.zip");
  const HttpDownload downloads[] = {{destination, std::nullopt}, {std::nullopt, QString("Connection refused")}, {}};
  for (const HttpDownload& download : downloads) {
    // The destination is handed to the decoder, and a report of success must give back that same
    // path.
    const auto read = decodeDownloadReport(encodeFetchReport(download).toStdString(), destination);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->file, download.file);
    EXPECT_EQ(read->error, download.error);
  }
}

TEST(FetchReport, ATruncatedOrForeignReportIsNotAnAnswer) {
  // A helper that dies while writing leaves a report shorter than its count says.
  const std::string whole = encodeFetchReport(HttpBody{QByteArray(R"({"version":"1.3"})"), std::nullopt}).toStdString();
  // One byte too few or too many is refused alike. The count must be plain digits: no sign, no
  // space after it, and no number too large for 64 bits. The kind must match exactly, so "bodies"
  // and "Error" are unknown.
  const std::string reports[] = {"",
                                 "body",
                                 "body\nx",
                                 whole.substr(0, whole.size() - 1),
                                 whole + "x",
                                 "body -1\n",
                                 "body +1\nx",
                                 "body 1 \nx",
                                 "body 99999999999999999999\nx",
                                 "error 1\n",
                                 "nothing 0\nextra",
                                 "nothing 1\nx",
                                 "file 0\nextra",
                                 "file\n",
                                 "bodies 1\nx",
                                 "Error 1\nx"};
  // Each text goes to both decoders, since neither may find an answer in it.
  for (const std::string& report : reports) {
    EXPECT_FALSE(decodeBodyReport(report).has_value()) << report;
    EXPECT_FALSE(decodeDownloadReport(report, "/run/x.zip").has_value()) << report;
  }
}

}  // namespace
}  // namespace selenar
