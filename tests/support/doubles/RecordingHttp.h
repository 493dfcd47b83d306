#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "platform/ports/Http.h"

namespace selenar::testing {

// The real client, counting what was asked of it.
class RecordingHttp final : public Http {
 public:
  explicit RecordingHttp(Http& real) : real_(real) {}
  int gets = 0;
  int downloads = 0;
  int completions = 0;  // counted after the caller's completion returned
  std::vector<std::filesystem::path> destinations;

  bool mayRequest(const QUrl& url) const override { return real_.mayRequest(url); }
  void get(const QUrl& url, HttpLimits limits, std::function<void(HttpBody)> completion) override;
  void download(const QUrl& url, const std::filesystem::path& destination, HttpLimits limits,
                std::function<void(HttpDownload)> completion) override;

 private:
  Http& real_;
};

}  // namespace selenar::testing
