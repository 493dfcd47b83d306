#include "platform/uiprocess/HelperAlerts.h"

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>

#include "platform/ports/SystemError.h"
#include "platform/process/Process.h"
#include "platform/uiprocess/UiCommandLine.h"

namespace selenar {

namespace {

// A person answers: no limit of its own (a Qt timer's longest wait).
constexpr std::chrono::milliseconds answerLimit = std::chrono::milliseconds::max();
// An index and its newline; more is not an answer.
constexpr std::size_t maxAnswerBytes = 64;

// The buttons the helper shows: the alert's, or its one "OK".
int shownButtons(const Alert& alert) { return alert.buttons.empty() ? 1 : static_cast<int>(alert.buttons.size()); }

// "N\n" with N from firstButtonIndex to one past the last button.
std::optional<int> answerIn(const std::string& output, const Alert& alert) {
  if (output.size() < 2 || output.size() > 12 || output.back() != '\n') return std::nullopt;
  int index = 0;
  for (std::size_t i = 0; i + 1 < output.size(); ++i) {
    if (output[i] < '0' || output[i] > '9') return std::nullopt;
    index = index * 10 + (output[i] - '0');
    if (index > firstButtonIndex + shownButtons(alert)) return std::nullopt;
  }
  if (index < firstButtonIndex) return std::nullopt;
  return index;
}

// `text` on one line of a log: control characters written as escapes.
std::string oneLine(const std::string& text) {
  std::string line;
  for (const char c : text) {
    if (c == '\n') {
      line += "\\n";
    } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
      constexpr char hex[] = "0123456789abcdef";
      line += "\\x";
      line += hex[(c >> 4) & 0xf];
      line += hex[c & 0xf];
    } else {
      line += c;
    }
  }
  return line;
}

std::string whatWentWrong(const ProcessResult& result) {
  if (result.outputOverflowed) return "it wrote more than an answer";
  if (!result.exited) return "it was ended by signal " + std::to_string(result.status);
  if (result.status != 0) return "it exited with status " + std::to_string(result.status);
  if (result.output.empty()) return "it answered nothing";
  std::string shown = result.output.substr(0, 32);
  if (!shown.empty() && shown.back() == '\n') shown.pop_back();
  return "its answer \"" + oneLine(shown) + "\" is no button's";
}

}  // namespace

int HelperAlerts::ask(const Alert& alert) {
  application_.activate();
  const int closed = firstButtonIndex + shownButtons(alert);
  const auto failed = [&](const std::string& reason) {
    std::fprintf(stderr, "Selenar: could not show the alert \"%s\": %s\n", oneLine(alert.message).c_str(),
                 oneLine(reason).c_str());
    return closed;
  };
  ProcessResult result;
  try {
    result = runProcessInEventLoop(uiProgram_, alertCommandLine(alert), ChildStream::capture, ChildStream::inherit,
                                   ChildWait(answerLimit, maxAnswerBytes, false));
  } catch (const SystemError& error) {
    return failed(error.what());
  }
  // Selenar is quitting: the alert went with it, unanswered.
  if (result.stoppedBy == ProcessStop::quitting) return closed;
  if (result.stoppedBy == ProcessStop::timeLimit) return failed("no answer came in time");
  if (result.succeeded()) {
    if (const auto answer = answerIn(result.output, alert)) return *answer;
  }
  return failed(uiProgram_.string() + " failed: " + whatWentWrong(result));
}

}  // namespace selenar
