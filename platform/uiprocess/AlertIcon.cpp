/*
 * Turns alert styles into icons, and both into the words used in text. The name functions return
 * views of string literals, which stay valid for the whole run.
 */
#include "platform/uiprocess/AlertIcon.h"

namespace selenar {

AlertIcon alertIconFor(AlertStyle style) {
  switch (style) {
    case AlertStyle::informational: return AlertIcon::application;
    case AlertStyle::warning: return AlertIcon::warning;
    case AlertStyle::critical: return AlertIcon::error;
  }
  // Reached only by a value outside the enumerators.
  return AlertIcon::warning;
}

std::string_view alertIconName(AlertIcon icon) {
  switch (icon) {
    case AlertIcon::application: return "application";
    case AlertIcon::warning: return "warning";
    case AlertIcon::error: return "error";
  }
  return "warning";
}

std::string_view alertStyleName(AlertStyle style) {
  switch (style) {
    case AlertStyle::warning: return "warning";
    case AlertStyle::informational: return "informational";
    case AlertStyle::critical: return "critical";
  }
  return "warning";
}

std::optional<AlertStyle> alertStyleNamed(std::string_view name) {
  // Comparing against alertStyleName keeps each spelling in one place; a style left out of this
  // list could not be read back.
  for (AlertStyle style : {AlertStyle::warning, AlertStyle::informational, AlertStyle::critical}) {
    if (alertStyleName(style) == name) return style;
  }
  return std::nullopt;
}

}  // namespace selenar
