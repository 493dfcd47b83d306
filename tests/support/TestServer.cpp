/*
 * Answers HTTP requests from a table of canned replies, over plain TCP or TLS, so a client can be
 * tried against complete, stalled or cut-off responses. A connection passes to accept(), which
 * gathers the request head, then to answer(), which records it, looks up its path and either sends
 * the reply or parks it until release(). All of this runs on Qt signals, so requests are served
 * only while the event loop turns. The remaining code makes short-lived certificates with the
 * openssl tool and reserves a port that refuses connections.
 */
#include "tests/support/TestServer.h"

#include <QFile>
#include <QProcess>
#include <QSslConfiguration>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

#include "tests/support/WaitUntil.h"

namespace selenar::test {

namespace {

QByteArray reason(int status) {
  switch (status) {
    case 200: return "OK";
    case 302: return "Found";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    // A status without a phrase of its own still makes a valid status line: 503 goes out as "503
    // Status".
    default: return "Status";
  }
}

QByteArray responseHead(const CannedResponse& response) {
  QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reason(response.status) + "\r\n";
  head += "Content-Type: " + response.contentType + "\r\n";
  // Lower-casing makes the search ignore case, so a length given in the extra headers is never
  // joined by a second one. An endless reply goes without, since a length would tell the client
  // where to stop.
  if (response.kind != CannedResponse::Kind::endless && !response.headers.toLower().contains("content-length:")) {
    head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
  }
  head += response.headers;
  if (!response.location.isEmpty()) head += "Location: " + response.location + "\r\n";
  head += "Connection: close\r\n\r\n";
  return head;
}

void runOpenssl(const QString& folder, const QStringList& arguments) {
  QProcess openssl;
  openssl.setWorkingDirectory(folder);
  // Merged so that what openssl writes to stderr ends up in the exception text below.
  openssl.setProcessChannelMode(QProcess::MergedChannels);
  openssl.start("openssl", arguments);
  if (!openssl.waitForFinished(testing::scaledMilliseconds(std::chrono::seconds(60))) ||
      openssl.exitStatus() != QProcess::NormalExit || openssl.exitCode() != 0) {
    throw std::runtime_error("openssl " + arguments.join(' ').toStdString() +
                             " failed: " + openssl.readAll().toStdString());
  }
}

QByteArray readFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + path.toStdString());
  return file.readAll();
}

}  // namespace

TestServer::TestServer(std::optional<Tls> tls) : tls_(tls.has_value()) {
  if (tls) {
    auto server = std::make_unique<QSslServer>();
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(tls->certificate);
    configuration.setPrivateKey(tls->key);
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    server->setSslConfiguration(configuration);
    server_ = std::move(server);
  } else {
    server_ = std::make_unique<QTcpServer>();
  }
  // Both kinds queue a connection once it is ready (for TLS: after the handshake).
  connect(server_.get(), &QTcpServer::pendingConnectionAvailable, this, [this] {
    while (QTcpSocket* socket = server_->nextPendingConnection()) accept(socket);
  });
  // Port 0 lets the system choose a free port, which url() then asks the server for.
  if (!server_->listen(QHostAddress::LocalHost, 0)) throw std::runtime_error("test server cannot listen");
}

// Defined here because the header only forward-declares QTcpServer, and unique_ptr needs the
// complete type to delete it.
TestServer::~TestServer() = default;

void TestServer::serve(const QByteArray& path, CannedResponse response) { routes_[path] = std::move(response); }

QUrl TestServer::url(const QByteArray& path) const {
  return QUrl(QString("%1://127.0.0.1:%2%3")
                  .arg(tls_ ? "https" : "http")
                  .arg(server_->serverPort())
                  .arg(QString::fromLatin1(path)));
}

// Compares the whole request target, query included: "/a?x=1" does not count towards "/a".
int TestServer::requestsFor(const QByteArray& path) const {
  int count = 0;
  for (const auto& request : requests_) count += request.path == path ? 1 : 0;
  return count;
}

void TestServer::accept(QTcpSocket* socket) {
  socket->setParent(server_.get());
  auto received = std::make_shared<QByteArray>();
  const auto readHead = [this, socket, received] {
    // Once the blank line has arrived the request has been answered; later bytes, such as a
    // request body, must not trigger a second answer.
    if (received->contains("\r\n\r\n")) return;
    *received += socket->readAll();
    const auto end = received->indexOf("\r\n\r\n");
    if (end >= 0) answer(socket, received->left(end));
  };
  connect(socket, &QTcpSocket::readyRead, socket, readHead);
  connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
  // Bytes that arrived before readyRead was connected would not be announced again, so they are
  // read now.
  readHead();
}

void TestServer::answer(QTcpSocket* socket, const QByteArray& head) {
  const QList<QByteArray> requestLine = head.left(head.indexOf("\r\n")).split(' ');
  const RecordedRequest request{requestLine.value(0), requestLine.value(1), head};
  // Recorded before the reply is chosen, so silent and held requests are counted too.
  requests_.push_back(request);

  CannedResponse response{404, htmlPage(404), "text/html"};
  if (auto route = routes_.find(request.path); route != routes_.end()) response = *route;

  if (response.kind == CannedResponse::Kind::held) {
    // The pair keeps its own copy of the response, so a later serve() for the path does not change
    // it. Its QPointer turns null if the client hangs up and the socket is deleted.
    held_.emplace_back(socket, response);
  } else {
    send(socket, response);
  }
}

void TestServer::release() {
  for (auto& [socket, response] : held_) {
    // send() ignores a held response, so the kind has to change first.
    response.kind = CannedResponse::Kind::whole;
    if (socket) send(socket, response);
  }
  held_.clear();
}

// Cases that break have their connection closed at the end; those that return leave it open, so
// the client sees silence or more data instead of an end.
void TestServer::send(QTcpSocket* socket, const CannedResponse& response) {
  switch (response.kind) {
    case CannedResponse::Kind::silent:
    case CannedResponse::Kind::held: return;
    case CannedResponse::Kind::whole: socket->write(responseHead(response) + response.body); break;
    case CannedResponse::Kind::cutHalfway:
      // The head still announces the full size: of a 5-byte body, 2 bytes are sent before the
      // close.
      socket->write(responseHead(response) + response.body.left(response.body.size() / 2));
      break;
    case CannedResponse::Kind::headOnly: socket->write(responseHead(response)); return;
    case CannedResponse::Kind::endless: {
      socket->write(responseHead(response));
      // More whenever what was written has gone out, until the client hangs up.
      const QByteArray chunk = response.body;
      // Writing only when the buffer is empty keeps the queued data to about one chunk, however
      // slowly the client reads.
      connect(socket, &QTcpSocket::bytesWritten, socket, [socket, chunk] {
        if (socket->bytesToWrite() == 0) socket->write(chunk);
      });
      socket->write(chunk);
      return;
    }
    case CannedResponse::Kind::trickle: {
      socket->write(responseHead(response));
      // As a child of the socket, the timer stops when the connection is deleted.
      auto* timer = new QTimer(socket);
      auto sent = std::make_shared<qsizetype>(0);
      connect(timer, &QTimer::timeout, socket, [socket, sent, body = response.body] {
        if (*sent < body.size()) socket->write(body.mid((*sent)++, 1));
      });
      // The first byte follows the head after 200 ms, so a 5-byte body takes about a second. The
      // connection then stays open.
      timer->start(200);
      return;
    }
  }
  socket->disconnectFromHost();  // after what is written has gone out
}

TestCertificates makeTestCertificates(const QString& folder) {
  // -nodes leaves the private keys unencrypted, so they load below without a passphrase.
  const QStringList ecKey{"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"};
  runOpenssl(folder, QStringList{"req", "-x509"} + ecKey +
                         QStringList{"-keyout", "ca.key", "-out", "ca.pem", "-days", "2", "-subj",
                                     "/CN=Selenar Test CA", "-addext", "basicConstraints=critical,CA:TRUE", "-addext",
                                     "keyUsage=critical,keyCertSign,cRLSign"});
  runOpenssl(folder, QStringList{"req"} + ecKey +
                         QStringList{"-keyout", "server.key", "-out", "server.csr", "-subj", "/CN=127.0.0.1"});
  {
    // The inner scope closes the file, flushing it to disk before openssl reads it.
    QFile extensions(folder + "/server.ext");
    if (!extensions.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot write server.ext");
    extensions.write("subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n");
  }
  runOpenssl(folder, {"x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key", "-CAcreateserial",
                      "-out", "server.pem", "-days", "2", "-extfile", "server.ext"});

  TestCertificates made;
  made.authority = QSslCertificate(readFile(folder + "/ca.pem"));
  made.server.certificate = QSslCertificate(readFile(folder + "/server.pem"));
  made.server.key = QSslKey(readFile(folder + "/server.key"), QSsl::Ec);
  // Qt's constructors give null objects for data they cannot parse rather than throwing, so the
  // check is made here.
  if (made.authority.isNull() || made.server.certificate.isNull() || made.server.key.isNull()) {
    throw std::runtime_error("openssl made certificates Qt cannot read");
  }
  return made;
}

QByteArray htmlPage(int status) {
  return "<!DOCTYPE html>\n<html><head><title>" + QByteArray::number(status) + ' ' + reason(status) +
         "</title></head>\n<body><h1>" + reason(status) + "</h1><p>The page could not be shown.</p></body></html>\n";
}

RefusingPort::RefusingPort() : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  // The zeroed port makes bind() pick a free one; getsockname() then writes the chosen number back
  // into address.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (socket_ < 0 || ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    throw std::runtime_error("cannot reserve a port");
  }
  port_ = ntohs(address.sin_port);
}

RefusingPort::~RefusingPort() { ::close(socket_); }

QUrl RefusingPort::url(const QByteArray& path) const {
  return QUrl(QString("http://127.0.0.1:%1%2").arg(port_).arg(QString::fromLatin1(path)));
}

}  // namespace selenar::test
