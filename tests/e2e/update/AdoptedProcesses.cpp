/*
 * Finds processes that the kernel has handed to the test process and ends them. adoptOrphans has
 * to be called before a parent exits, or the orphan goes elsewhere. adoptedProcessesWithin then
 * picks this process's children out of /proc by folder, and endAdopted stops and reaps one of
 * them. Nothing is remembered between calls.
 */
#include "tests/e2e/update/AdoptedProcesses.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/e2e/Wait.h"

namespace selenar::e2e {

namespace fs = std::filesystem;

namespace {

std::optional<pid_t> parentOf(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    // The number follows a tab, which stol skips: "PPid:\t42" gives 42.
    if (line.rfind("PPid:", 0) == 0) return static_cast<pid_t>(std::stol(line.substr(5)));
  }
  return std::nullopt;
}

std::string commandLineOf(pid_t pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/cmdline", std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The added slash keeps /tmp/a from matching /tmp/ab/program.
bool isInside(const std::string& text, const fs::path& folder) {
  return text.find(folder.string() + "/") != std::string::npos;
}

}  // namespace

void adoptOrphans() { ::prctl(PR_SET_CHILD_SUBREAPER, 1); }

fs::path programOf(pid_t pid) {
  std::error_code error;
  auto program = fs::read_symlink("/proc/" + std::to_string(pid) + "/exe", error);
  return error ? fs::path() : program;
}

std::vector<pid_t> adoptedProcessesWithin(const fs::path& folder) {
  std::vector<pid_t> found;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator("/proc", error)) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    const auto pid = static_cast<pid_t>(std::stol(name));
    // A process that ended during the scan has no parent to read and is skipped here as well.
    if (parentOf(pid) != ::getpid()) continue;
    // A script's program is its interpreter, outside the folder, so the command line is searched
    // too.
    if (isInside(programOf(pid).string(), folder) || isInside(commandLineOf(pid), folder)) found.push_back(pid);
  }
  return found;
}

std::optional<int> endAdopted(pid_t pid, std::chrono::milliseconds deadline) {
  ::kill(pid, SIGTERM);
  int status = 0;
  bool reaped = false;
  const bool exited = waitUntil(
      [&] {
        const pid_t result = ::waitpid(pid, &status, WNOHANG);
        reaped = result == pid;
        // Not our child after all (no subreaper here): gone once it cannot be signalled.
        return reaped || (result < 0 && ::kill(pid, 0) != 0);
      },
      deadline);
  // Gone, but reaped by someone else: there is no status to report.
  if (exited && !reaped) return std::nullopt;
  if (!exited) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    return std::nullopt;
  }
  // Death by a signal, an unhandled SIGTERM included, gives no exit code.
  if (!WIFEXITED(status)) return std::nullopt;
  return WEXITSTATUS(status);
}

}  // namespace selenar::e2e
