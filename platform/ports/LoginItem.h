#pragma once

#include <filesystem>
#include <optional>

namespace selenar {

enum class LoginItemStatus { notRegistered = 0, enabled = 1, requiresApproval = 2, notFound = 3 };

// Launch at Login. registerItem and unregisterItem throw SystemError when the request fails.
class LoginItem {
 public:
  virtual ~LoginItem() = default;
  virtual LoginItemStatus status() const = 0;
  virtual void registerItem() = 0;
  virtual void unregisterItem() = 0;
};

}  // namespace selenar
