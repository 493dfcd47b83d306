/*
 * Checks the moon-phase calculator at each stage: elongation in degrees, phase name, time of the
 * next crossing of a target angle, and the snapshot that combines them. Some tests hold it to
 * fixed worked values, others sweep many instants and compare it with a second way of getting the
 * answer. For the search that second way is trueCrossing, which bisects on the sign of
 * signedDifference; for the snapshot it is infoFor, which restates the formulas. Times are Unix
 * seconds and ages are days.
 */
#include "moon/SelenarCalculator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <unordered_set>

#include "moon/PhaseSearch.h"

namespace selenar {
namespace {

using SelenarCalculator::elongation;
using SelenarCalculator::nextPhaseTime;
using SelenarCalculator::phaseName;
using SelenarCalculator::snapshot;

struct WorkedElongation {
  double unixTime;
  double elongation;
  SelenarName phase;
};

TEST(Elongation, ReproducesWorkedValuesToSevenDecimals) {
  const WorkedElongation cases[] = {
      {0, 270.6507032, SelenarName::lastQuarter},
      {946728000, 302.9819412, SelenarName::waningCrescent},
      {1700000000, 18.8266433, SelenarName::newMoon},
      {1704067200, 235.9241791, SelenarName::waningGibbous},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.unixTime);
    // The tolerance is half a unit in the seventh decimal, the last digit the table gives.
    EXPECT_NEAR(elongation(c.unixTime), c.elongation, 0.5e-7);
    EXPECT_EQ(phaseName(elongation(c.unixTime)), c.phase);
  }
}

TEST(Elongation, StaysInZeroTo360AcrossCenturies) {
  // The range runs from about 1843 to 2223. A step of 3.7e6 s is some 42.8 days, or 1.45
  // lunations, so neighbouring samples fall at quite different phases.
  for (double t = -4e9; t <= 8e9; t += 3.7e6) {
    const double e = elongation(t);
    ASSERT_GE(e, 0.0) << t;
    // The upper bound is strict: a full turn must already have been folded back to 0.
    ASSERT_LT(e, 360.0) << t;
  }
}

TEST(Normalise, TakesRemainderWithSignThenAdds360WhenNegative) {
  // 725 leaves 5 after two turns, and -10 keeps its sign as a remainder, so it becomes 350. For
  // -720 the remainder is zero, which is not negative, so the result has to be 0 and not 360.
  const std::pair<double, double> cases[] = {{0, 0}, {360, 0}, {725, 5}, {-10, 350}, {-720, 0}, {359.5, 359.5}};
  for (const auto& [in, out] : cases) EXPECT_DOUBLE_EQ(SelenarCalculator::normalise(in), out) << in;
}

TEST(PhaseName, BinEdgesBelongToTheUpperBin) {
  // Each bin is 45 degrees wide and centred on a multiple of 45, so the index is the whole part of
  // (e + 22.5) / 45. At 22.5 that is exactly 1, the upper bin. Input outside one turn is folded
  // first: -100 becomes 260, and 282.5 / 45 = 6.28 gives index 6, the last quarter.
  const std::pair<double, SelenarName> cases[] = {
      {0, SelenarName::newMoon},
      {22.49999, SelenarName::newMoon},
      {22.5, SelenarName::waxingCrescent},
      {67.5, SelenarName::firstQuarter},
      {112.5, SelenarName::waxingGibbous},
      {157.5, SelenarName::fullMoon},
      {180, SelenarName::fullMoon},
      {202.5, SelenarName::waningGibbous},
      {247.5, SelenarName::lastQuarter},
      {292.5, SelenarName::waningCrescent},
      {337.49999, SelenarName::waningCrescent},
      {337.5, SelenarName::newMoon},  // index 8 wraps to 0
      {std::nextafter(360.0, 0.0), SelenarName::newMoon},
      {-10, SelenarName::newMoon},
      {725, SelenarName::newMoon},
      {-100, SelenarName::lastQuarter},
  };
  for (const auto& [e, phase] : cases) EXPECT_EQ(phaseName(e), phase) << e;
}

TEST(PhaseName, NonFiniteElongationGivesNewMoon) {
  // Converting a NaN or infinite double to an integer is undefined in C++, so these inputs need a
  // defined answer that does not come from such a conversion.
  EXPECT_EQ(phaseName(std::numeric_limits<double>::quiet_NaN()), SelenarName::newMoon);
  EXPECT_EQ(phaseName(std::numeric_limits<double>::infinity()), SelenarName::newMoon);
}

TEST(NextPhaseTime, ReproducesWorkedTimesWithinOneSecond) {
  // The mean rate alone would miss these times. At 1700000000 the elongation is 18.83, so the full
  // moon is 161.17 degrees off, or 13.2 days at the mean rate, while the expected time is only
  // 12.46 days ahead.
  const struct {
    double target, after, expected;
  } cases[] = {
      {0, 1700000000, 1702423855},
      {180, 1700000000, 1701076246},
      {0, 0, 593614},
      {180, 0, 1862037},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(nextPhaseTime(c.target, c.after), c.expected, 1.0) << c.target << " after " << c.after;
  }
}

// s(t) from the definition: negative before the crossing, non-negative after.
double signedDifference(double unixTime, double target) {
  // The shift by 180 puts the result in -180 to 180 and moves the jump half a turn away from the
  // target. With target 0, an elongation of 350 gives 530, then 170, then -10, and an elongation
  // of 10 gives 10. Without the shift the value would drop from 359 to 0 at the crossing itself,
  // and its sign could not steer a bisection.
  return SelenarCalculator::normalise(elongation(unixTime) - target + 180.0) - 180.0;
}

// The series' own crossing near t, found far more finely than the search does.
double trueCrossing(double target, double lo, double hi) {
  // The bracket must hold one crossing, with the difference negative at lo. Each pass moves lo up
  // while the difference is still negative and otherwise moves hi down. A bracket of 7200 s
  // shrinks below a millisecond in 23 halvings.
  while (hi - lo > 1e-3) {
    const double mid = (lo + hi) / 2;
    (signedDifference(mid, target) < 0 ? lo : hi) = mid;
  }
  return lo;
}

TEST(NextPhaseTime, LiesWithin30SecondsOfTheSeriesCrossing) {
  // A step of 7.77e6 s is about 3.045 lunations, so each start lies some 16 degrees further on in
  // the month and the sweep covers the whole cycle.
  for (double after = 1e8; after < 2e9; after += 7.77e6) {
    for (double target : {0.0, 90.0, 180.0, 270.0}) {
      const double found = nextPhaseTime(target, after);
      // If the real crossing lay outside this two-hour bracket, the bisection would run to one of
      // its ends, 3600 s from the found time, and the next check would fail.
      const double exact = trueCrossing(target, found - 3600, found + 3600);
      ASSERT_NEAR(found, exact, 30.0) << target << " after " << after;
      // A result may lie slightly before the start time, so callers cannot take it to be later
      // than what they passed in.
      ASSERT_GT(found, after - 30.0);
      ASSERT_LT(found, after + 31 * 86400.0);
    }
  }
}

TEST(NextPhaseTime, JustAfterACrossingFindsTheNextLunationJustBeforeFindsThisOne) {
  const double crossing = trueCrossing(180, 1701076246 - 600, 1701076246 + 600);
  const double monthLater = nextPhaseTime(180, crossing + 5);
  // Real lunations differ from the mean month by hours, because the orbits involved are not
  // circular, hence the wide tolerance.
  EXPECT_NEAR(monthLater - crossing, SelenarCalculator::synodicMonthDays * 86400, 1.5 * 86400);
  EXPECT_NEAR(nextPhaseTime(180, crossing - 300), crossing, 30.0);
}

TEST(NextPhaseTime, EvaluatesTheSeriesSixteenTimesForRealInput) {
  for (double after = 0; after < 4e9; after += 1.234567e7) {
    for (double target : {0.0, 180.0}) {
      int evaluations = 0;
      // The counter is captured by reference and starts again at zero for each search.
      const auto counted = [&](double t) {
        ++evaluations;
        return elongation(t);
      };
      const double viaCounter = PhaseSearch::nextPhaseTime(target, after, counted);
      // Exact equality of the two doubles shows that the counted run followed the same search as
      // the plain call, so the count holds for both.
      ASSERT_EQ(viaCounter, nextPhaseTime(target, after));
      ASSERT_EQ(evaluations, 16) << target << " after " << after;
    }
  }
}

TEST(NextPhaseTime, BracketStepsAreBoundedWhenTheTargetIsNeverReached) {
  // A frozen elongation never crosses: each bound takes its eight steps, then the search ends.
  int evaluations = 0;
  const auto frozen = [&](double) {
    ++evaluations;
    return 90.0;
  };
  // With 90 against a target of 270 the signed difference stays at -180. A search that widened its
  // bracket until it saw a sign change would never return here.
  const double found = PhaseSearch::nextPhaseTime(270.0, 0.0, frozen);
  EXPECT_TRUE(std::isfinite(found));
  // From 90 to 270 is half a turn, so the mean rate puts the crossing half a month after the
  // start, about 1275721 s.
  const double estimate = 0.5 * SelenarCalculator::synodicMonthDays * 86400;
  // The result may stray from that estimate by at most 518400 s, which is six days, to either
  // side.
  EXPECT_GE(found, estimate - 518400.0);
  EXPECT_LE(found, estimate + 518400.0);
  EXPECT_LE(evaluations, 1 + 8 + 8 + 15);
}

TEST(SelenarName, RawValuesNamesAndSymbols) {
  const struct {
    SelenarName name;
    int raw;
    const char* displayName;
    const char* caseName;
    // The bytes are written as escapes, so the expected symbol does not depend on the encoding of
    // the source file.
    const char* utf8;
  } cases[] = {
      {SelenarName::newMoon, 0, "New Moon", "newMoon", "\xF0\x9F\x8C\x91"},
      {SelenarName::waxingCrescent, 1, "Waxing Crescent", "waxingCrescent", "\xF0\x9F\x8C\x92"},
      {SelenarName::firstQuarter, 2, "First Quarter", "firstQuarter", "\xF0\x9F\x8C\x93"},
      {SelenarName::waxingGibbous, 3, "Waxing Gibbous", "waxingGibbous", "\xF0\x9F\x8C\x94"},
      {SelenarName::fullMoon, 4, "Full Moon", "fullMoon", "\xF0\x9F\x8C\x95"},
      {SelenarName::waningGibbous, 5, "Waning Gibbous", "waningGibbous", "\xF0\x9F\x8C\x96"},
      {SelenarName::lastQuarter, 6, "Last Quarter", "lastQuarter", "\xF0\x9F\x8C\x97"},
      {SelenarName::waningCrescent, 7, "Waning Crescent", "waningCrescent", "\xF0\x9F\x8C\x98"},
  };
  const auto all = SelenarName::allCases();
  // This has to stop the test on a mismatch, since the loop uses the same index for both lists.
  ASSERT_EQ(all.size(), std::size(cases));
  for (std::size_t i = 0; i < all.size(); ++i) {
    const auto& c = cases[i];
    EXPECT_EQ(all[i], c.name);
    EXPECT_EQ(c.name.rawValue(), c.raw);
    EXPECT_EQ(SelenarName::fromRaw(c.raw), c.name);
    EXPECT_EQ(c.name.displayName(), c.displayName);
    EXPECT_EQ(c.name.caseName(), c.caseName);
    EXPECT_EQ(c.name.symbol(), c.utf8);
    // Four bytes leave no room for a variation selector after the symbol.
    EXPECT_EQ(c.name.symbol().size(), 4u);
  }
}

TEST(SelenarName, FromRawOutsideZeroToSevenIsNone) {
  // Besides the two neighbours of the valid range, the extremes catch a check made after
  // narrowing: the low byte of the smallest int is 0, which would pass for a new moon.
  for (int raw : {-1, 8, 100, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
    EXPECT_EQ(SelenarName::fromRaw(raw), std::nullopt) << raw;
  }
}

TEST(SelenarName, HashesByCase) {
  std::unordered_set<SelenarName> seen;
  // The second round inserts the same eight names again; the set stays at eight only if equal
  // names have equal hashes and compare equal.
  for (int round = 0; round < 2; ++round) {
    for (SelenarName name : SelenarName::allCases()) seen.insert(name);
  }
  EXPECT_EQ(seen.size(), 8u);
  EXPECT_TRUE(seen.contains(SelenarName::fullMoon));
}

TEST(Snapshot, DerivesEveryFieldFromOneElongation) {
  // At this instant 18.8266433 / 360 of a 29.53-day month gives the age of 1.544 days. The lit
  // share of 0.02675 rounds to 3 percent, yet the name is still new moon because the angle is
  // below 22.5.
  const Instant date = fromUnixTime(1700000000);
  const SelenarInfo info = snapshot(date);
  EXPECT_EQ(info.date, date);
  EXPECT_DOUBLE_EQ(info.elongation, elongation(1700000000));
  EXPECT_NEAR(info.elongation, 18.8266433, 0.5e-7);
  EXPECT_NEAR(info.illuminatedFraction, 0.0267504, 0.5e-7);
  EXPECT_TRUE(info.isWaxing);
  EXPECT_NEAR(info.age, 1.5443385, 0.5e-7);
  EXPECT_EQ(info.phase, SelenarName::newMoon);
  EXPECT_EQ(illuminationPercent(info), 3);
}

// The snapshot's formulas at chosen elongations, compared exactly with the published values.
SelenarInfo infoFor(double e) {
  // Callers compare these results with exact equality, so the grouping of the arithmetic matters:
  // a different order of multiplying and dividing could change the last bit.
  constexpr double pi = 3.141592653589793;
  return SelenarInfo{fromUnixTime(0),        e,           (1 - std::cos((e * pi) / 180)) * 0.5, e < 180,
                     e / 360 * 29.530588853, phaseName(e)};
}

TEST(Snapshot, TableOfDerivedValuesIsExact) {
  // The quarter fractions are not quite 0.5 because pi has no exact double. The cosine at 90
  // degrees comes out near 6e-17 rather than 0, and 1 minus that rounds to the double just below
  // 1. At 270 the error has the other sign. Both still round to 50 percent.
  const struct {
    double e, fraction;
    bool waxing;
    double age;
    SelenarName phase;
    int percent;
  } rows[] = {
      {0, 0, true, 0, SelenarName::newMoon, 0},
      {90, 0.49999999999999994, true, 7.38264721325, SelenarName::firstQuarter, 50},
      {180, 1, false, 14.7652944265, SelenarName::fullMoon, 100},
      {270, 0.5000000000000001, false, 22.14794163975, SelenarName::lastQuarter, 50},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.e);
    const SelenarInfo info = infoFor(r.e);
    EXPECT_EQ(info.illuminatedFraction, r.fraction);
    EXPECT_EQ(info.isWaxing, r.waxing);
    EXPECT_EQ(info.age, r.age);
    EXPECT_EQ(info.phase, r.phase);
    EXPECT_EQ(illuminationPercent(info), r.percent);
  }
}

TEST(Snapshot, MatchesTheFormulasAtManyInstants) {
  for (double t = -1e9; t < 4e9; t += 9.1e6) {
    // The date is not compared below, because infoFor always fills in Unix time 0.
    const SelenarInfo info = snapshot(fromUnixTime(t));
    const SelenarInfo expected = infoFor(elongation(t));
    ASSERT_EQ(info.elongation, expected.elongation);
    ASSERT_EQ(info.illuminatedFraction, expected.illuminatedFraction);
    ASSERT_EQ(info.isWaxing, expected.isWaxing);
    ASSERT_EQ(info.age, expected.age);
    ASSERT_EQ(info.phase, expected.phase);
  }
}

TEST(Snapshot, JustBelow360IsAWaningNewMoonNearTheEndOfTheMonth) {
  // The new moon bin spans the wrap at 360, but the waxing flag and the age do not: just below a
  // full turn the name is already new moon while the Moon still counts as waning, at the end of
  // its month.
  const SelenarInfo info = infoFor(std::nextafter(360.0, 0.0));
  EXPECT_LT(info.illuminatedFraction, 1e-20);
  EXPECT_FALSE(info.isWaxing);
  EXPECT_LT(info.age, 29.530588853);
  EXPECT_GT(info.age, 29.5305888);
  EXPECT_EQ(info.phase, SelenarName::newMoon);
}

TEST(IlluminationPercent, RoundsHalvesAwayFromZero) {
  // Both products are exact halves in binary, so these really test the tie rule.
  ASSERT_EQ(0.125 * 100, 12.5);
  ASSERT_EQ(0.005 * 100, 0.5);
  ASSERT_EQ(0.375 * 100, 37.5);
  // 12.5 must give 13 and 0.5 must give 1, where rounding halves to even would give 12 and 0. The
  // value 0.0049 lies just under the tie and stays at 0.
  const std::pair<double, int> cases[] = {{0.125, 13}, {0.005, 1},   {0.0049, 0}, {0.375, 38},
                                          {0.5, 50},   {0.995, 100}, {1.0, 100},  {0.0, 0}};
  for (const auto& [fraction, percent] : cases) {
    SelenarInfo info = infoFor(0);
    // The elongation stays at 0, so a percentage worked out from the angle instead of this field
    // would come out as 0.
    info.illuminatedFraction = fraction;
    EXPECT_EQ(illuminationPercent(info), percent) << fraction;
  }
}

}  // namespace
}  // namespace selenar
