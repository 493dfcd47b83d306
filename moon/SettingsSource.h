#pragma once

#include <optional>
#include <string_view>

namespace selenar {

// Read access to the user's Boolean settings. An absent key is nullopt, never a silent false.
class BoolSettingsSource {
 public:
  virtual ~BoolSettingsSource();
  virtual std::optional<bool> boolValue(std::string_view key) const = 0;
};

}  // namespace selenar
