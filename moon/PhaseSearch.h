#pragma once

#include <cmath>

namespace selenar::PhaseSearch {

// The search behind SelenarCalculator::nextPhaseTime, over any elongation function of Unix
// time. nextPhaseTime instantiates it with the real series; a benchmark or test can pass a
// counting or synthetic function and observe exactly the evaluations the real search makes.

inline double normalise(double degrees) {
  const double r = std::fmod(degrees, 360.0);
  return r < 0.0 ? r + 360.0 : r;
}

// Negative in the half lunation before the elongation reaches target, zero or positive after.
template <typename Elongation>
double signedDifference(Elongation& elongationAt, double unixTime, double target) {
  return normalise(elongationAt(unixTime) - target + 180.0) - 180.0;
}

template <typename Elongation>
double nextPhaseTime(double target, double afterUnixTime, Elongation&& elongationAt) {
  constexpr double synodicMonthDays = 29.530588853;
  constexpr double secondsPerDay = 86400.0;
  constexpr double initialHalfBracket = 172800.0;
  constexpr double bracketStep = 43200.0;
  constexpr int maxBracketSteps = 8;
  constexpr double tolerance = 60.0;

  const double e0 = elongationAt(afterUnixTime);
  const double estimate = afterUnixTime + (normalise(target - e0) / 360.0 * synodicMonthDays) * secondsPerDay;

  double lo = estimate - initialHalfBracket;
  for (int steps = 0; steps < maxBracketSteps && signedDifference(elongationAt, lo, target) > 0.0; ++steps) {
    lo -= bracketStep;
  }
  double hi = estimate + initialHalfBracket;
  for (int steps = 0; steps < maxBracketSteps && signedDifference(elongationAt, hi, target) < 0.0; ++steps) {
    hi += bracketStep;
  }
  while (hi - lo > tolerance) {
    const double mid = (lo + hi) * 0.5;
    if (signedDifference(elongationAt, mid, target) < 0.0) {
      lo = mid;
    } else {
      hi = mid;
    }
  }
  return (lo + hi) * 0.5;
}

}  // namespace selenar::PhaseSearch
