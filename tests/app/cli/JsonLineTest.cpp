// The JSON line without Qt against what QJsonDocument writes for the same object, byte for byte.
#include "app/JsonLine.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <string>

namespace selenar {
namespace {

// The expected side of each comparison: Qt's compact form has no spaces or line breaks, so a stray
// byte on either side fails the test.
std::string qtCompact(const QJsonObject& object) {
  return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

// Passes the size explicitly so a NUL inside the text does not end it. Bytes that are not UTF-8
// already become U+FFFD here, before Qt writes any JSON.
QString qt(const std::string& utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

TEST(JsonLine, EscapesEveryStringAsQtDoes) {
  std::string everyControl;
  // Starts at 1 because NUL has its own case below, built with an explicit length of 12: from the
  // bare literal the string would end after "nul ".
  for (char c = 1; c < 0x20; ++c) everyControl += c;
  const std::string cases[] = {
      "",
      "plain ASCII text, with / and ' and ~ and DEL \x7F",
      "quote \" backslash \\ both \\\"",
      everyControl,
      std::string("nul \0 inside", 12),
      "\b\f\n\r\t",
      "🌕 Full Moon — 100 % illuminated",               // four-byte UTF-8, dash, narrow no-break space
      "Księżyc · 月齢 · Lua Cheia · Vollmond · 🌑🌒🌓🌔",  // Latin-2, CJK, more symbols
      "\u2028 line and paragraph \u2029 separators, BOM \uFEFF, U+FFFF \uFFFF",
      "tab\tend",
  };
  for (const std::string& text : cases) {
    const QJsonObject object{{"text", qt(text)}};
    EXPECT_EQ(compactJsonObject({{"text", text}}), qtCompact(object)) << text;
  }
}

TEST(JsonLine, ReplacesWhatIsNotUtf8AsQtDoes) {
  // Sequences cut short, stray continuation bytes, an overlong slash (C0 AF), a surrogate (ED A0
  // 80), and a value past U+10FFFF (F4 90 80 80). The number of replacement characters for each
  // must match too, not just their presence.
  const std::string cases[] = {
      "\xC3",     "a\xFFz",    "\xED\xA0\x80",          "\xF4\x90\x80\x80", "\xC0\xAF",
      "\xE2\x82", "\xE2\x82z", "\xF0\x9F\x8Cx\xF0\x9F", "\x80\x80",         "\xF8\x88\x80\x80\x80"};
  for (const std::string& text : cases) {
    EXPECT_EQ(compactJsonObject({{"k", text}}), qtCompact(QJsonObject{{"k", qt(text)}}))
        << ::testing::PrintToString(text);
  }
}

TEST(JsonLine, OrdersKeysAndWritesNumbersAsQtDoes) {
  // Keys are inserted unsorted, but QJsonObject holds them in order: Zeta, _, a, alt, class and so
  // on, since 'Z' (0x5A) < '_' (0x5F) < 'a' (0x61).
  const QJsonObject object{
      {"text", "🌕"}, {"tooltip", "t"}, {"class", "fullMoon"}, {"alt", "Full Moon"}, {"percentage", 100},
      {"Zeta", 0},   {"_", -7},        {"a", 2147483647}};
  EXPECT_EQ(compactJsonObject({{"text", std::string("🌕")},
                               {"tooltip", std::string("t")},
                               {"class", std::string("fullMoon")},
                               {"alt", std::string("Full Moon")},
                               {"percentage", 100LL},
                               {"Zeta", 0LL},
                               {"_", -7LL},
                               {"a", 2147483647LL}}),
            qtCompact(object));
  EXPECT_EQ(compactJsonObject({}), qtCompact(QJsonObject{}));
  // A repeated key: the last value, as QJsonObject's insert keeps it.
  EXPECT_EQ(compactJsonObject({{"a", 1LL}, {"b", 2LL}, {"a", 3LL}}),
            qtCompact(QJsonObject{{"a", 1}, {"b", 2}, {"a", 3}}));
}

}  // namespace
}  // namespace selenar
