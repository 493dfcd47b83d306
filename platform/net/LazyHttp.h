#pragma once

#include <memory>

#include "platform/ports/Http.h"
#include "platform/net/NetworkHttp.h"
#include "platform/net/WebAddress.h"

namespace selenar {

// The HTTP client made on the first request: the first update check comes half a minute after
// launch, so the network stack is not loaded for the launch itself.
class LazyHttp final : public Http {
 public:
  // The rule alone, without making the client.
  bool mayRequest(const QUrl& url) const override { return isAllowedWebAddress(url); }
  void get(const QUrl& url, HttpLimits limits, std::function<void(HttpBody)> completion) override {
    client().get(url, limits, std::move(completion));
  }
  void download(const QUrl& url, const std::filesystem::path& destination, HttpLimits limits,
                std::function<void(HttpDownload)> completion) override {
    client().download(url, destination, limits, std::move(completion));
  }

 private:
  Http& client() {
    if (!client_) client_ = std::make_unique<NetworkHttp>();
    return *client_;
  }

  std::unique_ptr<NetworkHttp> client_;
};

}  // namespace selenar
