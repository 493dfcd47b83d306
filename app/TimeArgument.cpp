#include "app/TimeArgument.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <optional>
#include <string>

namespace selenar {

namespace {

// A left-to-right reader over the ISO 8601 text; every step fails rather than guess.
class IsoReader {
 public:
  explicit IsoReader(std::string_view text) : text_(text) {}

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

std::optional<double> parseIso8601(std::string_view text) {
  IsoReader in(text);
  const auto year = in.number(4);
  if (!year || !in.accept("-")) return std::nullopt;
  const auto month = in.number(2);
  if (!month || !in.accept("-")) return std::nullopt;
  const auto day = in.number(2);
  if (!day || !in.accept("Tt ")) return std::nullopt;
  const auto hour = in.number(2);
  if (!hour || !in.accept(":")) return std::nullopt;
  const auto minute = in.number(2);
  if (!minute) return std::nullopt;
  int second = 0;
  double fraction = 0;
  if (in.accept(":")) {
    const auto s = in.number(2);
    if (!s) return std::nullopt;
    second = *s;
    if (in.accept(".,")) {
      const auto f = in.fraction();
      if (!f) return std::nullopt;
      fraction = *f;
    }
  }

  int offsetMinutes = 0;
  if (!in.accept("Zz")) {
    const char sign = in.peek();
    if (!in.accept("+-")) return std::nullopt;  // a time without a zone is ambiguous
    const auto offsetHours = in.number(2);
    if (!offsetHours) return std::nullopt;
    int offsetMins = 0;
    const bool colon = in.accept(":");
    if (colon || !in.atEnd()) {
      const auto m = in.number(2);
      if (!m) return std::nullopt;
      offsetMins = *m;
    }
    if (*offsetHours > 23 || offsetMins > 59) return std::nullopt;
    offsetMinutes = (sign == '-' ? -1 : 1) * (*offsetHours * 60 + offsetMins);
  }
  if (!in.atEnd()) return std::nullopt;

  using namespace std::chrono;
  const year_month_day date{std::chrono::year{*year}, std::chrono::month{static_cast<unsigned>(*month)},
                            std::chrono::day{static_cast<unsigned>(*day)}};
  if (!date.ok() || *hour > 23 || *minute > 59 || second > 59) return std::nullopt;
  const auto localSeconds = sys_days{date}.time_since_epoch() + hours{*hour} + minutes{*minute} + seconds{second};
  const double unixTime = static_cast<double>(duration_cast<seconds>(localSeconds).count()) - offsetMinutes * 60.0;
  return unixTime + fraction;
}

std::optional<double> parseUnixSeconds(std::string_view text) {
  // from_chars takes no sign '+', no spaces and no hex here; "inf" and "nan" are refused below.
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

std::variant<Instant, std::string> parseTimeArgument(std::string_view text) {
  std::optional<double> unixTime = parseIso8601(text);
  if (!unixTime) unixTime = parseUnixSeconds(text);
  if (!unixTime) return "is neither an ISO 8601 time with a zone offset or Z nor Unix seconds";
  if (*unixTime < earliestTimeArgument || *unixTime > latestTimeArgument) return "lies outside the years 1 to 9999";
  return fromUnixTime(*unixTime);
}

}  // namespace selenar
