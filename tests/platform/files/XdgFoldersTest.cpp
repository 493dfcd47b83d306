/*
 * Runs the four XdgFolders lookups against a table of environments. Each case sets HOME and one
 * XDG variable through scoped objects, calls the lookup by its function pointer and compares the
 * path. An absolute value is taken as it is, while an unset or relative one gives the default
 * below HOME, or an empty path for the runtime folder, which has no default.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/files/XdgFolders.h"

namespace selenar {
namespace {

using Lookup = std::filesystem::path (*)();

struct XdgCase {
  const char* name;
  Lookup lookup;
  const char* variable;
  // An empty string is a different case from none: the variable is then set, with nothing in it.
  std::optional<std::string> value;  // none: unset
  std::string home;
  // Empty where the lookup has no folder to offer.
  std::string expected;
};

// Sets the variables of one case for the duration of a test and puts back what was there.
class ScopedVariable {
 public:
  // The old value is copied before the variable changes, because setenv() or unsetenv() may
  // invalidate the pointer getenv() returned.
  ScopedVariable(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      ::setenv(name, value->c_str(), 1);
    } else {
      ::unsetenv(name);
    }
  }
  // An empty old_ means the variable did not exist, so it is removed again and not set to an empty
  // text.
  ~ScopedVariable() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  // A copy would restore the same variable a second time when it is destroyed.
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  // The pointer is kept, not the text, so the name must outlive this object. The names used here
  // are string literals.
  const char* name_;
  std::optional<std::string> old_;
};

class XdgFoldersTest : public ::testing::TestWithParam<XdgCase> {};

TEST_P(XdgFoldersTest, FollowsTheBaseDirectoryRules) {
  const XdgCase& c = GetParam();
  // Both objects live to the end of the test body, so the lookup below sees their values, and a
  // failed check still restores them.
  const ScopedVariable home("HOME", c.home);
  const ScopedVariable variable(c.variable, c.value);
  // Paths compare element by element, not as plain text.
  EXPECT_EQ(c.lookup(), std::filesystem::path(c.expected));
}

// For example, XDG_CONFIG_HOME = "conf" is relative and so ignored: HOME "/home/u" gives
// "/home/u/.config". XDG_RUNTIME_DIR = "run" is ignored too, but gives "".
INSTANTIATE_TEST_SUITE_P(
    Cases, XdgFoldersTest,
    ::testing::Values(
        XdgCase{"ConfigSet", XdgFolders::configHome, "XDG_CONFIG_HOME", "/x/conf", "/home/u", "/x/conf"},
        XdgCase{"ConfigUnset", XdgFolders::configHome, "XDG_CONFIG_HOME", std::nullopt, "/home/u", "/home/u/.config"},
        XdgCase{"ConfigEmpty", XdgFolders::configHome, "XDG_CONFIG_HOME", "", "/home/u", "/home/u/.config"},
        XdgCase{"ConfigRelative", XdgFolders::configHome, "XDG_CONFIG_HOME", "conf", "/home/u", "/home/u/.config"},
        XdgCase{"ConfigHomeWithSlash", XdgFolders::configHome, "XDG_CONFIG_HOME", std::nullopt, "/home/u/",
                "/home/u/.config"},
        XdgCase{"DataSet", XdgFolders::dataHome, "XDG_DATA_HOME", "/x/data", "/home/u", "/x/data"},
        XdgCase{"DataUnset", XdgFolders::dataHome, "XDG_DATA_HOME", std::nullopt, "/home/u", "/home/u/.local/share"},
        XdgCase{"DataRelative", XdgFolders::dataHome, "XDG_DATA_HOME", "./data", "/home/u", "/home/u/.local/share"},
        XdgCase{"CacheSet", XdgFolders::cacheHome, "XDG_CACHE_HOME", "/x/cache", "/home/u", "/x/cache"},
        XdgCase{"CacheUnset", XdgFolders::cacheHome, "XDG_CACHE_HOME", std::nullopt, "/home/u", "/home/u/.cache"},
        XdgCase{"CacheRelative", XdgFolders::cacheHome, "XDG_CACHE_HOME", "cache", "/home/u", "/home/u/.cache"},
        XdgCase{"RuntimeSet", XdgFolders::runtimeDir, "XDG_RUNTIME_DIR", "/run/user/1000", "/home/u", "/run/user/1000"},
        XdgCase{"RuntimeUnsetHasNoDefault", XdgFolders::runtimeDir, "XDG_RUNTIME_DIR", std::nullopt, "/home/u", ""},
        XdgCase{"RuntimeRelative", XdgFolders::runtimeDir, "XDG_RUNTIME_DIR", "run", "/home/u", ""}),
    [](const ::testing::TestParamInfo<XdgCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace selenar
