/*
 * Carries the result of a fetch between two processes as one framed message: a word, a byte count
 * and a payload. The encoders choose the word from the fields that are set and let report() write
 * the frame. The decoders run the frame through split() first and then accept just the words that
 * suit their kind of request, so a "file" report read as a GET's answer is refused. Nothing is
 * kept between calls.
 */
#include "platform/web/FetchReport.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string_view>

namespace selenar {

namespace {

QByteArray report(const char* word, const QByteArray& payload = {}) {
  return QByteArray(word) + ' ' + QByteArray::number(payload.size()) + '\n' + payload;
}

// The word of the first line and what follows it; none without a line break, or when the count
// of the first line is not exactly the length of the rest.
std::optional<std::pair<std::string_view, std::string_view>> split(const std::string& text) {
  // In "body 5\nhello" the space is at 4 and the line break at 6, so the count is "5" and the rest
  // is the five bytes "hello". A first space beyond the line break belongs to the payload and
  // leaves the first line without a count.
  const auto end = text.find('\n');
  const auto space = text.find(' ');
  if (end == std::string::npos || space == std::string::npos || space > end) return std::nullopt;
  const std::string_view all(text);
  const std::string_view count = all.substr(space + 1, end - space - 1);
  std::size_t size = 0;
  const auto [stop, error] = std::from_chars(count.data(), count.data() + count.size(), size);
  // The whole field must be digits: "5x" stops early, and a number too large for size_t sets the
  // error.
  if (count.empty() || error != std::errc() || stop != count.data() + count.size()) return std::nullopt;
  const std::string_view rest = all.substr(end + 1);
  if (rest.size() != size) return std::nullopt;
  return std::pair{all.substr(0, space), rest};
}

// The text in UTF-8, cut to maxFetchErrorBytes where a character starts.
QByteArray errorText(const QString& text) {
  QByteArray bytes = text.toUtf8();
  if (static_cast<std::size_t>(bytes.size()) <= maxFetchErrorBytes) return bytes;
  const QByteArray ellipsis("\xE2\x80\xA6");
  // The ellipsis takes 3 bytes, so at most 2045 of the 2048 are left for text.
  qsizetype cut = static_cast<qsizetype>(maxFetchErrorBytes) - ellipsis.size();
  while (cut > 0 && (static_cast<unsigned char>(bytes[cut]) & 0xC0) == 0x80) --cut;
  bytes.truncate(cut);
  return bytes + ellipsis;
}

QString utf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

std::size_t maxFetchReportBytes(std::uint64_t maxBodyBytes) {
  // The first line (a word and a count) and an error text or a body, whichever may be longer.
  constexpr std::size_t firstLine = 32;
  constexpr std::size_t otherReports = 4096;
  static_assert(firstLine + maxFetchErrorBytes <= otherReports);
  // Capping the body's share here keeps the sum below from wrapping round to a tiny limit.
  const std::size_t most = std::numeric_limits<std::size_t>::max() - otherReports;
  return otherReports + static_cast<std::size_t>(std::min<std::uint64_t>(maxBodyBytes, most));
}

QByteArray encodeFetchReport(const HttpBody& result) {
  // An error outranks a body if both are set.
  if (result.error) return report("error", errorText(*result.error));
  if (result.body) return report("body", *result.body);
  return report("nothing");
}

QByteArray encodeFetchReport(const HttpDownload& result) {
  if (result.error) return report("error", errorText(*result.error));
  if (result.file) return report("file");
  return report("nothing");
}

std::optional<HttpBody> decodeBodyReport(const std::string& text) {
  const auto parts = split(text);
  if (!parts) return std::nullopt;
  const auto [word, rest] = *parts;
  // The view points into `text`, so the bytes are copied for a result that may outlive it.
  if (word == "body") return HttpBody{QByteArray(rest.data(), static_cast<qsizetype>(rest.size())), std::nullopt};
  if (word == "error") return HttpBody{std::nullopt, utf8(rest)};
  if (word == "nothing" && rest.empty()) return HttpBody{};
  return std::nullopt;
}

std::optional<HttpDownload> decodeDownloadReport(const std::string& text, const std::filesystem::path& destination) {
  const auto parts = split(text);
  if (!parts) return std::nullopt;
  const auto [word, rest] = *parts;
  // The path is the one the caller asked for; the report itself carries none.
  if (word == "file" && rest.empty()) return HttpDownload{destination, std::nullopt};
  if (word == "error") return HttpDownload{std::nullopt, utf8(rest)};
  if (word == "nothing" && rest.empty()) return HttpDownload{};
  return std::nullopt;
}

}  // namespace selenar
