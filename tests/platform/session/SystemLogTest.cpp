/*
 * Checks that a failure reaches the system log as one error line with its text unchanged, by
 * running a child process whose log calls are captured in a file and reading that file once the
 * child has ended.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <syslog.h>

#include <QTemporaryDir>

#include "platform/session/SystemLog.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/SyslogRecords.h"

namespace selenar {
namespace {

// A child writes the line with the capture library preloaded in place of syslog(3).
TEST(SystemLog, WritesTheLineVerbatimAsTheArgumentOfPercentS) {
  // Used as the format itself, the second reason would make syslog look for arguments that were
  // never passed. The empty one must still give the full line up to the colon and space.
  const std::vector<std::string> reasons = {
      "Permission denied: /home/ann/.config/autostart/org.selenar.Selenar.desktop",
      "%s%n%x at 100% in /tmp/%d\\n",
      "",
  };
  for (const auto& reason : reasons) {
    SCOPED_TRACE(reason);
    // A new folder each round, so that the file holds this child's record alone.
    QTemporaryDir temp;
    const auto records = std::filesystem::path(temp.path().toStdString()) / "syslog";
    testing::ChildProcess child({SELENAR_FAKE_COPY, "log", reason},
                                {{"LD_PRELOAD", SELENAR_SYSLOG_CAPTURE},
                                 {"SELENAR_TEST_SYSLOG_FILE", records.string()},
                                 // In sanitizer builds the preloaded library comes before the runtime.
                                 {"ASAN_OPTIONS", "verify_asan_link_order=0"}});
    const auto status = child.wait();
    ASSERT_TRUE(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
    const auto written = testing::readSyslogRecords(records);
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].priority, LOG_ERR);
    EXPECT_EQ(written[0].format, "%s");
    EXPECT_EQ(written[0].message, "Selenar: could not change Launch at Login: " + reason);
  }
}

}  // namespace
}  // namespace selenar
