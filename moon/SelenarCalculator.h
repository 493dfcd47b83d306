#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>

#include "moon/Instant.h"

namespace selenar {

// The eight named phases of the Moon. Cases are reachable as SelenarName::newMoon and so on;
// use value() to switch over them.
class SelenarName {
 public:
  enum Case : int {
    newMoon = 0,
    waxingCrescent = 1,
    firstQuarter = 2,
    waxingGibbous = 3,
    fullMoon = 4,
    waningGibbous = 5,
    lastQuarter = 6,
    waningCrescent = 7,
  };

  constexpr SelenarName(Case value) : value_(value) {}  // NOLINT: a case is a SelenarName

  // The case for 0 to 7; nullopt for any other integer.
  static constexpr std::optional<SelenarName> fromRaw(int rawValue) {
    if (rawValue < 0 || rawValue > 7) return std::nullopt;
    return SelenarName(static_cast<Case>(rawValue));
  }

  // All eight cases in raw-value order.
  static constexpr std::array<SelenarName, 8> allCases() {
    return {newMoon, waxingCrescent, firstQuarter, waxingGibbous, fullMoon, waningGibbous, lastQuarter, waningCrescent};
  }

  constexpr Case value() const { return value_; }
  constexpr int rawValue() const { return static_cast<int>(value_); }

  // English and fixed, e.g. "Waxing Gibbous".
  std::string_view displayName() const;
  // One moon-phase code point (U+1F311 to U+1F318), four bytes of UTF-8.
  std::string_view symbol() const;
  // The case's own name, e.g. "waxingGibbous" (status bars use it as a style class).
  std::string_view caseName() const;

  friend constexpr bool operator==(SelenarName, SelenarName) = default;

 private:
  Case value_;
};

// Everything the user interface shows about the Moon at one instant.
struct SelenarInfo {
  Instant date;                // the instant of the snapshot
  double elongation;           // degrees, [0, 360)
  double illuminatedFraction;  // 0 to 1
  bool isWaxing;               // elongation < 180
  double age;                  // days since the last new moon at the mean synodic rate
  SelenarName phase;

  friend bool operator==(const SelenarInfo&, const SelenarInfo&) = default;
};

// The illuminated fraction as a whole percentage, 0 to 100, halves rounded away from zero.
int illuminationPercent(const SelenarInfo& info);

namespace SelenarCalculator {

inline constexpr double secondsPerDay = 86400.0;
inline constexpr double synodicMonthDays = 29.530588853;

// Remainder by 360 with the sign of x, then +360 when negative: nominally [0, 360).
double normalise(double degrees);

// The Moon's elongation from the Sun in degrees, [0, 360): 0 at new moon, 180 at full moon.
double elongation(double unixTime);

// The named phase whose 45-degree bin holds the elongation (any finite value; it is normalised).
// A non-finite elongation gives newMoon.
SelenarName phaseName(double elongation);

// The Unix time at which the elongation next reaches target (degrees, [0, 360)), found to within
// 30 s. Sixteen evaluations of the series for real input; allocates nothing.
double nextPhaseTime(double target, double afterUnixTime);

// Every field derived from one evaluation of the elongation at date.
SelenarInfo snapshot(Instant date);

}  // namespace SelenarCalculator

}  // namespace selenar

template <>
struct std::hash<selenar::SelenarName> {
  std::size_t operator()(selenar::SelenarName name) const noexcept { return std::hash<int>{}(name.rawValue()); }
};
