// Every shipped language, as the program loads it: each text of the code translated, with its
// placeholders, ellipses and line breaks; and the menu, the tooltip and --print in that language,
// from the real program.
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <memory>

#include <unicode/timezone.h>

#include "moon/RefreshTexts.h"
#include "platform/i18n/CompiledCatalogue.h"
#include "platform/i18n/TranslatedWording.h"
#include "platform/i18n/Translations.h"
#include "platform/time/UserLocale.h"

namespace selenar {
namespace {

namespace fs = std::filesystem;

struct Language {
  const char* code;   // the .qm's name: selenar_<code>.qm
  const char* posix;  // a LANG that chooses it
};

// The parameters of the ShippedLanguage tests. A code may carry a territory, as pt_BR does; the
// others are the bare language.
const Language shipped[] = {{"de", "de_DE.UTF-8"}, {"fr", "fr_FR.UTF-8"},    {"es", "es_ES.UTF-8"},
                            {"it", "it_IT.UTF-8"}, {"pt_BR", "pt_BR.UTF-8"}, {"nl", "nl_NL.UTF-8"},
                            {"pl", "pl_PL.UTF-8"}, {"ja", "ja_JP.UTF-8"}};

// One message of the code, as lupdate wrote it into the .ts files.
struct Message {
  QString context;
  QString source;
  bool plural = false;
};

// Walks the file as a flat stream of start tags and lets the latest context name apply to the
// messages that follow it. A file that cannot be opened throws, so it is not mistaken for one
// without messages.
std::vector<Message> messagesOf(const QString& tsFile) {
  QFile file(tsFile);
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + tsFile.toStdString());
  QXmlStreamReader xml(&file);
  std::vector<Message> messages;
  QString context;
  while (!xml.atEnd()) {
    // False at an end tag too, not just at the end of the file, so the loop goes on until atEnd().
    if (!xml.readNextStartElement()) continue;
    if (xml.name() == u"name") {
      context = xml.readElementText();
    } else if (xml.name() == u"message") {
      // Stored with an empty source, which the <source> element inside the message fills in later.
      messages.push_back({context, {}, xml.attributes().value("numerus") == u"yes"});
    } else if (xml.name() == u"source" && !messages.empty()) {
      messages.back().source = xml.readElementText();
    }
  }
  return messages;
}

// Finds %n, %1 to %99 and forms such as %L1. Sorting lets a translation reorder them: "%2 of %1"
// and "%1: %2" both give %1, %2. Repeats are kept, so a placeholder used twice must appear twice
// in the translation.
QStringList placeholdersOf(const QString& text) {
  QStringList found;
  auto matches = QRegularExpression(QStringLiteral("%(?:n|L?[1-9][0-9]?)")).globalMatch(text);
  while (matches.hasNext()) found << matches.next().captured();
  found.sort();
  return found;
}

QString qmFile(const Language& language) {
  return QStringLiteral(SELENAR_TRANSLATIONS_FOLDER "/selenar_%1.qm").arg(QLatin1String(language.code));
}

class ShippedLanguage : public ::testing::TestWithParam<Language> {
 protected:
  // loadTranslations() changes what translate() answers in the whole process, so each test ends by
  // calling it with no languages.
  void TearDown() override { loadTranslations({}, {}); }
};

TEST_P(ShippedLanguage, TranslatesEveryTextOfTheCode) {
  // The German file serves as the list of source texts for all languages; its translations are not
  // read here.
  const auto messages = messagesOf(QStringLiteral(SELENAR_I18N_FOLDER "/selenar_de.ts"));
  // With an empty list the loop below would check nothing and still pass.
  ASSERT_GT(messages.size(), 60u) << "lupdate found the texts";
  QTranslator translator;
  ASSERT_TRUE(translator.load(qmFile(GetParam())));
  for (const auto& message : messages) {
    const QByteArray context = message.context.toUtf8();
    const QByteArray source = message.source.toUtf8();
    // Plural texts for each form a language has: 0, 1, 2, 5, 22 cover every rule shipped.
    for (const int n : message.plural ? std::vector<int>{0, 1, 2, 5, 22} : std::vector<int>{-1}) {
      // QTranslator leaves %n in the text; filling in the number is done elsewhere in Qt. That is
      // why the placeholders can be compared. An n of -1 asks for a text without plural forms.
      const QString translated = translator.translate(context.constData(), source.constData(), nullptr, n);
      SCOPED_TRACE(message.context.toStdString() + ": " + message.source.toStdString() + " n=" + std::to_string(n));
      // Stops here, since the checks below mean nothing for an empty text.
      ASSERT_FALSE(translated.isEmpty()) << "untranslated";
      EXPECT_EQ(placeholdersOf(translated), placeholdersOf(message.source));
      EXPECT_EQ(translated.count(QChar(0x2026)), message.source.count(QChar(0x2026)));
      EXPECT_EQ(translated.count(QLatin1Char('\n')), message.source.count(QLatin1Char('\n')));
      if (message.source.contains(QLatin1String("Selenar"))) {
        EXPECT_TRUE(translated.contains(QLatin1String("Selenar")));
      }
    }
  }
}

// What the program prints for LANG=posix at `at`: each line computed here from the same
// translations, locale and zone.
std::vector<std::string> expectedLines(const Language& language, Instant at) {
  // EXPECT and not ASSERT, because ASSERT can only be used in functions that return void.
  EXPECT_EQ(loadTranslations({language.code}, SELENAR_TRANSLATIONS_FOLDER), language.code);
  const icu::Locale locale = icuLocaleForPosixName(language.posix);
  // The same zone the child process gets through TZ in printed().
  std::unique_ptr<icu::TimeZone> utc(icu::TimeZone::createTimeZone("UTC"));
  const auto texts = composeRefreshTexts(at, {}, locale, *utc, translatedWording(locale));
  loadTranslations({}, {});
  return informationLines(texts);
}

// Runs the program with just the variables listed here, so an LC_ALL or LANGUAGE of the calling
// shell cannot change the result. HOME and the settings folder point into the temporary folder,
// away from the user's own.
QStringList printed(const QString& executable, const char* lang, const QTemporaryDir& home) {
  QProcess process;
  QProcessEnvironment environment;
  environment.insert("PATH", qEnvironmentVariable("PATH", "/usr/bin:/bin"));
  environment.insert("HOME", home.path());
  environment.insert("XDG_CONFIG_HOME", home.path() + "/.config");
  environment.insert("TZ", "UTC");
  environment.insert("LANG", QString::fromLatin1(lang));
  process.setProcessEnvironment(environment);
  // The same instant as fromUnixTime(1701000000.0) in the tests that compare these lines.
  process.start(executable, {"--print", "--at", "2023-11-26T12:00:00Z"});
  // waitForFinished() also returns false when the program could not start. The empty list returned
  // then fails the caller's check of the line count.
  if (!process.waitForFinished(30000) || process.exitCode() != 0) {
    ADD_FAILURE() << "--print failed: " << process.readAllStandardError().toStdString();
    return {};
  }
  // Drops the empty piece after the last line break, which would otherwise count as a line.
  return QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

// The tables selenar-cli translates from answer as QTranslator does over the .qm file, for every
// text, every plural number the tables store and numbers beyond them, with and without a comment.
TEST_P(ShippedLanguage, CompiledTablesAnswerAsTheQmFile) {
  const Language& language = GetParam();
  QTranslator translator;
  ASSERT_TRUE(translator.load(qmFile(language)));
  const CompiledLanguage* compiled = compiledLanguage(language.code);
  ASSERT_NE(compiled, nullptr);
  // Negative and very large numbers, and values around 1000, beyond the run from zero added next.
  std::vector<int> numbers{INT_MIN, -1000, -1, 250, 999, 1000, 1001, 12345, 1'000'000, INT_MAX};
  // The first half of this run lies within compiledPluralRange, the second half past it.
  for (int n = 0; n < 2 * compiledPluralRange; ++n) numbers.push_back(n);
  auto messages = messagesOf(QStringLiteral(SELENAR_I18N_FOLDER "/selenar_de.ts"));
  // Two lookups that should find nothing, one with an unknown text and one with an unknown
  // context: both sides must agree on a miss as well.
  messages.push_back({"Menu", "A text the code does not have", false});
  messages.push_back({"NoSuchContext", "Settings", false});
  for (const Message& message : messages) {
    const QByteArray context = message.context.toUtf8();
    const QByteArray source = message.source.toUtf8();
    for (const char* comment : {static_cast<const char*>(nullptr), "", "a comment no text has"}) {
      for (const int n : numbers) {
        // A miss is a null QString, which becomes an empty string here and compares equal to an
        // empty view.
        const QByteArray expected = translator.translate(context.constData(), source.constData(), comment, n).toUtf8();
        // The strings passed in are gone after this statement, so the view may not point into
        // them.
        const std::string_view actual = compiledTranslation(*compiled, context.toStdString(), source.toStdString(),
                                                            comment, n);
        ASSERT_EQ(actual, expected.toStdString()) << message.source.toStdString() << " n=" << n;
      }
    }
  }
  // A code without tables gives null, which callers have to check before looking anything up.
  EXPECT_EQ(compiledLanguage("xx"), nullptr);
}

TEST_P(ShippedLanguage, PrintsItsLinesFromTheBundle) {
  const QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  // 21 h before the full moon of 2023-11-27 09:16 UTC: the event line shows too.
  const Instant at = fromUnixTime(1701000000.0);
  const auto expected = expectedLines(GetParam(), at);
  std::vector<std::string> english;
  {
    std::unique_ptr<icu::TimeZone> utc(icu::TimeZone::createTimeZone("UTC"));
    // The same instant, locale and zone, but without the translated wording: what remains is the
    // English text with this locale's formats.
    english = informationLines(composeRefreshTexts(at, {}, icuLocaleForPosixName(GetParam().posix), *utc));
  }
  // Checked before the program runs, so a change in the number of lines shows up apart from a
  // difference in its output.
  ASSERT_EQ(expected.size(), 6u) << "the event line shows at this instant";
  const QStringList lines = printed(QStringLiteral(SELENAR_BUNDLE_EXECUTABLE), GetParam().posix, home);
  ASSERT_EQ(lines.size(), static_cast<qsizetype>(expected.size()));
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(lines[static_cast<qsizetype>(i)].toStdString(), expected[i]);
    // Guards against a text that was left in English: expected and printed lines would then agree
    // with each other.
    EXPECT_NE(expected[i], english[i]) << "line " << i << " is the same in English";
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedLanguage, ::testing::ValuesIn(shipped),
                         [](const auto& info) { return std::string(info.param.code); });

// None of these locales has a shipped language: C and en_US are English already, and Swedish has
// no translation. The locale still goes into the expected texts, so its formats may differ while
// the words stay English.
TEST(EnglishTexts, StayAsTheyWereWhateverTheLocale) {
  const QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  const Instant at = fromUnixTime(1701000000.0);
  std::unique_ptr<icu::TimeZone> utc(icu::TimeZone::createTimeZone("UTC"));
  for (const char* lang : {"C.UTF-8", "en_US.UTF-8", "sv_SE.UTF-8"}) {
    SCOPED_TRACE(lang);
    const auto english = informationLines(composeRefreshTexts(at, {}, icuLocaleForPosixName(lang), *utc));
    const QStringList lines = printed(QStringLiteral(SELENAR_BUNDLE_EXECUTABLE), lang, home);
    ASSERT_EQ(lines.size(), static_cast<qsizetype>(english.size()));
    for (std::size_t i = 0; i < english.size(); ++i)
      EXPECT_EQ(lines[static_cast<qsizetype>(i)].toStdString(), english[i]);
  }
}

// sv_SE and sv are not shipped and fr_FR has no file of its own, so fr is taken and de is not
// reached.
TEST(LoadTranslations, TakesTheFirstShippedLanguageOfTheList) {
  EXPECT_EQ(loadTranslations({"sv_SE", "sv", "fr_FR", "fr", "de"}, SELENAR_TRANSLATIONS_FOLDER), "fr");
  EXPECT_TRUE(translationsLoaded());
  EXPECT_EQ(translate("Menu", "Quit Selenar").toStdString(), "Quitter Selenar");
  // "en" ends the search before de although it has no file: the source texts are English. The
  // French loaded above is gone afterwards.
  EXPECT_EQ(loadTranslations({"en", "de"}, SELENAR_TRANSLATIONS_FOLDER), "en");
  EXPECT_FALSE(translationsLoaded());
  EXPECT_EQ(translate("Menu", "Quit Selenar").toStdString(), "Quit Selenar");
  // A folder without the files is no error; the answer is English.
  EXPECT_EQ(loadTranslations({"de"}, "/nonexistent"), "en");
}

}  // namespace
}  // namespace selenar
