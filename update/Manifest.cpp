/*
 * Passes a downloaded body through tests of size, JSON shape, field types and URL syntax, giving
 * up at the first mismatch, so a caller gets either a fully checked Manifest or nothing.
 */
#include "update/Manifest.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

namespace selenar {

std::optional<Manifest> decodeManifest(const QByteArray& body) {
  // Tested before parsing, so an oversized body costs no JSON work; exactly 1048576 bytes still
  // passes.
  if (static_cast<std::size_t>(body.size()) > maxManifestBytes) return std::nullopt;
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(body, &error);
  if (error.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
  const QJsonObject object = document.object();

  const QJsonValue version = object.value(QLatin1String("version"));
  const QJsonValue url = object.value(QLatin1String("url"));
  const QJsonValue notes = object.value(QLatin1String("notes"));
  if (!version.isString() || !url.isString()) return std::nullopt;
  if (!notes.isUndefined() && !notes.isNull() && !notes.isString()) return std::nullopt;

  Manifest manifest;
  manifest.version = version.toString().toStdString();
  // StrictMode keeps QUrl from repairing malformed text, which then fails isValid below.
  manifest.url = QUrl(url.toString(), QUrl::StrictMode);
  if (!manifest.url.isValid()) return std::nullopt;
  if (notes.isString()) manifest.notes = notes.toString().toStdString();
  return manifest;
}

}  // namespace selenar
