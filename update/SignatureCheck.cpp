/*
 * Decides whether an unpacked update bundle may be accepted, by running a signing tool over it
 * twice. The first run must exit with status 0; the second prints the signing details, and its
 * standard error is searched for the expected team. Both refusals are thrown, so a normal return
 * is the only sign of acceptance.
 */
#include "update/SignatureCheck.h"

#include <QCoreApplication>

#include <QByteArray>
#include <QStringDecoder>

#include <string>

#include "update/ToolRunner.h"
#include "update/UpdateError.h"

namespace selenar {

namespace {

// The details as text; bytes that are not UTF-8 count as no text at all.
std::string decodeDetails(const std::string& bytes) {
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString text = decoder(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
  // Undecodable bytes empty the text, which makes detailsNameTeam return false and verify refuse
  // the bundle.
  if (decoder.hasError()) return {};
  return text.toStdString();
}

}  // namespace

std::filesystem::path codesignToolOf(const std::filesystem::path& bundle) {
  return bundle / "Contents" / "Linux" / "selenar-codesign";
}

bool detailsNameTeam(std::string_view details, std::string_view team) {
  const std::string marker = "TeamIdentifier=" + std::string(team);
  while (!details.empty()) {
    const auto end = details.find('\n');
    // The whole line must equal the marker: with team AB12, TeamIdentifier=AB123 fails. Without a
    // final newline, end is npos and substr takes the rest as the last line.
    if (details.substr(0, end) == marker) return true;
    if (end == std::string_view::npos) break;
    details.remove_prefix(end + 1);
  }
  return false;
}

void verify(Processes& processes, const std::filesystem::path& bundle, const std::filesystem::path& codesignTool,
            std::string_view team) {
  const std::string invalid =
      QCoreApplication::translate("Update", "The update's code signature is invalid.").toStdString();
  run(processes, codesignTool, {"--verify", "--deep", "--strict", bundle.string()}, invalid);
  // The exit status of the details run does not matter: only what it says about the team.
  const auto details = runTool(processes, codesignTool, {"-dv", bundle.string()}, ChildStream::inherit,
                               ChildStream::capture, invalid);
  if (!detailsNameTeam(decodeDetails(details.error), team))
    throw UpdateError(QCoreApplication::translate("Update", "The update was not signed by %1.")
                          .arg(QStringLiteral("Quarrytide"))
                          .toStdString());
}

}  // namespace selenar
