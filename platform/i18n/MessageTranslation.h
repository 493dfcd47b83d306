#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The user's language for messages, without Qt types. Two backends give the same answers and are
// chosen when a program is linked: selenar_platform_i18n reads the bundle's .qm files with
// QTranslator (Translations.h adds its Qt calls); selenar_platform_i18n_compiled carries the
// same translations compiled in from those files, for programs that link no Qt library.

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

// The first of messageLanguages (this process's environment) that has selenar_<language>.qm in
// translationsFolder() becomes the language of every translateUtf8 after; returns its name, or
// "en" (nothing loaded) when none has one. An English name in the list stops the search, so
// "en:de" stays English.
std::string loadUserTranslations();

// True while a language other than English is loaded.
bool translationsLoaded();

// The loaded language's text for `source` in `context` (with disambiguation `comment` and, for a
// text with plural forms, the number n that chooses the form), as UTF-8; the source itself when
// the language has none. lupdate reads these calls like QCoreApplication::translate.
std::string translateUtf8(const char* context, const char* source, const char* comment = nullptr, int n = -1);

}  // namespace selenar
