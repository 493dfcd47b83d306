#include <unistd.h>

#include <cstdlib>

#include "platform/i18n/CompiledCatalogue.h"
#include "platform/i18n/MessageTranslation.h"

// The backend of MessageTranslation.h for programs without Qt: the compiled tables.

namespace selenar {

namespace {

const CompiledLanguage*& loadedLanguage() {
  static const CompiledLanguage* loaded = nullptr;
  return loaded;
}

}  // namespace

std::string loadUserTranslations() {
  loadedLanguage() = nullptr;
  const auto folder = translationsFolder();
  for (const std::string& language : messageLanguages(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
                                                      std::getenv("LANG"), std::getenv("LANGUAGE"))) {
    if (language == "en") break;
    // A language counts when the bundle carries its file too, so that both backends choose alike.
    const auto file = folder / ("selenar_" + language + ".qm");
    if (::access(file.c_str(), R_OK) != 0) continue;
    if (const CompiledLanguage* compiled = compiledLanguage(language)) {
      loadedLanguage() = compiled;
      return language;
    }
  }
  return "en";
}

bool translationsLoaded() { return loadedLanguage() != nullptr; }

std::string translateUtf8(const char* context, const char* source, const char* comment, int n) {
  if (const CompiledLanguage* language = loadedLanguage()) {
    const std::string_view text = compiledTranslation(*language, context, source, comment, n);
    if (!text.empty()) return std::string(text);
  }
  return source;
}

}  // namespace selenar
