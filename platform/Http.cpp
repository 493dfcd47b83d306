#include "platform/Http.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QTemporaryFile>

#include <system_error>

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
    case QNetworkReply::UnknownServerError:
      return true;
    default:
      return false;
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
  if (reply.error() == QNetworkReply::OperationCanceledError) return QStringLiteral("The request timed out.");
  return reply.errorString();
}

// Renames the finished file over `destination`: rename(2) replaces a file or a planted link
// there instead of writing through it. A folder it cannot replace is removed first.
std::optional<std::filesystem::path> putInPlace(QTemporaryFile& file, const std::filesystem::path& destination) {
  if (!file.flush()) return std::nullopt;
  file.close();
  std::error_code ignored;
  if (std::filesystem::is_directory(std::filesystem::symlink_status(destination, ignored))) {
    std::filesystem::remove_all(destination, ignored);
  }
  std::error_code error;
  std::filesystem::rename(file.fileName().toStdString(), destination, error);
  if (error) return std::nullopt;
  file.setAutoRemove(false);
  return destination;
}

// Hands a result to its completion from the event loop, outside the reply's own signals.
template <typename Result>
void complete(QObject* context, std::function<void(Result)> completion, Result result) {
  QMetaObject::invokeMethod(
      context, [completion = std::move(completion), result = std::move(result)]() mutable { completion(std::move(result)); },
      Qt::QueuedConnection);
}

}  // namespace

NetworkHttp::NetworkHttp(std::chrono::milliseconds idleTimeout, QList<QSslCertificate> extraCaCertificates)
    : idleTimeout_(idleTimeout),
      extraCaCertificates_(std::move(extraCaCertificates)),
      manager_(std::make_unique<QNetworkAccessManager>()) {
  manager_->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

NetworkHttp::~NetworkHttp() = default;

QNetworkReply* NetworkHttp::start(const QUrl& url) {
  QNetworkRequest request(url);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  // An idle time-out: Qt restarts it whenever bytes move.
  request.setTransferTimeout(static_cast<int>(idleTimeout_.count()));
  if (!extraCaCertificates_.isEmpty()) {
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setCaCertificates(QSslConfiguration::systemCaCertificates() + extraCaCertificates_);
    request.setSslConfiguration(tls);
  }
  QNetworkReply* reply = manager_->get(request);
  reply->setReadBufferSize(readBufferBytes);
  return reply;
}

void NetworkHttp::get(const QUrl& url, std::size_t maxBodyBytes, std::function<void(HttpBody)> completion) {
  struct State {
    QByteArray body;
    bool oversized = false;
  };
  auto state = std::make_shared<State>();
  QNetworkReply* reply = start(url);

  QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, state, maxBodyBytes] {
    if (state->oversized) return;
    state->body += reply->readAll();
    if (static_cast<std::size_t>(state->body.size()) > maxBodyBytes) {
      state->oversized = true;
      state->body.clear();
      reply->abort();
    }
  });
  QObject::connect(reply, &QNetworkReply::finished, manager_.get(),
                   [this, reply, state, maxBodyBytes, completion = std::move(completion)]() mutable {
                     reply->deleteLater();
                     HttpBody result;
                     if (!state->oversized) {
                       state->body += reply->readAll();
                       if (static_cast<std::size_t>(state->body.size()) > maxBodyBytes) state->oversized = true;
                     }
                     if (!state->oversized) {
                       result.error = transportError(*reply);
                       if (!result.error) result.body = std::move(state->body);
                     }
                     complete(manager_.get(), std::move(completion), std::move(result));
                   });
}

void NetworkHttp::download(const QUrl& url, const std::filesystem::path& destination,
                           std::function<void(HttpDownload)> completion) {
  // O_EXCL and 0600: a name someone planted in the folder is never opened.
  const QString folder = QString::fromStdString(destination.parent_path().string());
  const QString name = QString::fromStdString(destination.filename().string());
  auto file = std::make_shared<QTemporaryFile>(folder + "/." + name + ".XXXXXX");
  if (!file->open()) {
    complete(manager_.get(), std::move(completion), HttpDownload{});
    return;
  }
  auto writeFailed = std::make_shared<bool>(false);
  QNetworkReply* reply = start(url);

  const auto drain = [reply, file, writeFailed] {
    if (*writeFailed) return;
    const QByteArray chunk = reply->readAll();
    if (file->write(chunk) != chunk.size()) {
      *writeFailed = true;
      reply->abort();
    }
  };
  QObject::connect(reply, &QNetworkReply::readyRead, reply, drain);
  QObject::connect(reply, &QNetworkReply::finished, manager_.get(),
                   [this, reply, file, writeFailed, drain, destination, completion = std::move(completion)]() mutable {
                     reply->deleteLater();
                     HttpDownload result;
                     if (!*writeFailed) result.error = transportError(*reply);
                     if (!*writeFailed && !result.error) {
                       drain();
                       if (!*writeFailed) result.file = putInPlace(*file, destination);
                     }
                     if (!result.file) file->remove();  // now, not whenever the reply is deleted
                     complete(manager_.get(), std::move(completion), std::move(result));
                   });
}

}  // namespace selenar
