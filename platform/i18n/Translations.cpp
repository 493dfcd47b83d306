#include "platform/i18n/Translations.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QTranslator>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace selenar {

namespace {

// A translator over the bytes of one .qm file, which must live as long as it does.
struct LoadedTranslation {
  QByteArray bytes;
  QTranslator translator;
};

// Set once at start, read by every translate() after.
std::unique_ptr<LoadedTranslation>& loadedTranslator() {
  static std::unique_ptr<LoadedTranslation> loaded;
  return loaded;
}

bool isEnglishOnly(std::string_view name) {
  const auto base = name.substr(0, name.find_first_of(".@"));
  return base.empty() || base == "C" || base == "POSIX";
}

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
  if (error) return {};
  const auto folder = executable.parent_path();
  if (folder.filename() == "Linux" && folder.parent_path().filename() == "Contents") {
    return folder.parent_path() / "Resources" / "translations";
  }
  return folder / "translations";
}

std::string loadTranslations(const std::vector<std::string>& languages, const std::filesystem::path& folder) {
  // The application (when there is one) asks the same translator, so that texts the update and
  // install layers take from QCoreApplication::translate come in the same language.
  if (loadedTranslator() && QCoreApplication::instance()) QCoreApplication::removeTranslator(&loadedTranslator()->translator);
  loadedTranslator().reset();
  for (const std::string& language : languages) {
    if (language == "en") break;
    // Read here rather than by QTranslator::load(file), which would also try shortened names
    // ("selenar_fr_FR" -> "selenar_fr" -> "selenar") and so load another language than asked for.
    QFile file(QString::fromStdString((folder / ("selenar_" + language + ".qm")).string()));
    if (!file.open(QIODevice::ReadOnly)) continue;
    auto loaded = std::make_unique<LoadedTranslation>();
    loaded->bytes = file.readAll();
    if (loaded->translator.load(reinterpret_cast<const uchar*>(loaded->bytes.constData()),
                                static_cast<int>(loaded->bytes.size()))) {
      loadedTranslator() = std::move(loaded);
      if (QCoreApplication::instance()) QCoreApplication::installTranslator(&loadedTranslator()->translator);
      return language;
    }
  }
  return "en";
}

bool translationsLoaded() { return loadedTranslator() != nullptr; }

std::string loadUserTranslations() {
  return loadTranslations(messageLanguages(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"),
                                           std::getenv("LANGUAGE")),
                          translationsFolder());
}

QString translate(const char* context, const char* source, const char* comment, int n) {
  if (const auto& loaded = loadedTranslator()) {
    QString text = loaded->translator.translate(context, source, comment, n);
    if (!text.isEmpty()) return text;
  }
  return QString::fromUtf8(source);
}

std::string translateUtf8(const char* context, const char* source, const char* comment, int n) {
  return translate(context, source, comment, n).toStdString();
}

}  // namespace selenar
