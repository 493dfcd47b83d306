/*
 * Turns the text of a time argument into an Instant or a reason for refusing it. The ISO 8601
 * reading comes first and has three outcomes: a Unix time, a reason why the named date or time
 * cannot exist, or neither. Only the last lets the text be tried as plain Unix seconds; both forms
 * then pass the same range check.
 */
#include "app/TimeArgument.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

namespace selenar {

namespace {

// A left-to-right reader over the ISO 8601 text; every step fails rather than guess.
class IsoReader {
 public:
  // Keeps only a view, so the text must outlive the reader.
  explicit IsoReader(std::string_view text) : text_(text) {}

  // Reads exactly `digits` digits or consumes nothing. pos_ never passes the end of the text, so
  // the subtraction cannot wrap.
  std::optional<int> number(std::size_t digits) {
    if (text_.size() - pos_ < digits) return std::nullopt;
    int value = 0;
    for (std::size_t i = 0; i < digits; ++i) {
      const char c = text_[pos_ + i];
      if (c < '0' || c > '9') return std::nullopt;
      value = value * 10 + (c - '0');
    }
    pos_ += digits;
    return value;
  }

  // `oneOf` is a set of characters, not a word to match: at most one character is consumed.
  bool accept(std::string_view oneOf) {
    if (pos_ < text_.size() && oneOf.find(text_[pos_]) != std::string_view::npos) {
      ++pos_;
      return true;
    }
    return false;
  }

  char peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }

  // Digits after a decimal sign, as a fraction of one.
  std::optional<double> fraction() {
    const std::size_t start = pos_;
    while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') ++pos_;
    if (pos_ == start) return std::nullopt;
    // Rebuilt with a leading "0." so that both decimal signs work: ",25" and ".25" each give 0.25.
    const std::string decimal = "0." + std::string(text_.substr(start, pos_ - start));
    double value = 0;
    std::from_chars(decimal.data(), decimal.data() + decimal.size(), value);
    return value;
  }

  bool atEnd() const { return pos_ == text_.size(); }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

// What the ISO 8601 reading found: the Unix time, no ISO 8601 text at all, or a well-formed
// text that names a date or time of day that does not exist (why, in `impossible`).
struct IsoReading {
  std::optional<double> unixTime;
  std::string impossible;
};

const char* const monthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                  "July",    "August",   "September", "October", "November", "December"};

IsoReading parseIso8601(std::string_view text) {
  IsoReader in(text);
  const auto year = in.number(4);
  if (!year || !in.accept("-")) return {};
  const auto month = in.number(2);
  if (!month || !in.accept("-")) return {};
  const auto day = in.number(2);
  if (!day || !in.accept("Tt ")) return {};
  const auto hour = in.number(2);
  if (!hour || !in.accept(":")) return {};
  const auto minute = in.number(2);
  if (!minute) return {};
  int second = 0;
  double fraction = 0;
  if (in.accept(":")) {
    const auto s = in.number(2);
    if (!s) return {};
    second = *s;
    if (in.accept(".,")) {
      const auto f = in.fraction();
      if (!f) return {};
      fraction = *f;
    }
  }

  int offsetMinutes = 0;
  if (!in.accept("Zz")) {
    // Looked at before accept moves past it, because the sign is applied only after the digits are
    // read.
    const char sign = in.peek();
    if (!in.accept("+-")) return {};  // a time without a zone is ambiguous
    const auto offsetHours = in.number(2);
    if (!offsetHours) return {};
    int offsetMins = 0;
    const bool colon = in.accept(":");
    // Minutes may be left out only without a colon: +02, +0230 and +02:30 are read, "+02:" is
    // refused.
    if (colon || !in.atEnd()) {
      const auto m = in.number(2);
      if (!m) return {};
      offsetMins = *m;
    }
    if (*offsetHours > 23 || offsetMins > 59) return {};
    offsetMinutes = (sign == '-' ? -1 : 1) * (*offsetHours * 60 + offsetMins);
  }
  // The whole form is checked before the date is, so 2024-02-30T00:00Zx counts as no ISO 8601 text
  // rather than as an impossible day.
  if (!in.atEnd()) return {};

  using namespace std::chrono;
  const year_month_day date{std::chrono::year{*year}, std::chrono::month{static_cast<unsigned>(*month)},
                            std::chrono::day{static_cast<unsigned>(*day)}};
  char named[64];
  // Must come before the date.ok() branch, which indexes monthNames by month - 1: month 13 would
  // read past the array.
  if (*month < 1 || *month > 12) {
    std::snprintf(named, sizeof named, "there is no month %02d", *month);
    return {std::nullopt, named};
  }
  if (!date.ok()) {
    std::snprintf(named, sizeof named, "%s %04d has no day %02d", monthNames[*month - 1], *year, *day);
    return {std::nullopt, named};
  }
  if (second == 60) return {std::nullopt, "Unix time has no leap seconds (second 60)"};
  if (*hour > 23 || *minute > 59 || second > 59) {
    std::snprintf(named, sizeof named, "there is no time of day %02d:%02d:%02d", *hour, *minute, second);
    return {std::nullopt, named};
  }
  const auto localSeconds = sys_days{date}.time_since_epoch() + hours{*hour} + minutes{*minute} + seconds{second};
  // Local time minus its offset is UTC: 1970-01-01T02:00+02:00 gives 7200 - 120 * 60 = 0.
  const double unixTime = static_cast<double>(duration_cast<seconds>(localSeconds).count()) - offsetMinutes * 60.0;
  // The fraction counts forward before 1970 too: 1969-12-31T23:59:59.5Z is -1 + 0.5 = -0.5.
  return {unixTime + fraction, {}};
}

std::optional<double> parseUnixSeconds(std::string_view text) {
  // from_chars takes no sign '+', no spaces and no hex here; "inf" and "nan" are refused below.
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so the end is compared as well: "12abc"
  // would otherwise pass as 12.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

std::variant<Instant, std::string> parseTimeArgument(std::string_view text) {
  const IsoReading iso = parseIso8601(text);
  if (!iso.impossible.empty()) return "names a date or time that does not exist: " + iso.impossible;
  std::optional<double> unixTime = iso.unixTime;
  // A bare "2024" lacks the "-" after the year, so it is read here as 2024 seconds, not as a year.
  if (!unixTime) unixTime = parseUnixSeconds(text);
  if (!unixTime) return std::string(notATimeReason);
  if (*unixTime < earliestTimeArgument || *unixTime > latestTimeArgument) return std::string(outsideYearsReason);
  return fromUnixTime(*unixTime);
}

}  // namespace selenar
