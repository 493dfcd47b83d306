/*
 * Composes the Launch at Login failure text in one function and sends it to the system log from
 * another.
 */
#include "platform/session/SystemLog.h"

#include <syslog.h>

namespace selenar {

std::string launchAtLoginFailureLine(std::string_view reason) {
  return "Selenar: could not change Launch at Login: " + std::string(reason);
}

void logLaunchAtLoginFailure(std::string_view reason) {
  const auto line = launchAtLoginFailureLine(reason);
  syslog(LOG_ERR, "%s", line.c_str());
}

}  // namespace selenar
