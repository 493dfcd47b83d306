#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <unicode/locid.h>
#include <unicode/timezone.h>

namespace selenar {

// The locale name that governs time formatting: the first non-empty of LC_ALL, LC_TIME and LANG
// (POSIX precedence); empty when none is set.
std::string timeLocaleName(const char* lcAll, const char* lcTime, const char* lang);

// Maps a POSIX locale name (language[_TERRITORY][.codeset][@modifier]) to an ICU locale. The codeset
// is dropped; the modifiers latin, cyrillic and devanagari become scripts, others are dropped.
// "C", "POSIX", their codeset forms, an empty name, a malformed name and a language ICU has no
// date formats for all map to en_150: English names with the 24-hour clock, the nearest ICU
// locale to the C locale's own time format.
icu::Locale icuLocaleForPosixName(std::string_view posixName);

// The user's locale for dates, from the environment as above.
icu::Locale userTimeLocale();

// The system time zone: TZ when set, in every form the C library reads it (GlibcTimeZone); else
// /etc/localtime, through ICU's host-zone detection. A zone file that is not a regular file of
// at most maximumZoneFileSize bytes is never opened and counts as absent; an absent one (a
// dangling link too) is UTC, as the C library has it.
std::unique_ptr<icu::TimeZone> systemTimeZone();

// Once at start, before anything reads the zone: a zone file that is unsafe as above is
// replaced by UTC for the whole process (TZ=UTC0), so that no library's own read of it (glibc's
// tzset, ICU's detection) can block; then ICU's default zone becomes systemTimeZone().
void prepareSystemTimeZone();

inline constexpr std::size_t maximumZoneFileSize = 1 << 20;
// The file glibc reads for this TZ value, whether or not it exists ("Europe/Paris" under TZDIR).
std::filesystem::path zoneFileForTz(std::string_view tz);
// True when `file` exists but is not something the C library or ICU may read: a FIFO, a device,
// a folder, or a file larger than maximumZoneFileSize.
bool isUnsafeZoneFile(const std::filesystem::path& file);
// True when the C library reads no zone from `file` and so applies UTC: nothing there (a
// dangling link included), unreadable, or unsafe as above.
bool zoneFileReadsAsUtc(const std::filesystem::path& file);
std::unique_ptr<icu::TimeZone> utcZone();

}  // namespace selenar
