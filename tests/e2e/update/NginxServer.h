#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <filesystem>
#include <memory>

#include "tests/e2e/update/TestAuthority.h"

namespace selenar::e2e {

// Debian's nginx serving a folder over HTTPS on 127.0.0.1, as the maker's host would: its own
// generated configuration, a free port, its pid file, logs and temporary folders in `folder`,
// no daemon and no worker processes. Stopped on destruction, also when the test fails.
//
// Files below webRoot() are served at the same path. Below /throttled/ the same files are
// served at full speed for the first `throttledAfterBytes` bytes and then at 1 KiB/s, so a
// test can cut a transfer off in the middle by stopping the server. Below /trickle/ they are
// served at trickleBytesPerSecond from the first byte, for a download that takes its time.
class NginxServer {
 public:
  static constexpr qint64 trickleBytesPerSecond = 20 * 1024;

  NginxServer(const std::filesystem::path& folder, const TestAuthority& tls, qint64 throttledAfterBytes = 64 * 1024);
  NginxServer(const NginxServer&) = delete;
  NginxServer& operator=(const NginxServer&) = delete;
  ~NginxServer();

  std::filesystem::path webRoot() const { return folder_ / "www"; }
  QUrl url(const QString& path) const;
  // Stops the server (SIGTERM, which ends open transfers at once) and waits for it to exit.
  void stop();
  bool running() const;
  // The paths of the requests answered so far, in order, from the access log.
  QStringList requestedPaths() const;

 private:
  bool startOn(quint16 port, qint64 throttledAfterBytes);

  std::filesystem::path folder_;
  TestAuthority tls_;
  quint16 port_ = 0;
  std::unique_ptr<QProcess> process_;
};

}  // namespace selenar::e2e
