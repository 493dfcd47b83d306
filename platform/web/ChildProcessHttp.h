#pragma once

#include <QObject>

#include <filesystem>
#include <memory>

#include "platform/ports/Http.h"
#include "platform/ports/Processes.h"

namespace selenar {

// Runs each request in the fetch helper (`fetchProgram`, selenar-fetch beside the executable), a
// child process that links the network stack, so this process never loads Qt Network, TLS or
// OpenSSL. The helper applies the limits, the address rule and every other rule of NetworkHttp;
// its report comes back as the same values and texts. The child is waited for in the event loop
// until its report ends or it ends, and killed when the application quits (the request is then
// not completed), when it outlives the deadline by the helper's start-up allowance, or when it
// writes more than a report can hold.
class ChildProcessHttp final : public Http {
 public:
  // Time for the helper to start, clean up and report beyond the request's own deadline.
  static constexpr std::chrono::milliseconds startUpAllowance{5'000};

  ChildProcessHttp(Processes& processes, std::filesystem::path fetchProgram);
  ~ChildProcessHttp() override;

  bool mayRequest(const QUrl& url) const override;  // isAllowedWebAddress
  void get(const QUrl& url, HttpLimits limits, std::function<void(HttpBody)> completion) override;
  void download(const QUrl& url, const std::filesystem::path& destination, HttpLimits limits,
                std::function<void(HttpDownload)> completion) override;

 private:
  // Runs the helper from the event loop, after the caller has returned; `report` gets its outcome
  // unless this client is gone or the application quit meanwhile. Its report may carry a body
  // (a GET) or not (a download), which sets how long it may be.
  void later(std::vector<std::string> arguments, HttpLimits limits, bool withBody,
             std::function<void(const ProcessResult&)> report);

  Processes& processes_;
  std::filesystem::path fetchProgram_;
  std::unique_ptr<QObject> context_;  // queued work ends with the client
  std::shared_ptr<bool> alive_;       // false once the client is destroyed during a request
};

// The helper beside the running executable: Contents/Linux in a bundle, the build folder otherwise.
std::filesystem::path fetchProgramBesideExecutable();

}  // namespace selenar
