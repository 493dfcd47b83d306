/*
 * Turns locale settings into an ordered list of language names without duplicates, and derives the
 * translations folder from the running executable's path. Position in the list is preference, so
 * callers try the names from the front. The settings come in as arguments; nothing here reads the
 * environment or keeps state.
 */
#include "platform/i18n/MessageTranslation.h"

#include <string_view>

namespace selenar {

namespace {

bool isEnglishOnly(std::string_view name) {
  const auto base = name.substr(0, name.find_first_of(".@"));
  return base.empty() || base == "C" || base == "POSIX";
}

// Adds the entry's name, then its bare language, skipping names already listed so that the earlier
// position wins: LANGUAGE "de:pt_BR" with locale "pt_BR.UTF-8" gives de, pt_BR, pt. Empty fields,
// as in "de::fr", add nothing.
void appendWithLanguage(std::vector<std::string>& out, std::string_view entry) {
  const std::string name(entry.substr(0, entry.find_first_of(".@")));
  if (name.empty()) return;
  const auto push = [&out](const std::string& candidate) {
    for (const auto& known : out) {
      if (known == candidate) return;
    }
    out.push_back(candidate);
  };
  push(name);
  if (const auto underscore = name.find('_'); underscore != std::string::npos) push(name.substr(0, underscore));
}

std::string_view nonEmpty(const char* value) { return value ? std::string_view(value) : std::string_view(); }

}  // namespace

std::vector<std::string> messageLanguages(const char* lcAll, const char* lcMessages, const char* lang,
                                          const char* language) {
  std::string_view locale = nonEmpty(lcAll);
  if (locale.empty()) locale = nonEmpty(lcMessages);
  if (locale.empty()) locale = nonEmpty(lang);
  std::vector<std::string> languages;
  if (isEnglishOnly(locale)) return languages;
  std::string_view list = nonEmpty(language);
  while (!list.empty()) {
    const auto colon = list.find(':');
    appendWithLanguage(languages, list.substr(0, colon));
    list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
  }
  appendWithLanguage(languages, locale);
  return languages;
}

std::filesystem::path translationsFolder() {
  std::error_code error;
  const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
  // An empty path, not an exception, reports failure; a file name appended to it is then relative
  // to the working directory.
  if (error) return {};
  const auto folder = executable.parent_path();
  if (folder.filename() == "Linux" && folder.parent_path().filename() == "Contents") {
    return folder.parent_path() / "Resources" / "translations";
  }
  return folder / "translations";
}

}  // namespace selenar
