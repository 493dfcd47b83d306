#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <QString>

namespace selenar {

// The languages to look for, best first, as gettext chooses them: the locale for messages is the
// first non-empty of LC_ALL, LC_MESSAGES and LANG; when it is "C" or "POSIX" (or none is set) the
// texts stay English and LANGUAGE is ignored; otherwise LANGUAGE's colon-separated list comes first,
// then that locale. Each name loses its codeset and modifier and is followed by its bare language
// ("pt_BR.UTF-8" gives "pt_BR", "pt").
std::vector<std::string> messageLanguages(const char* lcAll, const char* lcMessages, const char* lang,
                                          const char* language);

// The folder of the compiled translations: Contents/Resources/translations in a bundle, else
// "translations" beside the executable (a build tree).
std::filesystem::path translationsFolder();

// Loads the first of `languages` that has selenar_<language>.qm in `folder` for the whole process
// (and for QCoreApplication::translate, when the application object exists), and returns its name; English ("en", nothing loaded) when none has one. An English name in the
// list stops the search, so "en:de" stays English.
std::string loadTranslations(const std::vector<std::string>& languages, const std::filesystem::path& folder);

// True while a language other than English is loaded.
bool translationsLoaded();

// loadTranslations for this process's environment and executable.
std::string loadUserTranslations();

// The loaded language's text for `source` in `context` (with translator comment `comment` and,
// for a text with plural forms, the number n that chooses the form); the source itself when the
// language has none. lupdate reads these calls like QCoreApplication::translate.
QString translate(const char* context, const char* source, const char* comment = nullptr, int n = -1);

// The same as UTF-8.
std::string translateUtf8(const char* context, const char* source, const char* comment = nullptr, int n = -1);

}  // namespace selenar
