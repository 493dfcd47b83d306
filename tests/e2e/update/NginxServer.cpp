#include "tests/e2e/update/NginxServer.h"

#include <sys/prctl.h>

#include <QFile>
#include <QRegularExpression>
#include <QSslCertificate>
#include <QSslSocket>
#include <QTcpServer>

#include <csignal>
#include <fstream>
#include <stdexcept>

#include "tests/support/e2e/Wait.h"

namespace selenar::e2e {

namespace fs = std::filesystem;

namespace {

constexpr const char* nginxProgram = "/usr/sbin/nginx";

// A port nothing listens on right now. Another program may take it before nginx does; the
// caller then tries again with another.
quint16 freePort() {
  QTcpServer probe;
  if (!probe.listen(QHostAddress::LocalHost, 0)) throw std::runtime_error("no free port on 127.0.0.1");
  return probe.serverPort();
}

// True when this server answers on `port`: its own certificate, not just anyone's listening
// socket (another test's server may hold a port this one failed to bind).
bool answersWith(quint16 port, const QSslCertificate& certificate) {
  QSslSocket socket;
  socket.setPeerVerifyMode(QSslSocket::VerifyNone);
  socket.connectToHostEncrypted("127.0.0.1", port);
  return socket.waitForEncrypted(1000) && socket.peerCertificate() == certificate;
}

// Every path nginx would otherwise take from its build (logs, temporary folders, pid file)
// points into `folder`: nothing of the machine's own nginx set-up is read or written.
std::string configuration(const fs::path& folder, const TestAuthority& tls, quint16 port, qint64 throttledAfterBytes) {
  const std::string f = folder.string();
  const std::string www = (folder / "www").string();
  // clang-format off
  return "daemon off;\n"
         "master_process off;\n"
         "pid " + f + "/nginx.pid;\n"
         "error_log " + f + "/error.log info;\n"
         "events { worker_connections 64; }\n"
         "http {\n"
         "  access_log " + f + "/access.log;\n"
         "  client_body_temp_path " + f + "/temp/body;\n"
         "  proxy_temp_path " + f + "/temp/proxy;\n"
         "  fastcgi_temp_path " + f + "/temp/fastcgi;\n"
         "  uwsgi_temp_path " + f + "/temp/uwsgi;\n"
         "  scgi_temp_path " + f + "/temp/scgi;\n"
         "  types { application/json json; application/zip zip; }\n"
         "  default_type application/octet-stream;\n"
         "  server {\n"
         "    listen 127.0.0.1:" + std::to_string(port) + " ssl;\n"
         "    ssl_certificate " + tls.serverCertificate.string() + ";\n"
         "    ssl_certificate_key " + tls.serverKey.string() + ";\n"
         "    root " + www + ";\n"
         "    location /throttled/ {\n"
         "      alias " + www + "/;\n"
         "      limit_rate_after " + std::to_string(throttledAfterBytes) + ";\n"
         "      limit_rate 1k;\n"
         "    }\n"
         "    location /trickle/ {\n"
         "      alias " + www + "/;\n"
         "      limit_rate " + std::to_string(NginxServer::trickleBytesPerSecond) + ";\n"
         "    }\n"
         "  }\n"
         "}\n";
  // clang-format on
}

}  // namespace

NginxServer::NginxServer(const fs::path& folder, const TestAuthority& tls, qint64 throttledAfterBytes)
    : folder_(folder), tls_(tls) {
  fs::create_directories(folder_ / "temp");
  fs::create_directories(webRoot());
  // A port taken between the probe and nginx's bind makes nginx exit; try another.
  for (int attempt = 0; attempt < 5; ++attempt) {
    if (startOn(freePort(), throttledAfterBytes)) return;
  }
  QFile log(QString::fromStdString((folder_ / "error.log").string()));
  log.open(QIODevice::ReadOnly);
  throw std::runtime_error("nginx did not start: " + log.readAll().toStdString());
}

NginxServer::~NginxServer() { stop(); }

bool NginxServer::startOn(quint16 port, qint64 throttledAfterBytes) {
  const fs::path config = folder_ / "nginx.conf";
  std::ofstream(config) << configuration(folder_, tls_, port, throttledAfterBytes);
  process_ = std::make_unique<QProcess>();
  process_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process_->setStandardOutputFile(QProcess::nullDevice());
  process_->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
  // -e: the log nginx writes before it has read the configuration.
  process_->start(nginxProgram,
                  {"-p", QString::fromStdString(folder_.string()), "-c", QString::fromStdString(config.string()), "-e",
                   QString::fromStdString((folder_ / "error.log").string())});
  if (!process_->waitForStarted(scaledMilliseconds(std::chrono::seconds(10))))
    throw std::runtime_error("cannot start " + std::string(nginxProgram));
  const auto certificate = QSslCertificate::fromPath(QString::fromStdString(tls_.serverCertificate.string()));
  if (certificate.isEmpty()) throw std::runtime_error("cannot read " + tls_.serverCertificate.string());
  const bool up = waitUntil([&] { return !running() || answersWith(port, certificate.front()); }, 20s) && running();
  if (up) {
    port_ = port;
    return true;
  }
  stop();
  return false;
}

QUrl NginxServer::url(const QString& path) const {
  return QUrl(QString("https://127.0.0.1:%1%2").arg(port_).arg(path));
}

void NginxServer::stop() {
  if (!process_ || process_->state() == QProcess::NotRunning) return;
  process_->terminate();
  if (!waitUntil([&] { return !running(); }, 10s)) {
    process_->kill();
    process_->waitForFinished(scaledMilliseconds(std::chrono::seconds(5)));
  }
}

bool NginxServer::running() const { return process_ && process_->state() != QProcess::NotRunning; }

QStringList NginxServer::requestedPaths() const {
  QFile log(QString::fromStdString((folder_ / "access.log").string()));
  if (!log.open(QIODevice::ReadOnly)) return {};
  static const QRegularExpression request(R"re("GET (\S+) HTTP/)re");
  QStringList paths;
  for (const QByteArray& line : log.readAll().split('\n')) {
    if (const auto match = request.match(QString::fromUtf8(line)); match.hasMatch()) paths << match.captured(1);
  }
  return paths;
}

}  // namespace selenar::e2e
