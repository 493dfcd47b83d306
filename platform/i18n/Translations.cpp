#include "platform/i18n/Translations.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QTranslator>

#include <cstdlib>
#include <memory>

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

}  // namespace

std::string loadTranslations(const std::vector<std::string>& languages, const std::filesystem::path& folder) {
  // The application (when there is one) asks the same translator, so that texts the update and
  // install layers take from QCoreApplication::translate come in the same language.
  if (loadedTranslator() && QCoreApplication::instance())
    QCoreApplication::removeTranslator(&loadedTranslator()->translator);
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
  return loadTranslations(
      messageLanguages(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"), std::getenv("LANGUAGE")),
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
