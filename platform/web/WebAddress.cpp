#include "platform/web/WebAddress.h"

#include <arpa/inet.h>

#include <cstring>

namespace selenar {

namespace {

// inet_pton rather than QHostAddress: the address rule is needed where Qt Network is not linked.
bool isLoopbackHost(const QString& host) {
  if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return true;
  const QByteArray text = host.toLatin1();
  in_addr v4{};
  if (inet_pton(AF_INET, text.constData(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
  in6_addr v6{};
  if (inet_pton(AF_INET6, text.constData(), &v6) != 1) return false;
  if (std::memcmp(&v6, &in6addr_loopback, sizeof v6) == 0) return true;
  // ::ffff:127.x.x.x, an IPv4 loopback address written as IPv6.
  static constexpr unsigned char mappedPrefix[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};
  return std::memcmp(v6.s6_addr, mappedPrefix, sizeof mappedPrefix) == 0 && v6.s6_addr[12] == 127;
}

}  // namespace

bool isAllowedWebAddress(const QUrl& url) {
  if (!url.isValid() || url.host().isEmpty()) return false;
  const QString scheme = url.scheme().toLower();
  if (scheme == QLatin1String("https")) return true;
  return scheme == QLatin1String("http") && isLoopbackHost(url.host());
}

}  // namespace selenar
