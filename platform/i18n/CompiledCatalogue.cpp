/*
 * Finds a translation in the generated tables by linear search: first the language by name, then
 * the message by source, context and comment. The number n then picks one of that message's forms.
 * Nothing is copied or cached, so the returned pointers and views refer straight into the tables.
 */
#include "platform/i18n/CompiledCatalogue.h"

namespace selenar {

// Written by the generator.
extern const CompiledLanguage compiledLanguages[];
extern const std::size_t compiledLanguageCount;

namespace {

const CompiledMessage* find(const CompiledLanguage& language, std::string_view context, std::string_view source,
                            std::string_view comment) {
  for (std::size_t i = 0; i < language.messageCount; ++i) {
    const CompiledMessage& message = language.messages[i];
    if (message.source == source && message.context == context && message.comment == comment) return &message;
  }
  return nullptr;
}

int formIndex(const CompiledMessage& message, int n) {
  if (!message.formForNumber) return 0;
  if (n < 0) return message.formForNumber[0];
  // Numbers from 200 up fold into 100 to 199, keeping their last two digits: 1234 becomes 134,
  // read from slot 135 because slot 0 holds the form for negative n.
  if (n >= compiledPluralRange) n = compiledPluralRange / 2 + n % (compiledPluralRange / 2);
  return message.formForNumber[n + 1];
}

}  // namespace

const CompiledLanguage* compiledLanguage(std::string_view name) {
  for (std::size_t i = 0; i < compiledLanguageCount; ++i) {
    if (compiledLanguages[i].name == name) return &compiledLanguages[i];
  }
  return nullptr;
}

std::string_view compiledTranslation(const CompiledLanguage& language, std::string_view context,
                                     std::string_view source, const char* comment, int n) {
  const std::string_view wanted = comment ? comment : "";
  const CompiledMessage* message = find(language, context, source, wanted);
  if (!message && !wanted.empty()) message = find(language, context, source, "");
  if (!message) return {};
  return message->forms[formIndex(*message, n)];
}

}  // namespace selenar
