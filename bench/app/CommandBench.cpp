// Whole-process figures of short commands, run in turn so that each sees the same machine:
// wall time from fork to exit, CPU time (user + system), and the shared libraries the dynamic
// loader maps for it. Medians; ratios are to the first command. Standard output is discarded.
// Usage: selenar_command_bench RUNS 'label=program arg...' ...   (arguments split at spaces)
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Command {
  std::string label;
  std::vector<std::string> arguments;
  std::vector<double> wallMs, cpuMs;
};

double median(std::vector<double> values) {
  if (values.empty()) return -1;
  std::sort(values.begin(), values.end());
  const auto middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double ms(const timeval& time) {
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
}

std::vector<char*> argvOf(std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  for (auto& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  return argv;
}

// Runs the command once with its output discarded; false when it cannot start or fails.
bool runOnce(Command& command, bool record) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  auto argv = argvOf(command.arguments);
  const auto started = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed) return false;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return false;
  const auto ended = std::chrono::steady_clock::now();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
  if (record) {
    command.wallMs.push_back(std::chrono::duration<double, std::milli>(ended - started).count());
    command.cpuMs.push_back(ms(usage.ru_utime) + ms(usage.ru_stime));
  }
  return true;
}

// The libraries the loader maps at start, as it lists them when asked to trace.
int loadedLibraries(const Command& command) {
  std::string line = "LD_TRACE_LOADED_OBJECTS=1 " + command.arguments[0];
  FILE* trace = popen(line.c_str(), "r");
  if (!trace) return -1;
  int count = 0;
  char buffer[1024];
  while (std::fgets(buffer, sizeof buffer, trace)) {
    if (std::string_view(buffer).find(".so") != std::string_view::npos) ++count;
  }
  pclose(trace);
  return count;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s RUNS 'label=program arg...' ...\n", argv[0]);
    return 2;
  }
  const int runs = std::atoi(argv[1]);
  std::vector<Command> commands;
  for (int i = 2; i < argc; ++i) {
    const std::string text = argv[i];
    const auto equals = text.find('=');
    Command command;
    command.label = text.substr(0, equals);
    std::istringstream words(text.substr(equals + 1));
    for (std::string word; words >> word;) command.arguments.push_back(word);
    if (equals == std::string::npos || command.arguments.empty()) {
      std::fprintf(stderr, "not label=program ...: %s\n", text.c_str());
      return 2;
    }
    commands.push_back(std::move(command));
  }
  // One unrecorded run each, so every program's files are in the page cache.
  for (auto& command : commands) {
    if (!runOnce(command, false)) {
      std::fprintf(stderr, "%s failed\n", command.label.c_str());
      return 1;
    }
  }
  for (int r = 0; r < runs; ++r) {
    for (auto& command : commands) runOnce(command, true);
  }

  std::printf("| command | wall (ms) | ratio | CPU (ms) | ratio | libraries mapped |\n|---|---|---|---|---|---|\n");
  const double firstWall = median(commands.front().wallMs);
  const double firstCpu = median(commands.front().cpuMs);
  for (const auto& command : commands) {
    const double wall = median(command.wallMs);
    const double cpu = median(command.cpuMs);
    std::printf("| %s | %.2f | %.2f | %.2f | %.2f | %d |\n", command.label.c_str(), wall, wall / firstWall, cpu,
                cpu / firstCpu, loadedLibraries(command));
  }
  return 0;
}
