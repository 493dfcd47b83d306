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

QString tooLongAnswer() { return QCoreApplication::translate("Update", "The download helper's answer was too long."); }

// What the caller is told when the helper gave no report: it could not start, it ran past its
// limit, it wrote more than a report can hold, or it ended abnormally. A report written whole is
// the answer whatever the helper's end says: in a sanitizer build, for one, a leak found at its
// exit turns a good answer into an exit status of 1.
QString failureOf(const ProcessResult& result) {
  if (result.outputOverflowed) return tooLongAnswer();
  if (result.stoppedBy == ProcessStop::timeLimit) {
    return QCoreApplication::translate("Update", "The server did not finish answering in time.");
  }
  return QCoreApplication::translate("Update", "The download helper ended without an answer.");
}

// A deadline and the helper's allowance, without overflowing at the top of the range.
std::chrono::milliseconds saturatingSum(std::chrono::milliseconds deadline, std::chrono::milliseconds allowance) {
  const auto most = std::chrono::milliseconds::max();
  return deadline > most - allowance ? most : deadline + allowance;
}

}  // namespace

ChildProcessHttp::ChildProcessHttp(Processes& processes, std::filesystem::path fetchProgram)
    : processes_(processes),
      fetchProgram_(std::move(fetchProgram)),
      context_(std::make_unique<QObject>()),
      alive_(std::make_shared<bool>(true)) {}

// A request may be waiting in the event loop at this moment; its lambda holds its own reference to
// the flag and reads it once the wait ends.
ChildProcessHttp::~ChildProcessHttp() { *alive_ = false; }

bool ChildProcessHttp::mayRequest(const QUrl& url) const { return isAllowedWebAddress(url); }

void ChildProcessHttp::later(std::vector<std::string> arguments, HttpLimits limits, bool withBody,
                             std::function<void(const ProcessResult&)> report) {
  QMetaObject::invokeMethod(
      context_.get(),
      [this, alive = alive_, arguments = std::move(arguments), limits, withBody, report = std::move(report)] {
        // The helper's stdout ending is its answer's end, whatever the helper does next.
        const ChildWait wait(saturatingSum(limits.deadline, startUpAllowance),
                             maxFetchReportBytes(withBody ? limits.maxBytes : 0), true);
        ProcessResult result;
        try {
          result = processes_.runInEventLoop(fetchProgram_, arguments, ChildStream::capture, ChildStream::inherit,
                                             wait);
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
        context_.get(),
        [completion = std::move(completion)] {
          completion(HttpBody{std::nullopt, refusedAddressError()});
        },
        Qt::QueuedConnection);
    return;
  }
  later(fetchArguments(FetchCommand{url, std::nullopt, limits}), limits, true,
        [completion = std::move(completion), limits](const ProcessResult& result) {
          // Output past the cap is no report, however it begins.
          std::optional<HttpBody> body = result.outputOverflowed ? std::nullopt : decodeBodyReport(result.output);
          if (body && body->body && static_cast<std::uint64_t>(body->body->size()) > limits.maxBytes) {
            // Within the report's cap, but past the request's own limit: not a helper's answer.
            completion(HttpBody{std::nullopt, tooLongAnswer()});
            return;
          }
          completion(body ? std::move(*body) : HttpBody{std::nullopt, failureOf(result)});
        });
}

void ChildProcessHttp::download(const QUrl& url, const std::filesystem::path& destination, HttpLimits limits,
                                std::function<void(HttpDownload)> completion) {
  if (!isAllowedWebAddress(url)) {
    QMetaObject::invokeMethod(
        context_.get(),
        [completion = std::move(completion)] {
          completion(HttpDownload{std::nullopt, refusedAddressError()});
        },
        Qt::QueuedConnection);
    return;
  }
  later(fetchArguments(FetchCommand{url, destination, limits}), limits, false,
        [completion = std::move(completion), destination](const ProcessResult& result) {
          std::optional<HttpDownload> download = result.outputOverflowed
                                                     ? std::nullopt
                                                     : decodeDownloadReport(result.output, destination);
          completion(download ? std::move(*download) : HttpDownload{std::nullopt, failureOf(result)});
        });
}

std::filesystem::path fetchProgramBesideExecutable() {
  return std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) / "selenar-fetch";
}

}  // namespace selenar
