#pragma once

#include <QByteArray>
#include <QTemporaryDir>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ports/Http.h"
#include "platform/ports/Timers.h"
#include "update/Installer.h"

namespace selenar::test {

// A throwaway HOME with its XDG folders (XDG_RUNTIME_DIR private, 0700); restores nothing,
// since every test runs in a process of its own or on top of the previous one's folders.
class ThrowawayHome {
 public:
  ThrowawayHome();
  std::filesystem::path root() const;
  std::filesystem::path runtimeFolder() const { return root() / "run"; }
  std::filesystem::path settingsFile() const { return root() / "config" / "Selenar" / "Selenar.conf"; }

 private:
  QTemporaryDir folder_;
};

std::string readText(const std::filesystem::path& file);
void writeText(const std::filesystem::path& file, const std::string& text);

// Records each install with the archive's bytes at that moment; throws when told to.
class RecordingInstaller final : public Installer {
 public:
  struct Call {
    std::filesystem::path zip;
    std::string contents;
  };
  std::vector<Call> calls;
  std::function<void()> thrower;  // called after recording, to throw

  void install(const std::filesystem::path& zip) override;
};

// Timers the test fires by hand.
class ManualTimers final : public Timers {
 public:
  struct Once {
    std::chrono::milliseconds delay;
    std::function<void()> action;
  };
  struct Repeating {
    std::chrono::milliseconds interval;
    std::chrono::milliseconds tolerance;
    std::function<void()> action;
    bool running = true;
  };
  std::vector<Once> onces;
  std::vector<std::shared_ptr<Repeating>> repeatings;

  void once(std::chrono::milliseconds delay, std::function<void()> action) override;
  std::unique_ptr<RepeatingTimer> repeating(std::chrono::milliseconds interval, std::chrono::milliseconds tolerance,
                                            std::function<void()> action) override;
};

// The real client, counting what was asked of it.
class CountingHttp final : public Http {
 public:
  explicit CountingHttp(Http& real) : real_(real) {}
  int gets = 0;
  int downloads = 0;
  int completions = 0;  // counted after the caller's completion returned
  std::vector<std::filesystem::path> destinations;

  void get(const QUrl& url, HttpLimits limits, std::function<void(HttpBody)> completion) override;
  void download(const QUrl& url, const std::filesystem::path& destination, HttpLimits limits,
                std::function<void(HttpDownload)> completion) override;

 private:
  Http& real_;
};

}  // namespace selenar::test
