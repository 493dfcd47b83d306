/*
 * Checks which things at a path readRegularFile accepts and which error it gives for the rest. A
 * table pairs a function that creates one kind of entry with the expected content or error. Each
 * entry is then given to readRegularFile and to regularFileProblem, which must agree.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/files/RegularFile.h"

namespace selenar {
namespace {

class RegularFileTest : public ::testing::Test {
 protected:
  // The process id and the test's name keep runs at the same time out of each other's folder.
  // SetUp creates it and TearDown removes it.
  std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                 ("selenar-regular-file-" + std::to_string(::getpid()) + "-" +
                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
  void SetUp() override { std::filesystem::create_directories(folder); }
  void TearDown() override { std::filesystem::remove_all(folder); }
};

// Every kind of thing at a path, read with a limit of 16 bytes. None of them blocks: a FIFO
// without a writer and /dev/zero would, with a plain open and read-to-end.
TEST_F(RegularFileTest, OnlyARegularFileWithinTheLimitIsRead) {
  struct Case {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
    // Holds the content or the error in the same form as readRegularFile's result, so the two
    // compare directly.
    std::variant<std::string, std::error_code> expected;
  };
  // The limit is inclusive: "sixteen bytes!!\n" is exactly 16 bytes with its newline and is read,
  // while "seventeen bytes!\n" is 17 and is refused.
  const Case cases[] = {
      {"a regular file", [](const auto& p) { std::ofstream(p) << "sixteen bytes!!\n"; },
       std::string("sixteen bytes!!\n")},
      {"an empty file", [](const auto& p) { std::ofstream{p}; }, std::string()},
      {"a link to a regular file",
       [](const auto& p) {
         // The target's name is derived from the case's own path, so it cannot clash with another
         // case.
         std::ofstream(p.string() + ".target") << "linked";
         std::filesystem::create_symlink(p.string() + ".target", p);
       },
       std::string("linked")},
      {"one byte over the limit", [](const auto& p) { std::ofstream(p) << "seventeen bytes!\n"; },
       std::make_error_code(std::errc::file_too_large)},
      {"absent", [](const auto&) {}, std::make_error_code(std::errc::no_such_file_or_directory)},
      {"a FIFO", [](const auto& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, notRegularFileError()},
      {"a link to /dev/zero", [](const auto& p) { std::filesystem::create_symlink("/dev/zero", p); },
       notRegularFileError()},
      {"a folder", [](const auto& p) { std::filesystem::create_directory(p); },
       std::make_error_code(std::errc::is_a_directory)},
      {"a dangling link", [](const auto& p) { std::filesystem::create_symlink("nowhere", p); },
       std::make_error_code(std::errc::no_such_file_or_directory)},
  };
  int index = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A numbered path for each case saves cleaning up between them.
    const auto path = folder / ("case" + std::to_string(index++));
    c.make(path);
    EXPECT_EQ(readRegularFile(path, 16), c.expected);
    const auto* error = std::get_if<std::error_code>(&c.expected);
    // A default error_code means no problem, which is expected wherever the table holds content,
    // even empty content.
    EXPECT_EQ(regularFileProblem(path, 16), error ? *error : std::error_code());
  }
  EXPECT_EQ(notRegularFileError().message(), "Not a regular file");
}

}  // namespace
}  // namespace selenar
