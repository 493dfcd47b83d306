#include "platform/web/ChildProcessHttp.h"

#include <QCoreApplication>
#include <QMetaObject>

#include "platform/ports/SystemError.h"
#include "platform/web/FetchCommand.h"
#include "platform/web/FetchReport.h"
#include "platform/web/WebAddress.h"

namespace selenar {

namespace {

QString refusedAddressError() {
  return QCoreApplication::translate("Update", "The address is not a secure web address (https).");
}

// What the caller is told when the helper gave no report: it could not start, it ran past its
// limit, or it ended abnormally. A report written whole is the answer whatever the helper's end
// says: in a sanitizer build, for one, a leak found at its exit turns a good answer into an exit
// status of 1.
QString failureOf(const ProcessResult& result) {
  if (result.stoppedBy == ProcessStop::timeLimit) {
    return QCoreApplication::translate("Update", "The server did not finish answering in time.");
  }
  return QCoreApplication::translate("Update", "The download helper ended without an answer.");
}

}  // namespace

ChildProcessHttp::ChildProcessHttp(Processes& processes, std::filesystem::path fetchProgram)
    : processes_(processes),
      fetchProgram_(std::move(fetchProgram)),
      context_(std::make_unique<QObject>()),
      alive_(std::make_shared<bool>(true)) {}

ChildProcessHttp::~ChildProcessHttp() { *alive_ = false; }

bool ChildProcessHttp::mayRequest(const QUrl& url) const { return isAllowedWebAddress(url); }

void ChildProcessHttp::later(std::vector<std::string> arguments, std::chrono::milliseconds deadline,
                             std::function<void(const ProcessResult&)> report) {
  QMetaObject::invokeMethod(
      context_.get(),
      [this, alive = alive_, arguments = std::move(arguments), deadline, report = std::move(report)] {
        ProcessResult result;
        try {
          result = processes_.runInEventLoop(fetchProgram_, arguments, ChildStream::capture, ChildStream::inherit,
                                             deadline + startUpAllowance);
        } catch (const SystemError& error) {
          result.error = error.what();  // could not start: reported below as no answer
        }
        if (!*alive || result.stoppedBy == ProcessStop::quitting) return;
        report(result);
      },
      Qt::QueuedConnection);
}

void ChildProcessHttp::get(const QUrl& url, HttpLimits limits, std::function<void(HttpBody)> completion) {
  if (!isAllowedWebAddress(url)) {
    QMetaObject::invokeMethod(
        context_.get(), [completion = std::move(completion)] { completion(HttpBody{std::nullopt, refusedAddressError()}); },
        Qt::QueuedConnection);
    return;
  }
  later(fetchArguments(FetchCommand{url, std::nullopt, limits}), limits.deadline,
        [completion = std::move(completion)](const ProcessResult& result) {
          std::optional<HttpBody> body = decodeBodyReport(result.output);
          completion(body ? std::move(*body) : HttpBody{std::nullopt, failureOf(result)});
        });
}

void ChildProcessHttp::download(const QUrl& url, const std::filesystem::path& destination, HttpLimits limits,
                                std::function<void(HttpDownload)> completion) {
  if (!isAllowedWebAddress(url)) {
    QMetaObject::invokeMethod(
        context_.get(),
        [completion = std::move(completion)] { completion(HttpDownload{std::nullopt, refusedAddressError()}); },
        Qt::QueuedConnection);
    return;
  }
  later(fetchArguments(FetchCommand{url, destination, limits}), limits.deadline,
        [completion = std::move(completion), destination](const ProcessResult& result) {
          std::optional<HttpDownload> download = decodeDownloadReport(result.output, destination);
          completion(download ? std::move(*download) : HttpDownload{std::nullopt, failureOf(result)});
        });
}

std::filesystem::path fetchProgramBesideExecutable() {
  return std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) / "selenar-fetch";
}

}  // namespace selenar
