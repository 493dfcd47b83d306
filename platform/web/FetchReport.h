#pragma once

#include <QByteArray>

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
QByteArray encodeFetchReport(const HttpBody& result);
QByteArray encodeFetchReport(const HttpDownload& result);

// The report read back; none when the text is not a report of that kind.
std::optional<HttpBody> decodeBodyReport(const std::string& report);
std::optional<HttpDownload> decodeDownloadReport(const std::string& report, const std::filesystem::path& destination);

}  // namespace selenar
