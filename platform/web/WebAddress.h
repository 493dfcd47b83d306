#pragma once

#include <QUrl>

namespace selenar {

// True for the addresses update requests may go to: https, or plain http to a loopback host
// (localhost, 127.0.0.0/8, ::1), which never leaves this machine. Everything else — file:,
// data:, ftp:, http to any other host — is refused before any request and on every redirect.
bool isAllowedWebAddress(const QUrl& url);

}  // namespace selenar
