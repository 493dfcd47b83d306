#include "platform/time/UserLocale.h"

#include <cstdlib>
#include <string>

#include <unicode/datefmt.h>
#include <unicode/unistr.h>
#include <unicode/ures.h>

#include "platform/files/RegularFile.h"
#include "platform/time/GlibcTimeZone.h"

namespace selenar {

namespace {

const char* const cLocaleEquivalent = "en_150";

bool isAsciiAlpha(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
  }
  return true;
}

bool isCLocale(std::string_view name) {
  const std::string_view base = name.substr(0, name.find_first_of(".@"));
  return base.empty() || base == "C" || base == "POSIX";
}

// Whether ICU has date formats for the language, so an unknown one falls back like glibc does to
// C, not to ICU's root data ("2023 M12 12"). Looked up in ICU's index of installed locales: the
// same answer as DateFormat::getAvailableLocales, without making a Locale of every one of them
// (most of the time of a --print).
bool hasDateFormats(std::string_view language) {
  const std::string key(language);
  UErrorCode status = U_ZERO_ERROR;
  UResourceBundle* index = ures_openDirect(nullptr, "res_index", &status);
  UResourceBundle* installed = ures_getByKey(index, "InstalledLocales", nullptr, &status);
  UResourceBundle* entry = ures_getByKey(installed, key.c_str(), nullptr, &status);
  const bool found = U_SUCCESS(status);
  ures_close(entry);
  ures_close(installed);
  ures_close(index);
  return found;
}

std::string_view scriptForModifier(std::string_view modifier) {
  if (modifier == "latin") return "Latn";
  if (modifier == "cyrillic") return "Cyrl";
  if (modifier == "devanagari") return "Deva";
  return {};
}

}  // namespace

std::string timeLocaleName(const char* lcAll, const char* lcTime, const char* lang) {
  for (const char* value : {lcAll, lcTime, lang}) {
    if (value && *value) return value;
  }
  return {};
}

icu::Locale icuLocaleForPosixName(std::string_view posixName) {
  if (isCLocale(posixName)) return icu::Locale(cLocaleEquivalent);

  std::string_view rest = posixName;
  std::string_view modifier;
  if (const auto at = rest.find('@'); at != std::string_view::npos) {
    modifier = rest.substr(at + 1);
    rest = rest.substr(0, at);
  }
  rest = rest.substr(0, rest.find('.'));  // the codeset says nothing about dates
  std::string_view language = rest;
  std::string_view territory;
  if (const auto underscore = rest.find('_'); underscore != std::string_view::npos) {
    language = rest.substr(0, underscore);
    territory = rest.substr(underscore + 1);
  }
  const bool wellFormed = isAsciiAlpha(language) && language.size() <= 3 &&
                          (territory.empty() || (isAsciiAlpha(territory) && territory.size() == 2) ||
                           (territory.size() == 3 &&
                            territory.find_first_not_of("0123456789") == std::string_view::npos));
  if (!wellFormed) return icu::Locale(cLocaleEquivalent);

  std::string name(language);
  if (const auto script = scriptForModifier(modifier); !script.empty()) name.append("_").append(script);
  if (!territory.empty()) name.append("_").append(territory);
  const icu::Locale locale(name.c_str());
  if (locale.isBogus() || !hasDateFormats(locale.getLanguage())) return icu::Locale(cLocaleEquivalent);
  return locale;
}

icu::Locale userTimeLocale() {
  return icuLocaleForPosixName(timeLocaleName(std::getenv("LC_ALL"), std::getenv("LC_TIME"), std::getenv("LANG")));
}

std::unique_ptr<icu::TimeZone> utcZone() {
  return std::unique_ptr<icu::TimeZone>(icu::TimeZone::createTimeZone("UTC"));
}

std::filesystem::path zoneFileForTz(std::string_view tz) {
  if (tz.starts_with(':')) tz.remove_prefix(1);
  if (tz.empty()) return "/etc/localtime";
  if (tz.starts_with('/')) return std::filesystem::path(std::string(tz));
  const char* folder = std::getenv("TZDIR");
  return std::filesystem::path(folder && *folder ? folder : "/usr/share/zoneinfo") / std::string(tz);
}

bool isUnsafeZoneFile(const std::filesystem::path& file) {
  const auto problem = regularFileProblem(file, maximumZoneFileSize);
  return problem && problem != std::errc::no_such_file_or_directory && problem != std::errc::not_a_directory &&
         problem != std::errc::filename_too_long;
}

bool zoneFileReadsAsUtc(const std::filesystem::path& file) {
  return static_cast<bool>(regularFileProblem(file, maximumZoneFileSize));
}

void prepareSystemTimeZone() {
  const char* tz = std::getenv("TZ");
  if (isUnsafeZoneFile(tz ? zoneFileForTz(tz) : std::filesystem::path("/etc/localtime"))) ::setenv("TZ", "UTC0", 1);
  icu::TimeZone::adoptDefault(systemTimeZone().release());
}

std::unique_ptr<icu::TimeZone> systemTimeZone() {
  if (const char* tz = std::getenv("TZ")) {
    // glibc would open this file with a blocking read of all of it; what is not a regular file
    // of sensible size counts as absent, and an absent zone is UTC.
    if (isUnsafeZoneFile(zoneFileForTz(tz))) return utcZone();
    return std::make_unique<GlibcTimeZone>(tz);
  }
  // ICU's detection would still name the zone a dangling link leads to.
  if (zoneFileReadsAsUtc("/etc/localtime")) return utcZone();
  return std::unique_ptr<icu::TimeZone>(icu::TimeZone::detectHostTimeZone());
}

}  // namespace selenar
