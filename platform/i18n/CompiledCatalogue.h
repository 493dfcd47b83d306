#pragma once

#include <cstddef>
#include <string_view>

// The shipped translations as tables in the program, written at build time by
// tools/translation-tables from what QTranslator answers over each built .qm file, so that a
// program without Qt translates exactly as the one with it.

namespace selenar {

// The plural forms are stored for n = -1 (no number: every negative n is alike) and 0 to 199;
// a larger n takes the form of 100 + n % 100, which the generator checks against QTranslator
// for every plural message up to 100,000 and at the int limits (the plural rules Qt ships
// look at n % 10, n % 100 and at values below 100 only).
inline constexpr int compiledPluralRange = 200;

struct CompiledMessage {
  const char* context;
  const char* source;
  const char* comment;       // "" when the message has none
  const char* const* forms;  // the distinct translations ("" where QTranslator has none)
  // Index into forms for n = -1, 0, 1, ..., 199; null when there is one form for every n.
  const unsigned char* formForNumber;
};

struct CompiledLanguage {
  const char* name;  // as in selenar_<name>.qm
  const CompiledMessage* messages;
  std::size_t messageCount;
};

// The language of that name, or null.
const CompiledLanguage* compiledLanguage(std::string_view name);

// What QTranslator::translate answers for these arguments (comment null counts as ""; a message
// is looked for with the comment, then without it), as UTF-8; "" when it has no translation.
std::string_view compiledTranslation(const CompiledLanguage& language, std::string_view context,
                                     std::string_view source, const char* comment, int n);

}  // namespace selenar
