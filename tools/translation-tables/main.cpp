// selenar-translation-tables OUTPUT.cpp LANGUAGE FILE.ts FILE.qm [LANGUAGE FILE.ts FILE.qm ...]
//
// Writes the translations of every message of the .ts files, as QTranslator answers them over the
// built .qm files, as C++ tables (platform/i18n/CompiledCatalogue.h) for programs that link no Qt.
// Plural forms are asked for n = -1 and 0 to 199; every larger n is checked to take the form of
// 100 + n % 100, and the tool fails where one does not. Runs at build time only.
#include <QCoreApplication>
#include <QFile>
#include <QList>
#include <QSaveFile>
#include <QString>
#include <QTranslator>
#include <QXmlStreamReader>

#include <climits>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int pluralRange = 200;  // compiledPluralRange

struct SourceMessage {
  QString context;
  QString source;
  QString comment;
  bool numerus = false;
};

[[noreturn]] void fail(const QString& why) {
  std::fprintf(stderr, "selenar-translation-tables: %s\n", qPrintable(why));
  std::exit(1);
}

std::vector<SourceMessage> readMessages(const QString& tsFile) {
  QFile file(tsFile);
  if (!file.open(QIODevice::ReadOnly)) fail("cannot read " + tsFile);
  QXmlStreamReader xml(&file);
  std::vector<SourceMessage> messages;
  QString context;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == u"context") {
      context.clear();
    } else if (xml.name() == u"name") {
      context = xml.readElementText();
    } else if (xml.name() == u"message") {
      SourceMessage message{context, {}, {}, xml.attributes().value("numerus") == u"yes"};
      while (!(xml.readNext() == QXmlStreamReader::EndElement && xml.name() == u"message") && !xml.atEnd()) {
        if (!xml.isStartElement()) continue;
        if (xml.name() == u"source")
          message.source = xml.readElementText();
        else if (xml.name() == u"comment")
          message.comment = xml.readElementText();
        else
          xml.skipCurrentElement();
      }
      messages.push_back(message);
    }
  }
  if (xml.hasError()) fail(tsFile + ": " + xml.errorString());
  return messages;
}

// A C++ string literal of the UTF-8 bytes, every byte outside printable ASCII as an octal escape.
std::string literal(const QByteArray& bytes) {
  std::string out = "\"";
  for (const char c : bytes) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 0x20 && u < 0x7F && c != '"' && c != '\\' && c != '?') {
      out += c;
    } else {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\%03o", u);
      out += escape;
    }
  }
  return out + "\"";
}

QByteArray translation(const QTranslator& translator, const SourceMessage& message, int n) {
  const QByteArray context = message.context.toUtf8();
  const QByteArray source = message.source.toUtf8();
  const QByteArray comment = message.comment.toUtf8();
  return translator
      .translate(context.constData(), source.constData(), message.comment.isEmpty() ? nullptr : comment.constData(), n)
      .toUtf8();
}

int reduced(int n) { return n < pluralRange ? n : pluralRange / 2 + n % (pluralRange / 2); }

// The numbers beyond the stored range that are checked to take the reduced form.
std::vector<int> checkedLargeNumbers() {
  std::vector<int> numbers;
  for (int n = pluralRange; n < 100'000; ++n) numbers.push_back(n);
  for (int n = INT_MAX - 1000; n < INT_MAX; ++n) numbers.push_back(n);
  numbers.push_back(INT_MAX);
  return numbers;
}

void writeLanguage(std::string& out, const std::string& name, const QString& tsFile, const QString& qmFile,
                   const std::vector<int>& largeNumbers) {
  QTranslator translator;
  if (!translator.load(qmFile)) fail("cannot load " + qmFile);
  const std::vector<SourceMessage> messages = readMessages(tsFile);
  std::string table = "const CompiledMessage messages_" + name + "[] = {\n";
  int index = 0;
  for (const SourceMessage& message : messages) {
    // Forms for n = -1, 0, ..., 199, each distinct one once.
    QList<QByteArray> forms;
    std::vector<int> choice;
    for (int n = -1; n < pluralRange; ++n) {
      const QByteArray text = translation(translator, message, n);
      qsizetype at = forms.indexOf(text);
      if (at < 0) {
        forms.append(text);
        at = forms.size() - 1;
      }
      choice.push_back(static_cast<int>(at));
    }
    if (forms.size() == 1 && forms.front().isEmpty()) continue;  // untranslated: the source is used
    if (forms.size() > 1 || message.numerus) {
      for (const int n : largeNumbers) {
        if (translation(translator, message, n) != forms[choice[static_cast<std::size_t>(reduced(n) + 1)]]) {
          fail(qmFile + ": \"" + message.source + "\" for n = " + QString::number(n) + " is not the form of " +
               QString::number(reduced(n)));
        }
      }
      if (translation(translator, message, INT_MIN) != forms[choice[0]]) fail(qmFile + ": negative n differ");
    }
    const std::string id = name + "_" + std::to_string(index++);
    out += "const char* const forms_" + id + "[] = {";
    for (const QByteArray& form : forms) out += literal(form) + ", ";
    out += "};\n";
    std::string choiceTable = "nullptr";
    if (forms.size() > 1) {
      out += "const unsigned char choice_" + id + "[] = {";
      for (const int c : choice) out += std::to_string(c) + ",";
      out += "};\n";
      choiceTable = "choice_" + id;
    }
    table += "    {" + literal(message.context.toUtf8()) + ", " + literal(message.source.toUtf8()) + ", " +
             literal(message.comment.toUtf8()) + ", forms_" + id + ", " + choiceTable + "},\n";
  }
  out += table + "};\n\n";
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  if (argc < 5 || (argc - 2) % 3 != 0) fail("usage: OUTPUT.cpp LANGUAGE FILE.ts FILE.qm ...");
  const std::vector<int> largeNumbers = checkedLargeNumbers();
  std::string out =
      "// Written by tools/translation-tables from the built translations; do not edit.\n"
      "#include \"platform/i18n/CompiledCatalogue.h\"\n\n"
      "namespace selenar {\n\nnamespace {\n\n";
  std::string languages = "const CompiledLanguage compiledLanguages[] = {\n";
  int count = 0;
  for (int i = 2; i + 2 < argc; i += 3) {
    const std::string name = argv[i];
    writeLanguage(out, name, QString::fromLocal8Bit(argv[i + 1]), QString::fromLocal8Bit(argv[i + 2]), largeNumbers);
    languages += "    {\"" + name + "\", messages_" + name + ", sizeof messages_" + name + " / sizeof messages_" +
                 name + "[0]},\n";
    ++count;
  }
  out +=
      "}  // namespace\n\nextern const CompiledLanguage compiledLanguages[];\nextern const std::size_t "
      "compiledLanguageCount;\n\n" +
      languages + "};\nconst std::size_t compiledLanguageCount = " + std::to_string(count) +
      ";\n\n}  // namespace selenar\n";
  QSaveFile file(QString::fromLocal8Bit(argv[1]));
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(out.data(), static_cast<qint64>(out.size())) != static_cast<qint64>(out.size()) || !file.commit()) {
    fail(QString("cannot write ") + argv[1]);
  }
  return 0;
}
