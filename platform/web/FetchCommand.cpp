/*
 * Writes a fetch request as program arguments and reads it back, so both functions must keep the
 * same order: mode, address, destination for a download only, byte limit, deadline in
 * milliseconds.
 */
#include "platform/web/FetchCommand.h"

#include <charconv>

namespace selenar {

namespace {

template <typename Number>
std::optional<Number> number(const std::string& text) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so the end check is what rejects "12x".
  // Empty and overflowing text fail through the error code.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::vector<std::string> fetchArguments(const FetchCommand& command) {
  std::vector<std::string> arguments{command.destination ? "download" : "get",
                                     command.url.toString(QUrl::FullyEncoded).toStdString()};
  if (command.destination) arguments.push_back(command.destination->string());
  arguments.push_back(std::to_string(command.limits.maxBytes));
  arguments.push_back(std::to_string(command.limits.deadline.count()));
  return arguments;
}

std::optional<FetchCommand> parseFetchArguments(const std::vector<std::string>& arguments) {
  const bool download = arguments.size() == 5 && arguments[0] == "download";
  if (!download && !(arguments.size() == 4 && arguments[0] == "get")) return std::nullopt;
  // A download's destination sits at index 2 and moves both limits one place on.
  const std::size_t limitsAt = download ? 3 : 2;
  const auto maxBytes = number<std::uint64_t>(arguments[limitsAt]);
  const auto deadline = number<std::chrono::milliseconds::rep>(arguments[limitsAt + 1]);
  if (!maxBytes || !deadline || *deadline <= 0) return std::nullopt;
  FetchCommand command{QUrl(QString::fromStdString(arguments[1]), QUrl::StrictMode), std::nullopt,
                       HttpLimits{*maxBytes, std::chrono::milliseconds(*deadline)}};
  if (download) {
    command.destination = std::filesystem::path(arguments[2]);
    // A relative path would depend on the working directory of the process that reads it.
    if (!command.destination->is_absolute()) return std::nullopt;
  }
  return command;
}

}  // namespace selenar
