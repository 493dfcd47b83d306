#pragma once

#include <string>
#include <string_view>

namespace selenar {

// The one line the application writes to the system log.
std::string launchAtLoginFailureLine(std::string_view reason);

// Writes launchAtLoginFailureLine(reason) to syslog(3) at LOG_ERR. The text is passed as the
// argument of "%s", never as the format, so a reason holding % reaches the log verbatim.
void logLaunchAtLoginFailure(std::string_view reason);

}  // namespace selenar
