#pragma once

#include <QUrl>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/ports/Http.h"

namespace selenar {

// One request for the fetch helper: a GET when `destination` is empty, else a download to it.
struct FetchCommand {
  QUrl url;
  std::optional<std::filesystem::path> destination;
  HttpLimits limits;
};

// The helper's arguments (after its own path):
//   get <url> <max bytes> <deadline ms>
//   download <url> <destination> <max bytes> <deadline ms>
std::vector<std::string> fetchArguments(const FetchCommand& command);
// The command those arguments stand for; none when they are not such a list.
std::optional<FetchCommand> parseFetchArguments(const std::vector<std::string>& arguments);

}  // namespace selenar
