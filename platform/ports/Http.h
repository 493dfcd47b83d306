#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace selenar {

// The outcome of a GET. The HTTP status is not judged: an error page is a body like any other.
struct HttpBody {
  std::optional<QByteArray> body;  // the whole body, when the transfer completed
  std::optional<QString> error;    // the client's own description of a transport failure
};

// The outcome of a download to a file.
struct HttpDownload {
  std::optional<std::filesystem::path> file;  // the destination, once the body is in place
  std::optional<QString> error;               // the client's own description of a transport failure
};
// Neither a file nor an error: the body arrived but could not be put in place.

// What one request may take: the body's size (as decoded, whatever the Content-Encoding) and the
// wall-clock time from start to finish, besides the client's idle time-out.
struct HttpLimits {
  std::uint64_t maxBytes;
  std::chrono::milliseconds deadline;
};

// Plain GET requests. Completions are called later on the main thread, never from inside the
// call that started the request; a request whose client is destroyed first is not completed.
// Only web addresses that mayRequest accepts are requested, redirects included; any other
// completes with an error and sends nothing. A request past its deadline ends with an error.
class Http {
 public:
  virtual ~Http() = default;

  // Whether this client sends requests to `url` at all (for the real one: https, or http to
  // this machine). Callers ask first to tell the user why an address is refused.
  virtual bool mayRequest(const QUrl& url) const = 0;

  // Reads the body. One longer than `limits.maxBytes` is abandoned and completes with neither
  // body nor error.
  virtual void get(const QUrl& url, HttpLimits limits, std::function<void(HttpBody)> completion) = 0;

  // Streams the body to a new file beside `destination` and then renames it over
  // `destination`, which replaces whatever is there (a planted link included) instead of
  // writing through it. An earlier item at `destination` that rename cannot replace (a
  // folder) is removed first when possible. A body that announces or reaches more than
  // `limits.maxBytes` ends with an error, and nothing of it is left behind.
  virtual void download(const QUrl& url, const std::filesystem::path& destination, HttpLimits limits,
                        std::function<void(HttpDownload)> completion) = 0;
};

}  // namespace selenar
