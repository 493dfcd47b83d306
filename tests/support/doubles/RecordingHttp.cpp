/*
 * Passes each request on to the wrapped client, counting it before the call and counting its
 * completion once the caller's callback has returned.
 */
#include "tests/support/doubles/RecordingHttp.h"

namespace selenar::testing {

void RecordingHttp::get(const QUrl& url, HttpLimits limits, std::function<void(HttpBody)> completion) {
  ++gets;
  // The callback captures `this`, so this object must outlive requests still in flight.
  real_.get(url, limits, [this, completion = std::move(completion)](HttpBody body) {
    completion(std::move(body));
    ++completions;
  });
}

void RecordingHttp::download(const QUrl& url, const std::filesystem::path& destination, HttpLimits limits,
                             std::function<void(HttpDownload)> completion) {
  ++downloads;
  destinations.push_back(destination);
  real_.download(url, destination, limits, [this, completion = std::move(completion)](HttpDownload download) {
    completion(std::move(download));
    ++completions;
  });
}

}  // namespace selenar::testing
