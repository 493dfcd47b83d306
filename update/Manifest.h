#pragma once

#include <QByteArray>
#include <QUrl>

#include <cstddef>
#include <optional>
#include <string>

namespace selenar {

// The update manifest: the version on offer, where its archive is, and its release notes.
struct Manifest {
  std::string version;               // as the document has it; compared only with isNewer
  QUrl url;                          // the zip archive, requested unchanged
  std::optional<std::string> notes;  // none when "notes" is missing or null

  friend bool operator==(const Manifest&, const Manifest&) = default;
};

// A manifest is a few hundred bytes; a body larger than this is not one.
inline constexpr std::size_t maxManifestBytes = std::size_t{1} << 20;

// Decodes a manifest document: a JSON object with a string "version", a string "url" that
// parses as a URL, and a "notes" that is missing, null or a string. Keys match exactly and
// case-sensitively; other keys are ignored. Anything else is unreadable: nullopt, no reason.
std::optional<Manifest> decodeManifest(const QByteArray& body);

}  // namespace selenar
