#pragma once

#include <optional>
#include <string_view>

#include "platform/ports/Alerts.h"

namespace selenar {

// What an alert shows beside its text. News and offers carry Selenar's own icon, as the
// original platform draws informational and warning alerts alike; a failure carries the
// desktop theme's warning icon, and one that leaves something undone its error icon.
enum class AlertIcon { application, warning, error };

AlertIcon alertIconFor(AlertStyle style);
// "application", "warning" or "error", as the alert script records it.
std::string_view alertIconName(AlertIcon icon);

// "warning", "informational" or "critical", as the alert script records a style and
// selenar-ui's command line names it; alertStyleNamed reads them back (nullopt for any other).
std::string_view alertStyleName(AlertStyle style);
std::optional<AlertStyle> alertStyleNamed(std::string_view name);

}  // namespace selenar
