#include "update/Version.h"

#include <gtest/gtest.h>

#include <string>

namespace selenar {
namespace {

struct VersionCase {
  std::string candidate;
  std::string than;
  bool newer;
};

void PrintTo(const VersionCase& c, std::ostream* out) {
  *out << '"' << c.candidate << "\" newer than \"" << c.than << "\" is " << (c.newer ? "true" : "false");
}

class IsNewer : public ::testing::TestWithParam<VersionCase> {};

TEST_P(IsNewer, ComparesPieceByPiece) {
  const auto& c = GetParam();
  EXPECT_EQ(isNewer(c.candidate, c.than), c.newer);
}

// The worked table of the comparison rule, row by row.
INSTANTIATE_TEST_SUITE_P(WorkedTable, IsNewer,
                         ::testing::Values(VersionCase{"1.10", "1.9", true},
                                           VersionCase{"1.9", "1.10", false},
                                           VersionCase{"1.2.1", "1.2", true},
                                           VersionCase{"1.2", "1.2.0", false},
                                           VersionCase{"1.2.0", "1.2", false},
                                           VersionCase{"2", "1.9.9", true},
                                           VersionCase{"1.3b", "1.2", false},
                                           VersionCase{"1.2-beta", "1.2", false},
                                           VersionCase{"v2.0", "1.0", false},
                                           VersionCase{"1..3", "1.3", false},
                                           VersionCase{"+2", "1", true},
                                           VersionCase{"-1", "0", false},
                                           VersionCase{"1.2", "0", true},
                                           VersionCase{"0.0.1", "", true},
                                           VersionCase{"", "", false},
                                           VersionCase{std::string(20, '9'), "1", false}));

// The edges of a piece: whole-piece conversion, the signed 64-bit range, dropped pieces.
INSTANTIATE_TEST_SUITE_P(PieceEdges, IsNewer,
                         ::testing::Values(VersionCase{"9223372036854775807", "9223372036854775806", true},
                                           VersionCase{"9223372036854775808", "1", false},  // out of range: 0
                                           VersionCase{"-9223372036854775808", "-9223372036854775807", false},
                                           VersionCase{"-9223372036854775807", "-9223372036854775808", true},
                                           VersionCase{"-9223372036854775809", "-1", true},  // out of range: 0
                                           VersionCase{"0", "-1", true},
                                           VersionCase{"-0", "0", false},
                                           VersionCase{"+", "-1", true},         // a lone sign is 0
                                           VersionCase{"+-1", "-1", true},       // two signs: 0
                                           VersionCase{" 2", "1", false},        // not trimmed: 0
                                           VersionCase{"2 ", "1", false},
                                           VersionCase{"0x10", "1", false},      // no prefix is used
                                           VersionCase{"1e3", "1", false},
                                           VersionCase{"\xd9\xa3", "1", false},  // ARABIC-INDIC THREE is no ASCII digit
                                           VersionCase{"007", "6", true},
                                           VersionCase{".1.", "1", false},
                                           VersionCase{"...", "", false},
                                           VersionCase{"1.0.0.0.0.1", "1", true},
                                           VersionCase{"1", "1.0.0.0.0.1", false},
                                           VersionCase{"2.0", "1.99999", true}));

}  // namespace
}  // namespace selenar
