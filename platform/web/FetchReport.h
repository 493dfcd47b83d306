#pragma once

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/ports/Http.h"

namespace selenar {

// What the fetch helper prints on standard output: one word and the byte count of what follows
// on the first line, then what it carries, byte for byte —
//   "body N\n<the body>"     a GET that completed
//   "file 0\n"               a download put in place at its destination
//   "error N\n<UTF-8 text>"  a transport failure, in the client's own words
//   "nothing 0\n"            neither (an oversized document; a body that could not be put in place)
// The count makes a report that was cut short (a helper that died while writing) no report.
// An error text is cut to this many bytes (at a character's start, with "…"), so that every report
// but a body fits in maxFetchReportBytes(0).
inline constexpr std::size_t maxFetchErrorBytes = 2048;
// The most a report may take: a body of up to `maxBodyBytes`, or a few KiB for any other report.
std::size_t maxFetchReportBytes(std::uint64_t maxBodyBytes);

QByteArray encodeFetchReport(const HttpBody& result);
QByteArray encodeFetchReport(const HttpDownload& result);

// The report read back; none when the text is not a report of that kind.
std::optional<HttpBody> decodeBodyReport(const std::string& report);
std::optional<HttpDownload> decodeDownloadReport(const std::string& report, const std::filesystem::path& destination);

}  // namespace selenar
