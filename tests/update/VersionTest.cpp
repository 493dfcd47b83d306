/*
 * Checks isNewer, the version comparison, against two tables of candidate and reference strings
 * with the expected answer. A VersionCase is one run of the single parameterized body in IsNewer,
 * and caseName turns its name field into the suffix of the test. The answer is strict, so equal
 * versions such as 1.2 and 1.2.0 expect false whichever comes first. The rows also pin down odd
 * input: a piece that is not wholly a signed 64-bit number counts as zero, so 1.3b compares as 1.0
 * and is not newer than 1.2.
 */
#include "update/Version.h"

#include <gtest/gtest.h>

#include <string>

namespace selenar {
namespace {

// One row of a table: newer is the expected answer to whether candidate comes after than. Swapping
// the two strings does not simply flip newer, because equal versions give false both ways. The
// name becomes part of a test name, so it must be unique within its table and hold letters, digits
// and underscores only.
struct VersionCase {
  const char* name;
  std::string candidate;
  std::string than;
  bool newer;
};

// GoogleTest finds this by argument-dependent lookup and prints a row with it, instead of dumping
// the bytes of the struct. The quotes keep empty strings and outer spaces visible, as in the rows
// for " 2" and "2 ".
void PrintTo(const VersionCase& c, std::ostream* out) {
  *out << '"' << c.candidate << "\" newer than \"" << c.than << "\" is " << (c.newer ? "true" : "false");
}

// Both tables pass this as their name generator, so a failing row is reported under its own name
// and not under an index.
std::string caseName(const ::testing::TestParamInfo<VersionCase>& info) { return info.param.name; }

class IsNewer : public ::testing::TestWithParam<VersionCase> {};

TEST_P(IsNewer, ComparesPieceByPiece) {
  const auto& c = GetParam();
  // For 1.10 against 1.9 this expects true, because the number 10 is above 9. A plain text
  // comparison would give the opposite, since the character 1 sorts before 9.
  EXPECT_EQ(isNewer(c.candidate, c.than), c.newer);
}

// The worked table of the comparison rule, row by row.
INSTANTIATE_TEST_SUITE_P(WorkedTable, IsNewer,
                         ::testing::Values(VersionCase{"TenIsAfterNine", "1.10", "1.9", true},
                                           VersionCase{"NineIsBeforeTen", "1.9", "1.10", false},
                                           VersionCase{"AnExtraPieceIsNewer", "1.2.1", "1.2", true},
                                           VersionCase{"AMissingZeroPieceIsEqual", "1.2", "1.2.0", false},
                                           VersionCase{"ATrailingZeroPieceIsEqual", "1.2.0", "1.2", false},
                                           VersionCase{"TheFirstPieceDecides", "2", "1.9.9", true},
                                           VersionCase{"APieceWithALetterIsZero", "1.3b", "1.2", false},
                                           VersionCase{"ASuffixedPieceIsZero", "1.2-beta", "1.2", false},
                                           VersionCase{"ALeadingLetterIsZero", "v2.0", "1.0", false},
                                           VersionCase{"AnEmptyPieceIsZero", "1..3", "1.3", false},
                                           VersionCase{"APlusSignIsAllowed", "+2", "1", true},
                                           VersionCase{"MinusOneIsBelowZero", "-1", "0", false},
                                           VersionCase{"AnyVersionIsAfterZero", "1.2", "0", true},
                                           VersionCase{"AnyVersionIsAfterNone", "0.0.1", "", true},
                                           VersionCase{"NoneIsNotAfterNone", "", "", false},
                                           VersionCase{"AnOverlongPieceIsZero", std::string(20, '9'), "1", false}),
                         caseName);

// The edges of a piece: whole-piece conversion, the signed 64-bit range, dropped pieces.
INSTANTIATE_TEST_SUITE_P(
    PieceEdges, IsNewer,
    ::testing::Values(
        VersionCase{"TheLargestPieceIsCompared", "9223372036854775807", "9223372036854775806", true},
        VersionCase{"APieceAboveTheRangeIsZero", "9223372036854775808", "1", false},
        VersionCase{"TheSmallestPieceIsCompared", "-9223372036854775808", "-9223372036854775807", false},
        VersionCase{"TheSmallestPieceIsBelowItsNeighbour", "-9223372036854775807", "-9223372036854775808", true},
        VersionCase{"APieceBelowTheRangeIsZero", "-9223372036854775809", "-1", true},
        VersionCase{"ZeroIsAfterMinusOne", "0", "-1", true}, VersionCase{"MinusZeroIsZero", "-0", "0", false},
        VersionCase{"ALoneSignIsZero", "+", "-1", true}, VersionCase{"TwoSignsAreZero", "+-1", "-1", true},
        VersionCase{"ALeadingSpaceIsZero", " 2", "1", false}, VersionCase{"ATrailingSpaceIsZero", "2 ", "1", false},
        VersionCase{"AHexPrefixIsZero", "0x10", "1", false}, VersionCase{"AnExponentIsZero", "1e3", "1", false},
        VersionCase{"ANonAsciiDigitIsZero", "\xd9\xa3", "1", false},  // ARABIC-INDIC THREE is no ASCII digit
        VersionCase{"LeadingZerosAreIgnored", "007", "6", true},
        VersionCase{"DotsAroundAreEmptyPieces", ".1.", "1", false}, VersionCase{"OnlyDotsAreNone", "...", "", false},
        VersionCase{"ALateNonZeroPieceCounts", "1.0.0.0.0.1", "1", true},
        VersionCase{"ALateNonZeroPieceCountsOnTheOtherSide", "1", "1.0.0.0.0.1", false},
        VersionCase{"PiecesAreNumbersNotFractions", "2.0", "1.99999", true}),
    caseName);

}  // namespace
}  // namespace selenar
