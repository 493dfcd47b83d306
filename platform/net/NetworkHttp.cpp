#include "platform/net/NetworkHttp.h"
#include "platform/ports/Http.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QTemporaryFile>
#include <QTimer>

#include <openssl/crypto.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <system_error>

#include <unistd.h>

#include "platform/web/WebAddress.h"

namespace selenar {

namespace {

// How much of a body Qt may hold before we read it: keeps a large download streaming.
constexpr qint64 readBufferBytes = 256 * 1024;

// Qt reports an HTTP error status as an error of its own although the answer arrived whole.
// Those are answers, not transport failures: the caller judges the body.
bool isStatusError(QNetworkReply::NetworkError error) {
  switch (error) {
    case QNetworkReply::ContentAccessDenied:
    case QNetworkReply::ContentOperationNotPermittedError:
    case QNetworkReply::ContentNotFoundError:
    case QNetworkReply::AuthenticationRequiredError:
    case QNetworkReply::ContentConflictError:
    case QNetworkReply::ContentGoneError:
    case QNetworkReply::UnknownContentError:
    case QNetworkReply::ProtocolInvalidOperationError:
    case QNetworkReply::InternalServerError:
    case QNetworkReply::OperationNotImplementedError:
    case QNetworkReply::ServiceUnavailableError:
    case QNetworkReply::UnknownServerError: return true;
    default: return false;
  }
}

// The description of a transport failure, or none when the server's answer arrived. Only called
// for replies this client did not abort itself.
std::optional<QString> transportError(const QNetworkReply& reply) {
  if (reply.error() == QNetworkReply::NoError) return std::nullopt;
  const bool answered = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
  if (answered && isStatusError(reply.error())) return std::nullopt;
  // Qt 6.4 ends an idle transfer by aborting it, which it describes as "Operation canceled";
  // the user cancelled nothing, so say what happened.
  if (reply.error() == QNetworkReply::OperationCanceledError)
    return QCoreApplication::translate("Update", "The request timed out.");
  return reply.errorString();
}

QString refusedAddressError() {
  return QCoreApplication::translate("Update", "The address is not a secure web address (https).");
}

QString mebibytes(std::uint64_t bytes) { return QString::number(static_cast<double>(bytes) / (1 << 20), 'g', 4); }

// The download arrived but could not be stored, for the system's `reason` about `path`.
QString couldNotStore(const QString& reason, const std::filesystem::path& path) {
  return QCoreApplication::translate("Update", "Could not download the update.") + QStringLiteral("\n\n(") + reason +
         QStringLiteral(": ") + QString::fromStdString(path.string()) + QStringLiteral(")");
}

// Writes `bytes` to the file `fd` past Qt's buffer, whose error text loses the system's reason
// (a full disk reads "Unknown error"); returns that reason when the write failed.
std::optional<QString> writeAll(int fd, const QByteArray& bytes) {
  const char* data = bytes.constData();
  auto left = static_cast<std::size_t>(bytes.size());
  while (left > 0) {
    const ssize_t written = ::write(fd, data, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      return QString::fromStdString(std::error_code(errno, std::generic_category()).message());
    }
    data += written;
    left -= static_cast<std::size_t>(written);
  }
  return std::nullopt;
}

// Renames the finished file over `destination`: rename(2) replaces a file or a planted link
// there instead of writing through it. A folder it cannot replace is removed first. Returns
// why that failed, if it did.
std::optional<QString> putInPlace(QTemporaryFile& file, const std::filesystem::path& destination) {
  if (!file.flush()) return couldNotStore(file.errorString(), destination);
  file.close();
  std::error_code ignored;
  if (std::filesystem::is_directory(std::filesystem::symlink_status(destination, ignored))) {
    std::filesystem::remove_all(destination, ignored);
  }
  std::error_code error;
  std::filesystem::rename(file.fileName().toStdString(), destination, error);
  if (error) return couldNotStore(QString::fromStdString(error.message()), destination);
  file.setAutoRemove(false);
  return std::nullopt;
}

// Hands a result to its completion from the event loop, outside the reply's own signals.
template <typename Result>
void complete(QObject* context, std::function<void(Result)> completion, Result result) {
  QMetaObject::invokeMethod(
      context,
      [completion = std::move(completion), result = std::move(result)]() mutable { completion(std::move(result)); },
      Qt::QueuedConnection);
}

}  // namespace

// What this client ended a transfer for, when it was not the server or the network.
struct NetworkHttp::Transfer {
  std::uint64_t received = 0;
  bool oversized = false;
  bool late = false;
  bool refusedRedirect = false;
  std::optional<QString> writeError;  // the download could not be written, and why
  bool encoded = false;
  // The length the server announced, if it did.
  std::optional<std::uint64_t> announced;

  // Qt 6.4 can end a reply whose connection closed early without an error.
  bool cutShort() const { return announced && received < *announced; }
  bool endedHere() const { return oversized || late || refusedRedirect || writeError || encoded; }
  // The reason for an end this client chose, for those that are errors.
  std::optional<QString> ownError(HttpLimits limits) const {
    if (late) return QCoreApplication::translate("Update", "The server did not finish answering in time.");
    if (refusedRedirect)
      return QCoreApplication::translate(
          "Update", "The server redirected to an address that is not a secure web address (https).");
    if (encoded)
      return QCoreApplication::translate("Update", "The server sent a compressed answer that was not asked for.");
    if (oversized)
      return QCoreApplication::translate("Update", "The download is larger than the %1 MiB allowed.")
          .arg(mebibytes(limits.maxBytes));
    return writeError;
  }
  // Counts bytes handed over; false once they pass the limit.
  bool accept(qint64 bytes, HttpLimits limits) {
    received += static_cast<std::uint64_t>(bytes);
    if (received > limits.maxBytes) oversized = true;
    return !oversized;
  }
};

namespace {

// OpenSSL's own exit handler deletes its per-thread keys while Qt's network thread, already
// told to finish, may not yet have run its thread-exit clean-up: that thread's state (random
// generators, error queue) is then never freed, and the clean-up races the thread. A process
// that ends leaves OpenSSL's memory to the system instead. Only the first initialisation of
// OpenSSL chooses, so this comes before Qt's TLS backend is loaded.
std::unique_ptr<QNetworkAccessManager> makeManager() {
  // Should OpenSSL fail to start here, a request fails later with Qt's own reason.
  [[maybe_unused]] static const int started = OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr);
  return std::make_unique<QNetworkAccessManager>();
}

}  // namespace

NetworkHttp::NetworkHttp(std::chrono::milliseconds idleTimeout, QList<QSslCertificate> extraCaCertificates)
    : idleTimeout_(idleTimeout), extraCaCertificates_(std::move(extraCaCertificates)), manager_(makeManager()) {
  manager_->setRedirectPolicy(QNetworkRequest::UserVerifiedRedirectPolicy);
}

NetworkHttp::~NetworkHttp() = default;

QNetworkReply* NetworkHttp::start(const QUrl& url, HttpLimits limits, const std::shared_ptr<Transfer>& transfer) {
  QNetworkRequest request(url);
  // Bodies are taken as sent. Qt's own gzip decoding turned a bomb into an empty body that
  // looked complete; an archive gains nothing from it, and a manifest is tiny.
  request.setRawHeader("Accept-Encoding", "identity");
  // Every hop is judged by the same rule as the first address.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
  // An idle time-out: Qt restarts it whenever bytes move.
  request.setTransferTimeout(static_cast<int>(idleTimeout_.count()));
  if (!extraCaCertificates_.isEmpty()) {
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setCaCertificates(QSslConfiguration::systemCaCertificates() + extraCaCertificates_);
    request.setSslConfiguration(tls);
  }
  QNetworkReply* reply = manager_->get(request);
  reply->setReadBufferSize(readBufferBytes);

  QObject::connect(reply, &QNetworkReply::redirected, reply, [reply, transfer, from = url](const QUrl& to) {
    const bool downgrade = from.scheme() == QLatin1String("https") && to.scheme() != QLatin1String("https");
    if (isAllowedWebAddress(to) && !downgrade) {
      emit reply->redirectAllowed();
    } else {
      transfer->refusedRedirect = true;
      reply->abort();
    }
  });
  QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, transfer, limits] {
    const QByteArray encoding = reply->rawHeader("Content-Encoding").trimmed().toLower();
    if (!encoding.isEmpty() && encoding != "identity") {
      transfer->encoded = true;
      reply->abort();
      return;
    }
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid()) transfer->announced = length.toULongLong();
    if (length.isValid() && length.toULongLong() > limits.maxBytes) {
      transfer->oversized = true;
      reply->abort();
    }
  });
  auto* deadline = new QTimer(reply);
  deadline->setSingleShot(true);
  QObject::connect(deadline, &QTimer::timeout, reply, [reply, transfer] {
    transfer->late = true;
    reply->abort();
  });
  // A Qt timer holds an int of milliseconds (about 24.8 days): a longer deadline waits that long
  // rather than being cut to its low 32 bits.
  deadline->start(std::min(limits.deadline, std::chrono::milliseconds(std::numeric_limits<int>::max())));
  return reply;
}

bool NetworkHttp::mayRequest(const QUrl& url) const { return isAllowedWebAddress(url); }

void NetworkHttp::get(const QUrl& url, HttpLimits limits, std::function<void(HttpBody)> completion) {
  if (!isAllowedWebAddress(url)) {
    complete(manager_.get(), std::move(completion), HttpBody{std::nullopt, refusedAddressError()});
    return;
  }
  auto transfer = std::make_shared<Transfer>();
  auto body = std::make_shared<QByteArray>();
  QNetworkReply* reply = start(url, limits, transfer);

  const auto drain = [reply, transfer, body, limits] {
    if (transfer->endedHere()) return;
    const QByteArray chunk = reply->readAll();
    if (!transfer->accept(chunk.size(), limits)) {
      body->clear();
      reply->abort();
      return;
    }
    *body += chunk;
  };
  QObject::connect(reply, &QNetworkReply::readyRead, reply, drain);
  QObject::connect(reply, &QNetworkReply::finished, manager_.get(),
                   [this, reply, transfer, body, drain, limits, completion = std::move(completion)]() mutable {
                     reply->deleteLater();
                     drain();
                     HttpBody result;
                     if (transfer->endedHere()) {
                       // An oversized document is simply not one: neither body nor error.
                       result.error = transfer->oversized ? std::nullopt : transfer->ownError(limits);
                     } else {
                       result.error = transportError(*reply);
                       if (!result.error) result.body = std::move(*body);
                     }
                     complete(manager_.get(), std::move(completion), std::move(result));
                   });
}

void NetworkHttp::download(const QUrl& url, const std::filesystem::path& destination, HttpLimits limits,
                           std::function<void(HttpDownload)> completion) {
  if (!isAllowedWebAddress(url)) {
    complete(manager_.get(), std::move(completion), HttpDownload{std::nullopt, refusedAddressError()});
    return;
  }
  // O_EXCL and 0600: a name someone planted in the folder is never opened.
  const QString folder = QString::fromStdString(destination.parent_path().string());
  const QString name = QString::fromStdString(destination.filename().string());
  auto file = std::make_shared<QTemporaryFile>(folder + "/." + name + ".XXXXXX");
  if (!file->open()) {
    complete(manager_.get(), std::move(completion),
             HttpDownload{std::nullopt, couldNotStore(file->errorString(), destination)});
    return;
  }
  auto transfer = std::make_shared<Transfer>();
  QNetworkReply* reply = start(url, limits, transfer);

  const auto drain = [reply, file, transfer, limits, destination] {
    if (transfer->endedHere()) return;
    const QByteArray chunk = reply->readAll();
    if (!transfer->accept(chunk.size(), limits)) {
      reply->abort();
      return;
    }
    if (const auto failed = writeAll(file->handle(), chunk)) {
      transfer->writeError = couldNotStore(*failed, destination);
      reply->abort();
    }
  };
  QObject::connect(reply, &QNetworkReply::readyRead, reply, drain);
  QObject::connect(
      reply, &QNetworkReply::finished, manager_.get(),
      [this, reply, file, transfer, drain, destination, limits, completion = std::move(completion)]() mutable {
        reply->deleteLater();
        drain();
        HttpDownload result;
        if (transfer->endedHere()) {
          result.error = transfer->ownError(limits);
        } else {
          result.error = transportError(*reply);
          if (!result.error && transfer->cutShort()) {
            result.error = QCoreApplication::translate("Update", "The download ended before it was complete.");
          }
          if (!result.error) {
            result.error = putInPlace(*file, destination);
            if (!result.error) result.file = destination;
          }
        }
        if (!result.file) file->remove();  // now, not whenever the reply is deleted
        complete(manager_.get(), std::move(completion), std::move(result));
      });
}

}  // namespace selenar
