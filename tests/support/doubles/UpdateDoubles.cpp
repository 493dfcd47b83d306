/*
 * Gives updater tests a temporary home and substitutes for the installer, the timers and the HTTP
 * client. The home changes the environment of the whole process, so it has to be constructed
 * before code that reads those variables. The substitutes record what they are asked; the timers
 * then wait for the test to run the action, while the HTTP one hands the request to a real client.
 */
#include "tests/support/doubles/UpdateDoubles.h"

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace selenar::test {

ThrowawayHome::ThrowawayHome() {
  // Comes first because an invalid folder has an empty path, and the subfolders would then be
  // created relative to the working directory.
  if (!folder_.isValid()) throw std::runtime_error("cannot make a throwaway HOME");
  for (const char* sub : {"home", "config", "cache", "data", "run"}) std::filesystem::create_directories(root() / sub);
  ::chmod(runtimeFolder().c_str(), 0700);
  ::setenv("HOME", (root() / "home").c_str(), 1);
  ::setenv("XDG_CONFIG_HOME", (root() / "config").c_str(), 1);
  ::setenv("XDG_CACHE_HOME", (root() / "cache").c_str(), 1);
  ::setenv("XDG_DATA_HOME", (root() / "data").c_str(), 1);
  ::setenv("XDG_RUNTIME_DIR", runtimeFolder().c_str(), 1);
  // Requests go straight to the test's own server.
  for (const char* proxy : {"http_proxy", "https_proxy", "all_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY"}) {
    ::unsetenv(proxy);
  }
}

// QTemporaryDir deletes the folder when this object is destroyed, so paths built from it last no
// longer than the object.
std::filesystem::path ThrowawayHome::root() const { return folder_.path().toStdString(); }

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string readText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces earlier content. The parent folder must exist already, since a stream does not create
// it.
void writeText(const std::filesystem::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
}

void RecordingInstaller::install(const std::filesystem::path& zip) {
  // Reads the archive before `thrower` runs, so a failing install is still listed with its bytes.
  calls.push_back({zip, readText(zip)});
  if (thrower) thrower();
}

void ManualTimers::once(std::chrono::milliseconds delay, std::function<void()> action) {
  onces.push_back({delay, std::move(action)});
}

namespace {

class ManualRepeatingTimer final : public RepeatingTimer {
 public:
  explicit ManualRepeatingTimer(std::shared_ptr<ManualTimers::Repeating> timer) : timer_(std::move(timer)) {}
  // Dropping the handle only clears the flag; the record stays in `repeatings` for the test to
  // inspect.
  ~ManualRepeatingTimer() override { timer_->running = false; }

 private:
  std::shared_ptr<ManualTimers::Repeating> timer_;
};

}  // namespace

std::unique_ptr<RepeatingTimer> ManualTimers::repeating(std::chrono::milliseconds interval,
                                                        std::chrono::milliseconds tolerance,
                                                        std::function<void()> action) {
  auto timer = std::make_shared<Repeating>(Repeating{interval, tolerance, std::move(action), true});
  repeatings.push_back(timer);
  return std::make_unique<ManualRepeatingTimer>(timer);
}

void CountingHttp::get(const QUrl& url, HttpLimits limits, std::function<void(HttpBody)> completion) {
  ++gets;
  // Captures `this`, so the object must outlive its pending requests.
  real_.get(url, limits, [this, completion = std::move(completion)](HttpBody body) {
    completion(std::move(body));
    ++completions;
  });
}

void CountingHttp::download(const QUrl& url, const std::filesystem::path& destination, HttpLimits limits,
                            std::function<void(HttpDownload)> completion) {
  ++downloads;
  destinations.push_back(destination);
  real_.download(url, destination, limits, [this, completion = std::move(completion)](HttpDownload download) {
    completion(std::move(download));
    ++completions;
  });
}

}  // namespace selenar::test
