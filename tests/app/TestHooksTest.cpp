// The test hooks as the entry point reads them from the environment.
#include "app/TestHooks.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

namespace selenar {
namespace {

using Environment = std::map<std::string, std::string>;

// A name missing from the map gives nullptr, as getenv does for an unset variable, while a name
// mapped to "" gives a pointer to an empty string, so unset and empty stay distinct. The pointers
// reach into the map, which in these tests is a temporary gone by the first EXPECT, so the
// returned hooks have to own their text.
TestHooks hooksFrom(const Environment& environment) {
  return readTestHooks([&](const char* name) -> const char* {
    const auto found = environment.find(name);
    return found == environment.end() ? nullptr : found->second.c_str();
  });
}

TEST(TestHooks, NoneSetMeansTheMachinesOwn) {
  const TestHooks hooks = hooksFrom({});
  // The first two hooks are optional and report absence as nullopt; the last two are plain values
  // with a default.
  EXPECT_EQ(hooks.alertScript, std::nullopt);
  EXPECT_EQ(hooks.clockSetFifo, std::nullopt);
  EXPECT_EQ(hooks.localtimeFile, "/etc/localtime");
  EXPECT_EQ(hooks.installStopAt, "");
}

TEST(TestHooks, EachNamesWhatItStandsFor) {
  const TestHooks hooks = hooksFrom({{"SELENAR_ALERT_SCRIPT", "/tmp/answers"},
                                     {"SELENAR_CLOCK_SET_FIFO", "/tmp/clock-set"},
                                     {"SELENAR_LOCALTIME_FILE", "/tmp/zone/localtime"},
                                     {"SELENAR_INSTALL_STOP_AT", "copied"}});
  EXPECT_EQ(hooks.alertScript, std::filesystem::path("/tmp/answers"));
  EXPECT_EQ(hooks.clockSetFifo, std::filesystem::path("/tmp/clock-set"));
  EXPECT_EQ(hooks.localtimeFile, "/tmp/zone/localtime");
  EXPECT_EQ(hooks.installStopAt, "copied");
}

// An empty value is no hook, and a relative localtime file would depend on the working folder.
TEST(TestHooks, EmptyValuesAndARelativeZoneFileAreIgnored) {
  // Each value here is found in the map, so the lookup returns non-null and the result must still
  // equal that of an unset variable.
  const TestHooks hooks = hooksFrom(
      {{"SELENAR_ALERT_SCRIPT", ""}, {"SELENAR_CLOCK_SET_FIFO", ""}, {"SELENAR_LOCALTIME_FILE", "zone/localtime"}});
  EXPECT_EQ(hooks.alertScript, std::nullopt);
  EXPECT_EQ(hooks.clockSetFifo, std::nullopt);
  EXPECT_EQ(hooks.localtimeFile, "/etc/localtime");
}

}  // namespace
}  // namespace selenar
