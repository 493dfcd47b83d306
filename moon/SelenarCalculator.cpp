/*
 * Computes the Moon's elongation from a short sine series and derives the displayed values from
 * it. A Unix time becomes Julian centuries, then three mean angles, then a corrected angle brought
 * back into one turn. snapshot evaluates the series once and takes its other values from that
 * result, while nextPhaseTime hands the series to PhaseSearch as a function. Nothing here keeps
 * state between calls.
 */
#include "moon/SelenarCalculator.h"

#include <cmath>

#include "moon/PhaseSearch.h"

namespace selenar {

namespace {

constexpr double pi = 3.141592653589793;

// Julian days begin at noon, so midnight at the start of 1970 falls on a half.
constexpr double unixEpochJulianDate = 2440587.5;
constexpr double j2000JulianDate = 2451545.0;
constexpr double daysPerJulianCentury = 36525.0;

// Each pair is an angle in degrees at J2000 and its change per Julian century.
constexpr double meanElongation0 = 297.8501921, meanElongation1 = 445267.1114034;
constexpr double sunMeanAnomaly0 = 357.5291092, sunMeanAnomaly1 = 35999.0502909;
constexpr double moonMeanAnomaly0 = 134.9633964, moonMeanAnomaly1 = 477198.8675055;

// (A × π) / 180, in that order, so results match the series bit for bit.
double radians(double degrees) { return (degrees * pi) / 180.0; }

struct NameEntry {
  std::string_view displayName;
  std::string_view symbol;
  std::string_view caseName;
};

// Indexed by raw value, so the rows must keep the order of SelenarName::Case.
constexpr NameEntry nameEntries[8] = {
    // clang-format off
    {"New Moon", "\xF0\x9F\x8C\x91", "newMoon"},
    {"Waxing Crescent", "\xF0\x9F\x8C\x92", "waxingCrescent"},
    {"First Quarter", "\xF0\x9F\x8C\x93", "firstQuarter"},
    {"Waxing Gibbous", "\xF0\x9F\x8C\x94", "waxingGibbous"},
    {"Full Moon", "\xF0\x9F\x8C\x95", "fullMoon"},
    {"Waning Gibbous", "\xF0\x9F\x8C\x96", "waningGibbous"},
    {"Last Quarter", "\xF0\x9F\x8C\x97", "lastQuarter"},
    {"Waning Crescent", "\xF0\x9F\x8C\x98", "waningCrescent"},
    // clang-format on
};

}  // namespace

std::string_view SelenarName::displayName() const { return nameEntries[rawValue()].displayName; }
std::string_view SelenarName::symbol() const { return nameEntries[rawValue()].symbol; }
std::string_view SelenarName::caseName() const { return nameEntries[rawValue()].caseName; }

int illuminationPercent(const SelenarInfo& info) {
  // lround rounds halves away from zero (12.5 -> 13), unlike the default rounding mode.
  return static_cast<int>(std::lround(info.illuminatedFraction * 100.0));
}

namespace SelenarCalculator {

double normalise(double degrees) { return PhaseSearch::normalise(degrees); }

double elongation(double unixTime) {
  // Unix time 946728000, noon UTC on 1 January 2000, is 10957.5 days; adding 2440587.5 gives
  // 2451545, so t is 0.
  const double t = ((unixTime / secondsPerDay + unixEpochJulianDate) - j2000JulianDate) / daysPerJulianCentury;
  const double dDeg = normalise(t * meanElongation1 + meanElongation0);
  const double mDeg = normalise(t * sunMeanAnomaly1 + sunMeanAnomaly0);
  const double mpDeg = normalise(t * moonMeanAnomaly1 + moonMeanAnomaly0);
  const double d = radians(dDeg);
  const double m = radians(mDeg);
  const double mp = radians(mpDeg);

  // The corrections are in degrees, while the sines take radians. Adding them one at a time fixes
  // the rounding, so regrouping could change the last bits. The sum may leave the circle: 358 plus
  // 5 is 363, which the final normalise turns into 3.
  double e = dDeg + 6.289 * std::sin(mp);
  e = e - 2.1 * std::sin(m);
  e = e + 1.274 * std::sin((d + d) - mp);
  e = e + 0.658 * std::sin(d + d);
  e = e + 0.214 * std::sin(mp + mp);
  e = e - 0.11 * std::sin(d);
  return normalise(e);
}

SelenarName phaseName(double elongation) {
  // Without this test a NaN would reach the cast to int below, which is undefined.
  if (!std::isfinite(elongation)) return SelenarName::newMoon;
  const double x = normalise(elongation);
  // Adding 22.5 centres the bins on multiples of 45. For 350, 372.5 / 45 floors to 8, and 8 % 8
  // wraps to newMoon; exactly 22.5 gives 1, waxingCrescent. The remainder is thus a valid raw
  // value and the optional can be dereferenced.
  const auto index = static_cast<int>(std::floor((x + 22.5) / 45.0));
  return *SelenarName::fromRaw(index % 8);
}

double nextPhaseTime(double target, double afterUnixTime) {
  return PhaseSearch::nextPhaseTime(target, afterUnixTime, elongation);
}

SelenarInfo snapshot(Instant date) {
  const double e = elongation(toUnixTime(date));
  // At e = 90 the fraction is 0.5, the age 29.530588853 / 4, about 7.38 days, and the phase
  // firstQuarter. The age is proportional to the elongation, not measured from a searched new
  // moon.
  return SelenarInfo{
      .date = date,
      .elongation = e,
      .illuminatedFraction = (1.0 - std::cos((e * pi) / 180.0)) * 0.5,
      .isWaxing = e < 180.0,
      .age = e / 360.0 * synodicMonthDays,
      .phase = phaseName(e),
  };
}

}  // namespace SelenarCalculator

}  // namespace selenar
