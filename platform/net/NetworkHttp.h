#pragma once

#include <QList>
#include <QSslCertificate>

#include <chrono>
#include <memory>

#include "platform/ports/Http.h"

class QNetworkAccessManager;
class QNetworkReply;

namespace selenar {

// QNetworkAccessManager: redirects followed unless they lead from HTTPS to HTTP, TLS verified
// against the system's CA store (plus `extraCaCertificates`, for a private CA), and a transfer
// that moves no byte for `idleTimeout` ends as a transport error.
class NetworkHttp final : public Http {
 public:
  static constexpr std::chrono::milliseconds defaultIdleTimeout{60'000};

  explicit NetworkHttp(std::chrono::milliseconds idleTimeout = defaultIdleTimeout,
                       QList<QSslCertificate> extraCaCertificates = {});
  ~NetworkHttp() override;

  bool mayRequest(const QUrl& url) const override;  // isAllowedWebAddress
  void get(const QUrl& url, HttpLimits limits, std::function<void(HttpBody)> completion) override;
  void download(const QUrl& url, const std::filesystem::path& destination, HttpLimits limits,
                std::function<void(HttpDownload)> completion) override;

 private:
  struct Transfer;
  QNetworkReply* start(const QUrl& url, HttpLimits limits, const std::shared_ptr<Transfer>& transfer);

  std::chrono::milliseconds idleTimeout_;
  QList<QSslCertificate> extraCaCertificates_;
  std::unique_ptr<QNetworkAccessManager> manager_;
};

}  // namespace selenar
