/*
 * Runs decodeManifest over a table of JSON bodies and checks which ones it accepts. Each row pairs
 * a body with the manifest it must yield, or with nullopt; one parameterised test compares
 * presence first and then the fields. A separate test pads a valid body with spaces, so that
 * length alone decides the result there.
 */
#include "update/Manifest.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace selenar {
namespace {

struct DecodeCase {
  std::string name;
  QByteArray body;
  std::optional<Manifest> expected;  // nullopt: unreadable
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of DecodeCase.
// Without it a failure would print the row as raw bytes.
void PrintTo(const DecodeCase& c, std::ostream* out) { *out << c.name; }

// Notes of nullopt stand for a missing key and for a JSON null alike; an empty string is a
// different result.
Manifest manifest(std::string version, const char* url, std::optional<std::string> notes = std::nullopt) {
  return Manifest{std::move(version), QUrl(QString::fromUtf8(url)), std::move(notes)};
}

class DecodeManifest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeManifest, DecodesExactlyTheDocumentsOfTheFormat) {
  const auto& c = GetParam();
  const auto decoded = decodeManifest(c.body);
  // ASSERT stops here on a mismatch, so the block below never dereferences an empty expected. When
  // both are empty the row has passed.
  ASSERT_EQ(decoded.has_value(), c.expected.has_value());
  if (decoded) {
    EXPECT_EQ(decoded->version, c.expected->version);
    EXPECT_EQ(decoded->url, c.expected->url);
    EXPECT_EQ(decoded->notes, c.expected->notes);
  }
}

constexpr const char* zip = "https://example.org/Selenar-1.3.zip";

// The address only has to parse: file:relative/Selenar.zip is decoded, while a space in the path
// or an unclosed [ in the host is not. The version is neither trimmed nor checked, so an empty one
// comes back unchanged. Keys are case-sensitive, and a notes key must hold a string or null.
INSTANTIATE_TEST_SUITE_P(
    Documents, DecodeManifest,
    ::testing::Values(
        DecodeCase{"all three keys",
                   R"({"version":"1.3","url":"https://example.org/Selenar-1.3.zip","notes":"Faster."})",
                   manifest("1.3", zip, "Faster.")},
        DecodeCase{"a fourth key is ignored",
                   R"({"version":"1.3","url":"https://example.org/Selenar-1.3.zip","size":1234,"extra":{"a":[1]}})",
                   manifest("1.3", zip)},
        DecodeCase{"notes missing", R"({"version":"1.3","url":"https://example.org/Selenar-1.3.zip"})",
                   manifest("1.3", zip)},
        DecodeCase{"notes null", R"({"version":"1.3","url":"https://example.org/Selenar-1.3.zip","notes":null})",
                   manifest("1.3", zip)},
        DecodeCase{"empty notes are kept",
                   R"({"version":"1.3","url":"https://example.org/Selenar-1.3.zip","notes":""})",
                   manifest("1.3", zip, "")},
        DecodeCase{"notes verbatim",
                   "{\"version\":\"1.3\",\"url\":\"https://example.org/Selenar-1.3.zip\",\"notes\":\"  "
                   "\\u00c9t\\u00e9\\n- fixes \"}",
                   manifest("1.3", zip, "  \xc3\x89t\xc3\xa9\n- fixes ")},
        DecodeCase{"version taken as is", R"({"version":" 2.0-beta ","url":"https://example.org/Selenar-1.3.zip"})",
                   manifest(" 2.0-beta ", zip)},
        DecodeCase{"empty version accepted", R"({"version":"","url":"https://example.org/Selenar-1.3.zip"})",
                   manifest("", zip)},
        DecodeCase{"any scheme and a relative url parse", R"({"version":"1","url":"file:relative/Selenar.zip"})",
                   manifest("1", "file:relative/Selenar.zip")},
        DecodeCase{"whitespace around the object",
                   " \n{\"version\":\"1\",\"url\":\"https://example.org/Selenar-1.3.zip\"}\n ", manifest("1", zip)},
        DecodeCase{"version as a number", R"({"version":1.3,"url":"https://example.org/Selenar-1.3.zip"})",
                   std::nullopt},
        DecodeCase{"version null", R"({"version":null,"url":"https://example.org/Selenar-1.3.zip"})", std::nullopt},
        DecodeCase{"version missing", R"({"url":"https://example.org/Selenar-1.3.zip"})", std::nullopt},
        DecodeCase{"Version with a capital V", R"({"Version":"1.3","url":"https://example.org/Selenar-1.3.zip"})",
                   std::nullopt},
        DecodeCase{"URL in capitals", R"({"version":"1.3","URL":"https://example.org/Selenar-1.3.zip"})", std::nullopt},
        DecodeCase{"url missing", R"({"version":"1.3"})", std::nullopt},
        DecodeCase{"url as an object", R"({"version":"1.3","url":{"href":"https://example.org/"}})", std::nullopt},
        DecodeCase{"url with a space", R"({"version":"1.3","url":"https://example.org/Selenar 1.3.zip"})",
                   std::nullopt},
        DecodeCase{"url with a broken host", R"({"version":"1.3","url":"https://[::1/Selenar.zip"})", std::nullopt},
        DecodeCase{"url empty", R"({"version":"1.3","url":""})", std::nullopt},
        DecodeCase{"notes as a number", R"({"version":"1.3","url":"https://example.org/Selenar-1.3.zip","notes":7})",
                   std::nullopt},
        DecodeCase{"notes as a list", R"({"version":"1.3","url":"https://example.org/Selenar-1.3.zip","notes":["a"]})",
                   std::nullopt},
        DecodeCase{"empty body", "", std::nullopt},
        DecodeCase{"a JSON array", R"([{"version":"1.3","url":"https://example.org/Selenar-1.3.zip"}])", std::nullopt},
        DecodeCase{"a JSON string", R"("1.3")", std::nullopt},
        DecodeCase{"an HTML page", "<!DOCTYPE html><html><body><h1>Not Found</h1></body></html>", std::nullopt},
        DecodeCase{"cut off", R"({"version":"1.3","url":"https://example.org/Sel)", std::nullopt},
        DecodeCase{"trailing garbage", R"({"version":"1.3","url":"https://example.org/Selenar-1.3.zip"} x)",
                   std::nullopt}),
    [](const auto& info) {
      // gtest takes only letters, digits and underscores here, so "notes as a list" becomes
      // notes_as_a_list. Names that differ just in punctuation would collide. The cast is needed
      // because isalnum is undefined for negative char values.
      std::string name;
      for (char c : info.param.name) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

// The document is 61 bytes long, so n bytes need n - 61 appended spaces, and size must not be
// below 61. JSON allows whitespace after the object, which keeps the body valid.
QByteArray paddedTo(std::size_t size) {
  QByteArray body = R"({"version":"1.3","url":"https://example.org/Selenar-1.3.zip"})";
  body.append(QByteArray(static_cast<qsizetype>(size) - body.size(), ' '));
  return body;
}

// The limit is inclusive: a body of exactly maxManifestBytes decodes, and one more space makes it
// fail.
TEST(DecodeManifestSize, AcceptsOneMebibyteAndNotOneByteMore) {
  EXPECT_TRUE(decodeManifest(paddedTo(maxManifestBytes)).has_value());
  EXPECT_FALSE(decodeManifest(paddedTo(maxManifestBytes + 1)).has_value());
}

}  // namespace
}  // namespace selenar
