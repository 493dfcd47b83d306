#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QTcpServer;
class QTcpSocket;

namespace selenar::test {

// A canned answer for one path.
struct CannedResponse {
  enum class Kind {
    whole,       // status line, headers and the whole body, then close
    silent,      // read the request and never answer
    cutHalfway,  // promise the whole body, send half of it, close
    held,        // answered in whole when the test calls release()
    headOnly,    // the status line and headers (with `headers` appended), then silence
    endless,     // no Content-Length, and the body repeated for as long as the client reads
    trickle,     // the head, then one byte of the body every 200 ms
  };

  CannedResponse(int status = 200, QByteArray body = {}, QByteArray contentType = "application/json",
                 QByteArray location = {}, Kind kind = Kind::whole, QByteArray headers = {})
      : status(status),
        body(std::move(body)),
        contentType(std::move(contentType)),
        location(std::move(location)),
        kind(kind),
        headers(std::move(headers)) {}

  int status;
  QByteArray body;
  QByteArray contentType;
  QByteArray location;  // a Location header, for redirects
  Kind kind;
  QByteArray headers;  // extra header lines, each ending in \r\n; a Content-Length here replaces the body's
};

struct RecordedRequest {
  QByteArray method;
  QByteArray path;
  QByteArray head;  // the request line and headers as sent
};

// A tiny HTTP/1.1 server on 127.0.0.1 (any free port), HTTPS when given a certificate.
// Unknown paths answer 404 with an HTML page.
class TestServer final : public QObject {
 public:
  struct Tls {
    QSslCertificate certificate;
    QSslKey key;
  };

  explicit TestServer(std::optional<Tls> tls = std::nullopt);
  ~TestServer() override;

  void serve(const QByteArray& path, CannedResponse response);
  QUrl url(const QByteArray& path) const;
  const std::vector<RecordedRequest>& requests() const { return requests_; }
  int requestsFor(const QByteArray& path) const;
  // Sends the answers held back so far.
  void release();

 private:
  void accept(QTcpSocket* socket);
  void answer(QTcpSocket* socket, const QByteArray& head);
  static void send(QTcpSocket* socket, const CannedResponse& response);

  bool tls_;
  std::unique_ptr<QTcpServer> server_;
  QMap<QByteArray, CannedResponse> routes_;
  std::vector<RecordedRequest> requests_;
  std::vector<std::pair<QPointer<QTcpSocket>, CannedResponse>> held_;
};

// A certificate authority made for one test, and a server certificate for 127.0.0.1 it signed.
struct TestCertificates {
  QSslCertificate authority;
  TestServer::Tls server;
};
TestCertificates makeTestCertificates(const QString& folder);

// An HTML error page of the usual kind.
QByteArray htmlPage(int status);

// A port on 127.0.0.1 that refuses connections: bound but not listening, so no other test can
// take it while this lives.
class RefusingPort {
 public:
  RefusingPort();
  ~RefusingPort();
  RefusingPort(const RefusingPort&) = delete;
  RefusingPort& operator=(const RefusingPort&) = delete;
  QUrl url(const QByteArray& path) const;

 private:
  int socket_ = -1;
  quint16 port_ = 0;
};

}  // namespace selenar::test
