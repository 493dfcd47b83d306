/*
 * Carries the outcome of a web request over a text stream and back. Encoding puts a kind word and
 * a line break before the payload; decoding cuts at the first line break and accepts just the
 * words that fit the expected kind, so a body report read as a download gives none. The path of a
 * downloaded file is not in the stream, so the reader supplies it.
 */
#include "platform/web/FetchReport.h"

#include <string_view>

namespace selenar {

namespace {

QByteArray report(const char* word, const QByteArray& payload = {}) { return QByteArray(word) + '\n' + payload; }

// The first line and the rest; none without a line break.
std::optional<std::pair<std::string_view, std::string_view>> split(const std::string& text) {
  // Later breaks belong to the payload, so a body of several lines stays whole.
  const auto end = text.find('\n');
  if (end == std::string::npos) return std::nullopt;
  const std::string_view all(text);
  // The views point into text, which must outlive them. When the break is the last character, end
  // + 1 equals the size and the rest is empty.
  return std::pair{all.substr(0, end), all.substr(end + 1)};
}

QString utf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

QByteArray encodeFetchReport(const HttpBody& result) {
  // An error wins over a body set beside it.
  if (result.error) return report("error", result.error->toUtf8());
  if (result.body) return report("body", *result.body);
  return report("nothing");
}

QByteArray encodeFetchReport(const HttpDownload& result) {
  if (result.error) return report("error", result.error->toUtf8());
  if (result.file) return report("file");
  return report("nothing");
}

std::optional<HttpBody> decodeBodyReport(const std::string& text) {
  const auto parts = split(text);
  if (!parts) return std::nullopt;
  const auto [word, rest] = *parts;
  if (word == "body") return HttpBody{QByteArray(rest.data(), static_cast<qsizetype>(rest.size())), std::nullopt};
  if (word == "error") return HttpBody{std::nullopt, utf8(rest)};
  if (word == "nothing" && rest.empty()) return HttpBody{};
  return std::nullopt;
}

std::optional<HttpDownload> decodeDownloadReport(const std::string& text, const std::filesystem::path& destination) {
  const auto parts = split(text);
  if (!parts) return std::nullopt;
  const auto [word, rest] = *parts;
  if (word == "file" && rest.empty()) return HttpDownload{destination, std::nullopt};
  if (word == "error") return HttpDownload{std::nullopt, utf8(rest)};
  if (word == "nothing" && rest.empty()) return HttpDownload{};
  return std::nullopt;
}

}  // namespace selenar
