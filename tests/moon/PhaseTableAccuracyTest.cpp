// Checks the short series against an independent ephemeris: the new and full moons of
// 1970-2100 as PyEphem computes them (scripts/make-phase-table wrote the table).
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "moon/SelenarCalculator.h"

namespace selenar {
namespace {

constexpr double allowedErrorSeconds = 45 * 60;

struct TableEntry {
  double target;  // 0 for a new moon, 180 for a full moon
  double unixTime;
  std::string utc;
};

std::vector<TableEntry> readTable() {
  std::ifstream in(SELENAR_PHASE_TABLE);
  if (!in) throw std::runtime_error("cannot open " SELENAR_PHASE_TABLE);
  std::vector<TableEntry> entries;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string kind;
    TableEntry entry{};
    fields >> kind >> entry.unixTime >> entry.utc;
    if (!fields || (kind != "new" && kind != "full")) throw std::runtime_error("bad table line: " + line);
    entry.target = kind == "new" ? 0.0 : 180.0;
    entries.push_back(entry);
  }
  return entries;
}

const std::vector<TableEntry>& table() {
  static const std::vector<TableEntry> entries = readTable();
  return entries;
}

TEST(PhaseTable, CoversEveryLunationFrom1970To2100) {
  const auto& entries = table();
  ASSERT_FALSE(entries.empty());
  EXPECT_EQ(entries.front().utc.substr(0, 4), "1970");
  EXPECT_EQ(entries.back().utc.substr(0, 4), "2100");
  // About 12.37 lunations a year, two events each, over 131 years.
  EXPECT_NEAR(static_cast<double>(entries.size()), 131 * 12.368 * 2, 4);
  for (std::size_t i = 1; i < entries.size(); ++i) {
    ASSERT_NE(entries[i].target, entries[i - 1].target) << "new and full moons alternate, at " << entries[i].utc;
    const double gap = entries[i].unixTime - entries[i - 1].unixTime;
    ASSERT_GT(gap, 13 * 86400.0) << entries[i].utc;
    ASSERT_LT(gap, 16 * 86400.0) << entries[i].utc;
  }
}

TEST(PhaseTable, EachSearchFromAWeekBeforeLandsWithin45MinutesOfTheEphemeris) {
  double worst = 0;
  std::string worstAt;
  for (const auto& entry : table()) {
    const double found = SelenarCalculator::nextPhaseTime(entry.target, entry.unixTime - 7 * 86400.0);
    const double error = std::abs(found - entry.unixTime);
    if (error > worst) worst = error, worstAt = entry.utc;
    EXPECT_LE(error, allowedErrorSeconds) << entry.utc;
  }
  RecordProperty("worstErrorMinutes", std::to_string(worst / 60));
  std::cout << "largest error " << worst / 60 << " min at " << worstAt << '\n';
}

TEST(PhaseTable, ChainedSearchesVisitEveryEntryInOrder) {
  // Each search starts a minute after the previous result, as a refresh just after an event does.
  for (double target : {0.0, 180.0}) {
    double after = 0;  // 1970-01-01, where the table starts
    for (const auto& entry : table()) {
      if (entry.target != target) continue;
      const double found = SelenarCalculator::nextPhaseTime(target, after);
      ASSERT_LE(std::abs(found - entry.unixTime), allowedErrorSeconds) << entry.utc;
      after = found + 60;
    }
  }
}

}  // namespace
}  // namespace selenar
