// Which language the texts come in: the environment as gettext reads it.
#include <gtest/gtest.h>

#include "platform/i18n/Translations.h"

namespace selenar {
namespace {

// One environment and the languages it should give. A null pointer stands for an unset variable;
// the cases treat "" the same way.
struct LanguageCase {
  const char* name;
  // The first of lcAll, lcMessages and lang that is not empty names the locale.
  const char* lcAll;
  const char* lcMessages;
  const char* lang;
  // A colon-separated list that goes before the locale's own languages, unless the locale is C or
  // POSIX.
  const char* language;
  // In order of preference; empty means the texts stay in English.
  std::vector<std::string> expected;
};

class MessageLanguages : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(MessageLanguages, FollowTheEnvironment) {
  const auto& c = GetParam();
  EXPECT_EQ(messageLanguages(c.lcAll, c.lcMessages, c.lang, c.language), c.expected);
}

// "pt_BR.UTF-8@euro" loses codeset and modifier and gives pt_BR, then pt. "pl:fr_FR" over a German
// LANG gives pl, fr_FR, fr, de_DE, de.
INSTANTIATE_TEST_SUITE_P(
    Cases, MessageLanguages,
    ::testing::Values(
        LanguageCase{"nothing_set_is_English", nullptr, nullptr, nullptr, nullptr, {}},
        LanguageCase{"LANG_with_codeset", nullptr, nullptr, "de_DE.UTF-8", nullptr, {"de_DE", "de"}},
        LanguageCase{"territory_kept_then_language", nullptr, nullptr, "pt_BR.UTF-8@euro", nullptr, {"pt_BR", "pt"}},
        LanguageCase{"LC_MESSAGES_before_LANG", nullptr, "fr_FR.UTF-8", "de_DE.UTF-8", nullptr, {"fr_FR", "fr"}},
        LanguageCase{"LC_ALL_before_all", "ja_JP.UTF-8", "fr_FR.UTF-8", "de_DE.UTF-8", nullptr, {"ja_JP", "ja"}},
        LanguageCase{"empty_values_are_unset", "", "", "nl_NL.UTF-8", "", {"nl_NL", "nl"}},
        LanguageCase{
            "LANGUAGE_list_first", nullptr, nullptr, "de_DE.UTF-8", "pl:fr_FR", {"pl", "fr_FR", "fr", "de_DE", "de"}},
        LanguageCase{"LANGUAGE_with_empty_entries", nullptr, nullptr, "de_DE.UTF-8", ":it::", {"it", "de_DE", "de"}},
        LanguageCase{"C_locale_ignores_LANGUAGE", nullptr, nullptr, "C.UTF-8", "de", {}},
        LanguageCase{"POSIX_in_LC_ALL_wins_over_LANG", "POSIX", nullptr, "de_DE.UTF-8", "de", {}},
        LanguageCase{"English_locale_stays_listed", nullptr, nullptr, "en_GB.UTF-8", nullptr, {"en_GB", "en"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace selenar
