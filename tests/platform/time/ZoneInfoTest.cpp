/*
 * Checks, one table row per test, that zoneIdFromZoneinfoPath takes the zone's ID from what
 * follows the zoneinfo folder in a path, and gives nothing when there is no such folder or nothing
 * comes after it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/time/ZoneInfo.h"

namespace selenar {
namespace {

struct ZoneInfoCase {
  // Becomes part of the test's name, so it must be unique and made of letters and digits.
  const char* name;
  const char* path;
  // Nullopt where the path names no zone.
  std::optional<std::string> id;
};

class ZoneIdFromZoneinfoPath : public ::testing::TestWithParam<ZoneInfoCase> {};

TEST_P(ZoneIdFromZoneinfoPath, NamesTheZoneBelowTheFolder) {
  EXPECT_EQ(zoneIdFromZoneinfoPath(GetParam().path), GetParam().id);
}

// The last folder called exactly "zoneinfo" decides: "/opt/zoneinfo/copy/zoneinfo/Europe/Rome"
// gives "Europe/Rome", and "myzoneinfo" does not count.
INSTANTIATE_TEST_SUITE_P(
    Cases, ZoneIdFromZoneinfoPath,
    ::testing::Values(
        // /etc/localtime as timedatectl and Debian make it, and as other tools do
        ZoneInfoCase{"RelativeLink", "../usr/share/zoneinfo/Europe/Berlin", "Europe/Berlin"},
        ZoneInfoCase{"AbsoluteLink", "/usr/share/zoneinfo/America/New_York", "America/New_York"},
        ZoneInfoCase{"LinkIntoTheSameFolder", "zoneinfo/Asia/Tokyo", "Asia/Tokyo"},
        ZoneInfoCase{"OneLevelZone", "/usr/share/zoneinfo/UTC", "UTC"},
        ZoneInfoCase{"PosixSubfolder", "/usr/share/zoneinfo/posix/Europe/Paris", "posix/Europe/Paris"},
        ZoneInfoCase{"InnerFolderCounts", "/opt/zoneinfo/copy/zoneinfo/Europe/Rome", "Europe/Rome"},
        // a TZ value naming a file
        ZoneInfoCase{"OwnTzdir", "/home/u/zoneinfo/Pacific/Auckland", "Pacific/Auckland"},
        ZoneInfoCase{"NoZoneinfoFolder", "/etc/zones/Europe/Berlin", std::nullopt},
        ZoneInfoCase{"FolderNameOnlyEndsInZoneinfo", "/usr/share/myzoneinfo/Europe/Berlin", std::nullopt},
        ZoneInfoCase{"NothingAfterTheFolder", "/usr/share/zoneinfo/", std::nullopt},
        ZoneInfoCase{"Empty", "", std::nullopt}),
    [](const ::testing::TestParamInfo<ZoneInfoCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace selenar
